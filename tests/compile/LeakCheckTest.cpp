/*
 * Tests the line classifiers and the leak-file watcher used on compiler output. SaysLeak,
 * IsFailingLine, IsErrorBanner and IsWarningLine are each checked on every line of one table, so a
 * line can be a leak and a warning at once. Paths and option help that merely contain words like
 * leak or error match nothing. LeakFiles takes a snapshot of the leak files beside a map when
 * built, and WrittenSince reports one that is new or rewritten after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "compile/LeakCheck.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

TEST(LeakCheck, ReadsLeaksAndFailuresFromTheCompilersOwnWords) {
  const struct {
    const char* line;
    bool leak, failing, banner, warning;
  } cases[] = {
      {"**** leaked ****", true, true, false, false},
      {"Leak file written to box_leak.pts", true, true, false, false},
      {"WARNING: Reached occupant at (0 0 0), no filling performed. Leak file written to e1m1.pts", true, true, false,
       true},
      {"--- MAP LEAKED , ABORTING LEAKTEST ---", true, true, false, false},
      {"LEAK: entity info_player_start", true, true, false, false},
      // Paths and names the compilers echo: no leak, no failure.
      {"Input file: /home/ann/quake/leaks/box.map", false, false, false, false},
      {"Output file: /home/ann/quake/mymaps/leaky.bsp", false, false, false, false},
      {"            5 portals written to box_leak.leak.prt", false, false, false, false},
      {"Input file: /home/ann/errors/fatal_box.map", false, false, false, false},
      {"logging to C:\\maps\\error.log", false, false, false, false},
      {"no leaks found", false, false, false, false},
      {"  -noleak  skip the leak test", false, false, false, false},
      {"leaktest = false", false, false, false, false},
      {"Error: cannot open e1m1.map", false, true, false, false},
      {"************ ERROR ************", false, false, true, false},
      {"parse_plane_def: box_syntax.map[line 7]: Invalid brush plane format", false, false, false, false},
      {"FATAL: too many planes", false, true, false, false},
      {"   0 errors", false, false, false, false},
      {"no errors", false, false, false, false},
      {"*** WARNING 06: No info_player_deathmatch entities in level", false, false, false, true},
      {"WARNING: unable to find texture skip", false, false, false, true},
      {"--- Vis ---", false, false, false, false},
      {"terror", false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaysLeak(c.line), c.leak) << c.line;
    EXPECT_EQ(IsFailingLine(c.line), c.failing) << c.line;
    EXPECT_EQ(IsErrorBanner(c.line), c.banner) << c.line;
    EXPECT_EQ(IsWarningLine(c.line), c.warning) << c.line;
  }
}

TEST(LeakCheck, FindsALeakFileWrittenByTheStepOnly) {
  test::TempFolder folder;
  // Only the map path is needed; the map file itself is never written.
  const std::string map = (folder.path() / "E1M1.map").string();
  // Leak files share the map's stem, with .lin or .pts.
  folder.Write("E1M1.lin", "old");
  LeakFiles before(map);
  EXPECT_FALSE(before.WrittenSince()) << "a leak file of an earlier compile is no leak of this one";
  folder.Write("E1M1.pts", "0 0 0\n");
  EXPECT_EQ(before.WrittenSince(), "E1M1.pts");

  LeakFiles again(map);
  EXPECT_FALSE(again.WrittenSince());
  // Pushing the modified time two seconds past its recorded value stands for the file being
  // written again.
  std::filesystem::last_write_time(folder.path() / "E1M1.lin",
                                   std::filesystem::last_write_time(folder.path() / "E1M1.lin") + std::chrono::seconds(2));
  EXPECT_EQ(again.WrittenSince(), "E1M1.lin") << "an existing leak file written again";
}

}  // namespace
}  // namespace yfe
