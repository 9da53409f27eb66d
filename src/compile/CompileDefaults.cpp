#include "compile/CompileDefaults.h"

#include <filesystem>

#include "launch/ProgramLookup.h"

namespace yfe {

std::string GameText(CompileGame game) { return game == CompileGame::Quake2 ? "Quake 2" : "Quake"; }

CompileGame GameOfText(const std::string& text) {
  return text == "Quake 2" ? CompileGame::Quake2 : CompileGame::Quake;
}

std::string BaseMod(CompileGame game) { return game == CompileGame::Quake2 ? "baseq2" : "id1"; }

std::vector<StepKind> StepKinds(CompileGame game) {
  if (game == CompileGame::Quake2)
    return {{"qbsp", {"qbsp3", "4bsp", "qbsp"}, "${MAP}"},
            {"vis", {"qvis3", "4vis", "vis"}, "${BSP}"},
            {"light", {"qrad3", "4rad", "light"}, "${BSP}"}};
  return {{"qbsp", {"qbsp"}, "${MAP}"}, {"vis", {"vis"}, "${BSP}"}, {"light", {"light"}, "${BSP}"}};
}

std::vector<std::string> EngineCandidates(CompileGame game) {
  if (game == CompileGame::Quake2) return {"quake2", "yquake2", "q2pro"};
  return {"quakespasm", "ironwail", "vkquake", "darkplaces", "fteqw"};
}

std::string DefaultEngineArguments(CompileGame game) {
  if (game == CompileGame::Quake2) return "+set basedir ${GAME_DIR} +set game ${MOD} +map ${MAP_NAME}";
  return "-basedir ${GAME_DIR} -game ${MOD} +map ${MAP_NAME}";
}

bool HoldsGame(const std::string& folder, CompileGame game) {
  if (folder.empty()) return false;
  const std::filesystem::path base = std::filesystem::path(folder) / BaseMod(game);
  std::error_code error;
  return std::filesystem::is_regular_file(base / "pak0.pak", error) ||
         std::filesystem::is_regular_file(base / "PAK0.PAK", error);
}

std::vector<std::string> GameFolderCandidates(const std::string& mapHostPath, const std::string& enginePath) {
  std::vector<std::string> candidates;
  std::filesystem::path folder = std::filesystem::path(mapHostPath).parent_path();
  while (!folder.empty() && folder != folder.root_path()) {
    candidates.push_back(folder.string());
    folder = folder.parent_path();
  }
  if (enginePath.find('/') != std::string::npos)
    candidates.push_back(std::filesystem::path(enginePath).parent_path().string());
  candidates.push_back("/usr/share/games/quake");
  candidates.push_back("/usr/share/games/quake2");
  return candidates;
}

std::optional<FoundGame> FindGameFolder(const std::vector<std::string>& candidates) {
  for (const auto& folder : candidates)
    for (CompileGame game : {CompileGame::Quake, CompileGame::Quake2})
      if (HoldsGame(folder, game)) return FoundGame{folder, game};
  return std::nullopt;
}

CompileSettings DetectCompileSettings(CompileGame game, const std::string& searchPath,
                                      const std::vector<std::string>& gameFolderCandidates) {
  CompileSettings settings;
  settings.game = game;
  settings.mod = BaseMod(game);
  for (const auto& kind : StepKinds(game)) {
    CompileStep step{kind.name, true, kind.programs.front(), kind.arguments};
    for (const auto& program : kind.programs)
      if (ProgramFound(program, searchPath)) {
        step.program = program;
        break;
      }
    settings.steps.push_back(step);
  }
  const auto engines = EngineCandidates(game);
  settings.engine = engines.front();
  for (const auto& engine : engines)
    if (ProgramFound(engine, searchPath)) {
      settings.engine = engine;
      break;
    }
  settings.engineArguments = DefaultEngineArguments(game);
  for (const auto& folder : gameFolderCandidates)
    if (HoldsGame(folder, game)) {
      settings.gameDir = folder;
      break;
    }
  return settings;
}

}  // namespace yfe
