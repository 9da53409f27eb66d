// GetWADTextures and GetPAKTextures: the list file, the line rules, the failure warning, the
// typed text, the list's capacity and the window events let run while reading.
#include <cstdio>

#include "TextureFixture.h"

namespace yfe::test {
namespace {

using TextureReadersTest = TextureTest;

// Runs GetWADTextures and GetPAKTextures on files written to the harness's drive C: and checks the
// names shown in TextureName, the list file in TempDir, the warning on a failed read and the typed
// text kept across a refresh. A missing source and a failing library both still give ok(); only a
// list file that cannot be written gives RefreshResult::Failed. The last test swaps in an event
// pump that selects another source during a read, to show that such a nested refresh is refused.
const fs::path kTestData = YFE_TESTDATA;

TEST_F(TextureReadersTest, WadNamesSkipOnlyAnExactPaletteAndKeepTheTypedText) {
  // Only the upper-case PALETTE is dropped; "palette" in lower case stays a texture name.
  h.WriteC("gfx.wad", WadBytes({"PALETTE", "palette", "wall1"}));
  m().TextureName.setText("mytex");
  h.state().SettingsChanged = 0;
  // A backslash path in upper case still finds gfx.wad, which was written in lower case.
  EXPECT_TRUE(GetWADTextures(*h.app, "C:\\GFX.WAD").ok());
  EXPECT_EQ(ShownNames(), (Names{"palette", "wall1"}));
  EXPECT_EQ(m().TextureName.text(), "mytex");
  EXPECT_EQ(h.state().SettingsChanged, 1) << "putting the typed text back is a change";

  m().TextureName.setText("");
  h.state().SettingsChanged = 0;
  EXPECT_TRUE(GetWADTextures(*h.app, "C:/gfx.wad").ok());
  EXPECT_EQ(h.state().SettingsChanged, 0) << "an empty typed text comes back unchanged";
}

TEST_F(TextureReadersTest, PakLinesGiveNamesOnlyWhenTheyHoldTextures) {
  h.WriteC("Q2/pak0.pak", PakBytes({"textures/e1u1/floor1_1.wal", "models/textures/x.wal", "maps/e1m1.bsp",
                                     "textures/ROCK.Wal", "textures/a.WAL.wal", "textures", "Textures/b.wal"}));
  EXPECT_TRUE(GetPAKTextures(*h.app, "C:/Q2/pak0.pak").ok());
  // Names come from members under a lower-case "textures/" with one final lower-case ".wal"
  // dropped: "ROCK.Wal" keeps its suffix, "a.WAL.wal" loses only the last, and "Textures/b.wal",
  // "maps/e1m1.bsp" and the bare "textures" give nothing.
  EXPECT_EQ(ShownNames(), (Names{"a", "e1u1/floor1_1", "ROCK.Wal", "xtures/x"}));
}

TEST_F(TextureReadersTest, AMissingSourceChangesNothing) {
  m().TextureName.SetEntries({"before"});
  m().txtFileContents.setText("stale\r\n");
  EXPECT_TRUE(GetWADTextures(*h.app, "C:/none.wad").ok());
  EXPECT_TRUE(GetPAKTextures(*h.app, "C:/none.pak").ok());
  EXPECT_EQ(ShownNames(), (Names{"before"}));
  // No list file is made for a source that does not exist.
  EXPECT_FALSE(fs::exists(h.env.tempDirectory + "/_yfe~001.tmp"));
}

TEST_F(TextureReadersTest, AFailedReadWarnsAndListsWhatTheListFileHolds) {
  // The buffer is written to the list file first; the library leaves it alone when it fails.
  m().txtFileContents.setText("left\r\nover\r\n");
  std::string wad3 = (kTestData / "wad/hlwad.wad").string();
  // The message is expected before the call, and the test dialogs answer it with OK.
  h.dialogs.ExpectMessage("Error!", MsgResult::OK, "Failed to load textures in " + wad3);
  EXPECT_TRUE(GetWADTextures(*h.app, wad3).ok());
  EXPECT_EQ(h.dialogs.shown.at(0).icon, MsgIcon::Warning);
  EXPECT_EQ(h.dialogs.shown.at(0).buttons, MsgButtons::OK);
  // The names shown are the stale buffer's two lines, read back from the list file.
  EXPECT_EQ(ShownNames(), (Names{"left", "over"}));
  EXPECT_EQ(ListFileText(), "left\r\nover\r\n");
}

TEST_F(TextureReadersTest, TheListFileStaysInTempDirWithTheNames) {
  h.WriteC("gfx.wad", WadBytes({"wall1"}));
  EXPECT_TRUE(GetWADTextures(*h.app, "C:/gfx.wad").ok());
  // Each name ends in a plain \n, not the \r\n of the buffer.
  EXPECT_EQ(ListFileText(), "wall1\n");
}

TEST_F(TextureReadersTest, AListFileThatCannotBeWrittenIsAFailureThatChangesNothing) {
  h.WriteC("gfx.wad", WadBytes({"wall1"}));
  // A TempDir inside a folder that does not exist makes the list file impossible to write.
  h.state().TempDir = (h.home.path() / "no-such-folder").string() + "/";
  m().TextureName.SetEntries({"before"});
  EXPECT_EQ(GetWADTextures(*h.app, "C:/gfx.wad").status, RefreshResult::Failed);
  EXPECT_EQ(ShownNames(), (Names{"before"}));
}

TEST_F(TextureReadersTest, ReadersStopAtTheListsCapacity) {
  Names lumps;
  for (int i = 0; i < ListBox::kCapacity + 100; ++i) {
    char name[16];
    // Gives each lump a distinct zero-padded name such as w00042.
    std::snprintf(name, sizeof name, "w%05d", i);
    lumps.push_back(name);
  }
  h.WriteC("big.wad", WadBytes(lumps));
  EXPECT_TRUE(GetWADTextures(*h.app, "C:/big.wad").ok());
  ASSERT_EQ(m().TextureName.count(), ListBox::kCapacity);
  EXPECT_EQ(ShownNames().back(), lumps[ListBox::kCapacity - 1]) << "the first names of the file are kept";
}

// Window events run while a long list is read; a refresh that such an event starts is refused,
// so the names shown stay those of the source being read.
class SelectingPump : public EventPump {
 public:
  void ProcessEvents() override {
    // Selects the second source only on the first pump, which would start a refresh of C:/b.wad in
    // the middle of reading C:/a.wad.
    if (++pumped == 1) app->frmMain.TextureSourceList.setListIndex(1);
  }
  void SetBusy(bool) override {}
  App* app = nullptr;
  int pumped = 0;
};

TEST_F(TextureReadersTest, ARefreshStartedWhileReadingIsRefused) {
  Names lumps;
  for (int i = 0; i < 1000; ++i) lumps.push_back("lump" + std::to_string(i));
  h.WriteC("a.wad", WadBytes(lumps));
  h.WriteC("b.wad", WadBytes({"other"}));
  SelectingPump pump;
  // A separate App is built around this pump with the harness's other ports, so the pump runs
  // inside this App's readers.
  App app(Ports{*h.store, h.drives, h.dialogs, h.launcher, h.waiter, pump, h.env, h.association});
  pump.app = &app;
  app.state.TempDir = h.state().TempDir;
  app.frmMain.TextureSourceList.SetEntries({"C:/a.wad", "C:/b.wad"});
  app.frmMain.TextureSourceList.setListIndex(0);
  EXPECT_GE(pump.pumped, 1);
  // All 1000 names of a.wad are shown, not the single name of b.wad.
  EXPECT_EQ(app.frmMain.TextureName.count(), 1000);
  std::string b = "C:/b.wad";
  // A refresh started after the read is accepted, so the refusal holds only while a read is
  // running.
  EXPECT_TRUE(RefreshTextureList(app, b).ok()) << "the next refresh runs again";
  EXPECT_EQ(app.frmMain.TextureName.entries(), (Names{"other"}));
}

}  // namespace
}  // namespace yfe::test
