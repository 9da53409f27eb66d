// Making a WAD: from the real box.bsp (alone, in a PAK, in a game folder), the real WAD2 files,
// a WAD3 file, TGA and PCX pictures drawn here; names kept once, renamed or cut; what is
// skipped and why; cancelling, and failures that leave nothing behind.
#include <algorithm>
#include <fstream>

#include "SourceFiles.h"
#include "support/BspFixtures.h"
#include "support/TestSupport.h"
#include "textures/Archives.h"
#include "textures/BspTextures.h"
#include "textures/WadMaking.h"

namespace yfe::test {
namespace {

// Builds WADs with MakeWad from real maps, WADs, PAKs, game folders and pictures drawn here, then
// reads each output back through ReadWad, which parses every mip lump and gathers the raw indexes
// of its four levels. The WadMaking fixture writes into a TempFolder and sends each request to
// out.wad there, with an optional palette file. The tests check the report's counts of written,
// duplicate, renamed, cut, blank-named and skipped textures, the palette it names, the order of
// the progress callback and its power to cancel, and that a cancelled or failed run leaves an
// existing out.wad as it was.
const fs::path kTestData = YFE_TESTDATA;
const fs::path kBoxBsp = kTestData / "compile/box.bsp";

// A texture of a written WAD: its name, size and four levels' pixels.
struct Read {
  std::string name;
  int width = 0, height = 0;
  std::string levels;
  std::string bytes;  // the whole lump
  bool operator==(const Read& other) const {
    return name == other.name && width == other.width && height == other.height && levels == other.levels;
  }
};

// Only lumps of type kLumpQuakeMip are read and others are passed over; levels are read only when
// the parse worked, so a bad lump is returned with zero size and no levels.
std::vector<Read> ReadWad(const fs::path& wad) {
  FileBytes file(wad, wad.string());
  EXPECT_TRUE(file.Open());
  WadDirectory directory;
  EXPECT_TRUE(ReadWadDirectory(file, directory));
  std::vector<Read> textures;
  for (const WadLump& lump : directory.lumps) {
    if (lump.type != kLumpQuakeMip) continue;
    Read texture{lump.name, 0, 0, {}, {}};
    EXPECT_TRUE(ReadEntry(file, lump.offset, lump.size, texture.bytes));
    ParsedTexture parsed;
    Outcome parsedOk = ParseTexture(texture.bytes, TextureFormat::QuakeMip, parsed);
    EXPECT_TRUE(parsedOk) << lump.name << ": " << parsedOk.Describe();
    texture.width = parsed.width;
    texture.height = parsed.height;
    for (int level = 0; parsedOk && level < 4; ++level) {
      std::string pixels;
      // ReadLevel yields a level's palette indexes, not colours, so levels for a 16 x 16 texture
      // is 256 + 64 + 16 + 4 = 340 index bytes.
      EXPECT_TRUE(ReadLevel(MemoryBytes(texture.bytes, ""), parsed, level, pixels));
      texture.levels += pixels;
    }
    textures.push_back(texture);
  }
  return textures;
}

std::vector<std::string> Names(const std::vector<Read>& textures) {
  std::vector<std::string> names;
  for (const auto& texture : textures) names.push_back(texture.name);
  return names;
}

class WadMaking : public ::testing::Test {
 protected:
  // An empty palette path leaves the palette to be found among the sources, or not needed at all.
  WadMakingReport Make(std::vector<fs::path> sources, fs::path palette = {}) {
    WadMakingRequest request;
    request.output = out;
    request.sources = std::move(sources);
    request.paletteFile = std::move(palette);
    return MakeWad(request);
  }
  // Writes the synthetic palette as palette.lmp on each call and returns its path.
  fs::path Palette() const { return folder.Write("palette.lmp", SyntheticRgb()); }
  TempFolder folder;
  fs::path out = folder.path() / "out.wad";
};

TEST_F(WadMaking, TheBoxMapsTexturesAreCopiedByteForByteAloneInAPakAndInAGameFolder) {
  const std::string map = FileText(kBoxBsp);
  FileBytes file(kBoxBsp, "box.bsp");
  ASSERT_TRUE(file.Open());
  BspDirectory directory;
  ASSERT_TRUE(ReadBspDirectory(file, directory));

  // The lone map gives its two textures in the order of its directory.
  WadMakingReport report = Make({kBoxBsp});
  ASSERT_TRUE(report.ok()) << report.Text();
  std::vector<Read> textures = ReadWad(out);
  ASSERT_EQ(Names(textures), (std::vector<std::string>{"floor1", "brick1"}));
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_EQ(textures[i].bytes, map.substr(directory.textures[i].offset, directory.textures[i].length));
  EXPECT_EQ(report.written, 2u);
  EXPECT_EQ(report.sources.at(0).textures, 2u);
  EXPECT_TRUE(report.palette.empty()) << "mip textures need no palette";

  // A game folder: Quake/id1 with the map in pak0.pak and again in maps/; the copies are one.
  folder.Write("Quake/id1/PAK0.PAK", PakWith({{"maps/box.bsp", map}, {"progs/x.mdl", "x"}}));
  folder.Write("Quake/id1/maps/box.bsp", map);
  // The game folder, its id1 folder and the PAK alone must each give the same WAD as the map on
  // its own.
  for (const fs::path& source : {folder.path() / "Quake", folder.path() / "Quake/id1", folder.path() / "Quake/id1/PAK0.PAK"}) {
    SCOPED_TRACE(source);
    report = Make({source});
    ASSERT_TRUE(report.ok()) << report.Text();
    EXPECT_EQ(ReadWad(out), textures);
    EXPECT_EQ(report.written, 2u);
  }
  // Checked on the last run, the PAK alone, which holds a single copy of the map.
  EXPECT_EQ(report.duplicates, 0u);
  report = Make({folder.path() / "Quake"});
  EXPECT_EQ(report.duplicates, 2u) << "the loose map's textures are those of the PAK's";
}

TEST_F(WadMaking, EachRealWad2GivesAWadOfTheSameNamesAndPixels) {
  for (const char* name : {"fence.wad", "hintskip.wad", "origin.wad", "q1_wad_mapname.wad"}) {
    SCOPED_TRACE(name);
    WadMakingReport report = Make({kTestData / "wad" / name});
    ASSERT_TRUE(report.ok()) << report.Text();
    const std::vector<Read> made = ReadWad(out), original = ReadWad(kTestData / "wad" / name);
    // Names, sizes and pixels match the source WAD.
    EXPECT_EQ(made, original);
    // Byte for byte, also the bytes after a name's NUL that the tools of old left in its field.
    for (std::size_t i = 0; i < made.size() && i < original.size(); ++i) EXPECT_EQ(made[i].bytes, original[i].bytes);
    EXPECT_TRUE(report.renamed.empty());
    EXPECT_TRUE(report.skipped.empty()) << report.Text();
  }
}

TEST_F(WadMaking, ANameTakenWithOtherPixelsIsMadeUniqueAndALongNameIsCut) {
  const fs::path a = folder.Write("a.bsp", MapWith({{MipTexture("Brick", 16, 16, 1)}, {MipTexture("sky", 32, 16, 2)}}));
  const fs::path b = folder.Write("b.wad", WadWith({{"brick", 0x44, MipTexture("brick", 16, 16, 9)},
                                                     {"sky", 0x44, MipTexture("sky", 32, 16, 2)},
                                                     {"brick_2", 0x44, MipTexture("brick_2", 16, 16, 3)},
                                                     {"abcdefghijklmnop", 0x44, MipTexture("abcdefghijklmnop", 16, 16)}}));
  // a.bsp gives Brick and sky; b.wad's brick collides with Brick despite the case, differs in
  // pixels and becomes brick_2, which pushes b.wad's own brick_2 on to brick_2_2; b.wad's sky
  // equals a.bsp's and is the one duplicate; the sixteen-letter name is cut to fifteen.
  WadMakingReport report = Make({a, b});
  ASSERT_TRUE(report.ok()) << report.Text();
  EXPECT_EQ(Names(ReadWad(out)), (std::vector<std::string>{"Brick", "sky", "brick_2", "brick_2_2", "abcdefghijklmno"}));
  EXPECT_EQ(report.duplicates, 1u);
  ASSERT_EQ(report.renamed.size(), 2u);
  EXPECT_EQ(report.renamed[0].from + ">" + report.renamed[0].to, "brick>brick_2");
  EXPECT_EQ(report.renamed[1].from + ">" + report.renamed[1].to, "brick_2>brick_2_2");
  ASSERT_EQ(report.cut.size(), 1u);
  EXPECT_EQ(report.cut[0].to, "abcdefghijklmno");
  EXPECT_EQ(report.sources[0].textures, 2u);
  EXPECT_EQ(report.sources[1].textures, 3u);
  EXPECT_NE(report.Text().find("brick -> brick_2"), std::string::npos) << report.Text();
}

// A TGA picture: 24-bit or 32-bit, plain or in runs of one repeated pixel per row.
std::string Tga(std::uint32_t width, std::uint32_t height, const std::vector<std::uint32_t>& argb, bool alpha, bool rle) {
  std::string out(18, '\0');
  out[2] = rle ? 10 : 2;
  out[12] = char(width & 0xFF), out[13] = char(width >> 8), out[14] = char(height & 0xFF), out[15] = char(height >> 8);
  out[16] = alpha ? 32 : 24;
  out[17] = char(0x20 | (alpha ? 8 : 0));  // top row first
  auto pixel = [&](std::uint32_t c) {
    out += {char(c & 0xFF), char(c >> 8 & 0xFF), char(c >> 16 & 0xFF)};
    if (alpha) out += char(c >> 24);
  };
  for (std::size_t i = 0; i < argb.size(); ++i) {
    if (rle) out += char(0x80);  // a run of one
    pixel(argb[i]);
  }
  return out;
}

TEST_F(WadMaking, PicturesTakeTheNearestPaletteColoursOutsideTheFullbrights) {
  // 32 x 16: the left half colour 5, the right half colour 100; one 24-bit, one 32-bit in runs.
  std::vector<std::uint32_t> pixels(32 * 16);
  // Columns 0 to 15 take colour 5 and columns 16 to 31 colour 100, on every row.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = SyntheticColour(i % 32 < 16 ? 5 : 100);
  folder.Write("pics/wall.tga", Tga(32, 16, pixels, false, false));
  // A "{" texture: a transparent column, and a fullbright colour that must not be taken.
  std::vector<std::uint32_t> fence(16 * 16, SyntheticColour(240));
  // The first pixel of each row is 0, alpha included, so column 0 is transparent.
  for (std::uint32_t y = 0; y < 16; ++y) fence[y * 16] = 0;
  folder.Write("pics/sub/{fence.tga", Tga(16, 16, fence, true, true));
  // A 3 x 2 PCX of colour 0 whose run crosses the end of its first line, made 16 x 16.
  std::string pcx(128, '\0');
  pcx[0] = 10, pcx[1] = 5, pcx[2] = 1, pcx[3] = 8, pcx[8] = 2, pcx[10] = 1, pcx[65] = 1, pcx[66] = 4;
  folder.Write("pics/dot s.pcx", pcx + std::string("\xC6\x00\xC2\x00\x0C", 5) + SyntheticRgb());

  WadMakingReport report = Make({folder.path() / "pics"}, Palette());
  ASSERT_TRUE(report.ok()) << report.Text();
  EXPECT_EQ(report.palette, (folder.path() / "palette.lmp").string());
  std::vector<Read> textures = ReadWad(out);
  // The blank in "dot s" becomes an underscore, and the sub folder adds nothing to the name
  // "{fence".
  ASSERT_EQ(Names(textures), (std::vector<std::string>{"dot_s", "{fence", "wall"}));
  ASSERT_EQ(report.blanks.size(), 1u) << "a map cannot name a texture with a blank";
  EXPECT_EQ(report.blanks[0].from, "dot s");
  // The 3 x 2 picture of colour 0 is made 16 x 16, so all 340 level bytes are index 0.
  EXPECT_EQ(textures[0].levels, std::string(256 + 64 + 16 + 4, '\0'));
  const std::string& wall = textures[2].levels;
  ASSERT_EQ(wall.size(), 512u + 128 + 32 + 8);
  // Offsets 0 to 511 are level 0 (32 x 16), 512 to 639 level 1 (16 x 8), 640 to 671 level 2 and
  // 672 to 679 level 3 (4 x 2); every level keeps colour 5 on its left half, so 512 + 7 is left
  // and 512 + 8 right on a row of 16, and in level 3 672 is left and 679 right.
  for (std::size_t at : {std::size_t(0), std::size_t(15), std::size_t(512), std::size_t(512 + 7), std::size_t(672)})
    EXPECT_EQ(static_cast<unsigned char>(wall[at]), 5) << at;
  for (std::size_t at : {std::size_t(16), std::size_t(31), std::size_t(512 + 8), std::size_t(679)})
    EXPECT_EQ(static_cast<unsigned char>(wall[at]), 100) << at;
  const std::string& fenceLevels = textures[1].levels;
  EXPECT_EQ(static_cast<unsigned char>(fenceLevels[0]), 255) << "transparent";
  EXPECT_EQ(static_cast<unsigned char>(fenceLevels[16]), 255);
  // Indexes 224 to 254 count here as fullbright; only 255, the transparent index, may lie above
  // 223.
  EXPECT_TRUE(std::all_of(fenceLevels.begin(), fenceLevels.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 224 || static_cast<unsigned char>(c) == 255; }))
      << "no fullbright colour";
}

TEST_F(WadMaking, PicturesAndHalfLifeTexturesNeedAPaletteMiptexDoNot) {
  folder.Write("pics/wall.tga", Tga(16, 16, std::vector<std::uint32_t>(256, SyntheticColour(7)), false, false));
  WadMakingReport report = Make({folder.path() / "pics", kTestData / "wad/hlwad.wad"});
  EXPECT_FALSE(report.ok());
  // A failed run writes no out.wad at all.
  EXPECT_FALSE(fs::exists(out));
  ASSERT_FALSE(report.skipped.empty());
  EXPECT_NE(report.skipped[0].why.find("no Quake palette"), std::string::npos) << report.Text();
  EXPECT_NE(report.Text().find("No WAD was written"), std::string::npos);
  // A palette file that is no palette.lmp (a WAD chosen by mistake) gives no colours.
  report = Make({folder.path() / "pics"}, kTestData / "wad/fence.wad");
  EXPECT_FALSE(report.ok());
  ASSERT_FALSE(report.skipped.empty());
  EXPECT_NE(report.skipped[0].why.find("a palette.lmp holds 768 bytes of colours"), std::string::npos) << report.Text();

  // The game folder's palette, in its PAK, serves pictures and Half-Life textures alike.
  folder.Write("Quake/id1/pak0.pak", PakWith({{"gfx/palette.lmp", SyntheticRgb()}, {"maps/box.bsp", FileText(kBoxBsp)}}));
  // With no palette file given, gfx/palette.lmp inside the game folder's PAK is found and named in
  // the report.
  report = Make({folder.path() / "Quake", folder.path() / "pics", kTestData / "wad/hlwad.wad"});
  ASSERT_TRUE(report.ok()) << report.Text();
  EXPECT_EQ(report.palette, "gfx/palette.lmp in " + (folder.path() / "Quake/id1/pak0.pak").string());
  ASSERT_EQ(report.sources.size(), 3u);
  EXPECT_EQ(report.sources[0].textures, 2u);
  EXPECT_EQ(report.sources[1].textures, 1u);
  EXPECT_GT(report.sources[2].textures, 0u);
  // The third texture is the 16 x 16 picture in colour 7, index 7 across all 340 level bytes.
  EXPECT_EQ(ReadWad(out).at(2).levels, std::string(340, '\7'));
}

TEST_F(WadMaking, HugeSizesAndBrokenSourcesAreSkippedWithTheirReasons) {
  std::string hugeTga = Tga(16, 16, std::vector<std::uint32_t>(256), false, false);
  hugeTga[12] = hugeTga[13] = hugeTga[14] = hugeTga[15] = char(0xFF);  // 65,535 x 65,535
  folder.Write("pics/huge.tga", hugeTga);
  std::string hugeMip = MipTexture("huge", 16, 16);
  // Overwrites the width and height at bytes 16 to 23 with 65535 each, little-endian, as the
  // reasons below expect.
  hugeMip.replace(16, 8, std::string("\xFF\xFF\0\0\xFF\xFF\0\0", 8));
  const fs::path wad = folder.Write("huge.wad", WadWith({{"huge", 0x44, hugeMip}, {"ok", 0x44, MipTexture("ok", 16, 16)}}));
  const fs::path text = folder.Write("notes.txt", "hello");
  WadMakingReport report = Make({folder.path() / "pics", wad, text, folder.path() / "missing.bsp"}, Palette());
  // Skipped sources do not fail the run while the WAD's texture "ok" is still written.
  ASSERT_TRUE(report.ok()) << report.Text();
  EXPECT_EQ(report.written, 1u);
  ASSERT_EQ(report.skipped.size(), 4u) << report.Text();
  const std::pair<std::string, std::string> reasons[] = {{"huge.tga", "65535 x 65535"},
                                                         {"huge in " + wad.string(), "65535 x 65535"},
                                                         {"notes.txt", "not a texture source"},
                                                         {"missing.bsp", "no such file"}};
  // Each skip is found by a part of its what and checked by a part of its why, so their order and
  // full wording may change.
  for (const auto& [what, why] : reasons) {
    auto skip = std::find_if(report.skipped.begin(), report.skipped.end(),
                             [&](const auto& s) { return s.what.find(what) != std::string::npos; });
    ASSERT_NE(skip, report.skipped.end()) << what;
    EXPECT_NE(skip->why.find(why), std::string::npos) << skip->why;
  }
}

// The bytes this process has read so far.
std::uint64_t BytesRead() {
  // Reads rchar from Linux's /proc/self/io, the bytes this process has read through system calls;
  // returns 0 when the file or the key is absent.
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

// A map whose two textures lie 65 MiB apart in its texture lump (a sparse file), and a PAK whose
// map is empty: the textures are read one by one, and the empty map reads nothing of the PAK.
TEST_F(WadMaking, TexturesFarApartAreReadOneByOneAndAnEmptyMapNothing) {
  const std::string a = MipTexture("near", 16, 16, 1), b = MipTexture("far", 16, 16, 2);
  // lumpAt is 4 + 15 * 8 = 124, just past the version and fifteen offset and length pairs; the gap
  // is 65 MiB.
  const std::uint64_t gap = 65u << 20, lumpAt = 4 + 15 * 8;
  const std::uint64_t lumpLength = 12 + a.size() + gap + b.size();
  std::string map;
  // The header is version 29, then fifteen lumps all starting at lumpAt, only lump 2 having a
  // length.
  PutBspInt32(map, 29);
  for (int lump = 0; lump < 15; ++lump) {
    PutBspInt32(map, static_cast<std::int64_t>(lumpAt));
    PutBspInt32(map, lump == 2 ? static_cast<std::int64_t>(lumpLength) : 0);
  }
  // The texture lump: a count of 2, then offsets from its start, 12 for near and 12 + a.size() +
  // gap for far.
  PutBspInt32(map, 2);
  PutBspInt32(map, 12);
  PutBspInt32(map, static_cast<std::int64_t>(12 + a.size() + gap));
  const fs::path file = folder.Write("far.bsp", map + a);
  // Resizing leaves a hole up to far's offset without writing it, and far is appended after it.
  fs::resize_file(file, lumpAt + 12 + a.size() + gap);
  std::ofstream(file, std::ios::binary | std::ios::app) << b;
  folder.Write("empty.pak", PakWith({{"maps/empty.bsp", ""}, {"maps/box.bsp", FileText(kBoxBsp)}}));

  const std::uint64_t before = BytesRead();
  WadMakingReport report = Make({file, folder.path() / "empty.pak"});
  // Reading the texture lump whole would pass 65 MiB; staying under 16 MiB shows only the textures
  // themselves were read.
  EXPECT_LT(BytesRead() - before, 16u << 20);
  ASSERT_TRUE(report.ok()) << report.Text();
  std::vector<Read> textures = ReadWad(out);
  ASSERT_EQ(Names(textures), (std::vector<std::string>{"near", "far", "floor1", "brick1"}));
  EXPECT_EQ(textures[1].bytes, b);
  ASSERT_EQ(report.skipped.size(), 1u) << report.Text();
  EXPECT_EQ(report.skipped[0].what, "maps/empty.bsp in " + (folder.path() / "empty.pak").string());
}

TEST_F(WadMaking, TexturesChosenInTheBrowserAreTakenFromWhereTheirEntriesLie) {
  FileBytes file(kBoxBsp, "box.bsp");
  ASSERT_TRUE(file.Open());
  BspDirectory directory;
  ASSERT_TRUE(ReadBspDirectory(file, directory));
  const BspTexture& brick = directory.textures.at(1);
  WadMakingRequest request;
  request.output = out;
  // Each entry names a file, offset, length, format and name: brick1 at its own place in box.bsp,
  // a WAL, and an entry far past the end of box.bsp.
  request.chosen = {{kBoxBsp, brick.offset, brick.length, TextureFormat::QuakeMip, "brick1"},
                    {kTestData / "wal/textures/e1u1/test.wal", 0, 100, TextureFormat::Wal, "e1u1\\test"},
                    {kBoxBsp, 1u << 30, 380, TextureFormat::QuakeMip, "outside"}};
  WadMakingReport report = MakeWad(request);
  ASSERT_TRUE(report.ok()) << report.Text();
  std::vector<Read> textures = ReadWad(out);
  ASSERT_EQ(Names(textures), (std::vector<std::string>{"brick1"}));
  EXPECT_EQ(textures[0].bytes, FileText(kBoxBsp).substr(brick.offset, brick.length));
  ASSERT_EQ(report.sources.size(), 1u);
  EXPECT_EQ(report.sources[0].textures, 1u);
  ASSERT_EQ(report.skipped.size(), 2u) << report.Text();
  EXPECT_NE(report.skipped[0].why.find("Quake 2"), std::string::npos);
  // Only brick1 is written; the WAL is skipped with a reason naming Quake 2 and the third entry as
  // outside the file.
  EXPECT_NE(report.skipped[1].why.find("outside the file"), std::string::npos) << report.skipped[1].why;
}

TEST_F(WadMaking, ACancelledOrFailedMakingLeavesNothingBehind) {
  folder.Write("out.wad", "old");
  std::vector<std::string> steps;
  WadMakingRequest request;
  request.output = out;
  request.sources = {kBoxBsp, kTestData / "wad/fence.wad"};
  // Each step, then each texture within it; cancelled before the writing.
  WadMakingReport report = MakeWad(request, [&](std::size_t done, std::size_t total, const std::string& what) {
    EXPECT_EQ(total, 3u);
    steps.push_back(std::to_string(done) + " " + fs::path(what).filename().string());
    // total is two sources plus the writing step; returning false once done reaches 2, the
    // writing, cancels before anything is written.
    return done < 2;
  });
  EXPECT_TRUE(report.cancelled);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(steps, (std::vector<std::string>{"0 box.bsp", "0 box.bsp", "0 box.bsp", "1 fence.wad", "1 fence.wad",
                                             "2 out.wad"}));
  EXPECT_EQ(folder.Read("out.wad"), "old");
  // Cancelled within a step, at a texture.
  report = MakeWad(request, [](std::size_t, std::size_t, const std::string& what) { return what.rfind("brick1", 0) != 0; });
  EXPECT_TRUE(report.cancelled);
  EXPECT_EQ(folder.Read("out.wad"), "old");

  // An output inside a missing folder fails, and the outcome names that path.
  request.output = folder.path() / "no-folder/out.wad";
  report = MakeWad(request);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.outcome.what(), request.output.string());
  // Only the old out.wad is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace yfe::test
