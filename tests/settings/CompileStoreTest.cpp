#include <gtest/gtest.h>

#include "settings/CompileStore.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

TEST(CompileStore, KeepsOneSetPerProfileBetweenRuns) {
  test::Harness h;
  EXPECT_FALSE(LoadCompileSettings(*h.store, "QUAKE")) << "a profile's first use finds nothing";

  CompileSettings quake2;
  quake2.game = CompileGame::Quake2;
  quake2.gameDir = "/games/quake 2";
  quake2.mod = "baseq2";
  quake2.steps = {{"qbsp", true, "4bsp", "-v \"${MAP}\""}, {"vis", false, "/opt/q2/qvis3", "${BSP}"}};
  quake2.engine = "yquake2";
  quake2.engineArguments = "+set game ${MOD} +map ${MAP_NAME}";
  StoreCompileSettings(*h.store, "Q2", quake2);
  CompileSettings fewer = quake2;
  fewer.steps.pop_back();
  StoreCompileSettings(*h.store, "Q2", quake2);
  StoreCompileSettings(*h.store, "", fewer);

  QtSettingsStore second;  // another run reading the same file
  EXPECT_EQ(LoadCompileSettings(second, "Q2"), quake2);
  EXPECT_EQ(LoadCompileSettings(second, ""), fewer);
  EXPECT_EQ(ReadSetting(second, "Compile\\Yelto", "StepCount"), "1");
  EXPECT_FALSE(LoadCompileSettings(second, "QUAKE"));

  StoreCompileSettings(*h.store, "Q2", fewer);
  EXPECT_EQ(ReadSetting(*h.store, "Compile\\Q2", "Step1Program"), "") << "a shorter list leaves no step behind";
}

}  // namespace
}  // namespace yfe
