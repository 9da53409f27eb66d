/*
 * Tests the DOSBox panel, the sixth category. Its program and conf fields and the drive table are
 * saved by SaveAllSettings and read back by LoadDosBoxPanel. The drive table is shown in DriveList
 * as rows of a letter with a colon and a host folder, kept in step with the drives port's table.
 */
#include <gtest/gtest.h>

#include "app/DosBoxPanel.h"
#include "app/SaveAllSettings.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows RowsOf(const SettingsListView& list) {
  Rows rows;
  for (const auto& row : list.rows()) rows.emplace_back(row.key, row.value);
  return rows;
}

// Choosing entry 5 shows OptionBox[5] and hides the first panel.
TEST(DosBoxPanel, IsTheSixthCategory) {
  Harness h;
  EXPECT_EQ(h.main().listView.entry(5), "DOSBox");
  h.main().listView.setListIndex(5);
  EXPECT_TRUE(h.main().OptionBox[5].visible());
  EXPECT_FALSE(h.main().OptionBox[0].visible());
}

// With nothing stored, the program is "dosbox" and drive C is the harness's drive folder. After a
// save, both the fields and the drive table are cleared, so the load must bring them all back from
// the store.
TEST(DosBoxPanel, SettingsSurviveASaveAndALoad) {
  Harness h;
  LoadDosBoxPanel(*h.app);
  EXPECT_EQ(h.main().txtDosBoxProgram.text(), "dosbox") << "the default";
  EXPECT_EQ(RowsOf(h.main().DriveList), (Rows{{"C:", h.driveC.string()}})) << "nothing stored: ~/dos";

  h.main().txtDosBoxProgram.setText("/usr/games/dosbox");
  h.main().txtDosBoxConf.setText("/home/ann/extra.conf");
  h.drives.setTable({{'C', "/srv/dos"}, {'E', "/srv/cd"}});
  EXPECT_TRUE(SaveAllSettings(*h.app));

  h.drives.setTable({});
  h.main().txtDosBoxProgram.setText("");
  h.main().txtDosBoxConf.setText("");
  LoadDosBoxPanel(*h.app);
  EXPECT_EQ(h.main().txtDosBoxProgram.text(), "/usr/games/dosbox");
  EXPECT_EQ(h.main().txtDosBoxConf.text(), "/home/ann/extra.conf");
  EXPECT_EQ(RowsOf(h.main().DriveList), (Rows{{"C:", "/srv/dos"}, {"E:", "/srv/cd"}}));
  EXPECT_EQ(h.drives.table().at('E'), "/srv/cd");
}

TEST(DosBoxPanel, EditsMarkTheSettingsChanged) {
  Harness h;
  h.state().SettingsChanged = 0;
  h.main().txtDosBoxConf.setText("x.conf");
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

// Adding takes the first free letter, here D, and a cancelled folder adds nothing. Changing
// replaces the selected drive's folder. Editing a key upper-cases it, while a taken letter, two
// letters, a digit or an empty key are each refused with a message. Removing drops the selected
// row from the table too.
TEST(DosBoxPanel, AddChangeRenameAndRemoveDrives) {
  Harness h;
  auto& m = h.main();
  ShowDriveTable(*h.app);
  h.state().SettingsChanged = 0;

  h.dialogs.ExpectFolder("/srv/cd");
  m.cmdAddDrive.Click();
  EXPECT_EQ(RowsOf(m.DriveList), (Rows{{"C:", h.driveC.string()}, {"D:", "/srv/cd"}})) << "first free letter";
  EXPECT_EQ(h.state().SettingsChanged, 1);

  h.dialogs.ExpectFolder(std::nullopt);
  m.cmdAddDrive.Click();
  EXPECT_EQ(m.DriveList.count(), 2) << "Cancel adds nothing";

  m.DriveList.setSelected(1);
  h.dialogs.ExpectFolder("/srv/cdrom");
  m.cmdChangeDrive.Click();
  EXPECT_EQ(h.drives.table().at('D'), "/srv/cdrom");

  m.DriveList.EditKey(1, "q");
  EXPECT_EQ(RowsOf(m.DriveList), (Rows{{"C:", h.driveC.string()}, {"Q:", "/srv/cdrom"}}));
  for (const char* refused : {"C", "QQ", "1", ""}) {
    h.dialogs.ExpectMessage("DOSBox", MsgResult::OK);
    m.DriveList.EditKey(1, refused);
    EXPECT_EQ(RowsOf(m.DriveList), (Rows{{"C:", h.driveC.string()}, {"Q:", "/srv/cdrom"}})) << refused;
  }

  m.DriveList.setSelected(0);
  m.cmdRemoveDrive.Click();
  EXPECT_EQ(RowsOf(m.DriveList), (Rows{{"Q:", "/srv/cdrom"}}));
  EXPECT_EQ(h.drives.table().count('C'), 0u);
}

}  // namespace
}  // namespace yfe::test
