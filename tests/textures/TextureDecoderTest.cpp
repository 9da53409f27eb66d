// The texture decoder and the WAD and PAK directories on the real files of the test data, with
// a synthetic palette made here, and on one crafted file per failure mode.
#include <fstream>
#include <iterator>

#include "support/TestSupport.h"
#include "textures/Archives.h"
#include "textures/TextureDecoder.h"

namespace yfe::test {
namespace {

// Decodes mip textures from real WAD2, WAD3 and WAL test files and checks each pixel against the
// index byte found at a computed offset in the raw file, coloured through a synthetic palette.
// ReadLump opens a WAD, finds a lump by name and reads its bytes; Decode parses those bytes and
// decodes one mip level into ARGB pixels, filling the ParsedTexture passed in. Further tests read
// a PAK directory through a callback that can stop it early, expect each crafted fixture to fail
// with its exact reason, and build palettes from a .lmp lump and from the tail of a PCX picture.
const fs::path kTestData = YFE_TESTDATA;
const fs::path kFixtures = YFE_FIXTURES;

// No game's palette: every index gets a colour of its own that the test can predict.
Palette Synthetic() {
  Palette palette;
  // Red rises with the index and green falls, so no two indexes share a colour; index 1, for
  // example, gives 0xFF01FE25.
  for (std::uint32_t i = 0; i < 256; ++i)
    palette.argb[i] = 0xFF000000u | i << 16 | (255 - i) << 8 | ((i * 37) & 0xFF);
  return palette;
}

// Reads the byte as unsigned so that bytes above 127 index the 256-entry palette and not a
// negative slot; at() throws when the offset lies past the string.
unsigned char ByteAt(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes.at(at)); }

// A lump of a WAD file by its name, with its bytes.
struct Lump {
  WadLump entry;
  std::string bytes;
};
// Returns the first lump whose name equals the one asked for; when there is none it records a
// non-fatal failure and returns an empty Lump, so the caller's later checks fail instead of
// crashing.
Lump ReadLump(const fs::path& wad, const std::string& name) {
  FileBytes file(wad, wad.string());
  EXPECT_TRUE(file.Open());
  WadDirectory directory;
  EXPECT_TRUE(ReadWadDirectory(file, directory));
  for (const WadLump& lump : directory.lumps) {
    if (lump.name != name) continue;
    Lump found{lump, {}};
    EXPECT_TRUE(ReadEntry(file, lump.offset, lump.size, found.bytes));
    return found;
  }
  ADD_FAILURE() << "no lump " << name << " in " << wad;
  return {};
}

// The buffer is sized from LevelPixels before DecodeLevel writes into it through a raw pointer, so
// the two must agree on the level; a failed parse returns an empty vector, which the callers' size
// assertions catch.
std::vector<std::uint32_t> Decode(const std::string& bytes, TextureFormat format, int level, const Palette& palette,
                                  ParsedTexture& texture) {
  Outcome parsed = ParseTexture(bytes, format, texture);
  EXPECT_TRUE(parsed) << parsed.Describe();
  if (!parsed) return {};
  std::vector<std::uint32_t> pixels(texture.LevelPixels(level));
  DecodeLevel(bytes, texture, level, palette, pixels.data());
  return pixels;
}

TEST(TextureDecoder, QuakeMipTexturesOfARealWad2GiveTheirIndexesColoursThroughThePalette) {
  const fs::path wad = kTestData / "wad/hintskip.wad";
  const std::string raw = FileText(wad);
  Lump hint = ReadLump(wad, "hint");
  EXPECT_EQ(hint.entry.type, kLumpQuakeMip);
  EXPECT_EQ(hint.entry.offset, 5492u);
  const Palette palette = Synthetic();
  ParsedTexture texture;
  std::vector<std::uint32_t> level0 = Decode(hint.bytes, TextureFormat::QuakeMip, 0, palette, texture);
  EXPECT_EQ(texture.name, "hint");
  ASSERT_EQ(texture.width, 64);
  ASSERT_EQ(texture.height, 64);
  // Level 0 starts 40 bytes into the lump, level 1 (32 x 32) at 4136.
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {10, 20}, {63, 63}})
    EXPECT_EQ(level0[std::size_t(y * 64 + x)], palette.argb[ByteAt(raw, 5492 + 40 + std::size_t(y * 64 + x))]);
  // Decoding level 1 reuses the same ParsedTexture; 4136 is 40 + 64 * 64, right after level 0, and
  // pixel (5, 31) of the 32 x 32 level sits at 31 * 32 + 5 = 997.
  std::vector<std::uint32_t> level1 = Decode(hint.bytes, TextureFormat::QuakeMip, 1, palette, texture);
  ASSERT_EQ(level1.size(), 32u * 32u);
  EXPECT_EQ(level1[31 * 32 + 5], palette.argb[ByteAt(raw, 5492 + 4136 + 31 * 32 + 5)]);
  // The level a thumbnail scales down from: the smallest one still as large as it.
  EXPECT_EQ(texture.LevelFor(96), 0);
  EXPECT_EQ(texture.LevelFor(32), 1);
  // LevelFor(1) gives 3, the 8 x 8 level, since no level is smaller.
  EXPECT_EQ(texture.LevelFor(1), 3);
}

TEST(TextureDecoder, HalfLifeTexturesUseTheirOwnPaletteAndNotTheOneGiven) {
  const fs::path wad = kTestData / "wad/hlwad.wad";
  const std::string raw = FileText(wad);
  Lump hltest = ReadLump(wad, "hltest");
  EXPECT_EQ(hltest.entry.type, kLumpHalfLifeMip);
  ParsedTexture texture;
  std::vector<std::uint32_t> pixels = Decode(hltest.bytes, TextureFormat::HalfLifeMip, 0, Synthetic(), texture);
  ASSERT_EQ(pixels.size(), 64u * 64u);
  EXPECT_EQ(texture.paletteColours, 256);
  // The palette follows level 3 (ending at 5480) and its two-byte colour count.
  const std::size_t palette = 12 + 5480 + 2;
  // 5480 is 40 + 4096 + 1024 + 256 + 64, the header and four levels; each index is read from level
  // 0 at 12 + 40, 12 being where the lump starts in this file, and looked up as three bytes of
  // red, green and blue with full alpha added.
  for (std::size_t at : {0u, 100u, 4095u}) {
    std::size_t index = ByteAt(raw, 12 + 40 + at);
    std::uint32_t expected = 0xFF000000u | std::uint32_t(ByteAt(raw, palette + 3 * index)) << 16 |
                             std::uint32_t(ByteAt(raw, palette + 3 * index + 1)) << 8 |
                             ByteAt(raw, palette + 3 * index + 2);
    EXPECT_EQ(pixels[at], expected) << "pixel " << at;
  }
}

TEST(TextureDecoder, ABraceNameDrawsColour255Transparent) {
  const fs::path wad = kTestData / "wad/fence.wad";
  const std::string raw = FileText(wad);
  Lump fence = ReadLump(wad, "{trigger");
  ParsedTexture texture;
  std::vector<std::uint32_t> pixels = Decode(fence.bytes, TextureFormat::QuakeMip, 0, Synthetic(), texture);
  ASSERT_EQ(pixels.size(), 4096u);
  int transparent = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // The raw index decides: 255 must give alpha 0 and any other index alpha 0xFF, whatever colour
    // the palette holds for it.
    bool clear = ByteAt(raw, 12 + 40 + i) == 255;
    EXPECT_EQ(pixels[i] >> 24, clear ? 0u : 0xFFu) << "pixel " << i;
    transparent += clear;
  }
  // Fails if the fixture has no index 255, which would leave the transparency check proving
  // nothing.
  EXPECT_GT(transparent, 0);
}

TEST(TextureDecoder, Quake2WalFilesDecodeWithTheirHeaderOf100Bytes) {
  const fs::path path = kTestData / "wal/textures/e1u1/test.wal";
  const std::string raw = FileText(path);
  const Palette palette = Synthetic();
  ParsedTexture texture;
  std::vector<std::uint32_t> pixels = Decode(raw, TextureFormat::Wal, 0, palette, texture);
  EXPECT_EQ(texture.name, "watertest");
  ASSERT_EQ(pixels.size(), 64u * 64u);
  // WAL level 0 starts right after the 100-byte header.
  for (std::size_t at : {0u, 64u * 17 + 3, 4095u}) EXPECT_EQ(pixels[at], palette.argb[ByteAt(raw, 100 + at)]);
  std::vector<std::uint32_t> level3 = Decode(raw, TextureFormat::Wal, 3, palette, texture);
  ASSERT_EQ(level3.size(), 64u);
  // 5476 is 100 + 4096 + 1024 + 256, where the 8 x 8 level 3 begins; its last pixel is 63 bytes
  // on.
  EXPECT_EQ(level3[63], palette.argb[ByteAt(raw, 5476 + 63)]);
}

TEST(TextureDecoder, APakDirectoryListsItsMembersWithTheirPlaces) {
  const fs::path pak = kTestData / "pak/quakespasm.pak";
  FileBytes file(pak, "quakespasm.pak");
  ASSERT_TRUE(file.Open());
  std::vector<PakMember> members;
  // The taker returns true to ask for the next member.
  auto all = [&](PakMember&& member) {
    members.push_back(std::move(member));
    return true;
  };
  ASSERT_TRUE(ReadPakDirectory(file, all));
  ASSERT_EQ(members.size(), 8u);
  EXPECT_EQ(members.front().path, "gfx/conback.lmp");
  EXPECT_EQ(members.back().path, "default.cfg");
  std::string config;
  ASSERT_TRUE(ReadEntry(file, members.back().offset, members.back().length, config));
  EXPECT_EQ(config.size(), 2171u);
  // The reader stops where the taker says it has enough.
  members.clear();
  auto two = [&](PakMember&& member) {
    members.push_back(std::move(member));
    // Returns false on the second member, so exactly two are collected and ReadPakDirectory still
    // reports success.
    return members.size() < 2;
  };
  ASSERT_TRUE(ReadPakDirectory(file, two));
  EXPECT_EQ(members.size(), 2u);
  // A WAD is no PAK, and the other way round.
  WadDirectory directory;
  // The PAK file opened above is handed to the WAD reader.
  EXPECT_EQ(ReadWadDirectory(file, directory).reason(), "not a WAD2 or WAD3 file");
}

struct Broken {
  const char* file;
  TextureFormat format;
  const char* reason;
};

TEST(TextureDecoder, EachMalformedTextureFailsWithItsReason) {
  const Broken cases[] = {
      {"zero_size.wad", TextureFormat::QuakeMip, "its size is zero: 0 x 16"},
      {"size_overflow.wad", TextureFormat::QuakeMip, "its size 65536 x 65536 is too large"},
      {"offset_past_lump.wad", TextureFormat::QuakeMip,
       "mip level 2 starts at 2147483632, past the end of the texture (380 bytes)"},
      {"truncated_mips.wad", TextureFormat::QuakeMip,
       "mip level 1 is cut short: it needs 64 bytes at 296, the texture has 326"},
      {"header_short.wad", TextureFormat::QuakeMip, "too short for a texture header: 20 bytes"},
      {"palette_cut.wad", TextureFormat::HalfLifeMip, "its palette of 256 colours is cut short"},
      {"truncated.wal", TextureFormat::Wal, "mip level 0 is cut short: it needs 256 bytes at 100, the texture has 200"},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.file);
    // Files ending in .wal are whole textures; every other fixture is a WAD whose lump named
    // "broken" holds the bad texture.
    std::string bytes = fs::path(c.file).extension() == ".wal" ? FileText(kFixtures / c.file)
                                                               : ReadLump(kFixtures / c.file, "broken").bytes;
    ParsedTexture texture;
    // The full reason text is compared, so any change of wording in ParseTexture breaks this test.
    EXPECT_EQ(ParseTexture(bytes, c.format, texture).reason(), c.reason);
  }
}

TEST(TextureDecoder, PalettesReadFromALumpAndFromTheEndOfAPcxPicture) {
  std::string lmp;
  // Entry i holds red i, green 255 - i and blue i / 2, so entry 1 is 0xFF01FE00 and entry 255 is
  // 0xFFFF007F.
  for (int i = 0; i < 256; ++i) lmp += {char(i), char(255 - i), char(i / 2)};
  Palette palette;
  ASSERT_TRUE(PaletteFromLmp(lmp, palette));
  EXPECT_EQ(palette.argb[1], 0xFF01FE00u);
  // 700 bytes is less than the 768 that 256 colours of three bytes take.
  EXPECT_FALSE(PaletteFromLmp(lmp.substr(0, 700), palette));

  std::string pcx(128, '\0');
  pcx[0] = 10, pcx[1] = 5, pcx[3] = 8, pcx[65] = 1;
  // After the 128-byte header come 40 bytes of filler, the 0x0C byte and the 768 palette bytes, so
  // the palette is the picture's last 768 bytes.
  pcx += std::string(40, '\x55') + '\x0C' + lmp;
  ASSERT_TRUE(PaletteFromPcx(pcx, palette));
  EXPECT_EQ(palette.argb[255], 0xFFFF007Fu);
  // Clearing the 0x0C byte just before the palette is enough to make the palette be refused.
  pcx[pcx.size() - 769] = 0;
  EXPECT_EQ(PaletteFromPcx(pcx, palette).reason(), "the PCX picture has no palette at its end");
  EXPECT_EQ(PaletteFromPcx("short", palette).reason(), "too short for a PCX picture with a palette");
}

}  // namespace
}  // namespace yfe::test
