/*
 * Tests PlanCompile, which turns CompileSettings and a map path into a CompilePlanning that holds
 * either a plan or an error text. The fixture writes runnable qbsp, vis and engine scripts, a
 * light file that cannot run, an empty game folder, and a map whose folder has a space and whose
 * name starts with a non-ASCII letter. It then takes detected Quake settings with the game folder
 * set. Each plan lists the ticked steps with their program, arguments, working folder and problem,
 * then the products and the engine command; the tests check paths, the console name and the exact
 * messages.
 */
#include <gtest/gtest.h>

#include "compile/CompileDefaults.h"
#include "compile/CompilePlan.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;

struct PlanFixture : ::testing::Test {
  test::TempFolder folder;
  std::string bin = (folder.path() / "bin").string();
  std::string game = (folder.path() / "quake").string();
  // The space and the É check that paths pass through unchanged, while the name used inside the
  // game becomes _1M1.
  std::string map = folder.Write("my maps/É1M1.map", "{}").string();
  CompileSettings settings;

  PlanFixture() {
    for (const char* name : {"qbsp", "vis", "quakespasm"})
      fs::permissions(folder.Write(std::string("bin/") + name, "#!/bin/sh\n"), fs::perms::owner_all);
    folder.Write("bin/light", "not executable");
    fs::create_directories(game);
    // Detection searches the fixture's bin only, so qbsp and vis resolve to scripts there and
    // light to a missing program.
    settings = DetectCompileSettings(CompileGame::Quake, bin, {});
    settings.gameDir = game;
  }
};

TEST_F(PlanFixture, PlansTheTickedStepsInTheMapsFolderThenTheCopyAndTheEngine) {
  // Unticking vis leaves only qbsp and light in the plan; disabled steps are dropped, not marked.
  settings.steps[1].enabled = false;
  // The last argument is the search path used for programs given by bare name.
  const CompilePlanning planning = PlanCompile(settings, map, true, bin);
  ASSERT_TRUE(planning.plan) << planning.error;
  const CompilePlan& plan = *planning.plan;
  ASSERT_EQ(plan.steps.size(), 2u);
  EXPECT_EQ(plan.steps[0].program, bin + "/qbsp");
  EXPECT_EQ(plan.steps[0].arguments, std::vector<std::string>{map});
  // Each step runs in the map's own folder.
  EXPECT_EQ(plan.steps[0].folder, (folder.path() / "my maps").string());
  EXPECT_EQ(plan.steps[0].problem, "");
  EXPECT_EQ(plan.steps[1].name, "light");
  // A step that cannot start is still planned, with a problem text, instead of failing the whole
  // plan.
  EXPECT_EQ(plan.steps[1].problem,
            "light cannot start: no program light is on the PATH. Choose its program in the Compile panel.");
  // bsp and lights sit beside the map and keep its name, É included; only gameName replaces that
  // letter with _.
  EXPECT_EQ(plan.bsp, (folder.path() / "my maps/É1M1.bsp").string());
  EXPECT_EQ(plan.lights, (std::vector<std::string>{(folder.path() / "my maps/É1M1.lit").string(),
                                                   (folder.path() / "my maps/É1M1.lux").string()}));
  EXPECT_EQ(plan.gameName, "_1M1");
  // mapsFolder is the game folder, then the detected mod id1, then maps.
  EXPECT_EQ(plan.mapsFolder, game + "/id1/maps");
  ASSERT_TRUE(plan.engine);
  EXPECT_EQ(plan.engine->program, bin + "/quakespasm");
  EXPECT_EQ(plan.engine->arguments, (std::vector<std::string>{"-basedir", game, "+map", "_1M1"}))
      << "the name in the game folder; the game's own data without -game";
  EXPECT_EQ(plan.engine->folder, game);

  // With play false the plan carries no engine command.
  EXPECT_FALSE(PlanCompile(settings, map, false, bin).plan->engine) << "compiling alone starts no engine";
}

TEST_F(PlanFixture, NamesWhatIsWrongWithAProgramThatIsSetByPath) {
  // Programs given as paths are checked as files: light exists but cannot run, and nothing does
  // not exist. Each case gets its own message.
  settings.steps[0].program = bin + "/light";
  settings.steps[1].program = bin + "/nothing";
  const CompilePlan plan = *PlanCompile(settings, map, false, bin).plan;
  EXPECT_EQ(plan.steps[0].problem, "qbsp cannot start: " + bin + "/light is not an executable program. Choose its program in the Compile panel.");
  EXPECT_EQ(plan.steps[1].problem, "vis cannot start: there is no program file " + bin + "/nothing. Choose its program in the Compile panel.");
}

TEST_F(PlanFixture, RefusesToStartWhatCannotWork) {
  // Checks that every call returns exactly one of a plan or an error, then hands back the error
  // text.
  const auto errorOf = [&](const CompileSettings& s, const std::string& m, bool play) {
    CompilePlanning planning = PlanCompile(s, m, play, bin);
    EXPECT_EQ(planning.plan.has_value(), planning.error.empty());
    return planning.error;
  };
  EXPECT_EQ(errorOf(settings, "", true), "No map to compile. Add one to the list of the Launch panel.");
  // A path that names a folder, not a file, is reported as a map that does not exist.
  EXPECT_EQ(errorOf(settings, game, true), "The map " + game + " does not exist.");

  CompileSettings missing = settings;
  // A game folder that is set but missing fails even when only compiling.
  missing.gameDir = game + "/nowhere";
  EXPECT_EQ(errorOf(missing, map, false),
            "The game folder " + game + "/nowhere does not exist. Choose the folder that holds id1 in the Compile panel.");

  CompileSettings noGame = settings;
  noGame.gameDir.clear();
  EXPECT_EQ(errorOf(noGame, map, true),
            "No game folder is set, so the map cannot be played. Choose the folder that holds id1 in the Compile panel.");
  EXPECT_EQ(errorOf(noGame, map, false), "") << "compiling alone needs no game folder";
  // Without a game folder, compiling alone still plans, with an empty mapsFolder and a noCopy note
  // saying why nothing will be copied.
  EXPECT_EQ(PlanCompile(noGame, map, false, bin).plan->mapsFolder, "");
  EXPECT_EQ(PlanCompile(noGame, map, false, bin).plan->noCopy,
            "Nothing was copied into a game folder: none is set. Choose the folder that holds id1 in the Compile panel "
            "to play the map.");

  CompileSettings noEngine = settings;
  // With play asked, an engine name not found on the search path is an error for the whole plan,
  // unlike a missing step program, which only gets a problem note.
  noEngine.engine = "darkplaces";
  EXPECT_EQ(errorOf(noEngine, map, true),
            "The engine cannot start: no program darkplaces is on the PATH. Choose its program in the Compile panel.");
}

}  // namespace
}  // namespace yfe
