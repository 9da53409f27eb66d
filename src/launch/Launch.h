#pragma once

namespace yfe {

class App;

// Saves the current profile, writes the batch file, backs the maps up, waits a second and
// starts the editor in DOSBox. 0 when DOSBox was started; -1 after telling the user why not
// (or when the user chose to stop).
[[nodiscard]] int LaunchYelto(App& app);

// The Run command ("&Run Yelto"): stores the front end's settings, writes the batch file,
// Yelto.cfg and the profile's CFG file, launches and closes the main window.
void RunYelto(App& app);

}  // namespace yfe
