// The companion library's WAD2 writer: the bytes of a small WAD checked by hand, what it refuses
// (leaving the target as it was), and every reader of the project reading its WADs back.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "textures/Archives.h"
#include "textures/TextureDecoder.h"
#include "yelto_fe.h"

namespace yfe::test {
namespace {

// A texture with pixels of its own: level i of texture `seed` holds (seed + i * 7 + pixel) % 256.
struct OwnedTexture {
  std::string name;
  std::uint32_t width, height;
  std::vector<std::string> levels;
  // View borrows pointers into name and levels, so the OwnedTexture must outlive every view and
  // stay unchanged while a view is used. nameField is left null; tests set it where a raw 16-byte
  // name field is wanted.
  YfeWadTexture View() const {
    YfeWadTexture texture{name.c_str(), width, height, {}, nullptr};
    for (int i = 0; i < 4; ++i) texture.levels[i] = reinterpret_cast<const unsigned char*>(levels[i].data());
    return texture;
  }
};

// Level i measures (width >> i) by (height >> i). A 16 x 16 texture gets levels of 256, 64, 16 and
// 4 bytes; a 32 x 16 one gets 512, 128, 32 and 8.
OwnedTexture Make(const std::string& name, std::uint32_t width, std::uint32_t height, int seed) {
  OwnedTexture texture{name, width, height, {}};
  for (int level = 0; level < 4; ++level) {
    std::string pixels((width >> level) * (height >> level), '\0');
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<char>((seed + level * 7 + i) % 256);
    texture.levels.push_back(pixels);
  }
  return texture;
}

std::vector<YfeWadTexture> Views(const std::vector<OwnedTexture>& textures) {
  std::vector<YfeWadTexture> views;
  for (const auto& texture : textures) views.push_back(texture.View());
  return views;
}

// Little-endian, lowest byte first: 12 becomes the bytes 0x0C, 0, 0, 0.
std::string Le32(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

// The name must be at most 16 characters, since the padding length is 16 minus its size.
std::string Padded(const std::string& name) { return name + std::string(16 - name.size(), '\0'); }

TEST(WadWriter, ASmallWadHasTheWad2LayoutByteForByte) {
  TempFolder folder;
  const std::vector<OwnedTexture> textures = {Make("floor1", 16, 16, 1), Make("+0button_long", 32, 16, 50)};
  const auto views = Views(textures);
  const fs::path wad = folder.path() / "small.wad";
  // The writer returns the number of textures it wrote.
  ASSERT_EQ(WriteWadTextures(views.data(), views.size(), wad.c_str()), 2);

  // 16 x 16: 40 + 256 + 64 + 16 + 4 = 380 bytes; 32 x 16: 40 + 512 + 128 + 32 + 8 = 720.
  std::string expected = "WAD2" + Le32(2) + Le32(12 + 380 + 720);
  for (const auto& texture : textures) {
    expected += Padded(texture.name) + Le32(texture.width) + Le32(texture.height);
    // Level offsets count from the start of the lump. The first level begins right after the
    // 40-byte lump header: a 16-byte name, width, height and four offsets. For 16 x 16 the offsets
    // are 40, 296, 360 and 376.
    std::uint32_t at = 40;
    for (const auto& level : texture.levels) {
      expected += Le32(at);
      at += static_cast<std::uint32_t>(level.size());
    }
    for (const auto& level : texture.levels) expected += level;
  }
  // Each directory entry holds the lump offset, its size written twice, a 4-byte type word and the
  // padded name, 32 bytes in all. The second lump starts at 12 + 380 = 392.
  expected += Le32(12) + Le32(380) + Le32(380) + std::string("\x44\0\0\0", 4) + Padded("floor1");
  expected += Le32(392) + Le32(720) + Le32(720) + std::string("\x44\0\0\0", 4) + Padded("+0button_long");
  EXPECT_EQ(FileText(wad), expected);
  // Nothing but the WAD is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

  // A copy's own name field, with what follows its name's NUL, is written as it is; the
  // directory's name is NUL-padded all the same.
  YfeWadTexture copy = textures[0].View();
  // The array is 17 bytes with its closing NUL, but only the first 16 form the field. The bytes
  // after "floor1\0" must reach the file unchanged.
  const char field[] = "floor1\0junk\x7F\x01\x02\x03\x04";
  copy.nameField = reinterpret_cast<const unsigned char*>(field);
  ASSERT_EQ(WriteWadTextures(&copy, 1, wad.c_str()), 1);
  const std::string written = FileText(wad);
  EXPECT_EQ(written.substr(12, 16), std::string(field, 16));
  EXPECT_EQ(written.substr(written.size() - 16), Padded("floor1"));

  // An empty WAD is a header whose directory starts right after it.
  ASSERT_EQ(WriteWadTextures(nullptr, 0, wad.c_str()), 0);
  EXPECT_EQ(FileText(wad), "WAD2" + Le32(0) + Le32(12));
}

TEST(WadWriter, WhatItRefusesLeavesTheTargetAsItWas) {
  TempFolder folder;
  const fs::path wad = folder.Write("old.wad", "old bytes");
  const OwnedTexture good = Make("good", 16, 16, 0);
  // A single byte serves as every level of the huge textures. The refusal must come from the sizes
  // alone, before any pixel is read.
  const unsigned char one = 0;
  // Each case copies the good texture and changes one thing, so a case fails for exactly one
  // reason.
  auto with = [&](auto change) {
    YfeWadTexture texture = good.View();
    change(texture);
    return texture;
  };
  struct Case {
    const char* what;
    YfeWadTexture texture;
    int32_t expected;
  };
  const Case cases[] = {
      {"no name", with([](auto& t) { t.name = nullptr; }), YFE_ERR_ARGUMENT},
      {"no level 3", with([](auto& t) { t.levels[3] = nullptr; }), YFE_ERR_ARGUMENT},
      {"empty name", with([](auto& t) { t.name = ""; }), YFE_ERR_TEXTURE_NAME},
      {"16-byte name", with([](auto& t) { t.name = "abcdefghijklmnop"; }), YFE_ERR_TEXTURE_NAME},
      {"line break", with([](auto& t) { t.name = "a\nb"; }), YFE_ERR_TEXTURE_NAME},
      {"zero width", with([](auto& t) { t.width = 0; }), YFE_ERR_TEXTURE_SIZE},
      {"height 24", with([](auto& t) { t.height = 24; }), YFE_ERR_TEXTURE_SIZE},
      {"width 8", with([](auto& t) { t.width = 8; }), YFE_ERR_TEXTURE_SIZE},
      {"65,535 x 65,535", with([](auto& t) { t.width = t.height = 65535; }), YFE_ERR_TEXTURE_SIZE},
      {"65,536 wide", with([](auto& t) { t.width = 65536; }), YFE_ERR_TEXTURE_SIZE},
      {"16,400 high", with([](auto& t) { t.height = 16400; }), YFE_ERR_TEXTURE_SIZE},
      {"name field of another name",
       with([](auto& t) { t.nameField = reinterpret_cast<const unsigned char*>("goodies\0\0\0\0\0\0\0\0"); }),
       YFE_ERR_TEXTURE_NAME},
      {"name field without its NUL",
       with([](auto& t) { t.nameField = reinterpret_cast<const unsigned char*>("goodgoodgoodgood"); }),
       YFE_ERR_TEXTURE_NAME},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The faulty texture comes after a good one: nothing is written for either.
    const YfeWadTexture pair[] = {good.View(), c.texture};
    EXPECT_EQ(WriteWadTextures(pair, 2, wad.c_str()), c.expected);
  }
  EXPECT_EQ(WriteWadTextures(nullptr, 1, wad.c_str()), YFE_ERR_ARGUMENT);
  const YfeWadTexture single = good.View();
  EXPECT_EQ(WriteWadTextures(&single, 1, nullptr), YFE_ERR_ARGUMENT);
  EXPECT_EQ(WriteWadTextures(&single, 1, ""), YFE_ERR_ARGUMENT);
  // Seven of the largest textures pass 2 GiB: refused before a byte of their pixels is read.
  const YfeWadTexture huge{"huge", 16384, 16384, {&one, &one, &one, &one}, nullptr};
  const std::vector<YfeWadTexture> seven(7, huge);
  // One 16384 x 16384 lump takes 40 + 268,435,456 + 67,108,864 + 16,777,216 + 4,194,304 =
  // 356,515,880 bytes. Six, with header and directory, come to about 2.139e9 bytes, under 2 GiB.
  // Seven come to about 2.496e9, which is over.
  EXPECT_EQ(WriteWadTextures(seven.data(), 7, wad.c_str()), YFE_ERR_WAD_TOO_LARGE);
  const std::vector<YfeWadTexture> many(YFE_MOST_WAD_TEXTURES + 1, good.View());
  // Too many textures is reported with the same code as too many bytes, even when each texture is
  // small.
  EXPECT_EQ(WriteWadTextures(many.data(), many.size(), wad.c_str()), YFE_ERR_WAD_TOO_LARGE);
  EXPECT_EQ(WriteWadTextures(&single, 1, (folder.path() / "no-folder/new.wad").c_str()), YFE_ERR_WRITE);

  // No refusal touched the old file, and no temporary file was left beside it.
  EXPECT_EQ(FileText(wad), "old bytes");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(WadWriter, AWadIsWrittenThroughALinkWithItsFilesModeAndAFileTheUserMayNotWriteIsRefused) {
  TempFolder folder;
  const fs::path file = folder.Write("kept/textures.wad", "old bytes"), link = folder.path() / "TEXTURES.WAD";
  fs::permissions(file, fs::perms(0640));
  // The link is relative and sits in the folder's root, while the file itself sits under kept/
  // with mode 0640.
  fs::create_symlink("kept/textures.wad", link);
  const OwnedTexture good = Make("good", 16, 16, 0);
  const YfeWadTexture single = good.View();
  ASSERT_EQ(WriteWadTextures(&single, 1, link.c_str()), 1);
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(FileText(file).substr(0, 4), "WAD2");
  // Writing through the link replaces the contents of the file it points to, and that file keeps
  // its own mode.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
  EXPECT_EQ(WriteWadTextures(&single, 1, folder.path().c_str()), YFE_ERR_WRITE) << "a folder is no WAD";
  if (geteuid() != 0) {  // root may write any file
    fs::permissions(file, fs::perms(0440));
    // With the file read-only the write fails, and the WAD written before stays intact.
    EXPECT_EQ(WriteWadTextures(&single, 1, link.c_str()), YFE_ERR_WRITE);
    EXPECT_EQ(FileText(file).substr(0, 4), "WAD2");
  }
}

TEST(WadWriter, EveryReaderReadsAWrittenWadBack) {
  TempFolder folder;
  const std::vector<OwnedTexture> textures = {Make("{fence", 64, 32, 3), Make("*water1", 16, 48, 9),
                                              Make("abcdefghijklmno", 128, 128, 200)};
  const auto views = Views(textures);
  const fs::path wad = folder.path() / "back.wad", list = folder.path() / "list.txt";
  ASSERT_EQ(WriteWadTextures(views.data(), views.size(), wad.c_str()), 3);

  ASSERT_EQ(ReadWadTextures(wad.c_str(), list.c_str()), 3);
  EXPECT_EQ(FileText(list), "{fence\n*water1\nabcdefghijklmno\n");

  FileBytes file(wad, "back.wad");
  // The file must be opened before ReadWadDirectory can read it.
  ASSERT_TRUE(file.Open());
  WadDirectory directory;
  ASSERT_TRUE(ReadWadDirectory(file, directory));
  ASSERT_EQ(directory.lumps.size(), 3u);
  // A written WAD is always WAD2, never WAD3.
  EXPECT_FALSE(directory.wad3);
  for (std::size_t i = 0; i < textures.size(); ++i) {
    SCOPED_TRACE(textures[i].name);
    const WadLump& lump = directory.lumps[i];
    EXPECT_EQ(lump.name, textures[i].name);
    EXPECT_EQ(lump.type, kLumpQuakeMip);
    std::string bytes;
    ASSERT_TRUE(ReadEntry(file, lump.offset, lump.size, bytes));
    ParsedTexture parsed;
    ASSERT_TRUE(ParseTexture(bytes, TextureFormat::QuakeMip, parsed));
    EXPECT_EQ(parsed.name, textures[i].name);
    EXPECT_EQ(parsed.width, int(textures[i].width));
    EXPECT_EQ(parsed.height, int(textures[i].height));
    for (int level = 0; level < 4; ++level) {
      std::string pixels;
      // The level is read from the lump's own bytes, which works only because the written offsets
      // count from the lump's start.
      ASSERT_TRUE(ReadLevel(MemoryBytes(bytes, ""), parsed, level, pixels));
      EXPECT_EQ(pixels, textures[i].levels[level]) << "level " << level;
    }
  }
}

}  // namespace
}  // namespace yfe::test
