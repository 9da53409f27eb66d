// The command-line lister: the same names as the window, the exit codes and the messages.
#include <sys/stat.h>

#include <sstream>

#include "support/BspFixtures.h"
#include "textures/TextureFixture.h"
#include "app/TextureLister.h"

namespace yfe::test {
namespace {

class TextureListerTest : public TextureTest {
 protected:
  int List(std::vector<std::string> arguments) {
    out.str("");
    err.str("");
    arguments.insert(arguments.begin(), "--list-textures");
    return ListTextures(arguments, *h.store, h.env, out, err);
  }
  std::ostringstream out, err;
};

const fs::path kTestData = YFE_TESTDATA;

TEST_F(TextureListerTest, PrintsWhatTheWindowShowsForTheSameSource) {
  Touch({"Q2/textures/e1u1/floor1_1.wal", "Q2/textures/Zed.wal", "Q2/textures/b.wal"});
  h.WriteC("Q2/pak0.pak", PakBytes({"textures/e1u1/b.wal", "maps/x.bsp", "textures/A.wal"}));
  h.WriteC("Q/gfx.wad", WadBytes({"wall1", "PALETTE", "+0sky"}));
  const std::string box = FileText(kTestData / "compile/box.bsp");
  h.WriteC("Q/maps/box.bsp", box);
  h.WriteC("Q/pak0.pak", PakWith({{"maps/box.bsp", box}, {"maps/b_batt0.bsp", MapWith({{MipTexture("batt0", 16, 16)}})}}));
  const std::pair<std::string, std::string> cases[] = {{"C:/Q2/textures/", "Quake 2"},
                                                       {"C:/Q2/pak0.pak", "Quake 2"},
                                                       {"C:\\Q\\GFX.WAD", "Quake"},
                                                       {"C:/Q/maps/box.bsp", "Quake"},
                                                       {"C:/Q/pak0.pak", "Quake"}};
  for (const auto& [source, game] : cases) {
    SCOPED_TRACE(source);
    Game(game);
    SetSources({source});
    Select(0);
    std::string shown;
    for (const auto& name : ShownNames()) shown += name + "\n";
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(List({source, "--game", game}), 0);
    EXPECT_EQ(out.str(), shown);
    EXPECT_EQ(err.str(), "");
  }
  // Each run reads and writes its list file in a folder of its own, and removes it.
  EXPECT_TRUE(fs::is_empty(h.env.tempDirectory) ||
              (fs::exists(h.env.tempDirectory + "/_yfe~001.tmp") &&
               std::distance(fs::directory_iterator(h.env.tempDirectory), fs::directory_iterator()) == 1));
}

TEST_F(TextureListerTest, WithoutAGameTheSourcesKindDecides) {
  EXPECT_EQ(List({(kTestData / "wad/hintskip.wad").string()}), 0);
  EXPECT_EQ(out.str(), "*waterskip\nhint\nhintskip\nskip\n");
  EXPECT_EQ(List({(kTestData / "compile/box.bsp").string()}), 0);
  EXPECT_EQ(out.str(), "brick1\nfloor1\n");
  EXPECT_EQ(List({(kTestData / "wal/textures/").string()}), 0);
  EXPECT_EQ(out.str(), "e1u1\\alphamask\ne1u1\\test\nlong_folder_name_test\\long_texture_name_test\n");
}

// The folder given is walked, not its parent, and names its textures from itself, with or without
// a separator at its end; a file in a folder lists nothing, as the window's .WAL source does.
TEST_F(TextureListerTest, AFolderIsWalkedItselfAndNamesFromItself) {
  const std::pair<std::string, std::string> cases[] = {
      {(kTestData / "wal/textures").string(), "e1u1\\alphamask\ne1u1\\test\nlong_folder_name_test\\long_texture_name_test\n"},
      {(kTestData / "wal/textures/e1u1").string(), "alphamask\ntest\n"},
      {(kTestData / "wal/textures/e1u1\\").string(), "alphamask\ntest\n"},
      {(kTestData / "wal/textures/e1u1/test.wal").string(), ""},
  };
  for (const auto& [source, names] : cases) {
    EXPECT_EQ(List({source, "--game", "Quake 2"}), 0) << source << err.str();
    EXPECT_EQ(out.str(), names) << source;
  }
}

TEST_F(TextureListerTest, ASourceThatStartsWithADashComesAfterTheEndOfOptions) {
  const fs::path wad = h.WriteC("-gfx.wad", WadBytes({"wall1", "PALETTE"}));
  const std::string path = wad.string();
  EXPECT_EQ(List({"--game", "Quake", "--", "C:\\-GFX.WAD"}), 0) << err.str();
  EXPECT_EQ(out.str(), "wall1\n");
  EXPECT_EQ(List({"--", path}), 0) << err.str();
  EXPECT_EQ(out.str(), "wall1\n");
}

TEST_F(TextureListerTest, FailuresGoToStandardErrorWithANonZeroExit) {
  EXPECT_EQ(List({(kTestData / "wad/hlwad.wad").string()}), 1);
  EXPECT_NE(err.str().find("Failed to load textures in "), std::string::npos) << err.str();
  EXPECT_EQ(List({"C:/missing.wad"}), 1);
  EXPECT_NE(err.str().find("C:/missing.wad"), std::string::npos) << err.str();
  EXPECT_EQ(List({"TextureSourceList", "--game", "Quake 2"}), 1);
  EXPECT_EQ(out.str(), "");
}

// A FIFO is refused without being opened (nothing would ever write to it), and so are a device
// and a folder named like an archive, which would otherwise list nothing and succeed.
TEST_F(TextureListerTest, ASourceThatIsNotARegularFileIsRefused) {
  TempFolder folder;
  const fs::path fifo = folder.path() / "textures.wad";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder.path() / "folder.pak");
  fs::create_symlink("/dev/zero", folder.path() / "zero.wad");
  for (const char* name : {"textures.wad", "folder.pak", "zero.wad"}) {
    const std::string source = (folder.path() / name).string();
    EXPECT_EQ(List({source}), 1) << name;
    EXPECT_EQ(err.str(), "yelto_fe: not a regular file: " + source + "\n");
    EXPECT_EQ(out.str(), "");
  }
}

TEST_F(TextureListerTest, AWrongCommandLineShowsTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"--game", "Quake"}, {"a.wad", "b.wad"}, {"a.wad", "--game"}, {"a.wad", "--game", "Doom"}, {""},
      {"-a.wad"}, {"a.wad", "--bogus"}, {"--"}, {"--", "a.wad", "b.wad"}};
  for (const auto& arguments : cases) {
    EXPECT_EQ(List(arguments), 2);
    EXPECT_NE(err.str().find("usage: yelto_fe --list-textures SOURCE"), std::string::npos);
  }
}

}  // namespace
}  // namespace yfe::test
