#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "compile/LeakCheck.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

TEST(LeakCheck, ReadsLeaksAndFailuresFromTheOutput) {
  const struct {
    const char* line;
    bool leak, failing;
  } cases[] = {
      {"**** leaked ****", true, true},
      {"WARNING: Reached occupant at (0 0 0), no filling performed. Leak file written to e1m1.pts", true, true},
      {"LEAK: entity info_player_start", true, true},
      {"MAP LEAKED!", true, true},
      {"no leaks found", false, false},
      {"  -noleak  skip the leak test", false, false},
      {"leaktest = false", false, false},
      {"Error: cannot open e1m1.map", false, true},
      {"************ ERROR ************", false, true},
      {"FATAL: too many planes", false, true},
      {"   0 errors", false, false},
      {"no errors", false, false},
      {"--- Vis ---", false, false},
      {"terror", false, false},
      {"sleaky", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaysLeak(c.line), c.leak) << c.line;
    EXPECT_EQ(IsFailingLine(c.line), c.failing) << c.line;
  }
}

TEST(LeakCheck, FindsALeakFileWrittenByTheStepOnly) {
  test::TempFolder folder;
  const std::string map = (folder.path() / "E1M1.map").string();
  folder.Write("E1M1.lin", "old");
  LeakFiles before(map);
  EXPECT_FALSE(before.WrittenSince()) << "a leak file of an earlier compile is no leak of this one";
  folder.Write("E1M1.pts", "0 0 0\n");
  EXPECT_EQ(before.WrittenSince(), "E1M1.pts");

  LeakFiles again(map);
  EXPECT_FALSE(again.WrittenSince());
  std::filesystem::last_write_time(folder.path() / "E1M1.lin",
                                   std::filesystem::last_write_time(folder.path() / "E1M1.lin") + std::chrono::seconds(2));
  EXPECT_EQ(again.WrittenSince(), "E1M1.lin") << "an existing leak file written again";
}

}  // namespace
}  // namespace yfe
