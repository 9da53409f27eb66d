// The summary of a map: counts and textures of the real maps, counted by hand from their text,
// the texture list's order and letter case, and the file reader's failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "mapfile/MapParser.h"
#include "mapfile/MapSummary.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

// YFE_TESTDATA names the test data folder, and the real maps sit in its maps subfolder.
const std::filesystem::path kMaps = std::filesystem::path(YFE_TESTDATA) / "maps";

TEST(MapSummary, SummarisesEveryRealMap) {
  struct Case {
    const char* file;
    std::size_t entities, worldBrushes, entityBrushes, textures;
    std::vector<std::string> firstTextures;
  } cases[] = {
      {"q1_cube.map", 2, 1, 0, 1, {"orangestuff8"}},
      {"light_q2_emissive_cube.map", 3, 6, 1, 2, {"e1u1/box3_7", "e1u1/box3_6"}},
      {"invalid_texture_axes.map", 3, 7, 0, 3, {"city4_7", "city2_1", "city5_4"}},
      {"E1M1-edited-ents.map", 370, 1163, 94, 70, {"SLIPBOTSD", "+0SLIPBOT", "SLIPSIDE", "SLIPLITE"}},
  };
  std::size_t seen = 0;
  // Counts the .map files in the folder, so a map added to the test data without a row in the
  // table fails here.
  for (const auto& entry : std::filesystem::directory_iterator(kMaps)) seen += entry.path().extension() == ".map";
  EXPECT_EQ(seen, std::size(cases)) << "every map in the test data has a row here";
  for (const Case& c : cases) {
    MapFileSummary read = ReadMapFileSummary(kMaps / c.file);
    ASSERT_TRUE(read.outcome.ok()) << read.outcome.Describe();
    const MapSummary& s = read.summary;
    EXPECT_EQ(s.entities, c.entities) << c.file;
    EXPECT_EQ(s.worldBrushes, c.worldBrushes) << c.file;
    EXPECT_EQ(s.entityBrushes, c.entityBrushes) << c.file;
    EXPECT_EQ(s.textures.size(), c.textures) << c.file;
    // Compares only as many leading textures as the row lists, clamped to the number found, so a
    // short list cannot be read past its end.
    std::vector<std::string> first(s.textures.begin(),
                                   s.textures.begin() + std::min(s.textures.size(), c.firstTextures.size()));
    EXPECT_EQ(first, c.firstTextures) << c.file;
  }
}

// Each texture is listed once, ignoring letter case, in first-seen order and with its first
// spelling: Wall rather than WALL, *Lava1 rather than *lava1. There are two entities, the
// worldspawn's two brushes and the door's one. Braces and planes share lines here, so the reader
// does not depend on line breaks.
TEST(MapSummary, ListsEachTextureOnceRegardlessOfCase) {
  MapParse parse = ParseMapText(
      "{ \"classname\" \"worldspawn\"\n"
      "{ ( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) Wall 0 0 0 1 1 ( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) *Lava1 0 0 0 1 1 }\n"
      "{ ( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) WALL 0 0 0 1 1 }\n}\n"
      "{ \"classname\" \"func_door\"\n"
      "{ ( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) *lava1 0 0 0 1 1 ( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) +0door 0 0 0 1 1 }\n}\n");
  ASSERT_TRUE(parse.ok()) << parse.failure;
  EXPECT_EQ(SummariseMap(parse.contents),
            (MapSummary{2, 2, 1, {"Wall", "*Lava1", "+0door"}}));
}

TEST(MapSummary, FileFailuresNameTheFile) {
  test::TempFolder dir;
  const std::filesystem::path missing = dir.path() / "missing.map";
  MapFileSummary read = ReadMapFileSummary(missing);
  EXPECT_FALSE(read.outcome.ok());
  EXPECT_EQ(read.outcome.what(), missing.string());

  const std::filesystem::path broken = dir.Write("broken.map", "{\n\"classname\" \"worldspawn\"\n{\n( 0 0 0 ) ( 1 0 0 )\n");
  read = ReadMapFileSummary(broken);
  EXPECT_EQ(read.outcome.Describe(), broken.string() + ": line 5: a brush plane needs three points, not the end of the file");
  EXPECT_EQ(read.summary, MapSummary{});
}

}  // namespace
}  // namespace yfe
