// Sparse files whose headers and directories claim far more than a list or a picture needs: a
// WAD whose header counts millions of lumps, lumps and members that claim a gibibyte, palettes
// of 4 GiB. The results stay right, and only the bytes they need are read: counted by a byte
// source that tallies its reads, or, through the catalogue that opens its own files, by the
// bytes the process read.
#include <fstream>

#include "SourceFiles.h"
#include "support/TestSupport.h"
#include "textures/Archives.h"
#include "textures/PaletteLookup.h"
#include "textures/TextureCatalog.h"

namespace yfe::test {
namespace {

constexpr std::uint64_t kGiB = 1ull << 30;

// Tallies the bytes read through it.
class CountingBytes : public ByteSource {
 public:
  explicit CountingBytes(const ByteSource& inner) : inner_(inner) {}
  std::uint64_t size() const override { return inner_.size(); }
  Outcome Read(std::uint64_t offset, std::uint64_t length, std::string& out) const override {
    read += length;
    return inner_.Read(offset, length, out);
  }
  const std::string& name() const override { return inner_.name(); }
  mutable std::uint64_t read = 0;

 private:
  const ByteSource& inner_;
};

// The bytes this process has read from files so far.
std::uint64_t ProcessBytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  ADD_FAILURE() << "no /proc/self/io";
  return 0;
}

// A mip texture of 64 x 64 (a .WAL one when `wal`) with its four levels, pixel i of the file
// being (i * 7) & 255.
std::string Texture(bool wal) {
  const std::size_t header = wal ? 100 : 40, nameWidth = wal ? 32 : 16;
  std::string bytes = "wall";
  bytes.resize(nameWidth, '\0');
  PutInt32(bytes, 64);
  PutInt32(bytes, 64);
  for (std::int32_t level = 0, at = static_cast<std::int32_t>(header); level < 4; ++level) {
    PutInt32(bytes, at);
    at += (64 >> level) * (64 >> level);
  }
  bytes.resize(header, '\0');
  for (std::size_t i = header; i < header + 4096 + 1024 + 256 + 64; ++i) bytes.push_back(static_cast<char>(i * 7));
  return bytes;
}

class SparseFilesTest : public ::testing::Test {
 protected:
  // Writes `bytes` and makes the file `size` bytes long: the rest is a hole.
  fs::path Sparse(const std::string& name, const std::string& bytes, std::uint64_t size) {
    fs::path path = folder.Write(name, bytes);
    fs::resize_file(path, size);
    return path;
  }
  FileBytes Open(const fs::path& path) {
    FileBytes file(path, path.string());
    EXPECT_TRUE(file.Open());
    return file;
  }
  DosDriveView drives{DosDriveView::Table{}};
  TempFolder folder;
};

TEST_F(SparseFilesTest, AWadThatCountsMillionsOfLumpsIsReadUpToTheListsCapacity) {
  std::vector<std::string> names;
  for (int i = 0; i < 32767; ++i) names.push_back("tex" + std::to_string(i));
  std::string bytes = WadBytes(names);
  const std::uint64_t directory = 12 + 4 * names.size();
  bytes.replace(4, 4, std::string("\xFF\xFF\xFF\x07", 4));  // 134,217,727 lumps
  const fs::path wad = Sparse("huge.wad", bytes, directory + 0x07FFFFFFull * 32);

  FileBytes file = Open(wad);
  CountingBytes counted(file);
  WadDirectory read;
  ASSERT_TRUE(ReadWadDirectory(counted, read));
  ASSERT_EQ(read.lumps.size(), 32767u);
  EXPECT_EQ(read.lumps.back().name, "tex32766");
  EXPECT_EQ(counted.read, 12 + 32767u * 32);

  CatalogBuild build = BuildTextureCatalog(drives, "Quake", wad.string());
  ASSERT_TRUE(build.catalog) << build.problem;
  EXPECT_EQ(build.catalog->entries().size(), 32767u);
}

struct Claiming {
  const char* file;
  const char* game;
  std::string bytes;  // the texture at 12, then the directory
};

TEST_F(SparseFilesTest, AnEntryThatClaimsAGibibyteIsDrawnFromItsHeaderAndOneLevel) {
  const std::string mip = Texture(false), wal = Texture(true);
  std::string wad = "WAD2";
  PutInt32(wad, 1);
  PutInt32(wad, static_cast<std::int32_t>(12 + mip.size()));
  wad += mip;
  PutInt32(wad, 12);
  PutInt32(wad, static_cast<std::int32_t>(kGiB));
  PutInt32(wad, static_cast<std::int32_t>(kGiB));
  wad += std::string("\x44\0\0\0wall", 8) + std::string(12, '\0');
  std::string pak = "PACK";
  PutInt32(pak, static_cast<std::int32_t>(12 + wal.size()));
  PutInt32(pak, 64);
  pak += wal;
  std::string path = "textures/e1u1/wall.wal";
  path.resize(56, '\0');
  pak += path;
  PutInt32(pak, 12);
  PutInt32(pak, static_cast<std::int32_t>(kGiB));

  for (const Claiming& c : {Claiming{"claims.wad", "Quake", wad}, Claiming{"claims.pak", "Quake 2", pak}}) {
    SCOPED_TRACE(c.file);
    const fs::path file = Sparse(c.file, c.bytes, 12 + kGiB);
    CatalogBuild build = BuildTextureCatalog(drives, c.game, file.string());
    ASSERT_TRUE(build.catalog) << build.problem;
    ASSERT_EQ(build.catalog->entries().size(), 1u);
    const TextureCatalog::Entry& entry = build.catalog->entries()[0];
    EXPECT_EQ(entry.length, kGiB);

    const std::uint64_t before = ProcessBytesRead();
    Picture picture;
    Outcome drawn = build.catalog->Thumbnail(0, 16, picture);
    EXPECT_LT(ProcessBytesRead() - before, 1u << 20);
    ASSERT_TRUE(drawn) << drawn.Describe();
    // Level 2, 16 x 16, grey through the catalogue's grey ramp.
    const std::size_t header = entry.format == TextureFormat::Wal ? 100 : 40, level2 = header + 4096 + 1024;
    ASSERT_EQ(picture.width, 16);
    ASSERT_EQ(picture.argb.size(), 256u);
    for (std::size_t i : {std::size_t(0), std::size_t(255)})
      EXPECT_EQ(picture.argb[i], Palette::GreyRamp().argb[static_cast<unsigned char>((level2 + i) * 7)]) << i;

    // The header and that level: nothing else.
    FileBytes opened = Open(file);
    SliceBytes slice(opened, entry.offset, entry.length);
    CountingBytes counted(slice);
    ASSERT_TRUE(DecodeThumbnail(counted, entry.format, 16, build.catalog->palette, picture));
    EXPECT_EQ(counted.read, header + 256);
  }
}

TEST_F(SparseFilesTest, APaletteOf4GibibytesReadsOnlyTheBytesItLiesIn) {
  std::string rgb;
  for (int i = 0; i < 768; ++i) rgb.push_back(static_cast<char>(i / 3));
  Sparse("game/gfx/palette.lmp", rgb, 4 * kGiB);
  fs::create_directories(folder.path() / "game/textures");
  std::string pcxHeader(128, '\0');
  pcxHeader[0] = 10, pcxHeader[1] = 5, pcxHeader[3] = 8, pcxHeader[65] = 1;
  const fs::path pcx = Sparse("q2/pics/colormap.pcx", pcxHeader, 4 * kGiB - 769);
  std::ofstream(pcx, std::ios::binary | std::ios::app) << '\x0C' << rgb;
  fs::create_directories(folder.path() / "q2/textures");

  const std::pair<PaletteGame, const char*> games[] = {{PaletteGame::Quake, "game"}, {PaletteGame::Quake2, "q2"}};
  for (const auto& [game, gameFolder] : games) {
    SCOPED_TRACE(gameFolder);
    const std::uint64_t before = ProcessBytesRead();
    FoundPalette found = FindPalette(drives, game, {(folder.path() / gameFolder / "textures/").string()});
    EXPECT_LT(ProcessBytesRead() - before, 1u << 20);
    ASSERT_TRUE(found.found) << found.Note(game);
    EXPECT_EQ(found.palette.argb[255], 0xFFFFFFFFu);
  }

  FileBytes lmp = Open(folder.path() / "game/gfx/palette.lmp"), picture = Open(pcx);
  CountingBytes countedLmp(lmp), countedPcx(picture);
  Palette palette;
  ASSERT_TRUE(ReadLmpPalette(countedLmp, palette));
  EXPECT_EQ(countedLmp.read, 768u);
  ASSERT_TRUE(ReadPcxPalette(countedPcx, palette));
  EXPECT_EQ(countedPcx.read, 128u + 769u);
}

TEST_F(SparseFilesTest, APakDirectoryIsReadNoFurtherThanTheCatalogueFills) {
  // 40,000 textures, then a directory that runs on through a hole to 1 GiB.
  std::vector<std::string> paths;
  for (int i = 0; i < 40000; ++i) paths.push_back("textures/t" + std::to_string(i) + ".wal");
  std::string bytes = PakBytes(paths);
  bytes.replace(8, 4, std::string("\x00\x00\x00\x40", 4));
  const fs::path pak = Sparse("huge.pak", bytes, 12 + kGiB);

  const std::uint64_t before = ProcessBytesRead();
  CatalogBuild build = BuildTextureCatalog(drives, "Quake 2", pak.string());
  EXPECT_LT(ProcessBytesRead() - before, 8u << 20);
  ASSERT_TRUE(build.catalog) << build.problem;
  EXPECT_EQ(build.catalog->entries().size(), 32767u);

  // A reader that wants all of them gets every member, a slice of the directory at a time.
  FileBytes file = Open(pak);
  std::size_t members = 0;
  auto take = [&](PakMember&& member) {
    ++members;
    return !member.path.empty();
  };
  ASSERT_TRUE(ReadPakDirectory(file, take));
  EXPECT_EQ(members, 40001u) << "the first empty entry of the hole stops it";
}

// A PAK of 2 GiB whose directory claims the whole file, 33 million entries in a hole: every
// reader reads the first kMostPakEntries and says that the rest was not read.
TEST_F(SparseFilesTest, APakDirectoryThatClaimsTheWholeFileIsReadUpToTheMostEntries) {
  std::string bytes = PakBytes({"textures/e1u1/a.wal", "textures/b.wal", "maps/x.bsp"});
  bytes.replace(8, 4, std::string("\xC0\xFF\xFF\x7F", 4));
  const std::uint64_t entries = 0x7FFFFFC0 / 64, unreadEntries = entries - kMostPakEntries;
  const fs::path pak = Sparse("huge.pak", bytes, 12 + 0x7FFFFFC0ull);

  FileBytes file = Open(pak);
  CountingBytes counted(file);
  std::uint64_t members = 0, unread = 0;
  ASSERT_TRUE(ReadPakDirectory(counted, [&](PakMember&&) { return ++members > 0; }, &unread).ok());
  EXPECT_EQ(members, kMostPakEntries);
  EXPECT_EQ(unread, unreadEntries);
  EXPECT_LE(counted.read, 12 + 64 * kMostPakEntries);

  const TextureNotice told = PakEntriesNotRead(pak.string(), unreadEntries);
  CatalogBuild build = BuildTextureCatalog(drives, "Quake 2", pak.string());
  ASSERT_TRUE(build.catalog) << build.problem;
  EXPECT_EQ(build.catalog->Names(), (std::vector<std::string>{"b", "e1u1/a"}));
  ASSERT_EQ(build.notices.size(), 1u);
  EXPECT_EQ(build.notices[0].text, told.text);
  EXPECT_EQ(told.text, "Only the first 65536 entries of " + pak.string() +
                           " were read, more than any game loads; the 33488895 entries that its directory claims past "
                           "them were not read.");

  FixedEnvironment env;
  std::string tempDir = folder.path().string();
  TextureReading reading{drives, env, "Quake 2", true, tempDir, {}, {}};
  std::string source = pak.string();
  RefreshResult listed = ListSourceTextures(reading, source);
  ASSERT_TRUE(listed.ok()) << listed.reason;
  EXPECT_EQ(listed.names, (std::vector<std::string>{"e1u1/a", "b"}));
  ASSERT_EQ(listed.notices.size(), 1u);
  EXPECT_EQ(listed.notices[0].kind, TextureNotice::EntriesNotRead);
  EXPECT_EQ(listed.notices[0].text, told.text);
}

}  // namespace
}  // namespace yfe::test
