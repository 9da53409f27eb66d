#pragma once

namespace yfe {

class App;

// The main window's closing sequence: stores the window's place, asks to save when settings
// changed, and closes the window. False when the user called the closing off.
[[nodiscard]] bool RunClosingSequence(App& app);

}  // namespace yfe
