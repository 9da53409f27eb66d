// The copy of a compiled map into the game's maps folder.
#pragma once
#include <string>

#include "common/Outcome.h"

namespace yfe {

// Copies `bsp` and, when it exists, `lit` into `mapsFolder` (made when missing), replacing what
// is there. A file that already is the one in the folder stays. The failure names the file.
Outcome CopyProducts(const std::string& bsp, const std::string& lit, const std::string& mapsFolder);

}  // namespace yfe
