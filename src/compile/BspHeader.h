// What a compiled map's header says it is, checked against the game before the map goes into
// the game folder: a compiler that was not told the game (ericw-tools' qbsp without -q2bsp)
// writes a map of the other game and still succeeds.
#pragma once
#include <string>

#include "data/CompileSettings.h"

namespace yfe {

// Empty when the header of the file `bsp` is one the game loads (Quake: version 29, "BSP2" or
// "2PSB"; Quake 2: "IBSP" version 38); else a sentence that says what the file is instead and
// what to do.
std::string BspGameMismatch(const std::string& bsp, CompileGame game);

}  // namespace yfe
