// The .map reader on small texts of each form and on a table of broken ones.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "mapfile/MapParser.h"

namespace yfe {
namespace {

// Runs the parser and returns what it read. A failure is reported with its text, but the contents
// still come back, so the calling test goes on to its own checks.
MapContents Parsed(std::string_view text) {
  MapParse parse = ParseMapText(text);
  EXPECT_TRUE(parse.ok()) << parse.failure;
  return parse.contents;
}

// The five numbers after a texture name are x and y offset, rotation, and x and y scale. With
// nothing after them, the plane has neither Valve axes nor surface numbers. A comment after a
// value on the same line is skipped, and names opening with * or + are read whole.
TEST(MapParser, ReadsTheQuakeForm) {
  MapContents map = Parsed(
      "// Game: Quake\n"
      "{\n\"classname\" \"worldspawn\"\n\"wad\" \"gfx/base.wad\" // trailing comment\n"
      "{\n( 0 0 64 ) ( 1 0 64 ) ( 0 1 64 ) *water1 8 -16 90 -1.000000 0.5\n"
      "( 0 0 0 ) ( 0 1 0 ) ( 1 0 0 ) +0button 0 0 0 1 1\n}\n}\n"
      "{\n\"classname\" \"light\"\n}\n");
  ASSERT_EQ(map.entities.size(), 2u);
  const MapEntity& world = map.entities[0];
  EXPECT_EQ(world.pairs, (std::vector<std::pair<std::string, std::string>>{
                             {"classname", "worldspawn"}, {"wad", "gfx/base.wad"}}));
  ASSERT_EQ(world.brushes.size(), 1u);
  ASSERT_EQ(world.brushes[0].planes.size(), 2u);
  const MapPlane& plane = world.brushes[0].planes[0];
  EXPECT_EQ(plane.points[0], (MapPoint{0, 0, 64}));
  EXPECT_EQ(plane.points[2], (MapPoint{0, 1, 64}));
  EXPECT_EQ(plane.texture, "*water1");
  EXPECT_EQ(plane.xOffset, 8);
  EXPECT_EQ(plane.yOffset, -16);
  EXPECT_EQ(plane.rotation, 90);
  // The text -1.000000 reads as exactly -1.
  EXPECT_EQ(plane.xScale, -1);
  EXPECT_EQ(plane.yScale, 0.5);
  EXPECT_FALSE(plane.axes);
  EXPECT_FALSE(plane.surface);
  EXPECT_EQ(world.brushes[0].planes[1].texture, "+0button");
  EXPECT_TRUE(map.entities[1].brushes.empty());
}

// Lines end in CRLF here. Plane one has three numbers after its five (1 512 75), read as surface
// numbers. Plane two has two bracketed axes of four numbers each, then rotation 180 and scales 1
// 2. Plane three has both axes and surface numbers 8 0 0.
TEST(MapParser, ReadsQuake2SurfaceNumbersAndValveAxes) {
  MapContents map = Parsed(
      "{\r\n\"classname\" \"worldspawn\"\r\n{\r\n"
      "( 1 2 3 ) ( 4 5 6 ) ( 7 8 9 ) e1u1/floor1_3 4 5 0 1 1 1 512 75\r\n"
      "( 1 2 3 ) ( 4 5 6 ) ( 7 8 9 ) e1u1/box3_7 [ 0 1 0 -16 ] [ 0 0 -1 0.25 ] 180 1 2\r\n"
      "( 1 2 3 ) ( 4 5 6 ) ( 7 8 9 ) {fence [ 1 0 0 0 ] [ 0 -1 0 0 ] 0 1 1 8 0 0\r\n"
      "}\r\n}\r\n");
  const auto& planes = map.entities.at(0).brushes.at(0).planes;
  ASSERT_EQ(planes.size(), 3u);
  EXPECT_EQ(planes[0].surface, (MapSurface{1, 512, 75}));
  EXPECT_FALSE(planes[0].axes);
  EXPECT_EQ(planes[1].texture, "e1u1/box3_7");
  EXPECT_EQ(planes[1].axes, (MapTextureAxes{{0, 1, 0, -16}, {0, 0, -1, 0.25}}));
  EXPECT_EQ(planes[1].rotation, 180);
  EXPECT_EQ(planes[1].yScale, 2);
  EXPECT_FALSE(planes[1].surface);
  EXPECT_EQ(planes[2].texture, "{fence") << "a texture name is a whole word, even one opening with a brace";
  EXPECT_EQ(planes[2].surface, (MapSurface{8, 0, 0}));
}

// Modern editors write Valve 220 axes as the shortest text that reads back exactly: exponents
// for the tiny values that sines and cosines leave. qbsp compiles them; so are they read, in
// every form a writer prints and with "." under a locale whose decimal point is ",".
TEST(MapParser, ReadsNumbersWithExponentsWhateverTheLocale) {
  // setlocale returns null when this locale is not installed. The parse then runs under the locale
  // already set, and only the exponent and sign forms are exercised.
  const char* comma = std::setlocale(LC_ALL, "de_DE.UTF-8");
  MapContents map = Parsed(
      "{\n\"classname\" \"worldspawn\"\n{\n"
      "( -1.5e+2 0 +64 ) ( 1E2 0 64 ) ( 0 .5 64. ) base [ 6.123233995736766e-17 1 0 -16 ] "
      "[ 1e-05 0 -1 +0.25 ] -9.999999999999999e-13 1 2\n}\n}\n");
  // The locale is restored only when it was changed, and before any check, so the comma locale
  // cannot reach later tests.
  if (comma) std::setlocale(LC_ALL, "C");
  const MapPlane& plane = map.entities.at(0).brushes.at(0).planes.at(0);
  // -1.5e+2 is -150, 1E2 is 100, .5 is 0.5 and 64. is 64. Leading and trailing dots, explicit
  // signs and either exponent letter are all accepted.
  EXPECT_EQ(plane.points[0], (MapPoint{-150, 0, 64}));
  EXPECT_EQ(plane.points[1], (MapPoint{100, 0, 64}));
  EXPECT_EQ(plane.points[2], (MapPoint{0, 0.5, 64}));
  EXPECT_EQ(plane.axes, (MapTextureAxes{{6.123233995736766e-17, 1, 0, -16}, {1e-05, 0, -1, 0.25}}));
  EXPECT_EQ(plane.rotation, -9.999999999999999e-13);
}

TEST(MapParser, TextsWithoutEntitiesHoldNone) {
  // Empty text, whitespace with CR and tab, and comments with or without a final newline all give
  // zero entities and no failure.
  for (std::string_view text : {"", "  \r\n\t", "// only a comment", "// one\n// two\n"}) {
    EXPECT_TRUE(Parsed(text).entities.empty()) << text;
  }
}

TEST(MapParser, BrokenTextsFailWithTheirLine) {
  const std::string plane = "( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) tex 0 0 0 1 1\n";
  struct Case {
    std::string text;
    std::string failure;
  } cases[] = {
      {"{\n\"classname\" \"worldspawn\"\n", "line 3: the entity opened on line 1 is not closed"},
      {"{\n{\n" + plane, "line 4: the brush opened on line 2 is not closed"},
      {"{\n{\n( 0 0 0 ) ( 1 0 0 ) tex 0 0 0 1 1\n}\n}\n",
       "line 3: a brush plane needs three points, not \"tex\""},
      {"{\n{\n( 0 0 ) ( 1 0 0 ) ( 0 1 0 ) tex 0 0 0 1 1\n}\n}\n",
       "line 3: a point needs a number, not \")\""},
      {"{\n\"classname\" \"worldspawn\"\nstray\n}\n",
       "line 3: an entity holds quoted keys and values and brushes, not \"stray\""},
      {"}\n", "line 1: an entity opens with \"{\", not \"}\""},
      {"{\n}\n}\n", "line 3: an entity opens with \"{\", not \"}\""},
      {"{\n\"classname\"\n}\n", "line 3: the key \"classname\" needs a quoted value, not \"}\""},
      {"{\n\"classname\" \"worldspawn\n}\n",
       "line 2: the key \"classname\" needs a quoted value, not a quoted text without its closing quote"},
      {"{\n{\n( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) tex 1e999 0 0 1 1\n}\n}\n",
       "line 3: a texture offset needs a number, not \"1e999\""},
      {"{\n{\n( 0 0 0 ) ( --3 0 0 ) ( 0 1 0 ) tex 0 0 0 1 1\n}\n}\n",
       "line 3: a point needs a number, not \"--3\""},
      {"{\n{\n( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) tex 0 0 inf 1 1\n}\n}\n",
       "line 3: a texture rotation needs a number, not \"inf\""},
      {"{\n{\n( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) tex 0 0 0 1\n}\n}\n",
       "line 4: a texture scale needs a number, not \"}\""},
      {"{\n{\n( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) tex [ 1 0 0 ] [ 0 1 0 0 ] 0 1 1\n}\n}\n",
       "line 3: a texture axis needs a number, not \"]\""},
      {"{\n{\n( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) tex 0 0 0 1 1 0 0 0 junk\n}\n}\n",
       "line 3: a brush holds planes that begin with \"(\", not \"junk\""},
      {"{\n{\n( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 )", "line 3: a brush plane needs a texture name after its points, not the end of the file"},
      {"{\n{\n( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) tex 0 0", "line 3: a texture rotation needs a number, not the end of the file"},
      {"{\n\"" + std::string(kMaxMapKeyBytes + 1, 'k') + "\" \"v\"\n}\n",
       "line 2: a key is longer than " + std::to_string(kMaxMapKeyBytes) + " bytes"},
      {"{\n\"k\" \"" + std::string(kMaxMapValueBytes + 1, 'v') + "\"\n}\n",
       "line 2: a value is longer than " + std::to_string(kMaxMapValueBytes) + " bytes"},
  };
  // Each case also checks that a failed parse keeps no partial entities. The message shows only
  // the first 80 bytes, since two texts hold a key or value one byte over its limit.
  for (const Case& c : cases) {
    MapParse parse = ParseMapText(c.text);
    EXPECT_EQ(parse.failure, c.failure) << c.text.substr(0, 80);
    EXPECT_TRUE(parse.contents.entities.empty());
  }
}

// Writes kMaxMapPlanesPerBrush + 1 planes, one per line after the two opening braces. Plane k
// therefore sits on line k + 2, and the first one over the limit on line kMaxMapPlanesPerBrush +
// 3, where the failure is reported.
TEST(MapParser, RefusesABrushWithTooManyPlanes) {
  std::string text = "{\n{\n";
  for (std::size_t i = 0; i <= kMaxMapPlanesPerBrush; ++i) text += "( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 ) t 0 0 0 1 1\n";
  MapParse parse = ParseMapText(text + "}\n}\n");
  EXPECT_EQ(parse.failure, "line " + std::to_string(kMaxMapPlanesPerBrush + 3) + ": a brush has more than " +
                               std::to_string(kMaxMapPlanesPerBrush) + " planes");
}

}  // namespace
}  // namespace yfe
