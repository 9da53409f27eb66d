// A compile run planned once from the settings and the map: each ticked step's program and
// argument list, the copy of the .bsp (and the .lit) into the game's maps folder and the engine.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/CompileSettings.h"

namespace yfe {

struct PlannedCommand {
  std::string name;     // as the output names it
  std::string program;  // the file found, or the program as set when none was found
  std::vector<std::string> arguments;
  std::string folder;   // the working folder
  std::string problem;  // why it cannot start (missing, not executable); empty when it can
};

struct CompilePlan {
  std::string map;  // the map's host path
  CompileGame game = CompileGame::Quake;
  std::vector<PlannedCommand> steps;
  std::string bsp;                  // what the steps make beside the map
  std::vector<std::string> lights;  // the light files they may make beside it: .lit, .lux
  std::string mapsFolder;           // <game folder>/<mod>/maps, where they go; empty: no copy
  std::string noCopy;               // when there is no copy: why, for the output
  // The map's name in the game folder and on the engine's console: the map's own name, or one
  // the console reads as one word (see ConsoleSafeName).
  std::string gameName;
  std::optional<PlannedCommand> engine;
};

struct CompilePlanning {
  std::optional<CompilePlan> plan;
  std::string error;  // why nothing can start, when there is no plan
};

// Plans the chain on the map at `mapHostPath`: the ticked steps in order, working in the map's
// folder; the copy when a game folder is set; the engine when `play`, its ${MAP_NAME} the name
// in the game folder. Programs are looked for on `searchPath`.
CompilePlanning PlanCompile(const CompileSettings& settings, const std::string& mapHostPath, bool play,
                            const std::string& searchPath);

}  // namespace yfe
