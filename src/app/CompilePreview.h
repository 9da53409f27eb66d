// What the Compile panel says before a compile: which map F7 and F9 act on and why that one, and
// what F9 will do, each command line as the program will get it.
#pragma once
#include <string>
#include <vector>

#include "data/CompileSettings.h"

namespace yfe {

// The map a compile runs on: the Launch panel's selected map, else its first, else the most
// recent one; and which of these it is.
struct CompileMapChoice {
  enum class Why { Selected, First, Recent, None };
  std::string map;  // as the list holds it (a DOS or host path); empty for None
  Why why = Why::None;
};

CompileMapChoice ChooseCompileMap(const std::vector<std::string>& launchMaps, int selected,
                                  const std::vector<std::string>& recentMaps);

// The panel's line about it: "E1M1.MAP, selected on the Launch panel".
std::string CompileMapLine(const CompileMapChoice& choice);

// What F9 would run on the map at `mapHostPath`: the folder and each step's command line, the
// copy into the game folder and the engine's command line; where it would stop, why.
std::string CompilePreviewText(const CompileSettings& settings, const std::string& mapHostPath,
                               const std::string& searchPath);

}  // namespace yfe
