// The copy into the game folder: the header checked against the game, the light files of the
// run replacing the map's set, the map's name in the game, and all or nothing.
#include <gtest/gtest.h>

#include "compile/BspHeader.h"
#include "compile/CopyProducts.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;

// Reads a file from the compile folder of the test data directory that YFE_TESTDATA names at build
// time.
std::string Testdata(const std::string& name) { return test::FileText(fs::path(YFE_TESTDATA) / "compile" / name); }

TEST(BspHeader, TheHeaderIsCheckedAgainstTheGame) {
  test::TempFolder folder;
  const struct {
    std::string bytes;
    CompileGame game;
    std::string mismatch;
  } cases[] = {
      {Testdata("box.bsp"), CompileGame::Quake, ""},
      {Testdata("q2box.bsp"), CompileGame::Quake2, ""},
      {std::string("BSP2\0\0\0\0", 8), CompileGame::Quake, ""},
      {std::string("2PSB\0\0\0\0", 8), CompileGame::Quake, ""},
      {Testdata("box.bsp"), CompileGame::Quake2,
       "e1m1.bsp is a Quake map (BSP version 29), not a Quake 2 map: its compiler built it for Quake. For Quake 2, "
       "ericw-tools' qbsp needs -q2bsp in its arguments on the Compile panel."},
      {Testdata("q2box.bsp"), CompileGame::Quake,
       "e1m1.bsp is a Quake 2 map (IBSP version 38), not a Quake map: its compiler built it for Quake 2. Choose a Quake "
       "compiler, or Quake 2 as the game."},
      {std::string("\x1e\0\0\0\0\0\0\0", 8), CompileGame::Quake, "e1m1.bsp is a map of BSP version 30, not a Quake map."},
      {std::string("IBSP\x27\0\0\0", 8), CompileGame::Quake2, "e1m1.bsp is an IBSP map of version 39, not a Quake 2 map."},
      {"BSP", CompileGame::Quake, "e1m1.bsp is too short to be a map, not a Quake map."},
  };
  for (const auto& c : cases) {
    // Every case rewrites the same e1m1.bsp, which is why every expected message names e1m1.bsp.
    const std::string bsp = folder.Write("e1m1.bsp", c.bytes).string();
    EXPECT_EQ(BspGameMismatch(bsp, c.game), c.mismatch) << c.mismatch;
  }
}

struct CopyFixture : ::testing::Test {
  test::TempFolder folder;
  // The plan points at src for the compilers' outputs and at quake/id1/maps for the game, with
  // gameName the same as the map's own name.
  std::string map = folder.Write("src/e1m1.map", "{}").string();
  fs::path maps = folder.path() / "quake/id1/maps";
  CompilePlan plan;

  CopyFixture() {
    plan.map = map;
    plan.bsp = (folder.path() / "src/e1m1.bsp").string();
    plan.lights = {(folder.path() / "src/e1m1.lit").string(), (folder.path() / "src/e1m1.lux").string()};
    plan.mapsFolder = maps.string();
    plan.gameName = "e1m1";
  }
  // Returns the sorted file names in the game's maps folder, so comparisons do not depend on
  // directory order.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(maps)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(CopyFixture, TheProductsReplaceTheMapsSetInTheGameFolder) {
  folder.Write("quake/id1/maps/e1m1.bsp", "OLD BSP");
  folder.Write("quake/id1/maps/e1m1.lit", "OLD LIT");
  folder.Write("quake/id1/maps/e1m1.lux", "OLD LUX");
  // Another map's light file in the game folder must survive the copy.
  folder.Write("quake/id1/maps/e1m2.lit", "ANOTHER MAP'S");
  // This .lux is left from an earlier run and is written before the snapshot, so it is not one of
  // this run's products.
  folder.Write("src/e1m1.lux", "LUX OF AN EARLIER RUN");
  // FilesBefore records the light files before the run; only files written after it count as
  // products. So the stale .lux is not copied and the game's e1m1.lux is removed.
  const FilesBefore before(plan.lights);
  folder.Write("src/e1m1.bsp", Testdata("box.bsp"));
  folder.Write("src/e1m1.lit", "NEW LIT");

  const CopyReport report = CopyProducts(plan, before);
  ASSERT_EQ(report.failure, "");
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1m1.bsp", "e1m1.lit", "e1m2.lit"}));
  EXPECT_EQ(test::FileText(maps / "e1m1.bsp"), Testdata("box.bsp"));
  EXPECT_EQ(test::FileText(maps / "e1m1.lit"), "NEW LIT");
  // The removal note comes before the copy notes.
  EXPECT_EQ(report.notes, (std::vector<std::string>{"Removed the old e1m1.lux from " + maps.string() + ": this compile made none.",
                                                    "Copied e1m1.bsp into " + maps.string(),
                                                    "Copied e1m1.lit into " + maps.string()}));

  // light wrote no .lit the next time (and removed its own beside the map): none in the game either.
  fs::remove(folder.path() / "src/e1m1.lit");
  // The new snapshot finds no .lit, so after this copy the game's e1m1.lit is removed as well.
  const FilesBefore next(plan.lights);
  folder.Write("src/e1m1.bsp", Testdata("box.bsp"));
  EXPECT_EQ(CopyProducts(plan, next).failure, "");
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1m1.bsp", "e1m2.lit"}));
}

TEST_F(CopyFixture, AMapOfTheWrongGameOrNoneIsNotCopied) {
  folder.Write("quake/id1/maps/e1m1.bsp", "OLD BSP");
  // The header check rejects this bsp as not a Quake map. Nothing is copied, not even the new
  // .lit, and the old bsp stays.
  folder.Write("src/e1m1.bsp", Testdata("q2box.bsp"));
  const FilesBefore before(plan.lights);
  folder.Write("src/e1m1.lit", "NEW LIT");
  CopyReport report = CopyProducts(plan, before);
  EXPECT_EQ(report.failure.substr(0, 58), "e1m1.bsp is a Quake 2 map (IBSP version 38), not a Quake m");
  EXPECT_EQ(Names(), std::vector<std::string>{"e1m1.bsp"});
  EXPECT_EQ(test::FileText(maps / "e1m1.bsp"), "OLD BSP");

  fs::remove(plan.bsp);
  // With the bsp gone, the failure names the missing file.
  report = CopyProducts(plan, before);
  EXPECT_EQ(report.failure, "The compiled map could not be copied: " + plan.bsp + ": the compilers made no such file");
}

TEST_F(CopyFixture, AConsoleSafeNameInTheGameFolder) {
  // The products go into the game under gameName instead of the map's name. The old my_box.lit is
  // removed because this run made no .lit.
  plan.gameName = "my_box";
  folder.Write("quake/id1/maps/my_box.lit", "OLD LIT");
  const FilesBefore before(plan.lights);
  folder.Write("src/e1m1.bsp", Testdata("box.bsp"));
  const CopyReport report = CopyProducts(plan, before);
  ASSERT_EQ(report.failure, "");
  EXPECT_EQ(Names(), std::vector<std::string>{"my_box.bsp"});
  EXPECT_EQ(report.notes.front(), "The engine's console would split the name \"e1m1\": the map goes into the game as my_box.");
  EXPECT_EQ(report.notes.back(), "Copied e1m1.bsp into " + maps.string() + " as my_box.bsp");
}

TEST_F(CopyFixture, AFailureLeavesTheGameFolderAsItWasAndSaysSo) {
  folder.Write("quake/id1/maps/e1m1.bsp", "OLD BSP");
  folder.Write("quake/id1/maps/e1m1.lux", "OLD LUX");
  const FilesBefore before(plan.lights);
  folder.Write("src/e1m1.bsp", Testdata("box.bsp"));
  folder.Write("src/e1m1.lit", "NEW LIT");
  // The .lit cannot be staged: a folder stands where it would go.
  fs::create_directories(maps / "e1m1.lit");
  const CopyReport report = CopyProducts(plan, before);
  // The failure names the blocking path and the system's error, then lists the files the game
  // folder keeps.
  EXPECT_EQ(report.failure, "The compiled map could not be copied: " + (maps / "e1m1.lit").string() +
                                ": Is a directory. The game folder keeps its old e1m1.bsp and e1m1.lux.");
  EXPECT_EQ(test::FileText(maps / "e1m1.bsp"), "OLD BSP");
  EXPECT_EQ(test::FileText(maps / "e1m1.lux"), "OLD LUX") << "nothing removed either";
  // The blocking e1m1.lit folder stands next to the kept files, and no staged file remains.
  EXPECT_EQ(Names(), (std::vector<std::string>{"e1m1.bsp", "e1m1.lit", "e1m1.lux"})) << "no temporary file is left";
}

}  // namespace
}  // namespace yfe
