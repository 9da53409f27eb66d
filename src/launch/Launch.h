#pragma once

namespace yfe {

class App;

// Stores the settings, writes the batch file and the CFG files, backs the maps up, waits a
// second and starts the editor. 0 when the editor was started; -1 after telling the user why not.
int LaunchYelto(App& app);

}  // namespace yfe
