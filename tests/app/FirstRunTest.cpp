// A new user's first starts, on a fresh home: no store, the editor in ~/dos/YELTO with or without
// its own YELTO.CFG. Each start is the real start-up on the real store, and a restart reads what
// the one before left on disk.
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "support/TestSupport.h"
#include "textures/SourceFiles.h"

namespace yfe {
namespace {

using test::Harness;

// The editor where a new user has it; its own CFG file only when asked for.
struct FreshHome : Harness {
  explicit FreshHome(const std::string& editorCfg = {}) {
    WriteC("YELTO/YELTO.EXE", "");
    if (!editorCfg.empty()) WriteC("YELTO/YELTO.CFG", editorCfg);
  }
  StartupOutcome Start() { return RunStartup(*app); }
  // Ends the program and starts it again on the same home, the store read anew from its file.
  StartupOutcome Restart() {
    app.reset();
    store = std::make_unique<QtSettingsStore>();
    app = std::make_unique<App>(Ports{*store, drives, dialogs, launcher, waiter, events, env, association});
    return Start();
  }
  // Quit with Yes to "Save settings before quiting?".
  void QuitSaving() {
    dialogs.ExpectMessage("Exit", MsgResult::Yes, "Save settings before quiting?");
    ASSERT_TRUE(main().Close());
  }
  // A CFG file of the editor's folder, whatever the letter case of its name on disk.
  std::string Cfg(const std::string& name) { return drives.ReadFile("C:\\YELTO\\" + name).value_or(""); }
};

// Point 1: a store without any profile is a first run, not a damaged list.
TEST(FirstRun, AFirstRunMakesTheDefaultProfileWithoutAnError) {
  FreshHome h("gamma .5\r\n");
  ASSERT_EQ(h.Start(), StartupOutcome::Interactive);  // any message box would fail the test
  EXPECT_TRUE(h.dialogs.shown.empty());
  EXPECT_EQ(h.main().ProfileName.entries(), std::vector<std::string>{"Default"});
  EXPECT_EQ(h.main().ProfileName.listIndex(), 0);
  EXPECT_TRUE(h.main().menuDefault.checked());
  EXPECT_EQ(h.state().CfgName, "Yelto");
  EXPECT_EQ(h.main().txtGamma.text(), ".5") << "the editor's own file is read";
  EXPECT_EQ(h.state().SettingsChanged, 0);
  EXPECT_EQ(ReadSetting(*h.store, "Profiles\\0", "DisplayName"), "Default");
  EXPECT_EQ(ReadSetting(*h.store, "Profiles\\0", "CFGFile"), "Yelto");
  EXPECT_EQ(ReadSetting(*h.store, "Profiles", "Count"), "0");
  EXPECT_EQ(ReadSetting(*h.store, "Profiles", "Default"), "0");
  EXPECT_NE(h.StoreFileText().find("DisplayName=Default"), std::string::npos) << "on disk";

  // The next start finds that profile and is as quiet.
  ASSERT_EQ(h.Restart(), StartupOutcome::Interactive);
  EXPECT_TRUE(h.dialogs.shown.empty());
  EXPECT_EQ(h.main().ProfileName.entries(), std::vector<std::string>{"Default"});
}

// Point 1: a list that is really damaged still says so; a first run never does.
TEST(FirstRun, OnlyARealDamageOfTheProfileListIsReported) {
  FreshHome h("gamma .5\r\n");
  WriteSetting(*h.store, "Profiles", "Default", 0);  // a list whose profiles are gone
  h.dialogs.ExpectMessage("Initialization Error", MsgResult::OK,
                          "There was an error while loading the profiles!\r\nYou may need to reset your profile settings.");
  h.dialogs.ExpectMessage("Initialization Error", MsgResult::OK, "Could not load default profile!\r\nLoading Yelto.cfg...");
  ASSERT_EQ(h.Start(), StartupOutcome::Interactive);
  EXPECT_EQ(h.main().ProfileName.count(), 0) << "nothing is made over a damaged list";
}

// Point 1: without the editor's YELTO.CFG, one message says where it lies on this machine, and
// the next start after a save is silent.
TEST(FirstRun, WithoutTheEditorsCfgOneMessageNamesItsHostPath) {
  FreshHome h;
  const std::string host = (h.driveC / "YELTO" / "Yelto.cfg").string();
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  ASSERT_EQ(h.Start(), StartupOutcome::Interactive);
  ASSERT_EQ(h.dialogs.shown.size(), 1u);
  const std::string& text = h.dialogs.shown[0].text;
  EXPECT_NE(text.find("C:\\Yelto\\Yelto.cfg\r\nis " + host + " on this machine."), std::string::npos) << text;
  EXPECT_NE(text.find("The window shows the default settings. Save writes the file"), std::string::npos) << text;
  EXPECT_EQ(h.dialogs.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(h.main().txtGamma.text(), ".2") << "the defaults";

  h.main().txtGamma.setText(".6");
  h.QuitSaving();
  EXPECT_NE(h.Cfg("Yelto.cfg").find("gamma .6\r\n"), std::string::npos);
  h.dialogs.shown.clear();
  ASSERT_EQ(h.Restart(), StartupOutcome::Interactive);
  EXPECT_TRUE(h.dialogs.shown.empty());
  EXPECT_EQ(h.main().txtGamma.text(), ".6");
}

// Point 2: with no video mode chosen the writer writes "vid_mode 0", which reads back as no mode
// without a warning; other values below 1 and texts that are no number still warn.
TEST(FirstRun, TheWritersOwnVidModeZeroReadsBackWithoutAWarning) {
  FreshHome h("gamma .5\r\n");
  ASSERT_EQ(h.Start(), StartupOutcome::Interactive);
  ASSERT_EQ(h.main().vid_mode.listIndex(), -1);
  h.main().txtGamma.setText(".6");
  h.QuitSaving();
  ASSERT_NE(h.Cfg("Yelto.cfg").find("\r\nvid_mode 0\r\n"), std::string::npos);
  h.dialogs.shown.clear();
  ASSERT_EQ(h.Restart(), StartupOutcome::Interactive);
  EXPECT_TRUE(h.dialogs.shown.empty());
  EXPECT_EQ(h.main().vid_mode.listIndex(), -1);

  for (const char* value : {"-1", "0.4", "none"}) {
    FreshHome other(std::string("vid_mode ") + value + "\r\n");
    // Read twice on the way to the window: by the default profile, then as the chosen file.
    for (int i = 0; i < 2; ++i)
      other.dialogs.ExpectMessage("Error Loading Settings", MsgResult::OK,
                                  std::string("Failed to load the setting for:\r\nName = vid_mode\r\nValue = ") + value);
    ASSERT_EQ(other.Start(), StartupOutcome::Interactive) << value;
  }
}

// Point 3: Yes to the closing question writes the current profile's own file too, so the change
// is there at the next start, which reads that file.
TEST(FirstRun, YesToSaveBeforeQuittingKeepsTheChangeAfterARestart) {
  FreshHome h("gamma .5\r\n");
  h.WriteC("YELTO/red.cfg", "gamma .3\r\n");
  WriteSetting(*h.store, "Profiles\\0", "DisplayName", "Default");
  WriteSetting(*h.store, "Profiles\\0", "CFGFile", "Yelto");
  WriteSetting(*h.store, "Profiles\\1", "DisplayName", "Red");
  WriteSetting(*h.store, "Profiles\\1", "CFGFile", "red");
  WriteSetting(*h.store, "Profiles", "Count", 1);
  WriteSetting(*h.store, "Profiles", "Default", 1);
  ASSERT_EQ(h.Start(), StartupOutcome::Interactive);
  ASSERT_EQ(h.state().CfgName, "red");

  h.main().vid_mode.setListIndex(0);  // 640x480
  h.QuitSaving();
  EXPECT_NE(h.Cfg("red.cfg").find("\r\nvid_mode 1\r\n"), std::string::npos) << h.Cfg("red.cfg");
  EXPECT_NE(h.Cfg("Yelto.cfg").find("\r\nvid_mode 1\r\n"), std::string::npos) << "the editor's main file as before";

  ASSERT_EQ(h.Restart(), StartupOutcome::Interactive);
  EXPECT_EQ(h.main().vid_mode.text(), "640x480");
  EXPECT_EQ(h.main().txtGamma.text(), ".3") << "the profile's own file was read";
}

// Point 4: the list's and the default texture's starting texts are placeholders: shown by the
// view, never an entry, never written; a typed name is written whatever it is.
TEST(FirstRun, PlaceholdersAreNeitherEntriesNorWritten) {
  FreshHome h("quake2 0\r\n");
  h.WriteC("FENCE.WAD", test::WadBytes({"fence"}));
  ASSERT_EQ(h.Start(), StartupOutcome::Interactive);
  auto& m = h.main();
  EXPECT_TRUE(m.TextureSourceList.entries().empty());
  EXPECT_EQ(m.TextureSourceList.placeholder(), "TextureSourceList");
  EXPECT_EQ(m.TextureName.text(), "");
  EXPECT_EQ(m.TextureName.placeholder(), "texturename");

  h.dialogs.ExpectFileOpen([](const FileOpenRequest&) { return std::optional<std::string>("C:\\FENCE.WAD"); });
  m.cmdAddWad.Click();
  EXPECT_EQ(m.TextureSourceList.entries(), std::vector<std::string>{"C:/FENCE.WAD"});
  h.QuitSaving();
  EXPECT_NE(h.Cfg("Yelto.cfg").find("\r\nwadfilename C:/FENCE.WAD\r\n"), std::string::npos) << h.Cfg("Yelto.cfg");
  EXPECT_NE(h.Cfg("Yelto.cfg").find("\r\ntexturename \r\n"), std::string::npos) << "no name typed: none written";

  ASSERT_EQ(h.Restart(), StartupOutcome::Interactive);
  h.main().TextureName.setText("texturename");
  h.QuitSaving();
  EXPECT_NE(h.Cfg("Yelto.cfg").find("\r\ntexturename texturename\r\n"), std::string::npos) << "typed, so written";

  // A file that an earlier version wrote with the placeholder as an entry loses it on reading.
  h.WriteC("YELTO/YELTO.CFG", "wadfilename TextureSourceList;C:/FENCE.WAD\r\n");
  ASSERT_EQ(h.Restart(), StartupOutcome::Interactive);
  EXPECT_EQ(h.main().TextureSourceList.entries(), std::vector<std::string>{"C:/FENCE.WAD"});
}

}  // namespace
}  // namespace yfe
