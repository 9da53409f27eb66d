// The companion library's readers on real WAD2 and PAK files and on one crafted file per
// failure mode.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <string>
#include <vector>

#include "support/BspFixtures.h"
#include "support/TestSupport.h"
#include "yelto_fe.h"

namespace yfe::test {
namespace {

using Reader = int32_t (*)(const char*, const char*);

// Both folders come from macros. kTestData holds real archives and maps; kFixtures holds the
// crafted files and the name_fills_field pair.
const fs::path kTestData = YFE_TESTDATA;
const fs::path kFixtures = YFE_FIXTURES;

// The bytes this process has read so far.
std::uint64_t BytesRead() {
  // /proc/self/io holds "key value" pairs, and rchar is the byte count this process has read so
  // far. The loop stops at that key, and the function returns 0 when the file or the key is
  // missing.
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

// Each test gets a fresh TempFolder, and its list file holds "previous\n" before any reader runs.
// A failing reader can then be checked for leaving that text untouched. Read passes the source and
// list paths to any reader of the C signature.
class CompanionTest : public ::testing::Test {
 protected:
  CompanionTest() { list = folder.Write("list.tmp", "previous\n"); }
  int32_t Read(Reader reader, const fs::path& source) { return reader(source.c_str(), list.c_str()); }
  std::string ListText() const { return folder.Read("list.tmp"); }
  TempFolder folder;
  fs::path list;
};

struct Malformed {
  const char* file;
  Reader reader;
  int32_t expected;
};

// Every crafted file must yield its own negative code, not just some failure. The list file must
// still read "previous\n", so a reader writes nothing until the whole source has passed its
// checks. A negative count or offset gives the same code as one that is too large.
TEST_F(CompanionTest, MalformedFilesFailWithTheirCodeAndLeaveTheListFileAlone) {
  const Malformed cases[] = {
      {"short.wad", ReadWadTextures, YFE_ERR_TOO_SHORT},
      {"wad3.wad", ReadWadTextures, YFE_ERR_MAGIC},
      {"directory_outside.wad", ReadWadTextures, YFE_ERR_DIRECTORY_OUTSIDE},
      {"count_too_big.wad", ReadWadTextures, YFE_ERR_DIRECTORY_SIZE},
      {"negative_count.wad", ReadWadTextures, YFE_ERR_DIRECTORY_SIZE},
      {"entry_outside.wad", ReadWadTextures, YFE_ERR_ENTRY_OUTSIDE},
      {"negative_entry.wad", ReadWadTextures, YFE_ERR_ENTRY_OUTSIDE},
      {"name_line_break.wad", ReadWadTextures, YFE_ERR_NAME},
      {"short.pak", ReadPakTextures, YFE_ERR_TOO_SHORT},
      {"wrong_magic.pak", ReadPakTextures, YFE_ERR_MAGIC},
      {"directory_outside.pak", ReadPakTextures, YFE_ERR_DIRECTORY_OUTSIDE},
      {"directory_too_long.pak", ReadPakTextures, YFE_ERR_DIRECTORY_SIZE},
      {"directory_ragged.pak", ReadPakTextures, YFE_ERR_DIRECTORY_SIZE},
      {"entry_outside.pak", ReadPakTextures, YFE_ERR_ENTRY_OUTSIDE},
      {"name_line_break.pak", ReadPakTextures, YFE_ERR_NAME},
      // A PAK is not a WAD2 file, nor the other way round.
      {"wad3.wad", ReadPakTextures, YFE_ERR_MAGIC},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Read(c.reader, kFixtures / c.file), c.expected);
    EXPECT_EQ(ListText(), "previous\n");
  }
  // Real files of the other format fail on the magic check rather than on any later one.
  EXPECT_EQ(Read(ReadWadTextures, kTestData / "wad/hlwad.wad"), YFE_ERR_MAGIC) << "a WAD3 file is not WAD2";
  EXPECT_EQ(Read(ReadPakTextures, kTestData / "wad/fence.wad"), YFE_ERR_MAGIC);
}

TEST_F(CompanionTest, RealWadFilesListEveryLumpName) {
  const std::pair<const char*, const char*> cases[] = {
      {"fence.wad", "{trigger\n"},
      {"hintskip.wad", "skip\nhint\nhintskip\n*waterskip\n"},
      {"origin.wad", "origin\n"},
      {"q1_wad_mapname.wad", "{trigger\n"},
  };
  for (const auto& [file, names] : cases) {
    SCOPED_TRACE(file);
    std::string text = names;
    // The expected return is the number of names, counted as the line breaks of the expected text.
    // For hintskip.wad that is 4.
    EXPECT_EQ(Read(ReadWadTextures, kTestData / "wad" / file), std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(ListText(), text);
  }
}

TEST_F(CompanionTest, ANameThatFillsItsFieldIsReadWhole) {
  // The names fill their whole field: 16 letters in the WAD and 56 bytes in the PAK, so no NUL
  // ends them. They must still come back whole, neither cut short nor run on.
  EXPECT_EQ(Read(ReadWadTextures, kFixtures / "name_fills_field.wad"), 1);
  EXPECT_EQ(ListText(), "ABCDEFGHIJKLMNOP\n");
  EXPECT_EQ(Read(ReadPakTextures, kFixtures / "name_fills_field.pak"), 1);
  EXPECT_EQ(ListText(), std::string(56, 't') + "\n");
}

TEST_F(CompanionTest, TheReadersInMemoryGiveWhatTheFileReadersWrite) {
  using MemoryReader = int32_t (*)(const void*, size_t, char**, size_t*);
  const std::tuple<fs::path, Reader, MemoryReader> cases[] = {
      {kTestData / "wad/hintskip.wad", ReadWadTextures, ReadWadTexturesInMemory},
      {kTestData / "pak/quakespasm.pak", ReadPakTextures, ReadPakTexturesInMemory},
      {kFixtures / "entry_outside.wad", ReadWadTextures, ReadWadTexturesInMemory},
      {kFixtures / "name_line_break.pak", ReadPakTextures, ReadPakTexturesInMemory},
  };
  for (const auto& [file, reader, inMemory] : cases) {
    SCOPED_TRACE(file);
    std::ifstream in(file, std::ios::binary);
    // The whole file is read into memory. The in-memory reader then gets exactly the bytes the
    // file reader sees.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    char* names = nullptr;
    size_t length = 0;
    // On success the in-memory reader hands back a buffer of the same text the file reader writes,
    // and the test frees it with FreeTextureNames. On failure the names pointer stays null.
    int32_t count = inMemory(bytes.data(), bytes.size(), &names, &length);
    EXPECT_EQ(count, Read(reader, file));
    if (count >= 0) {
      EXPECT_EQ(std::string(names, length), ListText());
      FreeTextureNames(names);
    } else {
      EXPECT_EQ(names, nullptr);
    }
  }
}

// Quake maps: the real box.bsp, and the malformed maps that the texture floor's reader refuses
// too, through the file, the names in memory and the image in memory alike.
TEST_F(CompanionTest, QuakeMapsListTheirTextureNamesAndMalformedMapsFailWithTheirCode) {
  EXPECT_EQ(Read(ReadBspTextures, kTestData / "compile/box.bsp"), 2);
  EXPECT_EQ(ListText(), "floor1\nbrick1\n");
  EXPECT_EQ(Read(ReadBspTextures, kTestData / "compile/q2box.bsp"), YFE_ERR_MAGIC);
  EXPECT_EQ(Read(ReadWadTextures, kTestData / "compile/box.bsp"), YFE_ERR_MAGIC);

  std::vector<MalformedMap> maps = MalformedMaps();
  // A map whose texture lump has length zero must succeed with 0 names. An empty list is not an
  // error.
  maps.push_back({"a map without textures", WithField(MapWith({}), kLumpLengthField, 0), false, false, 0});
  for (const MalformedMap& c : maps) {
    SCOPED_TRACE(c.what);
    // The list file is reset each round, because a successful case before it has overwritten it.
    folder.Write("list.tmp", "previous\n");
    const fs::path file = folder.Write("map.bsp", c.bytes);
    EXPECT_EQ(Read(ReadBspTextures, file), c.code);
    // Only a failure promises to leave the old list text. A success with zero names rewrites it.
    if (c.code < 0) {
      EXPECT_EQ(ListText(), "previous\n");
    }
    char* names = nullptr;
    size_t length = 0;
    EXPECT_EQ(ReadBspTexturesInMemory(c.bytes.data(), c.bytes.size(), &names, &length), c.code);
    if (c.code >= 0) {
      EXPECT_EQ(std::string(names, length), ListText());
    }
    FreeTextureNames(names);
  }
}

TEST_F(CompanionTest, RealPakFileListsEveryMemberPath) {
  // A PAK lists every member path, not only texture files, so the count is all 8 members.
  EXPECT_EQ(Read(ReadPakTextures, kTestData / "pak/quakespasm.pak"), 8);
  EXPECT_EQ(ListText(),
            "gfx/conback.lmp\nmaps/e1m1@c49d.ent\nmaps/e1m2@0caa.ent\nmaps/e1m4@958e.ent\nmaps/e2m2@fbfe.ent\n"
            "maps/e2m3@237a.ent\nmaps/e2m7@10a8.ent\ndefault.cfg\n");
}

TEST_F(CompanionTest, UnreadableSourcesAndUnwritableListFilesFail) {
  EXPECT_EQ(Read(ReadWadTextures, folder.path() / "missing.wad"), YFE_ERR_READ);
  // A folder as source must fail, but no particular code is required.
  EXPECT_LT(Read(ReadWadTextures, folder.path()), 0) << "a folder is not a source";
  // Nor is a FIFO (read without waiting for a writer that never comes) or a device.
  const fs::path fifo = folder.path() / "fifo.wad";
  // ASSERT ends the test if the FIFO cannot be made, since the next check needs it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Read(ReadWadTextures, fifo), YFE_ERR_READ);
  // /dev/zero never ends, so reading it to the end would never finish. It must be refused as a
  // read failure.
  EXPECT_EQ(Read(ReadPakTextures, "/dev/zero"), YFE_ERR_READ);
  EXPECT_EQ(ReadWadTextures(nullptr, list.c_str()), YFE_ERR_ARGUMENT);
  // An empty list path counts as a bad argument, just like a null source. Neither touches the old
  // list text.
  EXPECT_EQ(ReadPakTextures((kTestData / "pak/quakespasm.pak").c_str(), ""), YFE_ERR_ARGUMENT);
  EXPECT_EQ(ListText(), "previous\n");

  fs::path nowhere = folder.path() / "no-folder" / "list.tmp";
  // The list file's folder does not exist, so writing fails with YFE_ERR_WRITE even though the WAD
  // itself reads fine.
  EXPECT_EQ(ReadWadTextures((kTestData / "wad/fence.wad").c_str(), nowhere.c_str()), YFE_ERR_WRITE);
}

TEST_F(CompanionTest, AListFileThatIsALinkIsReplacedNotFollowed) {
  fs::path victim = folder.Write("victim.txt", "keep me\n");
  fs::remove(list);
  // The list path is now a link to another file. The reader must put a new regular file in the
  // link's place and leave the linked file's text alone.
  fs::create_symlink(victim, list);
  ASSERT_EQ(Read(ReadWadTextures, kTestData / "wad/fence.wad"), 1);
  EXPECT_EQ(folder.Read("victim.txt"), "keep me\n");
  EXPECT_FALSE(fs::is_symlink(list));
  EXPECT_EQ(ListText(), "{trigger\n");
  // Nothing but the two files is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// A sparse WAD2 file of 4 GiB whose header counts 134 million lumps: the first 32,767 are listed
// (as many as the front end's list holds), and the rest of the directory is not read.
TEST_F(CompanionTest, AWadThatCountsMillionsOfLumpsListsOnlyAsManyAsTheListHolds) {
  std::string wad = "WAD2";
  wad += std::string("\xFF\xFF\xFF\x07\x0C\0\0\0", 8);  // 134,217,727 lumps at 12
  for (int i = 0; i < 32768; ++i) {
    std::string name = "tex" + std::to_string(i);
    name.resize(16, '\0');
    // Each directory entry is 8 zero bytes, 8 more bytes and a 16-byte NUL-padded name, 32 bytes
    // in all. There are 32,768 entries, one more than the reader should list.
    wad += std::string(8, '\0') + std::string("\0\0\0\0\x44\0\0\0", 8) + name;
  }
  const fs::path file = folder.Write("huge.wad", wad);
  // Growing the file to 12 + 0x07FFFFFF * 32 bytes makes the directory that the header claims end
  // exactly at the end of the file. Only the first 32,768 entries are written; the rest is zeros.
  fs::resize_file(file, 12 + 0x07FFFFFFull * 32);

  const std::uint64_t before = BytesRead();
  EXPECT_EQ(Read(ReadWadTextures, file), 32767);
  // 16u << 20 is 16 MiB. Reading the whole 4 GiB directory would go far past it, so this checks
  // that the reader stops once its list is full.
  EXPECT_LT(BytesRead() - before, 16u << 20);
  const std::string text = ListText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 32767);
  // The last line is tex32766, the 32,767th name. The written 32,768th entry, tex32767, is left
  // out.
  EXPECT_EQ(text.substr(text.size() - 9), "tex32766\n");
}

// A sparse PAK of 2 GiB whose directory claims the whole file (33 million entries, most in the
// hole): the first YFE_MOST_PAK_ENTRIES are listed, and the rest of the directory is not read.
TEST_F(CompanionTest, APakWhoseDirectoryClaimsTheWholeFileListsOnlyTheMostEntries) {
  std::string pak = "PACK";
  pak += std::string("\x0C\0\0\0\xC0\xFF\xFF\x7F", 8);  // 2 GiB - 64 bytes of directory at 12
  // The loop writes YFE_MOST_PAK_ENTRIES + 1 paths, each NUL-padded to 64 bytes, which is one more
  // than should be listed.
  for (int i = 0; i <= YFE_MOST_PAK_ENTRIES; ++i) {
    std::string path = "textures/t" + std::to_string(i) + ".wal";
    path.resize(64, '\0');
    pak += path;
  }
  const fs::path file = folder.Write("huge.pak", pak);
  // The file grows to 12 + 0x7FFFFFC0 bytes, so the directory length in the header reaches exactly
  // to the end of the file.
  fs::resize_file(file, 12 + 0x7FFFFFC0ull);

  const std::uint64_t before = BytesRead();
  EXPECT_EQ(Read(ReadPakTextures, file), YFE_MOST_PAK_ENTRIES);
  EXPECT_LT(BytesRead() - before, 16u << 20);
  const std::string text = ListText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), YFE_MOST_PAK_ENTRIES);
  // The expected last path, 20 characters with its line break, fixes YFE_MOST_PAK_ENTRIES - 1 at
  // 65535. Changing the constant means changing this string.
  EXPECT_EQ(text.substr(text.size() - 20), "textures/t65535.wal\n");
}

// What the command-line lister uses: the same codes and, on success, exactly the list file's text.
TEST_F(CompanionTest, TheInMemoryEntryGivesTheListFilesTextAndCodes) {
  using MemoryReader = int32_t (*)(const char*, char**, size_t*);
  const std::pair<Reader, MemoryReader> kinds[] = {{ReadWadTextures, ReadWadTextureNames},
                                                   {ReadPakTextures, ReadPakTextureNames},
                                                   {ReadBspTextures, ReadBspTextureNames}};
  std::vector<fs::path> sources = {kTestData / "pak/quakespasm.pak", kTestData / "wad/hlwad.wad", folder.path(),
                                   folder.path() / "missing.wad", kTestData / "compile/box.bsp",
                                   kTestData / "compile/q2box.bsp"};
  // Every real WAD and every fixture is tried with all three readers, so mismatched formats are
  // compared as well as matching ones.
  for (const auto& entry : fs::directory_iterator(kTestData / "wad")) sources.push_back(entry.path());
  for (const auto& entry : fs::directory_iterator(kFixtures)) sources.push_back(entry.path());
  for (const auto& source : sources) {
    for (const auto& [toFile, inMemory] : kinds) {
      SCOPED_TRACE(source.string());
      // The list file is removed first, so ListText reflects only this round's file reader and no
      // text left by an earlier source.
      fs::remove(list);
      // names and length start as non-null garbage, 1 and 99. This shows a failing call resets
      // them to null and 0 rather than leaving them as they were.
      char* names = reinterpret_cast<char*>(1);
      size_t length = 99;
      const int32_t code = inMemory(source.c_str(), &names, &length);
      EXPECT_EQ(code, Read(toFile, source));
      if (code >= 0) {
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(std::string(names, length), ListText());
        // The buffer also holds a NUL one past length, so it can be used as a C string.
        EXPECT_EQ(names[length], '\0');
      } else {
        EXPECT_EQ(names, nullptr);
        EXPECT_EQ(length, 0u);
      }
      // Only a successful call's buffer is freed. On failure the garbage start value must not be
      // passed on, so null goes instead.
      FreeTextureNames(code >= 0 ? names : nullptr);
    }
  }
  char* names = nullptr;
  size_t length = 0;
  EXPECT_EQ(ReadWadTextureNames(nullptr, &names, &length), YFE_ERR_ARGUMENT);
  // A null output pointer is refused just like a null source path.
  EXPECT_EQ(ReadWadTextureNames((kTestData / "wad/fence.wad").c_str(), nullptr, &length), YFE_ERR_ARGUMENT);
}

}  // namespace
}  // namespace yfe::test
