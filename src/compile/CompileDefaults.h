// What a profile compiles with before the user changes anything: the steps and engine of each
// game, and their detection on the PATH and among the places a game is kept.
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
// Whether `mod` is the game's own data (in any letter case), which the engine plays without a
// switch naming it.
bool IsBaseMod(const std::string& mod, CompileGame game);

// One program that can do a step, and the arguments it needs for the game.
struct StepProgram {
  std::string program;
  std::string arguments;
};
// One step a game compiles with: its name and the programs that can do it, preferred first.
struct StepKind {
  std::string name;
  std::vector<StepProgram> programs;
};
std::vector<StepKind> StepKinds(CompileGame game);

// The engines looked for on the PATH, preferred first, and their default arguments.
std::vector<std::string> EngineCandidates(CompileGame game);
std::string DefaultEngineArguments(CompileGame game);
// The files of the engines of both games that `searchPath` holds, preferred first.
std::vector<std::string> FoundEngines(const std::string& searchPath);

// The game's own data folder in `folder` as it is spelled there (id1, Id1, ...) when it holds
// the game's pak0.pak, both names in any letter case; empty otherwise.
std::string BaseModFolder(const std::string& folder, CompileGame game);
bool HoldsGame(const std::string& folder, CompileGame game);

// The folders a game is looked for in, in this order: the map's own folders upward (a map in
// <game>/<mod>/maps/ names its game folder, beside its mod), the folder of each engine in
// `enginePaths` (and of the file a link names), the stores' and source ports' folders below
// `home`, and the system's game folders.
std::vector<std::string> GameFolderCandidates(const std::string& mapHostPath, const std::vector<std::string>& enginePaths,
                                              const std::string& home);

// The first candidate that holds one of the two games, and which.
struct FoundGame {
  std::string folder;
  CompileGame game;
};
std::optional<FoundGame> FindGameFolder(const std::vector<std::string>& candidates);

// The mod of a map kept in <gameDir>/<mod>/maps/ (at any depth below maps); empty otherwise.
std::string MapOwnMod(const std::string& mapHostPath, const std::string& gameDir);

// The settings of a profile's first use: each step's first program found on `searchPath`
// (else its first name, shown missing) with its arguments, the first engine found, the first
// candidate folder that holds `game`, and the map's own mod there, else the game's own.
CompileSettings DetectCompileSettings(CompileGame game, const std::string& searchPath,
                                      const std::vector<std::string>& gameFolderCandidates,
                                      const std::string& mapHostPath = {});

// Fills what is empty in `settings` from `detected`: the game folder, the mod, the engine and
// its arguments, each step's program and arguments (steps matched by name), the steps when
// there are none. Whatever is set, the user's own, stays.
void FillEmptySettings(CompileSettings& settings, const CompileSettings& detected);

}  // namespace yfe
