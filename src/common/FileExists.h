#pragma once
#include <string_view>

#include "common/DosDriveView.h"

namespace yfe {

// True when `path` names an existing file (not a folder). Names are matched without regard to
// letter case; a wildcard pattern, an empty path or a path ending in a separator gives false.
bool FileExists(const DosDriveView& drives, std::string_view path);

}  // namespace yfe
