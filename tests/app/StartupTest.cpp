/*
 * Drives RunStartup end to end on a scripted harness. Each test first writes profiles and Init
 * keys into the store and queues the expected messages and modal forms in the order they should
 * appear. It then runs start-up and checks the window, the shared state and the store. RunStartup
 * returns Interactive when the window stays up, and Ended when start-up finishes without it: after
 * a cancelled editor search, or after a launch from a map argument. The cases cover a first run,
 * stored settings and window place, the editor search, missing CFG files, damaged profile lists
 * and defaults, and maps that name a profile.
 */
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/Profiles.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
namespace fs = std::filesystem;

// The caption and the texts below are compared exactly, CRLF line breaks included; kM2 answers a
// damaged profile list and kM3 a default index beyond it.
constexpr const char* kInit = "Initialization Error";
const std::string kM2 = "There was an error while loading the profiles!\r\nYou may need to reset your profile settings.";
const std::string kM3 = "Could not load default profile!\r\nLoading Yelto.cfg...";

// The editor installed at the default place, C:\Yelto\Yelto.exe.
struct StartHarness : Harness {
  // An empty Yelto.exe at the default place is enough for start-up to find the editor, so no
  // search dialog is queued in tests built on this harness.
  StartHarness() { WriteC("Yelto/Yelto.exe", ""); }
  // CFGFile is written only for a non-empty cfg, so Profile(i, name) leaves that profile without a
  // file name of its own.
  void Profile(int index, const std::string& name, const std::string& cfg = {}) {
    WriteSetting(*store, ProfileSection(index), "DisplayName", name);
    if (!cfg.empty()) WriteSetting(*store, ProfileSection(index), "CFGFile", cfg);
  }
  // The tests pass the highest profile index as Count: 0 for a lone profile 0, 2 for profiles 0
  // and 2.
  void Profiles(int count, int defaultIndex) {
    WriteSetting(*store, "Profiles", "Count", count);
    WriteSetting(*store, "Profiles", "Default", defaultIndex);
  }
  // Stored reads a key of the Init section, the one the editor search writes its CommandLine to.
  std::string Stored(const std::string& key) { return ReadSetting(*store, "Init", key); }
};

// With nothing stored, start-up takes Yelto as the CFG name and reads Yelto.cfg, lists one Default
// profile and shows no dialog. The folders are derived from the found editor: EditorDir is its
// folder, and BackupDir is Maps\Backups under that folder.
TEST(Startup, FirstRunOnAnEmptyStore) {
  StartHarness h;
  h.WriteC("Yelto/Yelto.cfg", "gamma .5\r\nwadfilename c:/q/a.wad;c:/q/b.wad\r\n");
  EXPECT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);

  auto& m = h.main();
  auto& s = h.state();
  EXPECT_TRUE(h.dialogs.shown.empty());
  EXPECT_EQ(s.CfgName, "Yelto");
  EXPECT_EQ(m.txtGamma.text(), ".5") << "Yelto.cfg was read";
  EXPECT_EQ(m.ProfileName.entries(), std::vector<std::string>{"Default"});
  EXPECT_EQ(m.AssociateFiles.value(), 1);
  EXPECT_EQ(m.UseProfiles.value(), 1);
  EXPECT_EQ((std::vector<int>{m.top, m.left, m.height, m.width}), (std::vector<int>{870, 2625, 4725, 6540}));
  for (const auto& box : m.OptionBox) EXPECT_TRUE(box.place().top == 480 && box.place().left == 1530) << box.name();
  EXPECT_TRUE(m.OptionBox[0].visible() && !m.OptionBox[1].visible()) << "the Profile panel shows";
  EXPECT_EQ(m.TextureSourceList.listIndex(), 0);
  EXPECT_FALSE(m.cmdProfiles.pressed());
  EXPECT_TRUE(m.visible());
  EXPECT_FALSE(h.app->frmSplash.visible());
  EXPECT_EQ(s.SettingsChanged, 0);

  // -1 means no map argument was given; the map launch below sets it to 1.
  EXPECT_EQ(s.MapFileCount, -1);
  EXPECT_EQ(s.EditorPath, "C:\\Yelto\\Yelto.exe");
  EXPECT_EQ(m.txtCommandline.text(), s.EditorPath);
  EXPECT_EQ(s.EditorDir, "C:\\Yelto\\");
  EXPECT_EQ(s.BackupDir, "C:\\Yelto\\Maps\\Backups\\");
  EXPECT_EQ(m.txtBackupLocation.text(), s.BackupDir);
  EXPECT_EQ(s.FrontEndDir, "/usr/bin/") << "the program's own folder";
  EXPECT_EQ(s.TempDir, h.env.tempDirectory + "/");
  EXPECT_EQ(s.ScreenHeight, 11520);
  EXPECT_EQ(h.Stored("CommandLine"), "") << "a found editor writes nothing";
}

// Stored values are read leniently: "31000.6" rounds to 31001, and " 1" with a leading blank still
// ticks LoadDriver. BackupsDir and Yelto_feDir gain a trailing backslash, and MAPFiles 0 clears
// AssociateFiles. None of this counts as a user change.
TEST(Startup, StoredFrontEndSettingsAndWindowPlace) {
  StartHarness h;
  h.WriteC("Yelto/Yelto.cfg", "");
  for (auto [key, value] : {std::pair{"Int_Y", "1000"}, {"Int_X", "31000.6"}, {"UseProfiles", "0"}, {"MAPFiles", "0"},
                            {"CreateBackups", "1"}, {"BackupIncrement", "1"}, {"BackupsDir", "C:\\Backups"},
                            {"Driver", "C:\\univbe.exe"}, {"LoadDriver", " 1"}, {"Yelto_feDir", "C:\\Fe"}})
    WriteSetting(*h.store, "Init", key, value);
  h.Profiles(0, -1);
  h.Profile(0, "Red", "Yelto");
  EXPECT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
  auto& m = h.main();
  EXPECT_EQ(m.top, 1000);
  EXPECT_EQ(m.left, 31001) << "twips are not bound to 16 bits";
  EXPECT_EQ(m.UseProfiles.value(), 0);
  EXPECT_EQ(m.AssociateFiles.value(), 0);
  EXPECT_TRUE(m.CreateBackups.value() && m.BackupIncrement.value());
  EXPECT_FALSE(m.txtBackupExtension.enabled()) << "the increment's tick disables the extension again";
  EXPECT_EQ(h.state().BackupDir, "C:\\Backups\\");
  EXPECT_EQ(m.txtDriver.text(), "C:\\univbe.exe");
  EXPECT_TRUE(m.txtDriver.enabled());
  EXPECT_EQ(h.state().FrontEndDir, "C:\\Fe\\");
  EXPECT_EQ(m.ProfileName.listIndex(), -1) << "Default -1 selects nothing";
  EXPECT_EQ(h.state().SettingsChanged, 0);
}

// The first pick, C:\Games, holds no Yelto.exe, so the message and the picker come a second time.
// m1 names the host folder behind C: from driveC. The second pick, C:\Games\Yelto, holds the
// editor but no Yelto.cfg, which gives the one "Yelto_fe" message.
TEST(Startup, TheEditorIsSearchedUntilFoundAndEachPickIsStoredAtOnce) {
  Harness h;
  h.WriteC("Games/Yelto/Yelto.exe", "");
  const std::string m1 = "Could not find Yelto.exe!\r\nPlease find the Yelto root directory.\r\n\r\nC: is the folder " +
                         h.driveC.string() +
                         " on this machine.\r\n\"Other folder...\" in the next window reaches any other folder.";
  h.dialogs.ExpectMessage(kInit, MsgResult::OK, m1);
  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    auto& picker = static_cast<FrmDirSelect&>(form);
    EXPECT_EQ(picker.Msg1.caption(), "Select the directory where Yelto is located");
    picker.OpenSubfolder("Games");
    picker.cmdOK.Click();
  });
  h.dialogs.ExpectMessage(kInit, MsgResult::OK, m1);
  h.dialogs.ExpectModal("frmDirSelect", [&h](FormModel& form) {
    EXPECT_EQ(ReadSetting(*h.store, "Init", "CommandLine"), "C:\\Games\\Yelto.exe") << "stored before testing";
    EXPECT_NE(h.StoreFileText().find("Games"), std::string::npos) << "and on disk";
    static_cast<FrmDirSelect&>(form).OpenSubfolder("Yelto");
    static_cast<FrmDirSelect&>(form).cmdOK.Click();
  });
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);  // no Yelto.cfg there
  EXPECT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
  EXPECT_EQ(ReadSetting(*h.store, "Init", "CommandLine"), "C:\\Games\\Yelto\\Yelto.exe");
  EXPECT_EQ(h.main().txtCommandline.text(), "C:\\Games\\Yelto\\Yelto.exe");
  EXPECT_EQ(h.state().EditorDir, "C:\\Games\\Yelto\\");
  EXPECT_EQ(h.state().BackupDir, "C:\\Games\\Yelto\\Maps\\Backups\\");
}

// The "none" fallback passed to ReadSetting shows that neither the window place nor CommandLine
// was written when the picker is cancelled.
TEST(Startup, CancellingTheEditorSearchEndsWithNothingStored) {
  Harness h;
  h.dialogs.ExpectMessage(kInit, MsgResult::OK);
  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) { static_cast<FrmDirSelect&>(form).cmdCancel.Click(); });
  EXPECT_EQ(RunStartup(*h.app), StartupOutcome::Ended);
  EXPECT_FALSE(h.main().visible() || h.app->frmSplash.visible());
  EXPECT_EQ(ReadSetting(*h.store, "Init", "Int_Y", "none"), "none") << "a window never shown keeps no place";
  EXPECT_EQ(ReadSetting(*h.store, "Init", "CommandLine", "none"), "none");
}

// Each case first expects the switching's "Profile Error" and then start-up's own messages. When
// Yelto.cfg exists its gamma .66 is loaded. Without it, a second message follows and gamma stays
// .2, as it does below when no file is read at all.
TEST(Startup, AMissingProfileCfgFallsBackToTheMainFile) {
  const std::string profileError = "Could not find the profile file!\r\nFile not found:\r\nC:\\Yelto\\";
  struct Case {
    std::string cfg;
    bool mainFile;
    std::vector<std::string> texts;  // after the switching's "Profile Error"
  };
  const std::vector<Case> cases = {
      {"red", true, {"Could not find the profile CFG file!\r\nFile not found:\r\nC:\\Yelto\\red.cfg"}},
      {"red", false,
       {"Could not find the profile CFG file!\r\nFile not found:\r\nC:\\Yelto\\red.cfg",
        "Could not find Yelto.cfg!\r\nFile not found:\r\nC:\\Yelto\\Yelto.cfg"}},
  };
  for (const auto& c : cases) {
    StartHarness h;
    if (c.mainFile) h.WriteC("Yelto/Yelto.cfg", "gamma .66\r\n");
    h.Profiles(0, 0);
    h.Profile(0, "Red", c.cfg);
    h.dialogs.ExpectMessage("Profile Error", MsgResult::OK, profileError + c.cfg + ".cfg");
    for (const auto& text : c.texts) h.dialogs.ExpectMessage(kInit, MsgResult::OK, text);
    EXPECT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
    // Index 0 is the switching's message, so only start-up's later messages are checked for the
    // Error icon.
    for (std::size_t i = 1; i < h.dialogs.shown.size(); ++i) EXPECT_EQ(h.dialogs.shown[i].icon, MsgIcon::Error);
    EXPECT_EQ(h.state().CfgName, c.cfg) << "the name that failed stays";
    EXPECT_EQ(h.main().txtGamma.text(), c.mainFile ? ".66" : ".2");
  }
}

// A profile of the editor's main file that is missing is told once, by start-up, not also by
// the switching to it.
TEST(Startup, AMissingMainFileIsToldOnce) {
  // Profile 0 names the editor's own Yelto file, which is missing; the single message carries its
  // full path, and CfgName keeps Yelto.
  StartHarness h;
  h.Profiles(0, 0);
  h.Profile(0, "Red", "Yelto");
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  EXPECT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
  EXPECT_NE(h.dialogs.shown.at(0).text.find("C:\\Yelto\\Yelto.cfg"), std::string::npos);
  EXPECT_EQ(h.state().CfgName, "Yelto");
}

// Count 2 claims index 1, which has no DisplayName. That gap gives one kM2 warning, and the list
// keeps Red and Blue, so list position 1 holds profile section 2. Default 0 selects Red, shown
// bold and ticked as default, and red.cfg is read.
TEST(Startup, AProfileIndexWithoutANameIsSkippedWithAWarning) {
  StartHarness h;
  h.WriteC("Yelto/red.cfg", "gamma .3\r\n");
  h.Profiles(2, 0);
  h.Profile(0, "Red", "red");
  h.Profile(2, "Blue", "blue");
  h.dialogs.ExpectMessage(kInit, MsgResult::OK, kM2);
  EXPECT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
  auto& m = h.main();
  EXPECT_EQ(m.ProfileName.entries(), (std::vector<std::string>{"Red", "Blue"}));
  EXPECT_EQ(m.ProfileName.listIndex(), 0);
  EXPECT_EQ(h.state().ProfileDisplayName, "Red");
  EXPECT_TRUE(m.ProfileName.bold() && m.menuDefault.checked());
  EXPECT_EQ(h.state().CfgName, "red");
  EXPECT_EQ(m.txtGamma.text(), ".3");
}

// A damaged Count that claims every index up to 32767 warns once, not once per missing index
// (the scripted dialogs fail on any message they were not told to expect).
TEST(Startup, ACountFarBeyondTheSectionsWarnsOnce) {
  // Sections 0 and 5 are the only ones among 32768 claimed indexes, and the list still holds just
  // those two, in index order.
  StartHarness h;
  h.WriteC("Yelto/red.cfg", "gamma .3\r\n");
  h.Profiles(32767, 0);
  h.Profile(0, "Red", "red");
  h.Profile(5, "Blue", "blue");
  h.dialogs.ExpectMessage(kInit, MsgResult::OK, kM2);
  EXPECT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
  EXPECT_EQ(h.main().ProfileName.entries(), (std::vector<std::string>{"Red", "Blue"}));
}

// Default 3 is past both entries: kM3 is shown, nothing is selected, and the editor's Yelto.cfg is
// loaded under the name Yelto.
TEST(Startup, ADefaultBeyondTheListFallsBackToYelto) {
  StartHarness h;
  h.WriteC("Yelto/Yelto.cfg", "gamma .4\r\n");
  h.Profiles(1, 3);
  h.Profile(0, "Red", "red");
  h.Profile(1, "Blue", "blue");
  h.dialogs.ExpectMessage(kInit, MsgResult::OK, kM3);
  EXPECT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
  EXPECT_EQ(h.main().ProfileName.listIndex(), -1);
  EXPECT_EQ(h.state().CfgName, "Yelto");
  EXPECT_EQ(h.main().txtGamma.text(), ".4");
}

// Two profiles and their files, for the direct launch.
struct LaunchHarness : StartHarness {
  // No stored profile is called speedmap, so a map naming it is served by the file speedmap.cfg
  // alone; Red stays profile 0 and the default.
  LaunchHarness() {
    WriteC("Yelto/red.cfg", "gamma .3\r\n");
    WriteC("Yelto/speedmap.cfg", "gamma .7\r\n");
    Profiles(0, 0);
    Profile(0, "Red", "red");
  }
  // The argument becomes the only command-line argument, quotes and all, before start-up runs.
  StartupOutcome Launch(const std::string& argument) {
    env.arguments = {argument};
    return RunStartup(*app);
  }
};

// The header mixes CRLF, LF and a lone CR, and the quoted path has a blank inside. The path is
// kept whole without its quotes. speedmap is used, the editor starts once, and afterwards
// speedmap.cfg still holds gamma .7.
TEST(Startup, AMapNamingAProfileIsLaunchedWithThatProfile) {
  LaunchHarness h;
  h.WriteC("Maps/my map.map", "// Game: Quake\r\n// Format: Standard\n//\r// profile speedmap\r\n{\r\n");
  EXPECT_EQ(h.Launch("\"C:\\Maps\\my map.map\""), StartupOutcome::Ended);
  EXPECT_EQ(h.state().MapFileCount, 1);
  EXPECT_EQ(h.state().MapFiles, std::vector<std::string>{"C:\\Maps\\my map.map"});
  EXPECT_EQ(h.state().CfgName, "speedmap");
  EXPECT_EQ(h.main().txtGamma.text(), ".7");
  EXPECT_EQ(h.launcher.starts.size(), 1u) << "the editor was launched";
  EXPECT_NE(h.home.Read("dos/Yelto/speedmap.cfg").find("gamma .7\r\n"), std::string::npos);
  EXPECT_FALSE(h.main().visible() || h.app->frmSplash.visible());
  EXPECT_EQ(ReadSetting(*h.store, "Init", "Int_X", "none"), "none") << "a window never shown keeps the stored place";
}

// Each header breaks one rule: a profile line after the brace, a capital Profile, a name with ..
// and backslashes, a full path with a colon, or a name of blanks only. The sample maps from the
// test data name no usable profile either. In every case Red and red.cfg's gamma .3 stay.
TEST(Startup, MapsThatNameNoUsableProfileKeepTheDefaultProfile) {
  const std::string testdata = YFE_TESTDATA;
  struct Case {
    std::string header;  // written to C:\Maps\m.map; empty: use `path` as it is
    std::string path;
  };
  const std::vector<Case> cases = {
      {"{\r\n// profile speedmap\r\n", "C:\\Maps\\m.map"},
      {"// Profile speedmap\r\n{\r\n", "C:\\Maps\\m.map"},
      {"// profile ..\\..\\speedmap\r\n", "C:\\Maps\\m.map"},
      {"// profile C:\\Yelto\\speedmap.cfg\r\n", "C:\\Maps\\m.map"},
      {"// profile   \r\n", "C:\\Maps\\m.map"},
      {"", testdata + "/maps/q1_cube.map"},
      {"", testdata + "/maps/light_q2_emissive_cube.map"},
      {"", testdata + "/maps/invalid_texture_axes.map"},
      {"", testdata + "/maps/E1M1-edited-ents.map"},
  };
  for (const auto& c : cases) {
    LaunchHarness h;
    if (!c.header.empty()) h.WriteC("Maps/m.map", c.header);
    EXPECT_EQ(h.Launch(c.path), StartupOutcome::Ended);
    EXPECT_EQ(h.state().CfgName, "red") << c.path << " " << c.header;
    EXPECT_EQ(h.main().txtGamma.text(), ".3");
  }
}

// A first map that does not exist yields no profile, so the default's red is kept and Yelto.cfg is
// not tried. The bare harness's profile has no CFGFile: it is given p0, no file named just ".cfg"
// appears, and gamma stays .2.
TEST(Startup, AMissingFirstMapTakesTheDefaultsCfgWithoutAFallback) {
  LaunchHarness h;
  EXPECT_EQ(h.Launch("C:\\Maps\\absent.map"), StartupOutcome::Ended);
  EXPECT_EQ(h.state().CfgName, "red");

  StartHarness bare;
  bare.Profile(0, "Red");  // no CFGFile: nothing is read and nothing is shown
  bare.env.arguments = {"C:\\Maps\\absent.map"};
  EXPECT_EQ(RunStartup(*bare.app), StartupOutcome::Ended);
  EXPECT_EQ(bare.state().CfgName, "p0") << "a profile without a file name gets one of its own";
  EXPECT_FALSE(std::filesystem::exists(bare.driveC / "YELTO" / ".cfg"));
  EXPECT_EQ(bare.main().txtGamma.text(), ".2");
}

}  // namespace
}  // namespace yfe
