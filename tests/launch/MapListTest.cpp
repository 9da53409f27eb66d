// The Launch panel's model: the list of maps that Run opens, the recent maps, the DOSBox run
// settings in the run's configuration, and the preview against what Run then writes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/TextProcs.h"
#include "app/DosBoxPanel.h"
#include "app/LaunchPanel.h"
#include "app/RunCommand.h"
#include "launch/DosBoxRunConf.h"
#include "app/SaveAllSettings.h"
#include "settings/LaunchSettings.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

// Each test gets a new Harness, set up by PlaceEditorAndTwoMaps; Stored and Recent reload the
// launch lists from h.store on every call, so comparing them with the panel checks what was saved,
// not what the panel holds.
class MapListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.PlaceEditorAndTwoMaps();
  }
  std::vector<std::string> Stored() { return LoadLaunchLists(*h.store).maps; }
  std::vector<std::string> Recent() { return LoadLaunchLists(*h.store).recent; }
  Harness h;
};

TEST_F(MapListTest, AddRemoveAndReorderAreKeptInTheStore) {
  auto& list = h.main().MapList;
  // The third name matches the first except in letter case, so it is treated as the same map: the
  // first spelling is kept and the list ends with two entries.
  h.dialogs.ExpectFilesOpen({"C:\\MAPS\\A.MAP", "C:\\MAPS\\B.MAP", "c:\\maps\\a.map"});
  h.main().cmdAddMap.Click();
  EXPECT_EQ(h.dialogs.fileRequests.at(0).filter, "Map files (*.MAP)|*.map|All Files (*.*)|*.*");
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"C:\\MAPS\\A.MAP", "C:\\MAPS\\B.MAP"})) << "a map is in it once";
  // Index 1 is B.MAP, the last distinct map of the three.
  EXPECT_EQ(list.listIndex(), 1) << "the last one added is selected";
  EXPECT_EQ(Stored(), list.entries());

  // Up swaps the selected B.MAP with A.MAP, and the selection moves with it to index 0.
  h.main().cmdMapUp.Click();
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"C:\\MAPS\\B.MAP", "C:\\MAPS\\A.MAP"}));
  EXPECT_EQ(list.listIndex(), 0);
  // At index 0, Up changes nothing, and the store still matches the list.
  h.main().cmdMapUp.Click();  // already first
  EXPECT_EQ(Stored(), list.entries());
  h.main().cmdMapDown.Click();
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"C:\\MAPS\\A.MAP", "C:\\MAPS\\B.MAP"}));

  // Down left B.MAP selected at index 1, so Remove drops B.MAP and selects A.MAP in its place.
  h.main().cmdRemoveMap.Click();
  EXPECT_EQ(list.entries(), std::vector<std::string>{"C:\\MAPS\\A.MAP"});
  EXPECT_EQ(list.listIndex(), 0) << "the neighbour is selected, so Delete can go on";
  h.main().cmdRemoveMap.Click();
  EXPECT_EQ(list.count(), 0);
  EXPECT_TRUE(Stored().empty());
  // The whole store text is searched, so emptying the list must delete each per-entry key; writing
  // only a count of zero would fail here.
  EXPECT_EQ(h.StoreFileText().find("Map0"), std::string::npos) << "no stale keys are left\n" << h.StoreFileText();

  // An empty result from the file dialog stands for Cancel, and nothing may be added.
  h.dialogs.ExpectFilesOpen({});  // Cancel
  h.main().cmdAddMap.Click();
  EXPECT_EQ(list.count(), 0);

  // Reloading the panel from the store must give back the empty list, so the emptied state was
  // saved.
  LoadLaunchPanel(*h.app);
  EXPECT_EQ(list.count(), 0);
}

// Four paths are dropped: a map under drive C's folder, which appears in its DOS form
// C:\MAPS\A.MAP; a map outside every drive, which keeps its host path; a text file; and a folder.
// The last two are rejected and named together in one message.
TEST_F(MapListTest, DroppedMapsAreAddedAsTheDriveViewGivesThemAndOtherFilesNamed) {
  auto outside = h.home.Write("my maps/castle.map", "{");
  auto readme = h.home.Write("readme.txt", "");
  // The message has to be expected before DropFiles. It names the rejected items in drop order,
  // and gives the folder by its last name only.
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK, "Only .map files can be opened in Yelto. Not added: readme.txt, my maps");
  h.main().MapList.DropFiles({(h.driveC / "MAPS" / "A.MAP").string(), outside.string(), readme.string(),
                              (h.home.path() / "my maps").string()});
  EXPECT_EQ(h.main().MapList.entries(), (std::vector<std::string>{"C:\\MAPS\\A.MAP", outside.string()}));
  EXPECT_EQ(Stored(), h.main().MapList.entries());
}

// Adding M0 to M11 one at a time keeps ten maps, newest first, so M0 and M1 fall off. The batch of
// three then goes to the front in the order given. c:\m5.map replaces the old C:\M5.MAP, so 3 new
// plus 9 old make 12, trimmed back to 10.
TEST(RecentMaps, NewestFirstEachMapOnceAtMostTen) {
  std::vector<std::string> recent;
  for (int i = 0; i < 12; ++i) recent = WithRecentMaps(recent, {"C:\\M" + std::to_string(i) + ".MAP"});
  ASSERT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent.front(), "C:\\M11.MAP");
  EXPECT_EQ(recent.back(), "C:\\M2.MAP");
  recent = WithRecentMaps(recent, {"c:\\m5.map", "/home/ann/x.map", "/home/ann/X.map"});
  EXPECT_EQ((std::vector<std::string>(recent.begin(), recent.begin() + 4)),
            (std::vector<std::string>{"c:\\m5.map", "/home/ann/x.map", "/home/ann/X.map", "C:\\M11.MAP"}))
      << "DOS paths name one map whatever their case; host paths do not";
  EXPECT_EQ(std::count_if(recent.begin(), recent.end(), [](const std::string& m) { return EqualsNoCase(m, "c:\\m5.map"); }), 1);
  EXPECT_EQ(recent.size(), 10u);
}

// Each launch puts its maps at the front of the recent list, so the second launch's two maps come
// before B.MAP from the first launch. Choosing a recent map adds it to the list only if its file
// still exists.
TEST_F(MapListTest, LaunchesRememberTheirMapsAndMissingRecentMapsCannotBeChosen) {
  h.state().MapFiles = {"C:\\MAPS\\B.MAP"};
  h.state().MapFileCount = 1;
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  h.state().MapFiles = {"C:\\MAPS\\A.MAP", "maps/rel.map"};
  h.state().MapFileCount = 2;
  // The current directory is drive C's folder, so the relative maps/rel.map is stored as
  // C:\maps\rel.map, with its own letter case kept.
  h.WriteC("maps/rel.map", "");  // a relative path from the front end's current directory
  h.env.currentDirectory = h.driveC.string();
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_EQ(Recent(), (std::vector<std::string>{"C:\\MAPS\\A.MAP", "C:\\maps\\rel.map", "C:\\MAPS\\B.MAP"}));

  // A.MAP stays in the recent list after its file is deleted. DropDown checks each entry again and
  // marks index 0 as missing.
  fs::remove(h.driveC / "MAPS" / "A.MAP");
  auto& recent = h.main().RecentMaps;
  recent.DropDown();
  EXPECT_EQ(recent.entries(), Recent());
  EXPECT_EQ(h.main().recentMissing, (std::vector<bool>{true, false, false}));
  // Choosing the missing map adds nothing, and the drop-down goes back to no selection.
  recent.setListIndex(0);
  EXPECT_EQ(h.main().MapList.count(), 0) << "a missing map is skipped";
  EXPECT_EQ(recent.listIndex(), -1);
  recent.setListIndex(2);
  EXPECT_EQ(h.main().MapList.entries(), std::vector<std::string>{"C:\\MAPS\\B.MAP"});
  EXPECT_EQ(recent.listIndex(), -1) << "the drop-down is ready for the next choice";
}

// A default DosBoxRunSettings writes nothing. Each setting writes its section and key only for
// values that are accepted: turbo, 3e4, -5, a machine with a line break, and memory 64 all write
// nothing. Cycles are trimmed and a plain number gets the prefix "fixed". When several settings
// are written, the sections come out as sdl, dosbox, cpu.
TEST(DosBoxRunConf, EachSettingWritesDosBoxsOwnKeyAndDefaultsWriteNothing) {
  EXPECT_EQ(DosBoxSettingsText({}, "800x600"), "");
  struct Case {
    DosBoxRunSettings settings;
    std::string text;
    // Most cases use this mode. The case that passes an empty mode shows that windowFromVideoMode
    // writes nothing when there is no mode to size the window from.
    std::string videoMode = "1024x768";
  };
  // Starts from a default settings value and applies one change, so each case differs from the
  // defaults only in the fields it sets.
  auto with = [](auto change) {
    DosBoxRunSettings settings;
    change(settings);
    return settings;
  };
  const Case cases[] = {
      {with([](auto& s) { s.core = "dynamic"; }), "[cpu]\ncore=dynamic\n"},
      {with([](auto& s) { s.core = "normal"; }), "[cpu]\ncore=normal\n"},
      {with([](auto& s) { s.core = "turbo"; }), ""},
      {with([](auto& s) { s.cycles = "max"; }), "[cpu]\ncycles=max\n"},
      {with([](auto& s) { s.cycles = " 30000 "; }), "[cpu]\ncycles=fixed 30000\n"},
      {with([](auto& s) { s.cycles = "3e4"; }), ""},
      {with([](auto& s) { s.cycles = "-5"; }), ""},
      {with([](auto& s) { s.machine = "vesa_nolfb"; }), "[dosbox]\nmachine=vesa_nolfb\n"},
      {with([](auto& s) { s.machine = "cga\nfoo=1"; }), ""},
      {with([](auto& s) { s.memory = "32"; }), "[dosbox]\nmemsize=32\n"},
      {with([](auto& s) { s.memory = "64"; }), ""},
      {with([](auto& s) { s.memory = "8,5"; }), ""},
      {with([](auto& s) { s.fullScreen = true; }), "[sdl]\nfullscreen=true\n"},
      {with([](auto& s) { s.windowFromVideoMode = true; }), "[sdl]\nwindowresolution=1024x768\noutput=opengl\n"},
      {with([](auto& s) { s.windowFromVideoMode = true; }), "", ""},
      {with([](auto& s) { s.machine = "svga_et3000"; }), "[dosbox]\nmachine=svga_et3000\n"},
      {with([](auto& s) { s.machine = "svga_s3"; }), ""},
      {with([](auto& s) { s.captureMouseOnClick = false; }), "[sdl]\nautolock=false\n"},
      {with([](auto& s) {
         s.core = "dynamic";
         s.cycles = "max";
         s.memory = "63";
         s.fullScreen = true;
       }),
       "[sdl]\nfullscreen=true\n[dosbox]\nmemsize=63\n[cpu]\ncore=dynamic\ncycles=max\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(DosBoxSettingsText(c.settings, c.videoMode), c.text);
}

// Core index 1 gives dynamic and vid_mode index 1 gives 800x600, as the preview shows. The DOSBox
// sections come between the header line and [autoexec].
TEST_F(MapListTest, DosBoxPanelSettingsStandBeforeTheAutoexecAndAreStored) {
  auto& m = h.main();
  m.DosBoxCore.setListIndex(1);
  m.DosBoxCycles.setText("max");
  m.vid_mode.setListIndex(1);
  m.DosBoxWindowFromVideoMode.setValue(1);
  // Changing the panel's controls marks the settings as changed.
  EXPECT_EQ(h.state().SettingsChanged, 1);
  std::string preview = RunPreview(*h.app, "/run/x");
  EXPECT_NE(preview.find("# Written by Yelto_fe for one run of Yelto.\n[sdl]\nwindowresolution=800x600\noutput=opengl\n"
                         "[cpu]\ncore=dynamic\ncycles=max\n[autoexec]\n"),
            std::string::npos)
      << preview;

  ASSERT_TRUE(SaveAllSettings(*h.app));
  const std::string ini = h.StoreFileText();
  for (const char* line : {"Core=dynamic", "Cycles=max", "Machine=svga_s3", "Memory=16", "FullScreen=0",
                           "WindowFromVideoMode=1", "CaptureMouseOnClick=1"})
    EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;
  // A new Harness with only three keys in its store. Machine, which is not stored, loads as
  // svga_s3, the value that writes no machine line.
  Harness other;
  other.store->Set("DOSBox", "Core", "normal");
  other.store->Set("DOSBox", "Cycles", "25000");
  other.store->Set("DOSBox", "CaptureMouseOnClick", "0");
  LoadDosBoxPanel(*other.app);
  EXPECT_EQ(other.main().DosBoxCore.text(), "normal");
  EXPECT_EQ(other.main().DosBoxCycles.text(), "25000");
  EXPECT_EQ(other.main().DosBoxCaptureMouse.value(), 0);
  EXPECT_EQ(other.main().DosBoxMachine.text(), "svga_s3");
}

// The preview made for the run's folder is, byte for byte, what Run wrote and started there.
TEST_F(MapListTest, RunOpensTheListsMapsAndWritesWhatThePreviewShowed) {
  // The dialog returns three maps, one of them a long name with spaces outside every drive. The
  // batch must list them in dialog order: B.MAP, then a run-drive Y: name for the long one, then
  // A.MAP ending the CRLF line.
  auto longName = h.home.Write("my maps/a castle by the sea.map", "{");
  h.dialogs.ExpectFilesOpen({"C:\\MAPS\\B.MAP", longName.string(), "C:\\MAPS\\A.MAP"});
  h.main().cmdAddMap.Click();
  h.main().DosBoxCore.setListIndex(1);
  h.main().txtDosBoxMemory.setText("32");
  h.main().txtDosBoxConf.setText("/home/ann/my dosbox.conf");
  h.main().CreateBackups.setValue(1);
  // With backups on, A.MAP is copied to C:\BACKUPS\A.bak, as for a direct launch.
  h.state().BackupDir = "C:\\BACKUPS\\";
  h.main().Show();
  h.main().cmdRun.Click();
  // Waits for the start, so the assertions below see the launcher's record.
  AwaitRunStart(*h.app);

  ASSERT_EQ(h.launcher.starts.size(), 1u);
  EXPECT_FALSE(h.main().visible()) << "Run closed the window";
  // Run takes its maps from the panel's list and leaves the state's own map count untouched.
  EXPECT_EQ(h.state().MapFileCount, -1) << "the state keeps its own maps";
  const fs::path run = h.launcher.runFolders.back();
  const std::string batch = FileText(h.driveC / "YELTO" / "Yelto_fe.bat");
  EXPECT_NE(batch.find("C:\\YELTO\\YELTO.EXE C:\\MAPS\\B.MAP Y:\\"), std::string::npos) << batch;
  EXPECT_NE(batch.find(" C:\\MAPS\\A.MAP\r\n"), std::string::npos) << batch;
  EXPECT_EQ(FileText(h.driveC / "BACKUPS" / "A.bak"), "a") << "backups as for a direct launch";

  // The preview is made afterwards for the same run folder, and must match what was written. The
  // batch on disk ends its lines with CRLF and the preview with LF. The command line section is
  // empty in rest because TakeCommandLine removed it.
  const std::string preview = RunPreview(*h.app, run.string());
  std::string shownBatch = batch;
  ReplaceAll(shownBatch, "\r\n", "\n");
  const auto& start = h.launcher.starts[0];
  // The command line, as a shell reads it back, is what was started; the rest is byte for byte.
  const auto [commandLine, rest] = TakeCommandLine(preview);
  std::vector<std::string> started{start.program};
  started.insert(started.end(), start.arguments.begin(), start.arguments.end());
  EXPECT_EQ(ShellWords(commandLine), started) << commandLine;
  EXPECT_EQ(rest, "Yelto_fe.bat, in C:\\YELTO\\ and on the run's own drive:\n" + shownBatch + "\nDOSBox command line:\n" +
                      "\n\n" + (run / "dosbox.conf").string() + ":\n" + FileText(run / "dosbox.conf"));
  // The run drive's copy of the batch matches the one in C:\YELTO byte for byte.
  EXPECT_EQ(FileText(run / "drive" / "Yelto_fe.bat"), batch);
  EXPECT_NE(preview.find("[dosbox]\nmemsize=32\n[cpu]\ncore=dynamic\n[autoexec]\n"), std::string::npos);
  // Recent follows the order of the list that was run, not the order of the names.
  EXPECT_EQ(Recent(), (std::vector<std::string>{"C:\\MAPS\\B.MAP", longName.string(), "C:\\MAPS\\A.MAP"}));
}

// With the panel list empty, the preview uses the state's maps. A command holding ">" puts the
// reason for the stop first, and no dialog is shown.
TEST_F(MapListTest, AnEmptyListRunsAsBeforeAndThePreviewSaysWhyRunWouldStop) {
  h.state().MapFiles = {"C:\\MAPS\\A.MAP"};
  h.state().MapFileCount = 1;
  std::string preview = RunPreview(*h.app, "/r");
  EXPECT_NE(preview.find("C:\\YELTO\\YELTO.EXE C:\\MAPS\\A.MAP\n"), std::string::npos) << preview;
  h.main().txtCommandline.setText("C:\\YELTO\\YELTO.EXE >NUL");
  preview = RunPreview(*h.app, "/r");
  // rfind at position 0 returning 0 is a starts-with check.
  EXPECT_EQ(preview.rfind("Run would stop here:\nThe command line holds \">\"", 0), 0u) << preview;
  EXPECT_TRUE(h.dialogs.shown.empty()) << "the preview shows no message box";

  // A DOSBox program that is not there: Run would write its files and then fail to start it.
  h.main().txtCommandline.setText("C:\\YELTO\\YELTO.EXE");
  // A DOSBox program that does not exist is reported first, and the batch that Run would still
  // write follows it.
  h.main().txtDosBoxProgram.setText("/no/such/dosbox");
  preview = RunPreview(*h.app, "/r");
  EXPECT_EQ(preview.rfind("Run would stop when it starts DOSBox: there is no program file /no/such/dosbox. Choose the "
                          "DOSBox program in the DOSBox panel.\n\nYelto_fe.bat, in C:\\YELTO\\",
                          0),
            0u)
      << preview;
}

}  // namespace
}  // namespace yfe::test
