#include "app/OtherSettings.h"

#include "model/App.h"
#include "model/FrmEditSetting.h"

namespace yfe {

namespace {
constexpr int kRightButton = 2;
}

void OtherSettingsMouseDown(App& app, int button) {
  if (button == kRightButton) OtherSettingsMenu(app);
}

void OtherSettingsMenu(App& app) {
  FrmMain& main = app.frmMain;
  bool hasRows = main.OtherSettingsList.count() > 0;
  main.menuOtherNew.setEnabled(true);
  main.menuOtherDelete.setEnabled(hasRows);
  main.menuOtherChange.setEnabled(hasRows);
  // The view opens the menu at the mouse pointer, or at the selected row for the keyboard.
  main.menuOtherSettings.Show(0, 0);
}

void OtherSettingNew(App& app) {
  std::string key = "<Setting>", value = "<Value>";
  if (EditSetting(app, key, value, true) != 0) return;
  app.frmMain.OtherSettingsList.AddRow(key, value);
  app.state.SettingsChanged = 1;
}

// Change and Delete work on the selected row; without one they do nothing.
void OtherSettingChange(App& app) {
  auto& list = app.frmMain.OtherSettingsList;
  int row = list.selected();
  if (row < 0) return;
  std::string key = list.rows()[static_cast<std::size_t>(row)].key;
  std::string value = list.rows()[static_cast<std::size_t>(row)].value;
  if (EditSetting(app, key, value, false) != 0) return;
  app.state.SettingsChanged = 1;
  list.SetRow(row, key, value);
}

void OtherSettingDelete(App& app) {
  auto& list = app.frmMain.OtherSettingsList;
  if (list.selected() < 0) return;
  list.RemoveRow(list.selected());
  app.state.SettingsChanged = 1;
}

void OtherSettingKeyEdited(App& app) { app.state.SettingsChanged = 1; }

}  // namespace yfe
