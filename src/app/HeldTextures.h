// The texture names that a profile's sources hold, read without the window: for comparing a
// map's textures with them.
#pragma once
#include <string>
#include <vector>

#include "common/DosDriveView.h"

namespace yfe {

struct HeldTextures {
  std::vector<std::string> names;  // every source's names, as its reader lists them
  // What kept a source from listing all its names (it does not exist, cannot be read, ...), as
  // "SOURCE: why", in list order.
  std::vector<std::string> problems;
};

// Lists each source as the texture browser does (the names by the default texture list's
// rules), for `game` ("Quake" or "Quake 2"). Reads files only, so it may run away from the
// window's thread.
HeldTextures ListHeldTextures(const DosDriveView& drives, const std::string& game,
                              const std::vector<std::string>& sources);

}  // namespace yfe
