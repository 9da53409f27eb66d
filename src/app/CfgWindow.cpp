/*
 * Moves a CfgProfile between the main window's controls and the profile the writer takes.
 * ShowCfgProfile sets only the controls whose optional field holds a value, so a file lacking a
 * key leaves that control as it was. CfgProfileOfWindow fills each field it lists from the
 * controls and the state. CfgHeaderOfWindow and CfgTextOfWindow build on it for the written text.
 * vid_mode counts from 1 in the profile and from 0 in the list.
 */
#include "app/CfgWindow.h"

#include "common/TextProcs.h"
#include "model/App.h"

namespace yfe {

namespace {

// ShowCfgProfile calls this once for each rejected value, so several bad values give several
// message boxes.
void ShowVidModeWarning(App& app, std::string_view value) {
  app.dialogs().MessageBox(JoinCrLf({"Failed to load the setting for:", "Name = vid_mode",
                                     "Value = " + std::string(value)}),
                           "Error Loading Settings", MsgIcon::Warning, MsgButtons::OK);
}

void SelectPopMenu(FrmMain& main, int index) {
  // The effect applies also when that button is selected already.
  if (main.popmenu.selected() == index) {
    main.popmenu.Click(index);
  } else {
    main.popmenu.setSelected(index);
  }
}

// The Show helpers leave a control untouched when the profile lacks its key, so values already
// shown survive a file that holds only some keys.
void ShowText(TextBox& box, const std::optional<std::string>& text) {
  if (text) box.setText(*text);
}

void ShowFlag(CheckBox& box, const std::optional<bool>& flag) {
  if (flag) box.setValue(*flag ? 1 : 0);
}

void ShowEntries(ListBox& list, const std::optional<std::vector<std::string>>& entries) {
  if (entries) list.SetEntries(*entries);
}

// Files that earlier versions wrote hold the list's placeholder as an entry; no DOS name is that
// long, so it names no source and is left out.
void ShowTextureSources(ListBox& list, const std::optional<std::vector<std::string>>& entries) {
  if (!entries) return;
  // Works on a copy so the profile stays as read; erase drops every entry equal to the
  // placeholder, e.g. {A.WAD, placeholder, B.WAD} shows as {A.WAD, B.WAD}.
  std::vector<std::string> sources = *entries;
  std::erase(sources, std::string(FrmMain::kTextureSourcePlaceholder));
  list.SetEntries(std::move(sources));
}

// Only check value 1 counts as true; 0 and any other value give false, and the result always holds
// a value.
std::optional<bool> FlagOf(const CheckBox& box) { return box.value() == 1; }

}  // namespace

void ShowCfgProfile(App& app, const CfgProfile& p) {
  FrmMain& m = app.frmMain;
  if (p.gameEngine) m.GameEngine.setListIndex(*p.gameEngine);
  ShowFlag(m.UseVBE, p.useVbe2);
  if (p.classDir) {
    m.txtClass_Dir.setText(*p.classDir);
    std::string dir = *p.classDir, name;
    // SplitPath is handed the text in `dir` and a `name` to fill; only `dir` goes into ClassDir
    // and `name` is not used.
    SplitPath(dir, name);
    app.state.ClassDir = dir;
  }
  // Rejected values are warned about before vid_mode is set, so a file holding a bad value and a
  // good one still selects the good mode.
  for (const std::string& rejected : p.rejectedVidModes) ShowVidModeWarning(app, rejected);
  // The profile counts modes from 1 and the list from 0: mode 3 selects list index 2, and
  // CfgProfileOfWindow adds the 1 back.
  if (p.vidMode) m.vid_mode.setListIndex(*p.vidMode - 1);
  if (p.snapSize) {
    m.txtGridSnapSize.setText(*p.snapSize);
    // The state keeps the exponent that GridSnapExponentOf derives from the text, beside the text
    // shown in the box.
    app.state.GridSnapExponent = GridSnapExponentOf(*p.snapSize);
  }
  ShowText(m.txtAngleSnapSize, p.angleSnapSize);
  ShowText(m.txtPanSpeed, p.panSpeed);
  ShowText(m.txtGamma, p.gamma);
  if (p.textureName) m.TextureName.setText(*p.textureName);
  ShowText(m.txtSensitivity_X, p.mouseSensX);
  ShowText(m.txtSensitivity_Y, p.mouseSensY);
  ShowText(m.txtTurnFrames, p.turnFrames);
  ShowText(m.txtDepthClip, p.depthClip);
  ShowFlag(m.FlipMouse, p.flipMouse);
  ShowText(m.txtMenuLimit, p.menuLimit);
  ShowFlag(m.UseMap2, p.map2);
  ShowFlag(m.DrawModels, p.drawModels);
  ShowFlag(m.BrushLock, p.snapToInt);
  // Goes through SelectPopMenu so the style's reaction runs even when the file names the style
  // that is already selected.
  if (p.popMenu) SelectPopMenu(m, *p.popMenu);
  // True selects option 1, false option 0.
  if (p.sortTexByWidth) m.SortTextures.setSelected(*p.sortTexByWidth ? 1 : 0);
  ShowEntries(m.MDLPakList, p.mdlPaks);
  ShowTextureSources(m.TextureSourceList, p.wadFileNames);
  // Rows are appended after those already shown and stop once the list holds kListCapacity rows;
  // further rows are dropped without a warning.
  for (const CfgSetting& row : p.otherSettings)
    if (m.OtherSettingsList.count() < static_cast<int>(CfgProfile::kListCapacity))
      m.OtherSettingsList.AddRow(row.key, row.value);
}

CfgProfile CfgProfileOfWindow(const App& app) {
  const FrmMain& m = app.frmMain;
  CfgProfile p;
  p.gameEngine = m.GameEngine.listIndex();
  p.useVbe2 = FlagOf(m.UseVBE);
  p.classDir = m.txtClass_Dir.text();
  // The +1 turns the list's index back into the file's numbering.
  p.vidMode = m.vid_mode.listIndex() + 1;
  p.snapSize = m.txtGridSnapSize.text();
  p.angleSnapSize = m.txtAngleSnapSize.text();
  p.panSpeed = m.txtPanSpeed.text();
  p.gamma = m.txtGamma.text();
  p.textureName = m.TextureName.text();
  p.mouseSensX = m.txtSensitivity_X.text();
  p.mouseSensY = m.txtSensitivity_Y.text();
  p.turnFrames = m.txtTurnFrames.text();
  p.depthClip = m.txtDepthClip.text();
  p.flipMouse = FlagOf(m.FlipMouse);
  p.menuLimit = m.txtMenuLimit.text();
  p.map2 = FlagOf(m.UseMap2);
  p.drawModels = FlagOf(m.DrawModels);
  p.snapToInt = FlagOf(m.BrushLock);
  // The pop menu style is taken from the state, not from the option buttons.
  p.popMenu = app.state.PopMenuStyle;
  p.sortTexByWidth = m.SortTextures.selected() == 1;
  p.mdlPaks = m.MDLPakList.entries();
  p.wadFileNames = m.TextureSourceList.entries();
  for (const auto& row : m.OtherSettingsList.rows()) p.otherSettings.push_back({row.key, row.value});
  return p;
}

CfgHeader CfgHeaderOfWindow(const App& app) {
  // profileName stays nullopt unless UseProfiles holds value 1, so the header names CfgName only
  // when profiles are in use.
  CfgHeader header{app.state.ProfileDisplayName, std::nullopt};
  if (app.frmMain.UseProfiles.value() == 1) header.profileName = app.state.CfgName;
  return header;
}

std::string CfgTextOfWindow(const App& app) { return CfgText(CfgProfileOfWindow(app), CfgHeaderOfWindow(app)); }

}  // namespace yfe
