// The user's private folder for temporary files (TempDir): the texture list file and the
// folders of the runs live there, never loose in a shared /tmp.
#pragma once
#include "common/Outcome.h"

namespace yfe {

class App;

// Sets TempDir to the user's private temporary folder, made anew when it has gone (a cleaned
// /tmp, a new login). The failure names the folder and why it cannot be used; TempDir is then
// empty.
Outcome EnsureTempDir(App& app);

}  // namespace yfe
