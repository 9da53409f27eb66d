#pragma once

namespace yfe {

class App;

// Writes the front end's own settings from the main window's controls into the store, and
// makes or removes the .map association as the "Associate" box says.
void SaveAllSettings(App& app);

}  // namespace yfe
