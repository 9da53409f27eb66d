// The front end on machines that are not the test machine: a decimal-comma locale, a settings
// store that cannot be written, write-protected and linked files, texts that are not ASCII.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>

#include "app/CfgFiles.h"
#include "launch/Backups.h"
#include "app/SaveAllSettings.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;
using test::Harness;

// Runs the body under a locale whose decimal separator is a comma, as the window does under
// LANG=de_DE.UTF-8 (QCoreApplication sets the C locale from the environment).
class CommaLocale {
 public:
  CommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
      if (std::setlocale(LC_ALL, name)) return;
  }
  ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  bool active() const { return std::localeconv()->decimal_point[0] == ','; }

 private:
  std::string saved_;
};

TEST(RealMachine, NumbersUseAPointWhateverTheLocale) {
  CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no decimal-comma locale installed (tools/install-deps.sh makes de_DE.UTF-8)";
  Harness h;
  auto& m = h.main();
  m.txtGamma.setText(".4");
  m.UpDown1.UpClick();
  EXPECT_EQ(m.txtGamma.text(), "0.42");
  m.txtSensitivity_X.setText("1.5");
  m.UpDown5.UpClick();
  EXPECT_EQ(m.txtSensitivity_X.text(), "1.6");

  h.state().EditorDir = "C:\\YELTO\\";
  fs::create_directories(h.driveC / "YELTO");
  h.WriteC("YELTO/In.cfg", "gamma 0.64\r\nsensitivity_x 2.5\r\n");
  ASSERT_EQ(LoadCFGFile(*h.app, "In"), 0);
  EXPECT_EQ(m.txtGamma.text(), "0.64");
  ASSERT_EQ(SaveCFGFile(*h.app, std::string("Out")), 0);
  std::string saved = h.home.Read("dos/YELTO/Out.cfg");
  EXPECT_NE(saved.find("gamma 0.64\r\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find(','), std::string::npos) << saved;
}

// The store's folder replaced by a file: no user, not even root, can write the settings there.
void BreakTheStore(Harness& h) {
  fs::path folder = fs::path(h.store->fileName().toStdString()).parent_path();
  fs::remove_all(folder);
  std::ofstream(folder) << "not a folder";
}

TEST(RealMachine, AStoreThatCannotBeWrittenIsReportedAndKeepsTheChanges) {
  Harness h;
  auto& m = h.main();
  h.state().EditorDir = "C:\\YELTO\\";
  fs::create_directories(h.driveC / "YELTO");
  BreakTheStore(h);

  m.Show();
  m.UseVBE.setValue(1);
  h.dialogs.ExpectMessage("Exit", MsgResult::Yes, "Save settings before quiting?");
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  EXPECT_FALSE(m.Close()) << "the window stays while its settings are not stored";
  EXPECT_TRUE(m.visible());
  EXPECT_NE(h.dialogs.shown.back().text.find("Yelto_fe.ini"), std::string::npos) << h.dialogs.shown.back().text;
  EXPECT_EQ(h.state().SettingsChanged, 1);

  // The next Quit asks again; No closes, telling once more that the store is not written.
  h.dialogs.ExpectMessage("Exit", MsgResult::No, "Save settings before quiting?");
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  EXPECT_TRUE(m.Close());
}

TEST(RealMachine, QuittingAfterARefusedBatchFileAsksAgain) {
  Harness h;
  auto& m = h.main();
  h.state().EditorDir = "C:\\YELTO\\";
  fs::create_directories(h.driveC / "YELTO");
  m.Show();
  m.LoadDriver.setValue(1);
  m.txtDriver.setText("C:\\VBE\\VBE.EXE >NUL");
  h.dialogs.ExpectMessage("Exit", MsgResult::Yes);
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);  // the refusal of ">"
  EXPECT_FALSE(m.Close());
  EXPECT_EQ(h.state().SettingsChanged, 1);
  h.dialogs.ExpectMessage("Exit", MsgResult::Cancel, "Save settings before quiting?");
  EXPECT_FALSE(m.Close());
}

TEST(RealMachine, WriteProtectedFilesAreRefusedAndLinksWrittenThrough) {
  Harness h;
  fs::create_directories(h.driveC / "YELTO");
  auto& drives = h.drives;

  // A link to a CFG file elsewhere stays a link; its target gets the new text.
  fs::path target = h.home.Write("shared/real.cfg", "old");
  fs::create_symlink(target, h.driveC / "YELTO" / "Linked.cfg");
  ASSERT_TRUE(drives.WriteFile("C:\\YELTO\\Linked.cfg", "new").ok());
  EXPECT_TRUE(fs::is_symlink(h.driveC / "YELTO" / "Linked.cfg"));
  EXPECT_EQ(h.home.Read("shared/real.cfg"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1)
      << "no temporary file left beside the target";

  // A file of mode 0444: refused with the system's reason, unless the user may write anyway.
  fs::path locked = h.WriteC("YELTO/Locked.cfg", "kept");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Outcome written = drives.WriteFile("C:\\YELTO\\Locked.cfg", "replaced");
  if (geteuid() == 0) {
    EXPECT_TRUE(written.ok()) << "root may write any file, as in an editor";
  } else {
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.reason().find("ermission"), std::string::npos) << written.Describe();
    EXPECT_EQ(h.home.Read("dos/YELTO/Locked.cfg"), "kept");
  }
  struct stat info {};
  ASSERT_EQ(::stat(locked.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u) << "a replaced file keeps its permissions";
}

TEST(RealMachine, BackupFailuresNameTheBackupNotTheMap) {
  Harness h;
  h.WriteC("MAPS/HOUSE.MAP", "map");
  h.WriteC("BACKUPS/HOUSE.bak/x", "a folder where the backup file should be");
  auto failures = BackupMapFiles(h.drives, PlanBackups({true, "C:\\BACKUPS\\", false, ".bak"}, {"C:\\MAPS\\HOUSE.MAP"}));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("C:\\BACKUPS\\HOUSE.bak"), std::string::npos) << failures[0];
}

TEST(RealMachine, AProfileWithoutAFileNameGetsAFileOfItsOwn) {
  Harness h;
  h.state().EditorDir = "C:\\YELTO\\";
  fs::create_directories(h.driveC / "YELTO");
  h.WriteC("YELTO/p0.cfg", "taken");
  h.main().ProfileName.AddItem("Blue");
  h.state().ProfileIndex = 0;
  h.state().CfgName = "";
  ASSERT_EQ(SaveProfile(*h.app), 0);
  EXPECT_FALSE(fs::exists(h.driveC / "YELTO" / ".cfg"));
  EXPECT_EQ(h.state().CfgName, "p1");
  EXPECT_TRUE(fs::exists(h.driveC / "YELTO" / "p1.cfg"));
  EXPECT_EQ(ReadSetting(*h.store, "Profiles\\0", "CFGFile"), "p1");
}

TEST(RealMachine, StoreTextsAreUtf8AndTheOldLatin1FormIsStillRead) {
  Harness h;
  WriteSetting(*h.store, "Drives", "C", "/home/zo\xc3\xab/dos");
  EXPECT_NE(h.StoreFileText().find("C=/home/zo\xc3\xab/dos"), std::string::npos) << h.StoreFileText();
  // Bytes that are not UTF-8 (a CFG text in the DOS code page) come back byte for byte.
  WriteSetting(*h.store, "Init", "Driver", "C:\\\x82T\xc9\\VBE.EXE");
  EXPECT_EQ(ReadSetting(QtSettingsStore(), "Init", "Driver"), "C:\\\x82T\xc9\\VBE.EXE");

  // Typed into the file by hand, and as earlier versions wrote it (each byte one character).
  std::ofstream(h.store->fileName().toStdString(), std::ios::app)
      << "\n[Hand]\nD=/home/zo\xc3\xab/maps\nE=/home/zo\xc3\x83\xc2\xab/old\n";
  QtSettingsStore reread;
  EXPECT_EQ(ReadSetting(reread, "Hand", "D"), "/home/zo\xc3\xab/maps");
  EXPECT_EQ(ReadSetting(reread, "Hand", "E"), "/home/zo\xc3\xab/old");
}

}  // namespace
}  // namespace yfe
