// The user's private folder for temporary files (TempDir): the texture list file and the
// folders of the runs live there, never loose in a shared /tmp.
#pragma once
#include <string>

#include "common/Outcome.h"
#include "common/SystemPorts.h"

namespace yfe {

// Sets `tempDir` to the user's private temporary folder, ending with a separator, made anew
// when it has gone (a cleaned /tmp, a new login). The failure names the folder and why it
// cannot be used; `tempDir` is then empty.
[[nodiscard]] Outcome FindTempDir(const Environment& env, std::string& tempDir);

}  // namespace yfe
