#pragma once

namespace yfe {

class App;

// Writes the front end's own settings from the main window's controls into the store, and
// makes or removes the .map association as the "Associate" box says. False when the store could
// not be written: the user has been told, and SettingsChanged is 1.
[[nodiscard]] bool SaveAllSettings(App& app);

}  // namespace yfe
