/*
 * Drives the main window's other-settings list through its right-button menu and the setting
 * dialog. The tests check which rows are added, changed or deleted, and when the SettingsChanged
 * counter goes up. Each test first scripts the modal dialog with ExpectEdit and only then clicks
 * the menu item that opens it, because the script is what answers the dialog while it is shown.
 * Rows are set up directly with AddRow and setSelected, without any dialog.
 */
#include <gtest/gtest.h>

#include "model/FrmEditSetting.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;

// Expects frmEditSetting and runs `script` on it.
void ExpectEdit(Harness& h, std::function<void(FrmEditSetting&)> script) {
  // The cast relies on the expected form being frmEditSetting.
  h.dialogs.ExpectModal("frmEditSetting", [script](FormModel& form) { script(static_cast<FrmEditSetting&>(form)); });
}

// The order is New, Delete, Change, which is the order of the bool vectors the tests compare
// against.
std::vector<bool> MenuEnabled(FrmMain& m) {
  return {m.menuOtherNew.enabled(), m.menuOtherDelete.enabled(), m.menuOtherChange.enabled()};
}

TEST(OtherSettings, RightButtonOpensTheMenuWithItsItemsEnabledByTheRows) {
  Harness h;
  auto& m = h.main();
  m.OtherSettingsList.MouseDown(1);
  EXPECT_FALSE(m.menuOtherSettings.visible()) << "only the right button opens the menu";
  m.OtherSettingsList.MouseDown(2);
  EXPECT_TRUE(m.menuOtherSettings.visible());
  // With no rows only New is enabled; once a row exists, Delete and Change are enabled as well.
  EXPECT_EQ(MenuEnabled(m), (std::vector<bool>{true, false, false}));
  m.OtherSettingsList.AddRow("k", "v");
  m.OtherSettingsList.MouseDown(2);
  EXPECT_EQ(MenuEnabled(m), (std::vector<bool>{true, true, true}));
}

TEST(OtherSettings, NewAppendsTheDialogsRowOrNothingOnCancel) {
  Harness h;
  auto& m = h.main();
  m.OtherSettingsList.AddRow("a", "1");
  m.OtherSettingsList.AddRow("b", "2");
  m.OtherSettingsList.setSelected(0);
  // The counter is zeroed so that it reflects only what the dialogs below do.
  h.state().SettingsChanged = 0;

  ExpectEdit(h, [](FrmEditSetting& f) {
    EXPECT_EQ(f.caption, "Edit Setting");
    EXPECT_EQ(f.txtName.text(), "<Setting>");
    EXPECT_EQ(f.txtValue.text(), "<Value>");
    EXPECT_TRUE(f.txtName.enabled());
    EXPECT_EQ(f.txtName.background(), ColourRole::Window);
    f.cmdCancel.Click();
  });
  m.menuOtherNew.Click();
  // Cancel leaves both the row count and the counter as they were.
  EXPECT_EQ(m.OtherSettingsList.count(), 2);
  EXPECT_EQ(h.state().SettingsChanged, 0);

  // The close box counts as Cancel, even after an earlier dialog ended with OK.
  h.state().DialogResult = 0;
  ExpectEdit(h, [](FrmEditSetting& f) { f.CloseBox(); });
  m.menuOtherNew.Click();
  EXPECT_EQ(m.OtherSettingsList.count(), 2);

  // A view that merely hides the window without pressing a button gives Cancel too.
  h.state().DialogResult = 0;
  ExpectEdit(h, [](FrmEditSetting& f) { f.Hide(); });
  m.menuOtherNew.Click();
  EXPECT_EQ(m.OtherSettingsList.count(), 2);

  // OK with the placeholder texts untouched still appends a row holding those placeholders.
  ExpectEdit(h, [](FrmEditSetting& f) { f.cmdOK.Click(); });
  m.menuOtherNew.Click();
  // This is an ASSERT so that the reads at index 2 below never run on a shorter list.
  ASSERT_EQ(m.OtherSettingsList.count(), 3);
  EXPECT_EQ(m.OtherSettingsList.rows()[2].key, "<Setting>") << "appended at the end whatever is selected";
  EXPECT_EQ(m.OtherSettingsList.rows()[2].value, "<Value>");
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

TEST(OtherSettings, ChangeEditsOnlyTheSelectedRowsValue) {
  Harness h;
  auto& m = h.main();
  m.OtherSettingsList.AddRow("a", "1");
  m.OtherSettingsList.AddRow("b", "2");
  h.state().SettingsChanged = 0;
  m.menuOtherChange.Click();  // no row selected: nothing happens and no dialog opens
  EXPECT_EQ(h.state().SettingsChanged, 0);

  m.OtherSettingsList.setSelected(1);
  ExpectEdit(h, [](FrmEditSetting& f) {
    EXPECT_EQ(f.txtName.text(), "b");
    // When changing a row the key field is locked and greyed, so only the value can be edited.
    EXPECT_FALSE(f.txtName.enabled());
    EXPECT_EQ(f.txtName.background(), ColourRole::ButtonFace);
    f.cmdCancel.Click();
  });
  m.menuOtherChange.Click();
  EXPECT_EQ(h.state().SettingsChanged, 0);

  ExpectEdit(h, [](FrmEditSetting& f) { f.cmdOK.Click(); });
  m.menuOtherChange.Click();
  EXPECT_EQ(h.state().SettingsChanged, 1) << "OK counts as a change even with the value untouched";

  ExpectEdit(h, [](FrmEditSetting& f) {
    f.txtValue.setText("22");
    f.cmdOK.Click();
  });
  m.menuOtherChange.Click();
  // The key stays "b" while the value takes the typed "22".
  EXPECT_EQ(m.OtherSettingsList.rows()[1].key, "b");
  EXPECT_EQ(m.OtherSettingsList.rows()[1].value, "22");
}

TEST(OtherSettings, DeleteAndInPlaceEditMarkTheSettingsChanged) {
  Harness h;
  auto& m = h.main();
  m.OtherSettingsList.AddRow("a", "1");
  m.OtherSettingsList.AddRow("b", "2");
  h.state().SettingsChanged = 0;
  m.menuOtherDelete.Click();
  EXPECT_EQ(m.OtherSettingsList.count(), 2) << "nothing selected: nothing deleted";
  EXPECT_EQ(h.state().SettingsChanged, 0);
  m.OtherSettingsList.setSelected(0);
  m.menuOtherDelete.Click();
  ASSERT_EQ(m.OtherSettingsList.count(), 1);
  EXPECT_EQ(m.OtherSettingsList.rows()[0].key, "b");
  EXPECT_EQ(h.state().SettingsChanged, 1);

  h.state().SettingsChanged = 0;
  // Editing a key directly in the list, without the dialog, also sets the counter.
  m.OtherSettingsList.EditKey(0, "c");
  EXPECT_EQ(m.OtherSettingsList.rows()[0].key, "c");
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

}  // namespace
}  // namespace yfe
