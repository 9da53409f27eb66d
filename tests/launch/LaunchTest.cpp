/*
 * Drives LaunchYelto and the Run button through the test Harness, whose launcher, waiter and
 * dialogs record what was started, waited for and shown. Each test sets up the main window and
 * state, launches, then reads back the batch file on drive C, the run's own folder with
 * dosbox.conf and its drive copy, and the messages shown. Answers to messages are queued ahead
 * with ExpectMessage; a No answer stops a launch with -1 before anything is written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/RunCommand.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

// Shared baseline: an empty editor program in C:\YELTO, one map C:\MAPS\A.MAP holding "a", profile
// p0, a backup folder, and run folders made under the harness's temporary directory.
class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.WriteC("YELTO/YELTO.EXE", "");
    h.WriteC("MAPS/A.MAP", "a");
    h.state().EditorDir = "C:\\YELTO\\";
    h.state().TempDir = h.env.tempDirectory + "/";
    h.state().CfgName = "p0";
    h.state().BackupDir = "C:\\BACKUPS\\";
    h.main().txtCommandline.setText("C:\\YELTO\\YELTO.EXE");
    h.state().MapFiles = {"C:\\MAPS\\A.MAP"};
    h.state().MapFileCount = 1;
  }
  // The newest run's folder and one of its files.
  fs::path Run() { return h.launcher.runFolders.empty() ? fs::path() : fs::path(h.launcher.runFolders.back()); }
  // Reads a file of the newest run as raw bytes; a missing file yields an empty string.
  std::string RunFile(const std::string& name) {
    std::ifstream in(Run() / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string Conf() { return RunFile("dosbox.conf"); }
  // The batch file lands in the editor's folder on drive C, so its presence shows whether the
  // launch wrote anything.
  bool BatchWritten() { return std::filesystem::exists(h.driveC / "YELTO" / "Yelto_fe.bat"); }
  Harness h;
};

TEST_F(LaunchTest, StartsDosBoxOnItsOwnConfigurationAfterTheWait) {
  h.main().txtDosBoxProgram.setText("/opt/dosbox/bin/dosbox");
  h.main().txtDosBoxConf.setText("/home/ann/my dosbox.conf");
  h.state().SettingsChanged = 1;
  ASSERT_EQ(LaunchYelto(*h.app), 0);

  // Exactly one wait, of 1000, comes before the start.
  EXPECT_EQ(h.waiter.waits, std::vector<int>{1000});
  ASSERT_EQ(h.launcher.starts.size(), 1u);
  const auto& start = h.launcher.starts[0];
  EXPECT_EQ(start.program, "/opt/dosbox/bin/dosbox");
  // The run's own folder in the user's temporary folder: the user's DOSBox settings first, then
  // the run's configuration, then the panel's extra file.
  ASSERT_EQ(Run().parent_path(), fs::path(h.env.tempDirectory));
  EXPECT_EQ(start.workingDirectory, Run().string());
  EXPECT_EQ(start.arguments, (std::vector<std::string>{"-userconf", "-conf", (Run() / "dosbox.conf").string(), "-conf",
                                                       "/home/ann/my dosbox.conf"}));
  // Mounts the run's drive folder as Y and the harness's drive C, logging the mount output to
  // Y:\MOUNTS.LOG. It writes the STARTED marker on Y before calling the batch copy on Y, and exit
  // closes DOSBox when the batch returns.
  EXPECT_EQ(Conf(), "# Written by Yelto_fe for one run of Yelto.\n[autoexec]\n@echo off\nmount -u Y >NUL\nmount Y \"" +
                        (Run() / "drive").string() + "\" >NUL\nmount -u C >>Y:\\MOUNTS.LOG\nmount C \"" +
                        h.driveC.string() +
                        "\" >>Y:\\MOUNTS.LOG\necho Yelto_fe>Y:\\STARTED\ncall Y:\\Yelto_fe.bat\nexit\n");
  // Switches to drive C, changes into the editor folder and runs the command line with each map
  // path after a blank, all with CR LF ends.
  const std::string batch = "@echo OFF\r\nC:\r\ncd C:\\YELTO\\\r\nC:\\YELTO\\YELTO.EXE C:\\MAPS\\A.MAP\r\n";
  EXPECT_EQ(h.home.Read("dos/YELTO/Yelto_fe.bat"), batch);
  EXPECT_EQ(RunFile("drive/Yelto_fe.bat"), batch) << "DOSBox runs the run's own copy";
  EXPECT_TRUE(h.launcher.endedFolders.empty()) << "the folder stays while DOSBox runs";
  // The launch saves the settings, which clears the changed flag.
  EXPECT_EQ(h.state().SettingsChanged, 0);
  EXPECT_FALSE(std::filesystem::exists(h.driveC / "BACKUPS")) << "no backups unless asked";
}

TEST_F(LaunchTest, EmptyProgramMeansDosBoxFromThePathAndBackupsAreMadeWhenAsked) {
  // A program field holding only blanks counts as empty.
  h.main().txtDosBoxProgram.setText("  ");
  h.main().CreateBackups.setValue(1);
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_EQ(h.launcher.starts.at(0).program, "dosbox");
  // Three arguments: -userconf, then -conf and the run's configuration.
  EXPECT_EQ(h.launcher.starts.at(0).arguments.size(), 3u) << "no extra configuration";
  // The backup keeps the map's base name with .bak, in the backup folder on drive C, with the
  // map's content.
  EXPECT_EQ(h.home.Read("dos/BACKUPS/A.bak"), "a");
}

TEST_F(LaunchTest, MapOutsideEveryDriveIsMountedForTheRun) {
  auto map = h.home.Write("my maps/castle.map", "{");
  // The map lies under the home folder, outside drive C.
  h.state().MapFiles = {map.string()};
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_NE(Conf().find("mount D \"" + (h.home.path() / "my maps").string() + "\" >>"), std::string::npos) << Conf();
  // The batch names the map by the mounted letter D and its file name alone.
  EXPECT_NE(h.home.Read("dos/YELTO/Yelto_fe.bat").find("YELTO.EXE D:\\castle.map\r\n"), std::string::npos);
}

// Names that DOS cannot open never reach it: a long-named map gets a name in the run's own
// drive (a link to the user's file), a long-named editor folder a letter of its own. Nothing
// appears in the user's map folders.
TEST_F(LaunchTest, NamesDosCannotOpenGetNamesOfTheFrontEndsOwn) {
  // level_editor has 12 characters, more than a DOS name allows.
  h.WriteC("level_editor/YELTO.EXE", "");
  h.state().EditorDir = "C:\\level_editor\\";
  h.main().txtCommandline.setText("C:\\level_editor\\YELTO.EXE");
  auto longMap = h.WriteC("MAPS/e1m1_remake.map", "{");
  auto blankMap = h.home.Write("Quake Maps/the keep.map", "{");
  h.state().MapFiles = {longMap.string(), blankMap.string(), "C:\\MAPS\\A.MAP"};
  h.state().MapFileCount = 3;
  ASSERT_EQ(LaunchYelto(*h.app), 0);

  // e1m1_remake.map becomes E1M1_REM.MAP (the first eight characters of the base name, upper
  // case), and "the keep.map" becomes THEKEEP.MAP (blank dropped); both are on Y. C:\MAPS\A.MAP is
  // already a DOS name and is kept. The editor folder gets D, so the batch runs D:\YELTO.EXE from
  // D:\.
  const std::string batch = "@echo OFF\r\nD:\r\ncd D:\\\r\nD:\\YELTO.EXE Y:\\E1M1_REM.MAP Y:\\THEKEEP.MAP C:\\MAPS\\A.MAP\r\n";
  EXPECT_EQ(h.home.Read("dos/level_editor/Yelto_fe.bat"), batch);
  EXPECT_EQ(RunFile("drive/Yelto_fe.bat"), batch);
  EXPECT_NE(Conf().find("mount D \"" + (h.driveC / "level_editor").string() + "\" >>"), std::string::npos) << Conf();
  EXPECT_EQ(Conf().find("Quake Maps"), std::string::npos) << "a linked map's folder is not mounted";
  // The short names in the run's drive are symbolic links to the user's files.
  EXPECT_EQ(fs::read_symlink(Run() / "drive" / "E1M1_REM.MAP"), longMap);
  EXPECT_EQ(fs::read_symlink(Run() / "drive" / "THEKEEP.MAP"), blankMap);
  // The user's folder still holds only its own map: no link or copy was made beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(blankMap.parent_path()), fs::directory_iterator()), 1);
}

// The paths of the settings that the editor opens itself stay the user's; those that DOS cannot
// open are named in one message before anything is written.
TEST_F(LaunchTest, SettingsPathsDosCannotOpenAreNamedBeforeTheStart) {
  // The empty third entry is skipped, and c:/quake/id1/gfx.wad passes every check, so neither is
  // named.
  h.main().TextureSourceList.SetEntries({"C:/Quake Maps/gfx.wad", "c:/quake/id1/gfx.wad", ""});
  h.main().MDLPakList.SetEntries({"/home/ann/q2/pak0.pak", "D:/Q2/PAK0.PAK"});
  // Only the folder part of the pattern is checked, and the message shows it without *.*.
  h.main().txtClass_Dir.setText("c:/quake/progs_source/*.*");
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::No);
  EXPECT_EQ(LaunchYelto(*h.app), -1);
  const std::string text = h.dialogs.shown.back().text;
  EXPECT_EQ(h.dialogs.shown.back().icon, MsgIcon::Warning);
  // Each problem gets one CR LF line: a blank in Quake Maps, an absolute Linux path outside every
  // drive, nothing mounted on D:, and progs_source with 12 characters where DOS allows 8.
  for (const char* line : {"\r\nTexture source C:/Quake Maps/gfx.wad: \"Quake Maps\" holds a blank\r\n",
                           "\r\nModel PAK /home/ann/q2/pak0.pak: it lies outside every drive\r\n",
                           "\r\nModel PAK D:/Q2/PAK0.PAK: no folder is mounted on drive D:\r\n",
                           "\r\nGame entities c:/quake/progs_source/: \"progs_source\" is not an 8.3 name\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.find("id1"), std::string::npos) << text;
  EXPECT_TRUE(h.launcher.starts.empty());
  EXPECT_FALSE(BatchWritten()) << "stopping writes nothing";

  // Answered Yes, the same paths launch and reach p0.cfg unchanged, joined by a semicolon, with
  // the empty entry left out.
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Yes);
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_NE(h.home.Read("dos/YELTO/p0.cfg").find("\r\nwadfilename C:/Quake Maps/gfx.wad;c:/quake/id1/gfx.wad\r\n"),
            std::string::npos)
      << "the paths are written as they stand";
}

// Ticking "Do not ask again for these paths" with Yes keeps those paths from being asked about
// for this profile; a path added later, or another profile, is asked about again.
TEST_F(LaunchTest, PathsTheUserLaunchedWithAreNotAskedAboutAgainForThatProfile) {
  h.main().TextureSourceList.SetEntries({"C:/Quake Maps/gfx.wad"});
  // The fourth argument ticks the message's check box, together with the Yes answer.
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Yes, {}, true);
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_EQ(h.dialogs.shown.back().keys.checkBoxText, "Do not ask again for these paths");
  ASSERT_EQ(LaunchYelto(*h.app), 0) << "no question this time";

  // A newly added path brings the question back.
  h.main().MDLPakList.SetEntries({"D:/Q2/PAK0.PAK"});
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Yes);
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_EQ(h.dialogs.shown.back().text.find("Quake Maps"), std::string::npos) << "only the new path is named";

  // The answer is stored per profile, so switching the profile asks about the same path again.
  h.state().CfgName = "other";
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::No);
  EXPECT_EQ(LaunchYelto(*h.app), -1);
  EXPECT_NE(h.dialogs.shown.back().text.find("Quake Maps"), std::string::npos) << "another profile is asked";
}

// DOSBox is watched for its first seconds: one that ends at once, before the run's batch file
// or with an error, is reported with what it wrote; the run's folder goes either way.
TEST_F(LaunchTest, DosBoxThatEndsAtOnceIsReportedWithWhatItSaid) {
  using State = RunStart::State;
  // Each case sets how the launcher reports DOSBox's first seconds, the launch result expected,
  // and a piece of the message, or nullptr when no message should appear.
  struct Case {
    const char* what;
    RunStart start;
    int result;
    const char* inMessage;
  };
  // When the second field is false, the message says DOSBox ended before starting the editor and
  // shows its output with CR LF ends and the empty line dropped. When it is true with status 3,
  // the message names the status. When it is true with status 0, the launch returns 0 with no
  // message.
  const Case cases[] = {
      {"no display", {State::Ended, false, 0, {}, "DOSBox version 0.74-3\n\nExit to error: Can't init SDL\n"}, -1,
       "DOSBox ended at once, before it started Yelto. What DOSBox said:\r\nDOSBox version 0.74-3\r\nExit to error: "
       "Can't init SDL\r\n\r\nCheck the DOSBox program and the extra configuration file in the DOSBox panel."},
      {"an error status", {State::Ended, true, 3, {}, "boom\n"}, -1, "exit status 3. What DOSBox said:\r\nboom"},
      {"the editor ran and ended", {State::Ended, true, 0, {}, "fine\n"}, 0, nullptr},
  };
  for (const auto& c : cases) {
    h.launcher.runStart = c.start;
    if (c.inMessage) h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
    EXPECT_EQ(LaunchYelto(*h.app), c.result) << c.what;
    if (c.inMessage) {
      EXPECT_NE(h.dialogs.shown.back().text.find(c.inMessage), std::string::npos)
          << c.what << ": " << h.dialogs.shown.back().text;
    }
    // Every case, success included, ends the run and removes its folder.
    EXPECT_EQ(h.launcher.endedFolders.back(), Run().string()) << c.what;
    EXPECT_FALSE(fs::exists(Run())) << c.what;
  }
}

TEST_F(LaunchTest, LongEditorLineIsAskedAbout) {
  std::vector<std::string> maps;
  // Each path, such as C:\MAPS\LONGNAME0.MAP, has 21 characters, so ten of them with their blanks
  // make a tail of 220, past the limit of 126.
  for (int i = 0; i < 10; ++i) maps.push_back("C:\\MAPS\\LONGNAME" + std::to_string(i) + ".MAP");
  h.state().MapFiles = maps;
  h.state().MapFileCount = 10;

  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::No);
  EXPECT_EQ(LaunchYelto(*h.app), -1);
  EXPECT_NE(h.dialogs.shown.back().text.find("126"), std::string::npos);
  EXPECT_TRUE(h.launcher.starts.empty());
  EXPECT_FALSE(BatchWritten()) << "stopping writes nothing";

  // Answered Yes, the launch goes ahead despite the length.
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Yes);
  EXPECT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_EQ(h.launcher.starts.size(), 1u);
}

// DOS cuts the command tail (the blank after the program and what follows) after 126
// characters; the program's own path in front of it does not count.
TEST_F(LaunchTest, OnlyATailLongerThan126CharactersIsAskedAbout) {
  const std::string command = "C:\\YELTO\\YELTO.EXE";
  for (std::size_t tail : {112u, 126u, 127u}) {
    const std::string map = "C:\\" + std::string(tail - 1 - 3, 'M');
    h.state().MapFiles = {map};
    // Only 127 crosses the limit; 112 and exactly 126 launch without a question.
    const bool asks = tail > 126;
    if (asks) h.dialogs.ExpectMessage("Yelto_fe", MsgResult::No);
    EXPECT_EQ(LaunchYelto(*h.app), asks ? -1 : 0) << "tail of " << tail << ", line of " << command.size() + tail;
    if (asks) {
      // The message gives the tail's own length.
      EXPECT_NE(h.dialogs.shown.back().text.find("127 characters"), std::string::npos);
    }
  }
}

TEST_F(LaunchTest, FailedBackupIsReportedBeforeTheStart) {
  h.main().CreateBackups.setValue(1);
  // GONE.MAP does not exist, so its backup fails.
  h.state().MapFiles = {"C:\\MAPS\\GONE.MAP"};
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::No);
  EXPECT_EQ(LaunchYelto(*h.app), -1);
  EXPECT_NE(h.dialogs.shown.back().text.find("C:\\MAPS\\GONE.MAP"), std::string::npos);
  EXPECT_TRUE(h.launcher.starts.empty());
  // The question comes before both the wait and the start.
  EXPECT_TRUE(h.waiter.waits.empty());

  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Yes);
  // Answered Yes, the launch goes ahead without that backup.
  EXPECT_EQ(LaunchYelto(*h.app), 0);
}

TEST_F(LaunchTest, FailuresStopTheLaunchWithAMessage) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* inMessage;
  };
  // Each case breaks one thing: the launcher fails, a folder stands at the batch file's path, the
  // temporary folder does not exist, or the map's folder has a % in its name.
  const Case cases[] = {
      {"DOSBox missing", [&] { h.launcher.succeed = false; }, "No such file or directory"},
      {"batch file unwritable",
       [&] { std::filesystem::create_directories(h.driveC / "YELTO" / "Yelto_fe.bat"); }, "Yelto_fe.bat"},
      {"no folder for the run", [&] { h.state().TempDir = (h.home.path() / "no such folder/").string(); },
       "no such folder"},
      {"a mounted folder DOSBox cannot carry",
       [&] {
         auto map = h.home.Write("100%/a.map", "{");
         h.state().MapFiles = {map.string()};
       },
       "100%"},
  };
  for (const auto& c : cases) {
    c.arrange();
    h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
    EXPECT_EQ(LaunchYelto(*h.app), -1) << c.what;
    EXPECT_NE(h.dialogs.shown.back().text.find(c.inMessage), std::string::npos)
        << c.what << ": " << h.dialogs.shown.back().text;
    // SetUp runs again to restore the state that one case changed. The launcher flag and the
    // folder at the batch file's path are reset by hand, since SetUp does not touch them.
    SetUp();
    h.launcher.succeed = true;
    std::filesystem::remove_all(h.driveC / "YELTO" / "Yelto_fe.bat");
  }
}

TEST_F(LaunchTest, RunSavesEverythingLaunchesAndClosesTheWindow) {
  h.main().Show();
  h.main().txtDosBoxProgram.setText("dosbox-x");
  h.state().SettingsChanged = 1;
  h.main().cmdRun.Click();
  // DOSBox starts and is watched off the window's thread; Run is greyed meanwhile.
  EXPECT_FALSE(h.main().cmdRun.enabled());
  EXPECT_TRUE(h.main().tmrRunStart.enabled());
  AwaitRunStart(*h.app);
  EXPECT_FALSE(h.main().tmrRunStart.enabled());
  // Without KeepWindowOpen, the window hides after a successful launch.
  EXPECT_FALSE(h.main().visible());
  EXPECT_EQ(h.state().SettingsChanged, 0);
  ASSERT_EQ(h.launcher.starts.size(), 1u);
  // The start ran on a thread other than the test's.
  EXPECT_NE(h.launcher.startThreads.front(), std::this_thread::get_id());
  EXPECT_TRUE(BatchWritten());
  // The settings reached the store file before the launch, the DOSBox program included.
  EXPECT_NE(h.StoreFileText().find("Program=dosbox-x"), std::string::npos) << h.StoreFileText();
}

// Asked to stay, the window stays after a Run that saved and launched as always; Run is greyed
// while that DOSBox runs, and comes back (the run's folder gone) once it has ended.
TEST_F(LaunchTest, RunWithTheWindowKeptOpenGreysRunUntilDosBoxEnds) {
  h.main().Show();
  h.main().KeepWindowOpen.setValue(1);
  h.state().SettingsChanged = 1;
  h.main().cmdRun.Click();
  AwaitRunStart(*h.app);
  EXPECT_TRUE(h.main().visible());
  EXPECT_EQ(h.state().SettingsChanged, 0);
  ASSERT_EQ(h.launcher.starts.size(), 1u);
  EXPECT_TRUE(BatchWritten());
  EXPECT_NE(h.StoreFileText().find("KeepWindowOpen=1"), std::string::npos) << h.StoreFileText();
  EXPECT_FALSE(h.main().cmdRun.enabled());
  // The watch timer keeps checking whether DOSBox is still running.
  ASSERT_TRUE(h.main().tmrRunWatch.enabled());

  // While runsGoing stays true, a tick changes nothing.
  h.main().tmrRunWatch.Tick();
  EXPECT_FALSE(h.main().cmdRun.enabled()) << "DOSBox still runs";
  h.launcher.runsGoing = false;
  h.main().tmrRunWatch.Tick();
  // Once the runs have ended, one tick enables Run again, stops the timer and ends the run's
  // folder.
  EXPECT_TRUE(h.main().cmdRun.enabled());
  EXPECT_FALSE(h.main().tmrRunWatch.enabled());
  EXPECT_EQ(h.launcher.endedFolders, std::vector<std::string>{Run().string()});
}

TEST_F(LaunchTest, RunThatCannotLaunchKeepsTheWindowOpen) {
  h.main().Show();
  // The launcher fails, so the launch reports an error.
  h.launcher.succeed = false;
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  h.main().cmdRun.Click();
  AwaitRunStart(*h.app);
  // After a failed launch the window stays visible and Run is enabled again.
  EXPECT_TRUE(h.main().visible());
  EXPECT_TRUE(h.main().cmdRun.enabled());
}

}  // namespace
}  // namespace yfe::test
