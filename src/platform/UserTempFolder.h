// The user's private folder for temporary files on a POSIX system.
#pragma once
#include <string>

#include "common/Outcome.h"

namespace yfe {

// Where the folder may lie, from the environment; an unset or relative variable is null or empty.
struct UserTempPlaces {
  const char* cacheHome = nullptr;   // $XDG_CACHE_HOME
  std::string home;                  // the user's home folder
  const char* runtimeDir = nullptr;  // $XDG_RUNTIME_DIR
  std::string systemTemp;            // the system's temporary folder
};

// Makes (when missing) and checks the user's private temporary folder, the first that can be
// had of: `cacheHome`/yelto_fe (a relative `cacheHome` counts as unset and gives
// `home`/.cache/yelto_fe), under the home so that a DOSBox in a sandbox that sees only the home
// can read the runs; `runtimeDir`/yelto_fe when `runtimeDir` is a folder of the user's own;
// `systemTemp`/yelto_fe-<user id>; and when another user or a link has taken that name, a new
// folder `systemTemp`/yelto_fe-<user id>-XXXXXX. The folder must be a real folder (not a link)
// of the user's own; one open to others is closed to mode 0700. `folder` gets its path; a
// failure names the last place tried and why it cannot be used.
Outcome MakeUserTempFolder(const UserTempPlaces& places, std::string& folder);

}  // namespace yfe
