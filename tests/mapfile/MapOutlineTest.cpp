// The outline of a map seen from above: polygons of hand-made brushes against corners worked out
// by hand, brushes that give none, entity origins and the box, the real maps, and point files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mapfile/MapOutline.h"
#include "mapfile/MapParser.h"
#include "mapfile/MapSummary.h"
#include "mapfile/PointFile.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

const std::filesystem::path kMaps = std::filesystem::path(YFE_TESTDATA) / "maps";

using Polygon = std::vector<OutlinePoint>;

// The faces of the box 0..64 x 0..32 x 0..16, each as an editor writes it: its three points
// clockwise seen from outside.
const char* const kMinX = "( 0 0 0 ) ( 0 1 0 ) ( 0 0 1 ) a 0 0 0 1 1\n";
const char* const kMaxX = "( 64 0 0 ) ( 64 0 1 ) ( 64 1 0 ) a 0 0 0 1 1\n";
const char* const kMinY = "( 0 0 0 ) ( 0 0 1 ) ( 1 0 0 ) a 0 0 0 1 1\n";
const char* const kMaxY = "( 0 32 0 ) ( 1 32 0 ) ( 0 32 1 ) a 0 0 0 1 1\n";
const char* const kMinZ = "( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) a 0 0 0 1 1\n";
const char* const kMaxZ = "( 0 0 16 ) ( 0 1 16 ) ( 1 0 16 ) a 0 0 0 1 1\n";
// Through (64, 0) and (0, 64), facing away from the origin: with kMinX, kMinY, kMinZ and kMaxZ a
// wedge whose top view is a right triangle.
const char* const kSlant = "( 0 64 1 ) ( 0 64 0 ) ( 64 0 0 ) a 0 0 0 1 1\n";
// Through z = 16 at x = 0 and z = 0 at x = 64: a ramp on the box's floor.
const char* const kRamp = "( 0 0 16 ) ( 0 1 16 ) ( 64 0 0 ) a 0 0 0 1 1\n";
// Three points on one line.
const char* const kDegenerate = "( 0 0 0 ) ( 8 8 8 ) ( 16 16 16 ) a 0 0 0 1 1\n";

MapBrush BrushOf(const std::vector<const char*>& planes) {
  std::string text = "{\n\"classname\" \"worldspawn\"\n{\n";
  for (const char* plane : planes) text += plane;
  text += "}\n}\n";
  MapParse parse = ParseMapText(text);
  EXPECT_TRUE(parse.ok()) << parse.failure;
  return parse.ok() ? parse.contents.entities.at(0).brushes.at(0) : MapBrush{};
}

TEST(MapOutline, PolygonsOfHandMadeBrushes) {
  const Polygon box{{0, 0}, {64, 0}, {64, 32}, {0, 32}};
  struct Case {
    const char* what;
    std::vector<const char*> planes;
    Polygon polygon;
  } cases[] = {
      {"box", {kMinX, kMaxX, kMinY, kMaxY, kMinZ, kMaxZ}, box},
      {"box, planes in another order", {kMaxZ, kMaxY, kMinX, kMinZ, kMaxX, kMinY}, box},
      {"wedge", {kMinX, kMinY, kMinZ, kMaxZ, kSlant}, {{0, 0}, {64, 0}, {0, 64}}},
      {"wedge cut by the box's far sides", {kMinX, kMaxX, kMinY, kMaxY, kMinZ, kMaxZ, kSlant},
       {{0, 0}, {64, 0}, {32, 32}, {0, 32}}},
      {"ramp", {kMinX, kMaxX, kMinY, kMaxY, kMinZ, kRamp}, box},
      {"box with a degenerate plane", {kMinX, kMaxX, kDegenerate, kMinY, kMaxY, kMinZ, kMaxZ}, box},
      {"box with a plane twice", {kMinX, kMaxX, kMinY, kMaxY, kMaxY, kMinZ, kMaxZ}, box},
      {"open: a side missing", {kMinX, kMaxX, kMinY, kMinZ, kMaxZ}, {}},
      {"open: a side degenerate", {kMinX, kMaxX, kMinY, kDegenerate, kMinZ, kMaxZ}, {}},
      {"three planes", {kMinX, kMinY, kMinZ}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(BrushPolygon(BrushOf(c.planes)), c.polygon) << c.what;
}

TEST(MapOutline, BrushesWithoutVolumeGiveNoPolygon) {
  // The floor facing up as well as down: a box of no height.
  const char* const flatTop = "( 0 0 0 ) ( 0 1 0 ) ( 1 0 0 ) a 0 0 0 1 1\n";
  EXPECT_EQ(BrushPolygon(BrushOf({kMinX, kMaxX, kMinY, kMaxY, kMinZ, flatTop})), Polygon{});
  // Every normal turned inwards: the planes enclose nothing.
  const char* const inward[] = {
      "( 0 0 0 ) ( 0 0 1 ) ( 0 1 0 ) a 0 0 0 1 1\n", "( 64 0 0 ) ( 64 1 0 ) ( 64 0 1 ) a 0 0 0 1 1\n",
      "( 0 0 0 ) ( 1 0 0 ) ( 0 0 1 ) a 0 0 0 1 1\n", "( 0 32 0 ) ( 0 32 1 ) ( 1 32 0 ) a 0 0 0 1 1\n",
      "( 0 0 0 ) ( 0 1 0 ) ( 1 0 0 ) a 0 0 0 1 1\n", "( 0 0 16 ) ( 1 0 16 ) ( 0 1 16 ) a 0 0 0 1 1\n"};
  EXPECT_EQ(BrushPolygon(BrushOf({std::begin(inward), std::end(inward)})), Polygon{});
  // Beyond the range no game reaches.
  const char* const far = "( 0 0 4000000000 ) ( 0 1 4000000000 ) ( 1 0 4000000000 ) a 0 0 0 1 1\n";
  EXPECT_EQ(BrushPolygon(BrushOf({kMinX, kMaxX, kMinY, kMaxY, kMinZ, far})), Polygon{});
}

TEST(MapOutline, WorldAndEntityBrushesOriginsAndBox) {
  std::string box = std::string("{\n") + kMinX + kMaxX + kMinY + kMaxY + kMinZ + kMaxZ + "}\n";
  MapParse parse = ParseMapText("{ \"classname\" \"worldspawn\"\n" + box + "{ ( 0 0 0 ) ( 1 0 0 ) ( 2 0 0 ) a 0 0 0 1 1 }\n}\n" +
                                "{ \"classname\" \"func_door\"\n" + box + "}\n" +
                                "{ \"classname\" \"light\" \"origin\" \"-8.5 100 24\" }\n" +
                                "{ \"classname\" \"light\" \"origin\" \"+1e1 5e-1 0\" }\n" +
                                "{ \"classname\" \"info_null\" \"origin\" \"1,5 2 3\" }\n" +
                                "{ \"classname\" \"info_null\" \"origin\" \"inf 2 3\" }\n");
  ASSERT_TRUE(parse.ok()) << parse.failure;
  const MapOutline outline = OutlineMap(parse.contents);
  const Polygon square{{0, 0}, {64, 0}, {64, 32}, {0, 32}};
  EXPECT_EQ(outline.brushes, (std::vector<BrushOutline>{{square, true}, {square, false}}));
  EXPECT_EQ(outline.entityOrigins, (Polygon{{-8.5, 100}, {10, 0.5}}));
  EXPECT_EQ(std::vector<double>({outline.minX, outline.minY, outline.maxX, outline.maxY}),
            std::vector<double>({-8.5, 0, 64, 100}));

  const MapOutline none = OutlineMap({});
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(std::vector<double>({none.minX, none.minY, none.maxX, none.maxY}), std::vector<double>(4, 0.0));
}

TEST(MapOutline, RealMaps) {
  MapParse cube = ParseMapText(test::FileText(kMaps / "q1_cube.map"));
  ASSERT_TRUE(cube.ok()) << cube.failure;
  const MapOutline outline = OutlineMap(cube.contents);
  EXPECT_EQ(outline.brushes, (std::vector<BrushOutline>{{{{32, -240}, {80, -240}, {80, -144}, {32, -144}}, true}}));
  EXPECT_EQ(outline.entityOrigins, (Polygon{{56, -208}}));

  // Every brush of the real maps closes around a volume and lies in its box.
  for (const char* file : {"light_q2_emissive_cube.map", "invalid_texture_axes.map", "E1M1-edited-ents.map"}) {
    const MapFileRead read = ReadMapFile(kMaps / file);
    ASSERT_TRUE(read.outcome.ok()) << read.outcome.Describe();
    const MapSummary summary = SummariseMap(read.contents);
    const MapOutline drawn = OutlineMap(read.contents);
    EXPECT_EQ(drawn.brushes.size(), summary.worldBrushes + summary.entityBrushes) << file;
    std::size_t world = 0;
    for (const BrushOutline& brush : drawn.brushes) {
      world += brush.world;
      for (const OutlinePoint& p : brush.polygon) {
        EXPECT_TRUE(p.x >= drawn.minX && p.x <= drawn.maxX && p.y >= drawn.minY && p.y <= drawn.maxY) << file;
      }
    }
    EXPECT_EQ(world, summary.worldBrushes) << file;
    EXPECT_LT(drawn.maxX - drawn.minX, 16384) << file;
    EXPECT_LT(drawn.maxY - drawn.minY, 16384) << file;
  }
}

TEST(PointFile, ReadsPointsAndNamesTheFaultyLine) {
  test::TempFolder dir;
  PointFileRead read = ReadPointFile(dir.Write("leak.pts", "1 2 3\r\n\n  -4.5 5e1\t6 \n7 8 9"));
  ASSERT_TRUE(read.outcome.ok()) << read.outcome.Describe();
  EXPECT_EQ(read.points, (std::vector<MapPoint>{{1, 2, 3}, {-4.5, 50, 6}, {7, 8, 9}}));

  EXPECT_TRUE(ReadPointFile(dir.Write("empty.lin", "")).points.empty());

  for (const char* bad : {"1 2 3\n1 2\n", "1 2 3\n1 2 3 4\n", "1 2 3\n1 2 x\n", "1 2 3\n1,5 2 3\n"}) {
    const std::filesystem::path file = dir.Write("bad.pts", bad);
    read = ReadPointFile(file);
    EXPECT_EQ(read.outcome.Describe(), file.string() + ": line 2: a point needs three numbers \"x y z\"") << bad;
    EXPECT_TRUE(read.points.empty());
  }
  const std::filesystem::path missing = dir.path() / "missing.pts";
  read = ReadPointFile(missing);
  EXPECT_EQ(read.outcome.what(), missing.string());
}

}  // namespace
}  // namespace yfe
