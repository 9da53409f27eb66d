// What a profile compiles with before the user changes anything: the steps and engine of each
// game, and their detection on the PATH and among the usual game folders.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/CompileSettings.h"

namespace yfe {

// "Quake" or "Quake 2", as GameEngine shows them, and back (any other text is Quake).
std::string GameText(CompileGame game);
CompileGame GameOfText(const std::string& text);

// The folder below the game folder that holds the game's own data: id1 or baseq2.
std::string BaseMod(CompileGame game);

// One step a game compiles with: its name and the programs that can do it, preferred first.
struct StepKind {
  std::string name;
  std::vector<std::string> programs;
  std::string arguments;
};
std::vector<StepKind> StepKinds(CompileGame game);

// The engines looked for on the PATH, preferred first, and their default arguments.
std::vector<std::string> EngineCandidates(CompileGame game);
std::string DefaultEngineArguments(CompileGame game);

// Whether `folder` holds the game's data: <folder>/id1/pak0.pak (baseq2 for Quake 2), the name
// in either letter case.
bool HoldsGame(const std::string& folder, CompileGame game);

// The game folders worth looking at for a map: the map's own folders upward (a map kept in
// <game>/id1/maps/ names its game folder), the engine's folder and the system's game folders.
std::vector<std::string> GameFolderCandidates(const std::string& mapHostPath, const std::string& enginePath);

// The first candidate that holds one of the two games, and which.
struct FoundGame {
  std::string folder;
  CompileGame game;
};
std::optional<FoundGame> FindGameFolder(const std::vector<std::string>& candidates);

// The settings of a profile's first use: each step's first program found on `searchPath`
// (else its first name, shown missing), the first engine found, the first candidate folder
// that holds `game`, and the game's own mod.
CompileSettings DetectCompileSettings(CompileGame game, const std::string& searchPath,
                                      const std::vector<std::string>& gameFolderCandidates);

}  // namespace yfe
