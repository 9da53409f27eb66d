// The commands that start the editor: Run ("&Run Yelto"), the direct launch of start-up, and the
// batch file written on quitting. Each plans the run once (PlanRun), tells the user why it
// would stop or asks what the plan raises, and carries the plan out (StartRun).
#pragma once
#include <string>
#include <vector>

namespace yfe {

class App;

// Writes the launch batch file Yelto_fe.bat in EditorDir, with the command line's maps. 0 when
// written; -1 after telling the user why not.
[[nodiscard]] int SaveBatchFile(App& app);

// Saves the current profile, writes the batch file, backs the maps of the command line up,
// waits a second and starts the editor in DOSBox. 0 when DOSBox was started; -1 after telling
// the user why not (or when the user chose to stop).
[[nodiscard]] int LaunchYelto(App& app);

// The Run command: stores the front end's settings, writes the batch file, Yelto.cfg and the
// profile's CFG file, launches with the maps of the Launch panel's list (the command line's when
// the list is empty) and closes the main window. The start of DOSBox and its watch run in the
// background (Run greyed meanwhile); what follows them comes with FinishRunStart.
void RunYelto(App& app);

// The tick of tmrRunStart: once the started run has been watched, tells why it failed or goes
// on as Run does (closes the window, or watches the run).
void FinishRunStart(App& app);

}  // namespace yfe
