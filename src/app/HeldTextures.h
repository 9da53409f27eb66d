// The texture names that a profile's sources hold, read without the window: for comparing a
// map's textures with them.
#pragma once
#include <string>
#include <vector>

#include "common/DosDriveView.h"
#include "common/SystemPorts.h"
#include "textures/Textures.h"

namespace yfe {

struct HeldTextures {
  std::vector<std::string> names;  // every source's names, as its reader lists them
  // What kept a source from listing all its names (it does not exist, cannot be read, ...), as
  // "SOURCE: why", in list order.
  std::vector<std::string> problems;
};

// Lists each source the way a click on it in the texture source list does, for `game` ("Quake"
// or "Quake 2"), with the names handed over in memory.
HeldTextures ListHeldTextures(DosDriveView& drives, const Environment& env, const std::string& game,
                              const std::vector<std::string>& sources);

}  // namespace yfe
