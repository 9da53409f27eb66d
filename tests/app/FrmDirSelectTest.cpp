#include <gtest/gtest.h>

#include "model/FrmDirSelect.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
namespace fs = std::filesystem;

TEST(BrowseForFolder, OkGivesTheFolderAndCancelKeepsThePath) {
  Harness h;
  fs::create_directories(h.driveC / "Quake" / "id1");
  std::string path = "C:\\QUAKE";
  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    auto& picker = static_cast<FrmDirSelect&>(form);
    EXPECT_EQ(picker.Msg1.caption(), "Select a Folder...");
    EXPECT_EQ(picker.Msg2.caption(), "");
    EXPECT_EQ(picker.Dir1.entries(), std::vector<std::string>{"id1"});
    picker.OpenSubfolder("id1");
    picker.cmdOK.Click();
  });
  EXPECT_EQ(BrowseForFolder(*h.app, path), 0);
  EXPECT_EQ(path, "C:\\Quake\\id1");

  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    auto& picker = static_cast<FrmDirSelect&>(form);
    picker.OpenSubfolder("..");
    picker.CloseBox();
  });
  EXPECT_EQ(BrowseForFolder(*h.app, path), -1);
  EXPECT_EQ(path, "C:\\Quake\\id1");
}

TEST(BrowseForFolder, AMissingFolderOpensTheNearestOneAbove) {
  Harness h;
  fs::create_directories(h.driveC / "Yelto");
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
  h.drives.setTable({{'C', h.driveC}, {'A', h.home.path() / "floppy-missing"}});
  auto& picker = h.app->frmDirSelect;
  picker.SetPickerPath("C:\\");
  ASSERT_EQ(picker.Drive1.entries(), (std::vector<std::string>{"a:", "c:"}));
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Retry, "Device is not ready!");
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Cancel, "Device is not ready!");
  picker.Drive1.setListIndex(0);
  EXPECT_EQ(picker.Drive1.text(), "c:") << "Cancel goes back to the last drive that worked";
  EXPECT_EQ(picker.dirPath(), "C:\\");
  EXPECT_EQ(h.dialogs.shown.back().icon, MsgIcon::Error);
  EXPECT_EQ(h.dialogs.shown.back().buttons, MsgButtons::RetryCancel);
}

}  // namespace
}  // namespace yfe
