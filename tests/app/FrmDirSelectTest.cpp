/*
 * Drives the folder picker and BrowseForFolder through the test harness, whose dialog stub answers
 * each modal form, message and folder request in the order they were queued before the call that
 * shows them. Each test builds folders under the harness's drive C: host folder and lets a queued
 * callback act on the picker while it is modal. It then checks the returned code, the path written
 * back and what was stored. The cases are OK and close-box results, a start path that no longer
 * exists, a drive that cannot be read, and the "Other folder..." button that maps a host folder
 * onto a DOS drive letter.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Startup.h"
#include "model/App.h"
#include "model/FrmDirSelect.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
namespace fs = std::filesystem;

TEST(BrowseForFolder, OkGivesTheFolderAndCancelKeepsThePath) {
  Harness h;
  fs::create_directories(h.driveC / "Quake" / "id1");
  // The upper-case start path still finds the folder created as "Quake", and the result at OK
  // carries the on-disk letter case, "C:\Quake\id1".
  std::string path = "C:\\QUAKE";
  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    auto& picker = static_cast<FrmDirSelect&>(form);
    EXPECT_EQ(picker.Msg1.caption(), "Select a Folder...");
    EXPECT_EQ(picker.Msg2.caption(), "");
    EXPECT_EQ(picker.Dir1.entries(), std::vector<std::string>{"id1"});
    picker.OpenSubfolder("id1");
    picker.cmdOK.Click();
  });
  // 0 means OK, and the path argument is overwritten with the picked folder.
  EXPECT_EQ(BrowseForFolder(*h.app, path), 0);
  EXPECT_EQ(path, "C:\\Quake\\id1");

  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    auto& picker = static_cast<FrmDirSelect&>(form);
    picker.OpenSubfolder("..");
    // Closing by the window's close box counts as Cancel: the call returns -1 and path keeps the
    // value the first OK wrote, though the picker had moved up to C:\Quake.
    picker.CloseBox();
  });
  EXPECT_EQ(BrowseForFolder(*h.app, path), -1);
  EXPECT_EQ(path, "C:\\Quake\\id1");
}

TEST(BrowseForFolder, AMissingFolderOpensTheNearestOneAbove) {
  Harness h;
  fs::create_directories(h.driveC / "Yelto");
  // Only C:\Yelto exists, so the picker starts there, dropping the missing MAPS\BACKUPS and the
  // trailing backslash.
  std::string path = "C:\\YELTO\\MAPS\\BACKUPS\\";
  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    auto& picker = static_cast<FrmDirSelect&>(form);
    EXPECT_EQ(picker.dirPath(), "C:\\Yelto");
    picker.OpenSubfolder("..");
    picker.cmdOK.Click();
  });
  EXPECT_EQ(BrowseForFolder(*h.app, path), 0);
  EXPECT_EQ(path, "C:\\") << "a root keeps its backslash";
}

TEST(FrmDirSelect, AnUnreadableDriveAsksRetryOrCancel) {
  Harness h;
  fs::create_directories(h.home.path() / "floppy");
  // A: points at a folder that was never created, so selecting it cannot be read, while C: stays
  // the harness drive.
  h.drives.setTable({{'C', h.driveC}, {'A', h.home.path() / "floppy-missing"}});
  auto& picker = h.app->frmDirSelect;
  picker.SetPickerPath("C:\\");
  // Drive letters are listed in lower case with a colon, in letter order, so index 0 is a:.
  ASSERT_EQ(picker.Drive1.entries(), (std::vector<std::string>{"a:", "c:"}));
  // The two queued answers are used in order: Retry tries a: again and gets the same error, then
  // Cancel ends the attempt.
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Retry, "Device is not ready!");
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Cancel, "Device is not ready!");
  picker.Drive1.setListIndex(0);
  EXPECT_EQ(picker.Drive1.text(), "c:") << "Cancel goes back to the last drive that worked";
  EXPECT_EQ(picker.dirPath(), "C:\\");
  EXPECT_EQ(h.dialogs.shown.back().icon, MsgIcon::Error);
  EXPECT_EQ(h.dialogs.shown.back().buttons, MsgButtons::RetryCancel);
}

// The first editor search can reach any folder: the first message says where C: is, and
// "Other folder..." maps a folder outside every drive on the first free letter, stored at once.
TEST(TheFirstEditorSearchCanReachAnyFolder, StartUpFindsTheEditorInAFolderOfNoDrive) {
  Harness h;
  test::TempFolder opt;  // /opt/dos, a USB stick: outside the home
  fs::create_directories(opt.path() / "YELTO");
  std::ofstream(opt.path() / "YELTO" / "YELTO.EXE") << "MZ";
  std::ofstream(opt.path() / "YELTO" / "Yelto.cfg") << "gamma .2\r\n";
  // The profile's CFGFile gives the cfg name, so Yelto.cfg beside the found editor supplies the
  // gamma value checked below.
  WriteSetting(*h.store, "Profiles", "Count", 0);
  WriteSetting(*h.store, "Profiles", "Default", 0);
  WriteSetting(*h.store, "Profiles\\0", "DisplayName", "Red");
  WriteSetting(*h.store, "Profiles\\0", "CFGFile", "Yelto");
  h.dialogs.ExpectMessage("Initialization Error", MsgResult::OK,
                          "Could not find Yelto.exe!\r\nPlease find the Yelto root directory.\r\n\r\nC: is the folder " +
                              h.driveC.string() +
                              " on this machine.\r\n\"Other folder...\" in the next window reaches any other folder.");
  // The host folder dialog answers with the folder outside every drive; it is shown by the "Other
  // folder..." click inside the picker.
  h.dialogs.ExpectFolder(opt.path().string());
  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    auto& picker = static_cast<FrmDirSelect&>(form);
    picker.cmdOtherFolder.Click();
    // C: is already taken, so the new mapping lands on D: and the picker jumps to its root.
    EXPECT_EQ(picker.dirPath(), "D:\\");
    EXPECT_EQ(picker.Drive1.text(), "d:");
    EXPECT_TRUE(picker.OpenSubfolder("YELTO"));
    picker.cmdOK.Click();
  });
  ASSERT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
  EXPECT_EQ(h.state().EditorPath, "D:\\YELTO\\Yelto.exe");
  EXPECT_EQ(ReadSetting(*h.store, "Init", "CommandLine"), "D:\\YELTO\\Yelto.exe");
  EXPECT_EQ(ReadSetting(*h.store, "Drives", "D"), opt.path().string());
  EXPECT_EQ(h.main().txtGamma.text(), ".2") << "the editor's own CFG file was read through the new drive";
  ASSERT_EQ(h.main().DriveList.rows().size(), 2u) << "the DOSBox panel shows the new drive";
  EXPECT_EQ(h.main().DriveList.rows()[1].key, "D:");
  // Clearing the flag lets Close end without the save question, for which no answer is queued.
  h.state().SettingsChanged = 0;
  h.main().Close();
}

TEST(TheFirstEditorSearchCanReachAnyFolder, AFolderOnADriveKeepsItsLetterAndCancelOrNoFreeLetterChangesNothing) {
  Harness h;
  fs::create_directories(h.driveC / "Games" / "Yelto");
  auto& picker = h.app->frmDirSelect;
  picker.SetPickerPath("C:\\");
  h.dialogs.ExpectFolder((h.driveC / "Games").string());
  picker.cmdOtherFolder.Click();
  // A folder inside an existing drive's host folder is shown through that drive's letter and adds
  // no entry to the drive table.
  EXPECT_EQ(picker.dirPath(), "C:\\Games") << "a folder on C: is reached through C:";
  EXPECT_EQ(h.drives.table().size(), 1u);

  // A cancelled host folder dialog leaves the picker where it was.
  h.dialogs.ExpectFolder(std::nullopt);
  picker.cmdOtherFolder.Click();
  EXPECT_EQ(picker.dirPath(), "C:\\Games");

  DosDriveView::Table full;
  // Filling every letter from C to Z leaves no letter for the new folder, so the click shows the
  // "Select Directory" message and both the table and the store stay unchanged.
  for (char letter = 'C'; letter <= 'Z'; ++letter) full[letter] = h.driveC;
  h.drives.setTable(full);
  test::TempFolder elsewhere;
  h.dialogs.ExpectFolder(elsewhere.path().string());
  h.dialogs.ExpectMessage("Select Directory", MsgResult::OK);
  picker.cmdOtherFolder.Click();
  EXPECT_EQ(h.drives.table(), full);
  EXPECT_EQ(ReadSetting(*h.store, "Drives", "C", "none"), "none") << "nothing stored";
}

}  // namespace
}  // namespace yfe
