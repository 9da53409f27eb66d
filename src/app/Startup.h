#pragma once

namespace yfe {

class App;

enum class StartupOutcome {
  Interactive,  // the main window is placed and shown
  Ended,        // a direct launch or a cancelled editor search: no window is left
};

// The start-up sequence: reads the front end's settings, finds the editor, fills the profile
// list, reads the chosen CFG file, then shows the window or launches directly.
[[nodiscard]] StartupOutcome RunStartup(App& app);

}  // namespace yfe
