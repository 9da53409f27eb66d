/*
 * Tests the detection of default compile settings. DetectCompileSettings picks each step's program
 * and the engine from a search path, and a game folder from a list of candidate folders.
 * GameFolderCandidates builds that list from a map path, engine paths and a home folder, and
 * FindGameFolder picks the first candidate that holds a game's pak. FillEmptySettings merges the
 * detected values into what the user typed. Each test writes its own temporary scripts and paks,
 * so results depend only on what it wrote. The last test runs only where the engine is installed
 * in the system's usual folders.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "compile/CompileDefaults.h"
#include "compile/CompilePlan.h"
#include "launch/ProgramLookup.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;

// Writes a shell script that exits 0 under bin/ and gives the owner all permissions, so program
// lookup treats it as runnable. A file written without this call is present but not executable, as
// bin/vis is below.
void Executable(const test::TempFolder& folder, const std::string& name) {
  const fs::path file = folder.Write("bin/" + name, "#!/bin/sh\nexit 0\n");
  fs::permissions(file, fs::perms::owner_all);
}

TEST(CompileDefaults, DetectsTheFirstProgramOfEachStepAndTheEngineOnThePath) {
  test::TempFolder folder;
  // Rival candidates for the same step or engine are all present, so the checks below show which
  // one wins by preference rather than by what happens to exist.
  for (const char* name : {"qbsp", "light", "ironwail", "vkquake", "4bsp", "qrad3", "4rad", "yquake2"}) Executable(folder, name);
  // vis exists but cannot run, so no program is found for it. Its step keeps the bare name so it
  // can be reported as missing later.
  folder.Write("bin/vis", "not executable");
  const std::string path = (folder.path() / "bin").string();

  // The empty candidate list means no game folder can be found, which is why gameDir stays empty
  // below.
  const CompileSettings quake = DetectCompileSettings(CompileGame::Quake, path, {});
  ASSERT_EQ(quake.steps.size(), 3u);
  // CompileStep is compared field by field as name, enabled flag, program and arguments.
  EXPECT_EQ(quake.steps[0], (CompileStep{"qbsp", true, "qbsp", "${MAP}"}));
  EXPECT_EQ(quake.steps[1], (CompileStep{"vis", true, "vis", "${BSP}"})) << "a missing program stays, to be shown missing";
  EXPECT_EQ(quake.steps[2].program, "light");
  EXPECT_EQ(quake.engine, "ironwail") << "the first engine found, in the order of preference";
  EXPECT_EQ(quake.engineArguments, "-basedir ${GAME_DIR} -game ${MOD} +map ${MAP_NAME}");
  EXPECT_EQ(quake.mod, "id1");
  EXPECT_EQ(quake.gameDir, "");

  const CompileSettings quake2 = DetectCompileSettings(CompileGame::Quake2, path, {});
  // For Quake2 the game's own compiler 4bsp is chosen over the generic qbsp also on the path, and
  // it gets plain arguments with no switch.
  EXPECT_EQ(quake2.steps[0], (CompileStep{"qbsp", true, "4bsp", "${MAP}"})) << "before a qbsp that builds Quake maps unless told";
  // qvis3 was not written, so the step keeps its first candidate name to be shown as missing.
  EXPECT_EQ(quake2.steps[1].program, "qvis3");
  EXPECT_EQ(quake2.steps[2].program, "qrad3") << "the preferred one wins when both are there";
  EXPECT_EQ(quake2.engine, "yquake2");
  EXPECT_EQ(quake2.engineArguments, "+set basedir ${GAME_DIR} +set game ${MOD} +map ${MAP_NAME}");
  EXPECT_EQ(quake2.mod, "baseq2");

  // With an empty search path nothing is found, and the engine falls back to a fixed name, as the
  // steps do.
  const CompileSettings none = DetectCompileSettings(CompileGame::Quake, "", {});
  EXPECT_EQ(none.engine, "quakespasm");
}

// The pak's name is matched regardless of case (PAK0.PAK), and the mod folder that holds it (id1
// or baseq2) decides the game kind.
TEST(CompileDefaults, FindsTheGameFolderThatHoldsTheGamesPak) {
  test::TempFolder folder;
  folder.Write("quake/id1/pak0.pak", "PACK");
  folder.Write("quake/id1/maps/src/e1m1.map", "{}");
  folder.Write("q2/baseq2/PAK0.PAK", "PACK");
  folder.Write("empty/id1/maps/x.map", "{}");
  const std::string quake = (folder.path() / "quake").string(), q2 = (folder.path() / "q2").string();

  // Candidates start at the map's own folder and climb its parents, and each engine path adds its
  // folder: /opt/q2/quake2 gives /opt/q2. The empty home adds no home-relative places.
  const auto candidates = GameFolderCandidates(quake + "/id1/maps/src/e1m1.map", {"/opt/q2/quake2"}, "");
  ASSERT_GE(candidates.size(), 4u);
  EXPECT_EQ(candidates[0], quake + "/id1/maps/src");
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), quake), candidates.end());
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), "/opt/q2"), candidates.end());

  // The first candidate, the map's src folder, holds no pak, so the search moves up to quake,
  // whose id1 holds pak0.pak.
  auto found = FindGameFolder(candidates);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->folder, quake);
  EXPECT_EQ(found->game, CompileGame::Quake);
  // The empty folder has id1/maps but no pak, so it is passed over for q2.
  found = FindGameFolder({(folder.path() / "empty").string(), q2});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->folder, q2);
  EXPECT_EQ(found->game, CompileGame::Quake2);
  // A folder that does not exist yields no result rather than an error.
  EXPECT_FALSE(FindGameFolder({(folder.path() / "nowhere").string()}));

  // Both folders hold a game; with Quake2 asked, the baseq2 one is chosen even though the Quake
  // folder comes first in the list.
  EXPECT_EQ(DetectCompileSettings(CompileGame::Quake2, "", {quake, q2}).gameDir, q2) << "the folder of the profile's game";
}

// ericw-tools' qbsp writes a Quake map from a Quake 2 map unless told the game.
TEST(CompileDefaults, TheGameDecidesTheSwitches) {
  test::TempFolder folder;
  Executable(folder, "qbsp");
  const std::string path = (folder.path() / "bin").string();
  // Only the generic qbsp is found, so for Quake2 it gets -q2bsp before ${MAP}. The same program
  // gets no switch for Quake.
  EXPECT_EQ(DetectCompileSettings(CompileGame::Quake2, path, {}).steps[0], (CompileStep{"qbsp", true, "qbsp", "-q2bsp ${MAP}"}));
  EXPECT_EQ(DetectCompileSettings(CompileGame::Quake, path, {}).steps[0], (CompileStep{"qbsp", true, "qbsp", "${MAP}"}));
  // With nothing found, Quake 2's first candidate name is kept with plain arguments; the switch
  // belongs only to the generic compiler.
  EXPECT_EQ(DetectCompileSettings(CompileGame::Quake2, "", {}).steps[0], (CompileStep{"qbsp", true, "qbsp3", "${MAP}"}))
      << "none found: the first, shown missing";
}

// Where a level designer's game sits: each place of the table, alone in a fresh home, is found
// with the mod the map belongs to.
TEST(CompileDefaults, FindingTheGame) {
  // Each case runs in a fresh temporary home, so no other case's pak can be found first. kind
  // defaults to Quake for cases that leave it out.
  const struct {
    std::string pak;      // below the home
    std::string map;      // below the home
    std::string game;     // the game folder found, below the home
    std::string mod;
    CompileGame kind = CompileGame::Quake;
  } cases[] = {
      {"quake/id1/pak0.pak", "quake/id1/maps/src/e1m1.map", "quake", "id1"},
      {"quake/id1/pak0.pak", "quake/mymod/maps/e1m1.map", "quake", "mymod"},  // beside the map's own mod
      {"quake/id1/pak0.pak", "quake/mymod/e1m1.map", "quake", "id1"},         // not kept in a maps folder
      {".steam/steam/steamapps/common/Quake/Id1/PAK0.PAK", "maps/e1m1.map", ".steam/steam/steamapps/common/Quake", "Id1"},
      {".local/share/Steam/steamapps/common/Quake/rerelease/id1/pak0.pak", "maps/e1m1.map",
       ".local/share/Steam/steamapps/common/Quake/rerelease", "id1"},
      {".local/share/Steam/steamapps/common/Quake 2/baseq2/pak0.pak", "maps/q2.map",
       ".local/share/Steam/steamapps/common/Quake 2", "baseq2", CompileGame::Quake2},
      {".steam/steam/steamapps/common/Quake 2/rerelease/baseq2/pak0.pak", "maps/q2.map",
       ".steam/steam/steamapps/common/Quake 2/rerelease", "baseq2", CompileGame::Quake2},
      {".quakespasm/id1/pak0.pak", "maps/e1m1.map", ".quakespasm", "id1"},
      {".ironwail/id1/pak0.pak", "maps/e1m1.map", ".ironwail", "id1"},
      {".yq2/baseq2/pak0.pak", "maps/q2.map", ".yq2", "baseq2", CompileGame::Quake2},
  };
  for (const auto& c : cases) {
    test::TempFolder home;
    home.Write(c.pak, "PACK");
    const std::string map = home.Write(c.map, "{}").string();
    // The home argument adds the places in the table beneath the home. The engine list is empty,
    // so only folders derived from the map and the home are searched.
    const auto candidates = GameFolderCandidates(map, {}, home.path().string());
    const auto found = FindGameFolder(candidates);
    ASSERT_TRUE(found) << c.pak;
    EXPECT_EQ(found->folder, (home.path() / c.game).string());
    EXPECT_EQ(found->game, c.kind) << c.pak;
    // Passing the map path lets the mod come from the map's location. A map under quake/mymod/maps
    // gives mymod, while one directly under quake/mymod gives id1, the mod that holds the pak.
    const CompileSettings settings = DetectCompileSettings(c.kind, "", candidates, map);
    EXPECT_EQ(settings.gameDir, (home.path() / c.game).string()) << c.pak;
    // The mod keeps the folder's own spelling, such as Id1 in the fourth case.
    EXPECT_EQ(settings.mod, c.mod) << c.pak;
  }

  // Beside the engine, also beside the file that a link on the PATH names.
  test::TempFolder home;
  // The engine sits beside the game data, but the search path holds only a link to it.
  home.Write("games/quake/id1/pak0.pak", "PACK");
  fs::permissions(home.Write("games/quake/ironwail", "#!/bin/sh\n"), fs::perms::owner_all);
  fs::create_directories(home.path() / "bin2");
  fs::create_symlink(home.path() / "games/quake/ironwail", home.path() / "bin2/ironwail");
  // FoundEngines reports the link's own path on the search path, not its target.
  const auto engines = FoundEngines((home.path() / "bin2").string());
  ASSERT_EQ(engines, std::vector<std::string>{(home.path() / "bin2/ironwail").string()});
  // The candidates follow the link, so the target's folder games/quake is searched and its id1 pak
  // is found.
  const auto found = FindGameFolder(GameFolderCandidates("", engines, ""));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->folder, (home.path() / "games/quake").string());
}

TEST(CompileDefaults, DetectionFillsOnlyWhatIsEmpty) {
  CompileSettings detected;
  detected.gameDir = "/found/quake";
  detected.mod = "id1";
  detected.engine = "quakespasm";
  detected.engineArguments = "-basedir ${GAME_DIR} +map ${MAP_NAME}";
  // These values stand for what detection produced. Its steps come in the opposite order from the
  // typed ones.
  detected.steps = {{"qbsp", true, "qbsp", "${MAP}"}, {"vis", true, "vis", "${BSP}"}};

  CompileSettings typed;
  typed.mod = "mymod";
  typed.engine = "/opt/ironwail";
  // The typed steps are reversed: vis is unticked and has no program, and qbsp has a program path
  // but no arguments.
  typed.steps = {{"vis", false, "", "-fast ${BSP}"}, {"qbsp", true, "/opt/qbsp", ""}};
  // Only empty fields are filled, and steps are matched by name. vis gets the program vis and qbsp
  // gets the arguments ${MAP}, while the typed order and enabled flags stay.
  FillEmptySettings(typed, detected);
  EXPECT_EQ(typed.gameDir, "/found/quake");
  EXPECT_EQ(typed.mod, "mymod");
  EXPECT_EQ(typed.engine, "/opt/ironwail");
  EXPECT_EQ(typed.engineArguments, detected.engineArguments);
  EXPECT_EQ(typed.steps, (std::vector<CompileStep>{{"vis", false, "vis", "-fast ${BSP}"}, {"qbsp", true, "/opt/qbsp", "${MAP}"}}))
      << "the user's order and ticks stay";

  CompileSettings none;
  // Settings with every field empty end up equal to the detected ones.
  FillEmptySettings(none, detected);
  EXPECT_EQ(none, detected);
}

}  // namespace
}  // namespace yfe

namespace yfe {
namespace {

// The engine of the Debian package that tools/install-deps.sh installs.
TEST(CompileDefaults, FindsTheInstalledQuakespasmAndStartsItAsConfigured) {
  // A fixed search path of the system's usual program folders, so the result does not depend on
  // the test user's PATH.
  const std::string searchPath = "/usr/local/games:/usr/games:/usr/local/bin:/usr/bin";
  if (!ProgramFound("quakespasm", searchPath)) GTEST_SKIP() << "quakespasm is not installed (tools/install-deps.sh installs it)";
  test::TempFolder folder;
  folder.Write("quake/id1/pak0.pak", "PACK");
  const std::string map = folder.Write("quake/id1/maps/src/start.map", "{}").string();
  const std::string game = (folder.path() / "quake").string();

  // The map path is passed both to GameFolderCandidates and as the fourth argument, so the game
  // folder and its mod both come from where the map sits.
  const CompileSettings settings = DetectCompileSettings(CompileGame::Quake, searchPath, GameFolderCandidates(map, {}, ""), map);
  EXPECT_EQ(settings.engine, "quakespasm");
  EXPECT_EQ(settings.gameDir, game);
  // true asks for an engine run as well as the compile, so the plan must carry an engine command.
  const CompilePlanning planning = PlanCompile(settings, map, true, searchPath);
  ASSERT_TRUE(planning.plan) << planning.error;
  EXPECT_EQ(planning.plan->engine->program, FindProgram("quakespasm", searchPath));
  EXPECT_EQ(planning.plan->engine->arguments, (std::vector<std::string>{"-basedir", game, "+map", "start"}))
      << "no -game for the game's own data, which Debian's quakespasm refuses without the registered game";
}

}  // namespace
}  // namespace yfe
