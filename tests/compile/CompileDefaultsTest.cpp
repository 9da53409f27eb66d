#include <gtest/gtest.h>

#include <algorithm>

#include "compile/CompileDefaults.h"
#include "compile/CompilePlan.h"
#include "launch/ProgramLookup.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;

void Executable(const test::TempFolder& folder, const std::string& name) {
  const fs::path file = folder.Write("bin/" + name, "#!/bin/sh\nexit 0\n");
  fs::permissions(file, fs::perms::owner_all);
}

TEST(CompileDefaults, DetectsTheFirstProgramOfEachStepAndTheEngineOnThePath) {
  test::TempFolder folder;
  for (const char* name : {"qbsp", "light", "ironwail", "vkquake", "4bsp", "qrad3", "4rad", "yquake2"}) Executable(folder, name);
  folder.Write("bin/vis", "not executable");
  const std::string path = (folder.path() / "bin").string();

  const CompileSettings quake = DetectCompileSettings(CompileGame::Quake, path, {});
  ASSERT_EQ(quake.steps.size(), 3u);
  EXPECT_EQ(quake.steps[0], (CompileStep{"qbsp", true, "qbsp", "${MAP}"}));
  EXPECT_EQ(quake.steps[1], (CompileStep{"vis", true, "vis", "${BSP}"})) << "a missing program stays, to be shown missing";
  EXPECT_EQ(quake.steps[2].program, "light");
  EXPECT_EQ(quake.engine, "ironwail") << "the first engine found, in the order of preference";
  EXPECT_EQ(quake.engineArguments, "-basedir ${GAME_DIR} -game ${MOD} +map ${MAP_NAME}");
  EXPECT_EQ(quake.mod, "id1");
  EXPECT_EQ(quake.gameDir, "");

  const CompileSettings quake2 = DetectCompileSettings(CompileGame::Quake2, path, {});
  EXPECT_EQ(quake2.steps[0].program, "4bsp") << "before a qbsp that may build Quake maps only";
  EXPECT_EQ(quake2.steps[1].program, "qvis3");
  EXPECT_EQ(quake2.steps[2].program, "qrad3") << "the preferred one wins when both are there";
  EXPECT_EQ(quake2.engine, "yquake2");
  EXPECT_EQ(quake2.engineArguments, "+set basedir ${GAME_DIR} +set game ${MOD} +map ${MAP_NAME}");
  EXPECT_EQ(quake2.mod, "baseq2");

  const CompileSettings none = DetectCompileSettings(CompileGame::Quake, "", {});
  EXPECT_EQ(none.engine, "quakespasm");
}

TEST(CompileDefaults, FindsTheGameFolderThatHoldsTheGamesPak) {
  test::TempFolder folder;
  folder.Write("quake/id1/pak0.pak", "PACK");
  folder.Write("quake/id1/maps/src/e1m1.map", "{}");
  folder.Write("q2/baseq2/PAK0.PAK", "PACK");
  folder.Write("empty/id1/maps/x.map", "{}");
  const std::string quake = (folder.path() / "quake").string(), q2 = (folder.path() / "q2").string();

  const auto candidates = GameFolderCandidates(quake + "/id1/maps/src/e1m1.map", "/opt/q2/quake2");
  ASSERT_GE(candidates.size(), 4u);
  EXPECT_EQ(candidates[0], quake + "/id1/maps/src");
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), quake), candidates.end());
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), "/opt/q2"), candidates.end());

  auto found = FindGameFolder(candidates);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->folder, quake);
  EXPECT_EQ(found->game, CompileGame::Quake);
  found = FindGameFolder({(folder.path() / "empty").string(), q2});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->folder, q2);
  EXPECT_EQ(found->game, CompileGame::Quake2);
  EXPECT_FALSE(FindGameFolder({(folder.path() / "nowhere").string()}));

  EXPECT_EQ(DetectCompileSettings(CompileGame::Quake2, "", {quake, q2}).gameDir, q2) << "the folder of the profile's game";
}

}  // namespace
}  // namespace yfe

namespace yfe {
namespace {

// The engine of the Debian package that tools/install-deps.sh installs.
TEST(CompileDefaults, FindsTheInstalledQuakespasmAndStartsItAsConfigured) {
  const std::string searchPath = "/usr/local/games:/usr/games:/usr/local/bin:/usr/bin";
  if (!ProgramFound("quakespasm", searchPath)) GTEST_SKIP() << "quakespasm is not installed (tools/install-deps.sh installs it)";
  test::TempFolder folder;
  folder.Write("quake/id1/pak0.pak", "PACK");
  const std::string map = folder.Write("quake/id1/maps/src/start.map", "{}").string();
  const std::string game = (folder.path() / "quake").string();

  const CompileSettings settings = DetectCompileSettings(CompileGame::Quake, searchPath, GameFolderCandidates(map, ""));
  EXPECT_EQ(settings.engine, "quakespasm");
  EXPECT_EQ(settings.gameDir, game);
  const CompilePlanning planning = PlanCompile(settings, map, true, searchPath);
  ASSERT_TRUE(planning.plan) << planning.error;
  EXPECT_EQ(planning.plan->engine->program, FindProgram("quakespasm", searchPath));
  EXPECT_EQ(planning.plan->engine->arguments,
            (std::vector<std::string>{"-basedir", game, "-game", "id1", "+map", "start"}));
}

}  // namespace
}  // namespace yfe
