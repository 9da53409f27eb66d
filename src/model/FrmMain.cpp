/*
 * Builds the main window's model and holds its own reactions. The constructor fills the category
 * list, game engines and video modes, sets the placeholders, starts the dependent controls
 * disabled and marks which controls hold host text. The Click handlers enable or disable the
 * controls that hang on a check box, and each ends in Changed, which sets SettingsChanged and
 * starts tmrRunPreview. The Browse methods hand a box's text or an App state path to a file or
 * folder dialog and write back only a confirmed result. ClickProfileButton, TimerTick and
 * LostFocus share ProfileMenuOpen to keep cmdProfiles' pressed look in step with menuProfiles.
 */
#include "model/FrmMain.h"

#include <algorithm>
#include <cmath>

#include "model/App.h"
#include "model/FileKinds.h"
#include "common/Numbers.h"
#include "common/TextProcs.h"

namespace yfe {

FrmMain::FrmMain(App& app) : FormModel("frmMain"), app_(app) {
  caption = "Yelto";
  for (const char* category : {"Profile", "Video", "File Options", "Interface", "Other Settings", "DOSBox", "Launch", "Compile"})
    listView.AddItem(category);
  GameEngine.AddItem("Quake");
  GameEngine.AddItem("Quake 2");
  for (const char* mode : {"640x480", "800x600", "1024x768", "1280x1024", "1600x1200"}) vid_mode.AddItem(mode);
  TextureSourceList.setPlaceholder(kTextureSourcePlaceholder);
  TextureName.setPlaceholder(kTextureNamePlaceholder);
  UseProfiles.setValue(1);
  SortTextures.setSelected(0);
  menuDefault.setChecked(true);

  // These start disabled, and read-only boxes get the greyed background through SetBoxEnabled, so
  // the window opens as if DrawModels, LoadDriver and CreateBackups were unticked.
  SetBoxEnabled(MDLPakList, false);
  cmdAddMDLPak.setEnabled(false);
  cmdDelMDLPak.setEnabled(false);
  SetBoxEnabled(txtDriver, false);
  cmdBrowseDriver.setEnabled(false);
  txtCommandline.setReadOnly(true);
  SetBoxEnabled(txtBackupExtension, false);
  BackupIncrement.setEnabled(false);
  txtBackupLocation.setReadOnly(true);
  SetBoxEnabled(txtBackupLocation, false);
  cmdBrowseBackups.setEnabled(false);
  for (TextBox* box : {&txtGridSnapSize, &txtAngleSnapSize, &txtPanSpeed, &txtDepthClip, &txtTurnFrames,
                       &txtSensitivity_X, &txtSensitivity_Y, &txtMenuLimit})
    box->setReadOnly(true);
  // The front end's own settings and host paths; every other text is a CFG text.
  for (Control* host : std::initializer_list<Control*>{&txtCommandline, &txtBackupLocation, &txtDosBoxProgram,
                                                       &txtDosBoxConf, &DriveList, &ProfileName})
    host->setTextCoding(TextCoding::Host);
}

void FrmMain::SetGeometry(int newLeft, int newTop, int newWidth, int newHeight) {
  left = newLeft;
  top = newTop;
  width = newWidth;
  height = newHeight;
  // All four fields are stored before the callback runs, so a listener reads the new geometry as a
  // whole.
  if (onGeometryChanged) onGeometryChanged();
}

void FrmMain::Changed() {
  app_.state.SettingsChanged = 1;
  tmrRunPreview.setEnabled(true);  // what Run would write has changed
}

void FrmMain::ShowCategory() {
  int selected = listView.listIndex();
  // Every panel but the selected one is hidden; with no selection (-1) or an index past the eight
  // panels, none is shown.
  for (int i = 0; i < static_cast<int>(OptionBox.size()); ++i)
    if (i != selected) OptionBox[static_cast<std::size_t>(i)].setVisible(false);
  if (selected >= 0 && selected < static_cast<int>(OptionBox.size()))
    OptionBox[static_cast<std::size_t>(selected)].setVisible(true);
}

void FrmMain::StepCategory(int step) {
  const int count = listView.count();
  if (count <= 0) return;
  // No selection counts as the first entry.
  const int from = std::max(listView.listIndex(), 0);
  // The double modulo keeps a negative sum in range: with 8 entries, from 0 and step -1, ((0 - 1)
  // % 8 + 8) % 8 = 7, the last category.
  listView.setListIndex(((from + step) % count + count) % count);
}

void FrmMain::SetBoxEnabled(TextBox& box, bool enabled) {
  box.setEnabled(enabled);
  box.setBackground(enabled ? ColourRole::Window : ColourRole::ButtonFace);
}

void FrmMain::SetBoxEnabled(ListBox& box, bool enabled) {
  box.setEnabled(enabled);
  box.setBackground(enabled ? ColourRole::Window : ColourRole::ButtonFace);
}

void FrmMain::CreateBackupsClick() {
  bool on = CreateBackups.value() == 1;
  // Auto-Increment is cleared before it is disabled, so a hidden tick never stays on.
  if (!on) BackupIncrement.setValue(0);
  BackupIncrement.setEnabled(on);
  SetBoxEnabled(txtBackupExtension, on);
  SetBoxEnabled(txtBackupLocation, on);
  cmdBrowseBackups.setEnabled(on);
  Changed();
}

void FrmMain::BackupIncrementClick() {
  // The extension box is editable only while Auto-Increment is unticked.
  SetBoxEnabled(txtBackupExtension, BackupIncrement.value() == 0);
  Changed();
}

void FrmMain::LoadDriverClick() {
  bool on = LoadDriver.value() == 1;
  SetBoxEnabled(txtDriver, on);
  cmdBrowseDriver.setEnabled(on);
  Changed();
}

void FrmMain::DrawModelsClick() {
  bool on = DrawModels.value() == 1;
  SetBoxEnabled(MDLPakList, on);
  cmdAddMDLPak.setEnabled(on);
  cmdDelMDLPak.setEnabled(on);
  Changed();
}

void FrmMain::PopMenuClick(int index) {
  app_.state.PopMenuStyle = index;
  // Only Side Popup (index 1) enables the menu limit and its spin buttons.
  bool sidePopup = index == 1;
  txtMenuLimit.setEnabled(sidePopup);
  UpDown8.setEnabled(sidePopup);
  Changed();
}

void FrmMain::BackupLocationChange() {
  auto& dir = app_.state.BackupDir;
  // A trailing backslash is added once: "C:\maps" becomes "C:\maps\", and an empty path becomes
  // "\".
  if (dir.empty() || dir.back() != '\\') dir += "\\";
  txtBackupLocation.setText(dir);
  Changed();
}

void FrmMain::BackupExtensionLostFocus() {
  const std::string& text = txtBackupExtension.text();
  // "bak" becomes ".bak"; an empty text becomes ".".
  if (text.empty() || text.front() != '.') txtBackupExtension.setText("." + text);
}

void FrmMain::StepDecimal(TextBox& box, const SpinRule& rule, bool up) {
  // The bound is checked only in the direction of the step: with step 0.1 and greatest 1, "0.95"
  // going up gives 1.05, which is then set to 1.
  box.setText(FormatNumber(LeadingNumber(box.text()) + (up ? rule.step : -rule.step)));
  double shown = LeadingNumber(box.text());
  if (up && shown > rule.greatest) box.setText(FormatNumber(rule.greatest));
  if (!up && shown < rule.least) box.setText(FormatNumber(rule.least));
}

void FrmMain::StepGridSnap(int delta) {
  auto& exponent = app_.state.GridSnapExponent;
  // The shown size is a power of two: exponent 3 shows "8", and the exponent never leaves 0 to
  // kGridSnapExponentMax.
  exponent = std::clamp(exponent + delta, 0, CfgProfile::kGridSnapExponentMax);
  txtGridSnapSize.setText(std::to_string(1 << exponent));
}

void FrmMain::StepWhole(TextBox& box, const SpinRule& rule, bool up) {
  const int least = static_cast<int>(rule.least), greatest = static_cast<int>(rule.greatest);
  const int step = static_cast<int>(rule.step);
  // A text that holds no number in range starts from the nearest bound.
  double number = LeadingNumber(box.text());
  // Example with least 1, greatest 32, step 1: "40" going up clamps to 32, then 33, which clamps
  // back to 32; "0.6" rounds to 1 first.
  int value = static_cast<int>(std::clamp(std::round(number), double(least), double(greatest)));
  value = std::clamp(value + (up ? step : -step), least, greatest);
  box.setText(std::to_string(value));
}

void FrmMain::BrowseCmdline() {
  FileOpenRequest request{txtCommandline.text(), "Yelto Commandline",
                          "Executable files (*.BAT, *.EXE)|*.bat;*.exe|All Files (*.*)|*.*", 1, 4100};
  auto chosen = FileOpenOfKind(app_, FileKind::Programs, request);
  if (!chosen) return;
  txtCommandline.setText(*chosen);
  // EditorDir receives what SplitPath leaves in dir, taken from the chosen program's path.
  std::string dir = txtCommandline.text(), name;
  SplitPath(dir, name);
  app_.state.EditorDir = dir;
}

void FrmMain::BrowseDriver() {
  FileOpenRequest request{txtDriver.text(), "Select a File",
                          "Executable files (*.EXE, *.BAT, *.COM)|*.bat;*.exe;*.com|All Files (*.*)|*.*", 1, 4100};
  auto chosen = FileOpenOfKind(app_, FileKind::Programs, request);
  if (chosen) txtDriver.setText(*chosen);
}

void FrmMain::BrowseBackups() {
  // BackupDir is the dialog's in-out path; on Cancel it and the box stay as they were.
  if (BrowseForFolder(app_, app_.state.BackupDir,
                      "Select the directory where you would like Yelto to save backup maps.", "") != 0)
    return;
  txtBackupLocation.setText(app_.state.BackupDir);
}

void FrmMain::BrowseGame() {
  auto& classDir = app_.state.ClassDir;
  std::string name;
  // The name part is split off ClassDir before the picker opens, and that stays so even when the
  // picker is cancelled.
  SplitPath(classDir, name);
  if (BrowseForFolder(app_, classDir,
                      "Select the directory which contains the files you would like Yelto to parse for entities.",
                      "Usually these are the Quake C source files for the progs.dat or game DLL.") != 0)
    return;
  ReplaceAll(classDir, "\\", "/");
  txtClass_Dir.setText(ToLower(classDir) + "/*.*");
}

void FrmMain::ClickProfileButton() {
  auto& open = app_.state.ProfileMenuOpen;
  // ProfileMenuOpen alternates between 1 (menu shown) and 0; any value above 1 also falls back to
  // 0.
  if (++open > 1) open = 0;
  if (open == 1) {
    cmdProfiles.setPressed(true);
    // Delete is offered only while more than one profile exists.
    menuDelete.setEnabled(ProfileName.count() > 1);
    // TimerTick releases the button once the menu has gone.
    Timer1.setEnabled(true);
    auto place = cmdProfiles.place();
    // The menu opens at the button's right edge, level with its top.
    menuProfiles.Show(place.left + place.width, place.top);
  } else {
    cmdProfiles.setPressed(false);
    menuProfiles.Hide();
  }
}

void FrmMain::TimerTick() {
  // While the menu is still shown the timer keeps running and nothing changes.
  if (menuProfiles.visible()) return;
  cmdProfiles.setPressed(false);
  app_.state.ProfileMenuOpen = 0;
  // Nothing left to restore until the menu opens again.
  Timer1.setEnabled(false);
}

void FrmMain::LostFocus() {
  // The button's pressed look is left for TimerTick to clear.
  app_.state.ProfileMenuOpen = 0;
  menuProfiles.Hide();
}

void FrmMain::MouseDown(bool ctrl, bool alt, bool shift) {
  // Only Ctrl+Alt without Shift moves the window back on screen. With screen height 9000, height
  // 4725 and top 5000 the bottom is 9725, so top becomes 9000 - 4725 - 480 = 3795.
  if (!ctrl || !alt || shift) return;
  int screen = app_.state.ScreenHeight;
  if (top + height > screen) SetGeometry(left, screen - height - 480, width, height);
  else if (top < 0) SetGeometry(left, 0, width, height);
}

bool FrmMain::Close() {
  // Without an onClose handler the window just hides and reports itself closed.
  if (onClose) return onClose();
  Hide();
  return true;
}

}  // namespace yfe
