/*
 * Tests CompileStore round trips through the settings store. StoreCompileSettings writes a
 * profile's game, folders, engine and ordered step list under "Compile\<profile>", with the empty
 * profile name stored as "Compile\Yelto". LoadCompileSettings reads them back as an optional that
 * is empty for a profile never stored. LoadCompileSettingsForGame returns what the profile last
 * held for one game, kept under "CompileForGame\<profile>\<game>". A second QtSettingsStore reads
 * the same file as a later run would.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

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
  // Each step is {name, on, program, arguments}, matching the Step<n>Name, Step<n>On,
  // Step<n>Program and Step<n>Arguments keys below.
  quake2.steps = {{"qbsp", true, "4bsp", "-v \"${MAP}\""}, {"vis", false, "/opt/q2/qvis3", "${BSP}"}};
  quake2.engine = "yquake2";
  quake2.engineArguments = "+set game ${MOD} +map ${MAP_NAME}";
  StoreCompileSettings(*h.store, "Q2", quake2);
  CompileSettings fewer = quake2;
  fewer.steps.pop_back();
  // Storing the same settings a second time must leave them exactly as they were.
  StoreCompileSettings(*h.store, "Q2", quake2);
  StoreCompileSettings(*h.store, "", fewer);

  QtSettingsStore second;  // another run reading the same file
  EXPECT_EQ(LoadCompileSettings(second, "Q2"), quake2);
  EXPECT_EQ(LoadCompileSettings(second, ""), fewer);
  // fewer kept one of quake2's two steps.
  EXPECT_EQ(ReadSetting(second, "Compile\\Yelto", "StepCount"), "1");
  EXPECT_FALSE(LoadCompileSettings(second, "QUAKE"));

  StoreCompileSettings(*h.store, "Q2", fewer);
  // Going from two steps to one must drop every Step1 key, not only lower StepCount.
  EXPECT_EQ(ReadSetting(*h.store, "Compile\\Q2", "Step1Program"), "") << "a shorter list leaves no step behind";
}

// Each game keeps what the profile last held for it, also when the profile's section was written
// before the games had their own sections.
TEST(CompileStore, KeepsWhatEachGameLastHeld) {
  test::Harness h;
  CompileSettings quake;
  quake.gameDir = "/home/ann/quake";
  quake.mod = "mymod";
  quake.engine = "/opt/ironwail/ironwail";
  quake.steps = {{"qbsp", true, "qbsp", "${MAP}"}};
  // A section as an earlier version wrote it: the profile's section alone.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"Game", "Quake"}, {"GameDir", quake.gameDir}, {"Mod", quake.mod}, {"Engine", quake.engine},
           {"EngineArguments", ""}, {"StepCount", "1"}, {"Step0Name", "qbsp"}, {"Step0On", "1"},
           {"Step0Program", "qbsp"}, {"Step0Arguments", "${MAP}"}})
    WriteSetting(*h.store, "Compile\\Yelto", key, value);
  // The profile section's Game is Quake, so those keys answer for Quake.
  EXPECT_EQ(LoadCompileSettingsForGame(*h.store, "", CompileGame::Quake), quake);
  EXPECT_FALSE(LoadCompileSettingsForGame(*h.store, "", CompileGame::Quake2)) << "never used for Quake 2";

  CompileSettings quake2;
  quake2.game = CompileGame::Quake2;
  quake2.gameDir = "/home/ann/q2";
  quake2.mod = "baseq2";
  // Storing Quake 2 settings must keep the Quake settings in their own game section.
  StoreCompileSettings(*h.store, "", quake2);
  QtSettingsStore second;
  EXPECT_EQ(LoadCompileSettings(second, ""), quake2) << "the profile's section holds the game in use";
  EXPECT_EQ(LoadCompileSettingsForGame(second, "", CompileGame::Quake), quake);
  EXPECT_EQ(LoadCompileSettingsForGame(second, "", CompileGame::Quake2), quake2);
  // The Quake values now sit under CompileForGame.
  EXPECT_EQ(ReadSetting(second, "CompileForGame\\Yelto\\Quake", "GameDir"), quake.gameDir);
}

}  // namespace
}  // namespace yfe
