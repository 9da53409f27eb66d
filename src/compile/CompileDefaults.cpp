/*
 * Builds a profile's first settings for Quake or Quake 2 from per-game tables of step programs,
 * engines and engine arguments, plus a search for a game folder. GameFolderCandidates turns the
 * kGamePlaces table into an ordered list of folders. FindGameFolder and DetectCompileSettings walk
 * that list and take the first folder whose base mod folder holds pak0.pak, both found through
 * EntryNoCase so letter case does not matter. DetectCompileSettings picks, for each step and for
 * the engine, the first program found on the search path, else the first name. FillEmptySettings
 * then fills only the empty fields of the user's settings from that result.
 */
#include "compile/CompileDefaults.h"

#include <filesystem>

#include "common/TextProcs.h"
#include "launch/ProgramLookup.h"

namespace yfe {

namespace fs = std::filesystem;

namespace {

// Where a game folder may be, in the order looked at: the one table of places.
enum class Place { AboveMap, BesideEngine, BelowHome, System };
// The path is empty for AboveMap and BesideEngine: those folders come from the map path and the
// engine paths given to GameFolderCandidates, not from the table.
struct GamePlace {
  Place place;
  const char* path;  // below the home, or absolute
};
constexpr GamePlace kGamePlaces[] = {
    {Place::AboveMap, ""},
    {Place::BesideEngine, ""},
    // The stores' libraries (each with the re-release's own folder) and the source ports' homes.
    {Place::BelowHome, ".steam/steam/steamapps/common/Quake"},
    {Place::BelowHome, ".steam/steam/steamapps/common/Quake/rerelease"},
    {Place::BelowHome, ".local/share/Steam/steamapps/common/Quake"},
    {Place::BelowHome, ".local/share/Steam/steamapps/common/Quake/rerelease"},
    {Place::BelowHome, ".steam/steam/steamapps/common/Quake 2"},
    {Place::BelowHome, ".steam/steam/steamapps/common/Quake 2/rerelease"},
    {Place::BelowHome, ".local/share/Steam/steamapps/common/Quake 2"},
    {Place::BelowHome, ".local/share/Steam/steamapps/common/Quake 2/rerelease"},
    {Place::BelowHome, ".quakespasm"},
    {Place::BelowHome, ".ironwail"},
    {Place::BelowHome, ".yq2"},
    {Place::System, "/usr/share/games/quake"},
    {Place::System, "/usr/share/games/quake2"},
};

// The entry of `folder` named `name` in any letter case, as it is spelled there; empty when none.
std::string EntryNoCase(const fs::path& folder, const std::string& name, bool wantFolder) {
  // The exact spelling is tried first, so no listing is needed when it fits. For example, "id1"
  // present as "id1" returns at once, while "ID1" on disk is found by the loop and returned as
  // "ID1".
  std::error_code error;
  const auto exact = fs::status(folder / name, error);
  if (!error && (wantFolder ? fs::is_directory(exact) : fs::is_regular_file(exact))) return name;
  // A listing error ends the loop and gives empty, as no match does. An entry with the right name
  // but the wrong kind, such as a file named like the wanted folder, is skipped and the scan goes
  // on.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (!EqualsNoCase(entry, name)) continue;
    std::error_code kindError;
    if (wantFolder ? it->is_directory(kindError) : it->is_regular_file(kindError)) return entry;
  }
  return {};
}

void AddFolderOf(std::vector<std::string>& candidates, const std::string& file) {
  // A name without a slash is a bare program name with no folder to add.
  if (file.find('/') == std::string::npos) return;
  candidates.push_back(fs::path(file).parent_path().string());
  std::error_code error;
  const fs::path target = fs::canonical(file, error);
  // For a link, the folder of the file it resolves to is added too when it differs. For example,
  // /usr/bin/quakespasm linking to /opt/qs/quakespasm adds /usr/bin, then /opt/qs.
  if (!error && target.parent_path() != fs::path(file).parent_path()) candidates.push_back(target.parent_path().string());
}

}  // namespace

std::string GameText(CompileGame game) { return game == CompileGame::Quake2 ? "Quake 2" : "Quake"; }

// The match is exact and case-sensitive here, unlike the folder checks: "quake 2" gives Quake.
CompileGame GameOfText(const std::string& text) {
  return text == "Quake 2" ? CompileGame::Quake2 : CompileGame::Quake;
}

std::string BaseMod(CompileGame game) { return game == CompileGame::Quake2 ? "baseq2" : "id1"; }

bool IsBaseMod(const std::string& mod, CompileGame game) { return EqualsNoCase(mod, BaseMod(game)); }

// Each kind's programs are in preference order, and DetectCompileSettings takes the first one
// found. Every kind has at least one program, which that caller's front() relies on.
std::vector<StepKind> StepKinds(CompileGame game) {
  // ericw-tools' qbsp builds a Quake map unless told the game; the Quake 2 tools know no other.
  if (game == CompileGame::Quake2)
    return {{"qbsp", {{"qbsp3", "${MAP}"}, {"4bsp", "${MAP}"}, {"qbsp", "-q2bsp ${MAP}"}}},
            {"vis", {{"qvis3", "${BSP}"}, {"4vis", "${BSP}"}, {"vis", "${BSP}"}}},
            {"light", {{"qrad3", "${BSP}"}, {"4rad", "${BSP}"}, {"light", "${BSP}"}}}};
  return {{"qbsp", {{"qbsp", "${MAP}"}}}, {"vis", {{"vis", "${BSP}"}}}, {"light", {{"light", "${BSP}"}}}};
}

std::vector<std::string> EngineCandidates(CompileGame game) {
  if (game == CompileGame::Quake2) return {"quake2", "yquake2", "q2pro"};
  return {"quakespasm", "ironwail", "vkquake", "darkplaces", "fteqw"};
}

std::string DefaultEngineArguments(CompileGame game) {
  if (game == CompileGame::Quake2) return "+set basedir ${GAME_DIR} +set game ${MOD} +map ${MAP_NAME}";
  return "-basedir ${GAME_DIR} -game ${MOD} +map ${MAP_NAME}";
}

// Quake's engines come first, then Quake 2's, each in EngineCandidates order; names FindProgram
// cannot find are left out.
std::vector<std::string> FoundEngines(const std::string& searchPath) {
  std::vector<std::string> found;
  for (CompileGame game : {CompileGame::Quake, CompileGame::Quake2})
    for (const auto& engine : EngineCandidates(game))
      if (std::string file = FindProgram(engine, searchPath); !file.empty()) found.push_back(std::move(file));
  return found;
}

std::string BaseModFolder(const std::string& folder, CompileGame game) {
  // An empty folder returns before any filesystem call, so "" / "id1" never becomes a lookup
  // relative to the working folder.
  if (folder.empty()) return {};
  const std::string mod = EntryNoCase(folder, BaseMod(game), true);
  // The result is the mod's spelling on disk, e.g. "ID1" for a folder holding ID1/PAK0.PAK.
  if (mod.empty() || EntryNoCase(fs::path(folder) / mod, "pak0.pak", false).empty()) return {};
  return mod;
}

bool HoldsGame(const std::string& folder, CompileGame game) { return !BaseModFolder(folder, game).empty(); }

std::vector<std::string> GameFolderCandidates(const std::string& mapHostPath, const std::vector<std::string>& enginePaths,
                                              const std::string& home) {
  std::vector<std::string> candidates;
  for (const auto& [place, path] : kGamePlaces) {
    switch (place) {
      case Place::AboveMap:
        if (mapHostPath.empty()) break;
        // Walks from the map's folder upward and stops before the root. For example,
        // /home/u/q/id1/maps/m.map yields /home/u/q/id1/maps, /home/u/q/id1, /home/u/q, /home/u
        // and /home. A bare "m.map" has an empty parent and yields nothing.
        for (fs::path folder = fs::path(mapHostPath).parent_path(); !folder.empty() && folder != folder.root_path();
             folder = folder.parent_path())
          candidates.push_back(folder.string());
        break;
      case Place::BesideEngine:
        for (const auto& engine : enginePaths) AddFolderOf(candidates, engine);
        break;
      case Place::BelowHome:
        // With no home, the store and source-port folders are left out.
        if (!home.empty()) candidates.push_back((fs::path(home) / path).string());
        break;
      case Place::System:
        candidates.push_back(path);
        break;
    }
  }
  return candidates;
}

std::optional<FoundGame> FindGameFolder(const std::vector<std::string>& candidates) {
  // Within each folder Quake is tried before Quake 2, so a folder holding both id1 and baseq2 is
  // reported as Quake.
  for (const auto& folder : candidates)
    for (CompileGame game : {CompileGame::Quake, CompileGame::Quake2})
      if (HoldsGame(folder, game)) return FoundGame{folder, game};
  return std::nullopt;
}

std::string MapOwnMod(const std::string& mapHostPath, const std::string& gameDir) {
  if (mapHostPath.empty() || gameDir.empty()) return {};
  // Both paths are normalised lexically, without touching the disk, so links are not followed. For
  // example, map /g/mymod/maps/sub/a.map and gameDir /g give mymod/maps/sub/a.map, so the mod is
  // "mymod".
  const fs::path relative = fs::path(mapHostPath).lexically_normal().lexically_relative(fs::path(gameDir).lexically_normal());
  auto part = relative.begin();
  // A map outside gameDir gives a relative path starting with "..", and so no mod.
  if (relative.empty() || *part == "..") return {};
  const std::string mod = part->string();
  for (++part; part != relative.end(); ++part)
    if (std::next(part) != relative.end() && EqualsNoCase(part->string(), "maps")) return mod;
  return {};
}

CompileSettings DetectCompileSettings(CompileGame game, const std::string& searchPath,
                                      const std::vector<std::string>& gameFolderCandidates,
                                      const std::string& mapHostPath) {
  CompileSettings settings;
  settings.game = game;
  for (const auto& kind : StepKinds(game)) {
    // The first name is kept when none is found, so the profile shows a missing program rather
    // than an empty one.
    const StepProgram* chosen = &kind.programs.front();
    for (const auto& program : kind.programs)
      if (ProgramFound(program.program, searchPath)) {
        chosen = &program;
        break;
      }
    // Every detected step starts enabled.
    settings.steps.push_back({kind.name, true, chosen->program, chosen->arguments});
  }
  const auto engines = EngineCandidates(game);
  settings.engine = engines.front();
  for (const auto& engine : engines)
    if (ProgramFound(engine, searchPath)) {
      settings.engine = engine;
      break;
    }
  settings.engineArguments = DefaultEngineArguments(game);
  // The base mod's plain name is only the fallback. When a candidate holds the game, the mod
  // becomes that folder's own spelling (e.g. "Id1"), unless the map lies in its own mod there.
  // Only the first holding folder is used.
  settings.mod = BaseMod(game);
  for (const auto& folder : gameFolderCandidates)
    if (const std::string base = BaseModFolder(folder, game); !base.empty()) {
      settings.gameDir = folder;
      const std::string own = MapOwnMod(mapHostPath, folder);
      settings.mod = own.empty() ? base : own;
      break;
    }
  return settings;
}

void FillEmptySettings(CompileSettings& settings, const CompileSettings& detected) {
  // Only empty strings are filled: a value the user set stays, even when detection found another.
  const auto fill = [](std::string& value, const std::string& found) {
    if (value.empty()) value = found;
  };
  fill(settings.gameDir, detected.gameDir);
  fill(settings.mod, detected.mod);
  fill(settings.engine, detected.engine);
  fill(settings.engineArguments, detected.engineArguments);
  // A profile with no steps takes the detected list whole. The loop below then just fills from
  // identical entries.
  if (settings.steps.empty()) settings.steps = detected.steps;
  // Steps are matched by name. A user step with no detected namesake keeps its empty fields, and
  // duplicates of one name are each filled from it.
  for (auto& step : settings.steps)
    for (const auto& found : detected.steps)
      if (found.name == step.name) {
        fill(step.program, found.program);
        fill(step.arguments, found.arguments);
      }
}

}  // namespace yfe
