/*
 * Turns the main window's controls into CFG text and saves it. BuildCfgText writes the header, a
 * profile line when UseProfiles is checked, and each key of CfgKeyTable, with ValueOf reading that
 * key's control through its kind and member pointer, then the Other Settings rows. SaveCFGFile
 * writes the text through the drive view and sets SettingsChanged from the result. SaveProfile
 * first gives a nameless profile a free name.
 */
#include "cfg/CfgWriter.h"

#include "model/App.h"
#include "cfg/CfgKeys.h"
#include "common/FileExists.h"
#include "common/TextProcs.h"

namespace yfe {

namespace {

std::string ValueOf(App& app, const CfgKey& key) {
  FrmMain& main = app.frmMain;
  switch (key.kind) {
    case CfgKind::GameEngine:
      return std::to_string((main.*key.list).listIndex());
    case CfgKind::Check:
      return std::to_string((main.*key.check).value());
    case CfgKind::VidMode:
      // The list index counts from 0 while the file's modes start at 1: index 2 is written as 3.
      return std::to_string((main.*key.list).listIndex() + 1);
    case CfgKind::ClassDir:
    case CfgKind::GridSnap:
    case CfgKind::Text:
      return (main.*key.text).text();
    case CfgKind::ComboText:
      return (main.*key.list).text();
    case CfgKind::PopMenu:
      // The pop menu value comes from app state, not from the buttons' current selection.
      return std::to_string(app.state.PopMenuStyle);
    case CfgKind::SortTex:
      return main.SortTextures.selected() == 1 ? "1" : "0";
    case CfgKind::EntryList:
      return JoinCfgEntries((main.*key.list).entries());
  }
  return {};
}

void AddLine(std::string& text, std::string_view key, std::string_view value) {
  text.append(key);
  text.push_back(' ');
  text.append(value);
  text.append("\r\n");
}

}  // namespace

std::string JoinCfgEntries(const std::vector<std::string>& entries) {
  std::string joined;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) joined.push_back(';');
    joined.append(entries[i]);
  }
  while (!joined.empty() && joined.back() == ';') joined.pop_back();
  return joined;
}

std::string BuildCfgText(App& app) {
  std::string text = "# Profile CFG for " + app.state.ProfileDisplayName + "\r\n";
  if (app.frmMain.UseProfiles.value() == 1) AddLine(text, kProfileKey, app.state.CfgName);
  for (const auto& key : CfgKeyTable()) AddLine(text, key.name, ValueOf(app, key));
  for (const auto& row : app.frmMain.OtherSettingsList.rows()) AddLine(text, row.key, row.value);
  return text;
}

int SaveCFGFile(App& app, const std::optional<std::string>& profileFileName) {
  std::string name = profileFileName.value_or("Yelto");
  std::string path = app.state.EditorDir + name + ".cfg";
  // A failed Outcome tests false and carries the reason shown in the message box.
  Outcome written = app.drives().WriteFile(path, BuildCfgText(app));
  if (!written) {
    // Nothing was written, so the controls still hold changes that no file has.
    app.state.SettingsChanged = 1;
    app.dialogs().MessageBox(JoinCrLf({"Could not save", path, written.reason()}), "Yelto_fe", MsgIcon::Warning,
                             MsgButtons::OK);
    return -1;
  }
  app.state.SettingsChanged = 0;
  return 0;
}

std::string NextFreeCfgName(App& app) {
  for (int n = 0;; ++n) {
    std::string name = "p" + std::to_string(n);
    // Tries p0, p1, ... in order: with p0.cfg and p1.cfg present, the result is "p2".
    if (!FileExists(app.drives(), app.state.EditorDir + name + ".cfg")) return name;
  }
}

int SaveProfile(App& app) {
  // A profile whose entry names no file gets a free name of its own, kept in its entry, so that
  // its settings never go to a file called ".cfg".
  if (Trim(app.state.CfgName).empty()) {
    app.state.CfgName = NextFreeCfgName(app);
    // The new name is stored in the profile's section only when the ProfileName list holds any
    // entry.
    if (app.frmMain.ProfileName.count() > 0)
      WriteSetting(app.store(), keys::ProfileSection(app.state.ProfileIndex), keys::ProfileCfgFile, app.state.CfgName);
  }
  return SaveCFGFile(app, app.state.CfgName);
}

}  // namespace yfe
