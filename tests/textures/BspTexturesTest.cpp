// The texture directory of Quake maps: the real box.bsp alone and as a PAK's member, the three
// BSP forms, the textures a map names without carrying them, and one malformed map per failure
// mode.
#include "SourceFiles.h"
#include "support/BspFixtures.h"
#include "support/TestSupport.h"
#include "textures/BspTextures.h"

namespace yfe::test {
namespace {

// The real compiled map: its bytes, read whole with FileText, are the reference that every offset,
// name and pixel the reader reports is checked against.
const fs::path kBoxBsp = fs::path(YFE_TESTDATA) / "compile/box.bsp";

// Keeps directory order, so comparing two of these lists checks the textures' order as well as
// their names.
std::vector<std::string> NamesOf(const BspDirectory& directory) {
  std::vector<std::string> names;
  for (const BspTexture& texture : directory.textures) names.push_back(texture.name);
  return names;
}

// The level-0 pixels of a carried texture, read with the decoder from the whole file.
std::string Level0(const ByteSource& file, const BspTexture& texture) {
  ParsedTexture parsed;
  Outcome parse = ParseBspTexture(file, texture, parsed);
  // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions returning
  // void.
  EXPECT_TRUE(parse) << parse.Describe();
  std::string pixels;
  // The slice is bounded by the texture's own offset and length, so ReadLevel cannot reach bytes
  // of a neighbouring texture or of the rest of the map.
  SliceBytes bytes(file, texture.offset, texture.length);
  EXPECT_TRUE(ReadLevel(bytes, parsed, 0, pixels));
  return pixels;
}

TEST(BspTextures, TheRealBoxMapCarriesItsTwoTexturesAloneAndAsAPakMember) {
  const std::string map = FileText(kBoxBsp);
  FileBytes file(kBoxBsp, "box.bsp");
  ASSERT_TRUE(file.Open());
  BspDirectory alone;
  ASSERT_TRUE(ReadBspDirectory(file, alone));
  EXPECT_EQ(NamesOf(alone), (std::vector<std::string>{"floor1", "brick1"}));
  for (const BspTexture& texture : alone.textures) {
    SCOPED_TRACE(texture.name);
    EXPECT_TRUE(texture.carried) << texture.reason;
    EXPECT_EQ(texture.length, 40u + 256 + 64 + 16 + 4);  // the header and four levels of 16 x 16
    // The first 16 bytes at the texture's offset hold its name; c_str stops at the first NUL, so
    // the name's padding does not take part in the comparison.
    EXPECT_EQ(map.substr(texture.offset, 16).c_str(), texture.name);
    // Level 0 follows the 40-byte header directly and holds 16 x 16 = 256 bytes.
    EXPECT_EQ(Level0(file, texture), map.substr(texture.offset + 40, 256));
  }

  // Behind a member the map does not start the file: its offsets are the PAK's.
  const std::string pak = PakWith({{"progs/player.mdl", std::string(1000, 'p')}, {"maps/box.bsp", map}});
  // A 1000-byte member is placed ahead of the map, so the map begins well inside the PAK and
  // offsets relative to the map would point at the wrong bytes.
  MemoryBytes pakBytes(pak, "pak0.pak");
  std::vector<PakMember> maps;
  // The comma expression records the member and then returns true, which lets the walk go on to
  // the next member.
  ASSERT_TRUE(ReadPakMaps(pakBytes, [&](PakMember&& member) { return maps.push_back(member), true; }));
  ASSERT_EQ(maps.size(), 1u);
  BspDirectory member;
  ASSERT_TRUE(ReadBspDirectory(pakBytes, maps[0].offset, maps[0].length, member));
  ASSERT_EQ(NamesOf(member), NamesOf(alone));
  for (std::size_t i = 0; i < member.textures.size(); ++i) {
    // Offsets are absolute within the PAK: a texture at byte T of the map, with the map stored at
    // byte M of the PAK, is reported at T + M.
    EXPECT_EQ(member.textures[i].offset, alone.textures[i].offset + maps[0].offset);
    EXPECT_EQ(pak.substr(member.textures[i].offset, member.textures[i].length),
              map.substr(alone.textures[i].offset, alone.textures[i].length));
    EXPECT_EQ(Level0(pakBytes, member.textures[i]), Level0(file, alone.textures[i]));
  }
}

TEST(BspTextures, Version29AndBothBsp2FormsReadTheSame) {
  // The same two textures are built in each form, so only the header distinguishes them and the
  // names and pixels must come out identical.
  for (const char* magic : {"", "BSP2", "2PSB"}) {
    SCOPED_TRACE(magic);
    const std::string map = MapWith({{MipTexture("sky4", 32, 16, 7)}, {MipTexture("+0slime", 16, 16)}}, magic);
    MemoryBytes bytes(map, "map.bsp");
    BspDirectory directory;
    ASSERT_TRUE(ReadBspDirectory(bytes, directory));
    EXPECT_EQ(NamesOf(directory), (std::vector<std::string>{"sky4", "+0slime"}));
    EXPECT_EQ(Level0(bytes, directory.textures[0]).substr(0, 3), "\x07\x08\x09");
  }
}

TEST(BspTextures, TexturesTheMapUsesWithoutCarryingThemStayInTheDirectoryNotCarried) {
  // Only the 40-byte header is kept, so this texture names itself but carries no pixels.
  std::string named = MipTexture("clip", 16, 16).substr(0, 40);
  named.replace(24, 16, std::string(16, '\0'));  // a header whose four level offsets are zero
  const std::string map = MapWith({{MipTexture("floor1", 16, 16)}, {"", true}, {named}});
  MemoryBytes bytes(map, "map.bsp");
  BspDirectory directory;
  ASSERT_TRUE(ReadBspDirectory(bytes, directory));
  ASSERT_EQ(NamesOf(directory), (std::vector<std::string>{"floor1", "", "clip"}));
  EXPECT_TRUE(directory.textures[0].carried);
  for (std::size_t i : {1u, 2u}) {
    EXPECT_FALSE(directory.textures[i].carried);
    EXPECT_FALSE(directory.textures[i].reason.empty());
    ParsedTexture parsed;
    // A texture that is not carried must also be refused by the decoder, not just flagged in the
    // directory.
    EXPECT_FALSE(ParseBspTexture(bytes, directory.textures[i], parsed));
  }
  // A map without a texture lump has no textures, and says nothing wrong.
  const std::string bareMap = WithField(map, kLumpLengthField, 0);
  MemoryBytes bare(bareMap, "bare.bsp");
  EXPECT_TRUE(ReadBspDirectory(bare, directory));
  EXPECT_TRUE(directory.textures.empty());
}

TEST(BspTextures, MalformedMapsAreRefusedOrTheirTextureIsNotCarriedAndNothingIsReadPastTheFile) {
  for (const MalformedMap& c : MalformedMaps()) {
    SCOPED_TRACE(c.what);
    MemoryBytes bytes(c.bytes, "bad.bsp");
    BspDirectory directory;
    Outcome read = ReadBspDirectory(bytes, directory);
    if (c.refused) {
      EXPECT_FALSE(read);
      // A refusal names the source as given to MemoryBytes, so the user can tell which file was
      // bad.
      EXPECT_EQ(read.what(), "bad.bsp");
      EXPECT_FALSE(read.reason().empty());
      continue;
    }
    ASSERT_TRUE(read) << read.Describe();
    ASSERT_FALSE(directory.textures.empty());
    const BspTexture& last = directory.textures.back();
    EXPECT_EQ(last.carried, c.lastCarried) << last.reason;
    // A reason is given exactly when the texture is not carried.
    EXPECT_EQ(last.reason.empty(), c.lastCarried);
    if (last.carried) {
      // Every carried texture's range lies wholly inside the buffer, so decoding it never reads
      // past the end.
      EXPECT_TRUE(InsideBytes(last.offset, last.length, bytes.size()));
    }
  }
  // A member whose range lies past the PAK is refused before anything of it is read.
  const std::string map = FileText(kBoxBsp);
  MemoryBytes bytes(map, "pak0.pak");
  BspDirectory directory;
  // The range begins at byte 100 and is as long as the whole buffer, so it ends 100 bytes past it.
  EXPECT_FALSE(ReadBspDirectory(bytes, 100, map.size(), directory));
  // An offset this close to the largest 64-bit value makes offset + length wrap around to a small
  // number; the range must still be refused.
  EXPECT_FALSE(ReadBspDirectory(bytes, ~std::uint64_t(0) - 10, 100, directory));
}

TEST(BspTextures, APakHandsOverItsCompiledMapsInDirectoryOrder) {
  // Only .bsp members below maps/, in either case and with a name before the extension, are handed
  // over; ".lit", models, .wal files and "maps/.bsp" are skipped.
  const std::string pak = PakWith({{"maps/e1m1.bsp", "a"},
                                   {"progs/player.mdl", "b"},
                                   {"MAPS/B_BATT0.BSP", "c"},
                                   {"maps/e1m1.lit", "d"},
                                   {"textures/e1u1/floor1_1.wal", "e"},
                                   {"maps/.bsp", "f"},
                                   {"maps/start.bsp", "g"}});
  MemoryBytes bytes(pak, "pak0.pak");
  std::vector<std::string> paths;
  ASSERT_TRUE(ReadPakMaps(bytes, [&](PakMember&& member) { return paths.push_back(member.path), true; }));
  EXPECT_EQ(paths, (std::vector<std::string>{"maps/e1m1.bsp", "MAPS/B_BATT0.BSP", "maps/start.bsp"}));
  paths.clear();
  // Returning false after the first map ends the walk, and the read still reports success.
  ASSERT_TRUE(ReadPakMaps(bytes, [&](PakMember&& member) { return paths.push_back(member.path), false; }));
  EXPECT_EQ(paths, (std::vector<std::string>{"maps/e1m1.bsp"})) << "it stops when told";
}

}  // namespace
}  // namespace yfe::test
