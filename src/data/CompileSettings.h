// How a profile's maps are compiled and played, as the Compile panel holds it and the store
// keeps it (one section per profile): the game's folder and mod, the steps in their order and
// the engine. Argument texts hold variables (${MAP}, ${BSP}, ${MAP_NAME}, ${GAME_DIR}, ${MOD})
// that each run expands.
#pragma once
#include <string>
#include <vector>

namespace yfe {

// The two games a profile makes levels for, as GameEngine names them.
enum class CompileGame { Quake, Quake2 };

struct CompileStep {
  std::string name;       // what the step is called in the output ("qbsp", "vis", "light")
  bool enabled = true;    // ticked: part of the chain
  std::string program;    // a bare name looked for on the PATH, or a path
  std::string arguments;  // words split at blanks, "..." keeps blanks; variables expanded per word
  bool operator==(const CompileStep&) const = default;
};

struct CompileSettings {
  CompileGame game = CompileGame::Quake;
  std::string gameDir;  // the folder that holds the mod folders (id1, baseq2)
  std::string mod;      // the mod folder that receives the .bsp and that the engine plays
  std::vector<CompileStep> steps;
  std::string engine;
  std::string engineArguments;
  bool operator==(const CompileSettings&) const = default;
};

}  // namespace yfe
