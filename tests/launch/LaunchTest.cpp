#include <gtest/gtest.h>

#include "launch/DosBox.h"
#include "launch/Launch.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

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
  std::string Conf() { return h.home.Read("tmp/yelto_fe-dosbox.conf"); }
  bool BatchWritten() { return std::filesystem::exists(h.driveC / "YELTO" / "Yelto_fe.bat"); }
  Harness h;
};

TEST_F(LaunchTest, StartsDosBoxOnItsOwnConfigurationAfterTheWait) {
  h.main().txtDosBoxProgram.setText("/opt/dosbox/bin/dosbox");
  h.main().txtDosBoxConf.setText("/home/ann/my dosbox.conf");
  h.state().SettingsChanged = 1;
  ASSERT_EQ(LaunchYelto(*h.app), 0);

  EXPECT_EQ(h.waiter.waits, std::vector<int>{1000});
  ASSERT_EQ(h.launcher.starts.size(), 1u);
  const auto& start = h.launcher.starts[0];
  EXPECT_EQ(start.program, "/opt/dosbox/bin/dosbox");
  const std::string conf = h.env.tempDirectory + "/yelto_fe-dosbox.conf";
  EXPECT_EQ(start.arguments, (std::vector<std::string>{"-conf", conf, "-conf", "/home/ann/my dosbox.conf"}));
  EXPECT_EQ(Conf(), "# Written by Yelto_fe for one run of Yelto, and rewritten at every launch.\n[autoexec]\nmount C \"" +
                        h.driveC.string() + "\"\ncall C:\\YELTO\\Yelto_fe.bat\nexit\n");
  EXPECT_EQ(h.home.Read("dos/YELTO/Yelto_fe.bat"),
            "@echo OFF\r\nC:\r\ncd C:\\YELTO\\\r\nC:\\YELTO\\YELTO.EXE C:\\MAPS\\A.MAP\r\n");
  EXPECT_EQ(h.state().SettingsChanged, 0);
  EXPECT_FALSE(std::filesystem::exists(h.driveC / "BACKUPS")) << "no backups unless asked";
}

TEST_F(LaunchTest, EmptyProgramMeansDosBoxFromThePathAndBackupsAreMadeWhenAsked) {
  h.main().txtDosBoxProgram.setText("  ");
  h.main().CreateBackups.setValue(1);
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_EQ(h.launcher.starts.at(0).program, "dosbox");
  EXPECT_EQ(h.launcher.starts.at(0).arguments.size(), 2u);
  EXPECT_EQ(h.home.Read("dos/BACKUPS/A.bak"), "a");
}

TEST_F(LaunchTest, MapOutsideEveryDriveIsMountedForTheRun) {
  auto map = h.home.Write("my maps/castle.map", "{");
  h.state().MapFiles = {map.string()};
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_NE(Conf().find("mount D \"" + (h.home.path() / "my maps").string() + "\"\n"), std::string::npos) << Conf();
  EXPECT_NE(h.home.Read("dos/YELTO/Yelto_fe.bat").find("YELTO.EXE D:\\castle.map\r\n"), std::string::npos);
}

TEST_F(LaunchTest, LongEditorLineIsAskedAbout) {
  std::vector<std::string> maps;
  for (int i = 0; i < 10; ++i) maps.push_back("C:\\MAPS\\LONGNAME" + std::to_string(i) + ".MAP");
  h.state().MapFiles = maps;
  h.state().MapFileCount = 10;

  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::No);
  EXPECT_EQ(LaunchYelto(*h.app), -1);
  EXPECT_NE(h.dialogs.shown.back().text.find("126"), std::string::npos);
  EXPECT_TRUE(h.launcher.starts.empty());
  EXPECT_FALSE(BatchWritten()) << "stopping writes nothing";

  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Yes);
  EXPECT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_EQ(h.launcher.starts.size(), 1u);
}

TEST_F(LaunchTest, EditorLineOfExactly126CharactersGoesWithoutAsking) {
  std::string command = "C:\\YELTO\\YELTO.EXE";
  std::string map = "C:\\" + std::string(126 - command.size() - 1 - 3, 'M');
  h.main().txtCommandline.setText(command);
  h.state().MapFiles = {map};
  ASSERT_EQ(command.size() + 1 + map.size(), 126u);
  EXPECT_EQ(LaunchYelto(*h.app), 0);
}

TEST_F(LaunchTest, FailedBackupIsReportedBeforeTheStart) {
  h.main().CreateBackups.setValue(1);
  h.state().MapFiles = {"C:\\MAPS\\GONE.MAP"};
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::No);
  EXPECT_EQ(LaunchYelto(*h.app), -1);
  EXPECT_NE(h.dialogs.shown.back().text.find("C:\\MAPS\\GONE.MAP"), std::string::npos);
  EXPECT_TRUE(h.launcher.starts.empty());
  EXPECT_TRUE(h.waiter.waits.empty());

  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Yes);
  EXPECT_EQ(LaunchYelto(*h.app), 0);
}

TEST_F(LaunchTest, FailuresStopTheLaunchWithAMessage) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* inMessage;
  };
  const Case cases[] = {
      {"DOSBox missing", [&] { h.launcher.succeed = false; }, "No such file or directory"},
      {"batch file unwritable",
       [&] { std::filesystem::create_directories(h.driveC / "YELTO" / "Yelto_fe.bat"); }, "Yelto_fe.bat"},
      {"configuration unwritable", [&] { h.state().TempDir = (h.home.path() / "no such folder/").string(); },
       "yelto_fe-dosbox.conf"},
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
  EXPECT_FALSE(h.main().visible());
  EXPECT_EQ(h.state().SettingsChanged, 0);
  EXPECT_EQ(h.launcher.starts.size(), 1u);
  EXPECT_TRUE(BatchWritten());
  EXPECT_NE(h.StoreFileText().find("Program=dosbox-x"), std::string::npos) << h.StoreFileText();
}

TEST_F(LaunchTest, RunThatCannotLaunchKeepsTheWindowOpen) {
  h.main().Show();
  h.launcher.succeed = false;
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  h.main().cmdRun.Click();
  EXPECT_TRUE(h.main().visible());
}

}  // namespace
}  // namespace yfe::test
