// The folder picker's way to any host folder: the desktop's folder dialog, and a drive letter for
// a folder that no drive of the table holds, so that the picker (and DOSBox) can reach it.
#pragma once

namespace yfe {

class App;

// Asks for a host folder and points the picker at its DOS path. A folder outside every drive is
// mapped on the first free letter of the drive table, which is stored at once. Nothing changes
// on Cancel, or when every letter is in use (the user is told).
void PickOtherFolder(App& app);

}  // namespace yfe
