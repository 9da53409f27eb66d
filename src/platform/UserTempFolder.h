// The user's private folder for temporary files on a POSIX system.
#pragma once
#include <string>

#include "common/Outcome.h"

namespace yfe {

// Makes (when missing) and checks the user's private temporary folder: `runtimeDir`/yelto_fe
// when `runtimeDir` ($XDG_RUNTIME_DIR) is an absolute path to a folder of the user's own, else
// `systemTemp`/yelto_fe-<user id>. The folder must be a real folder (not a link) of the user's
// own; one open to others is closed to mode 0700. `folder` gets its path.
Outcome MakeUserTempFolder(const char* runtimeDir, const std::string& systemTemp, std::string& folder);

}  // namespace yfe
