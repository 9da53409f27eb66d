#include "app/CfgFiles.h"

#include "app/CfgWindow.h"
#include "cfg/CfgFile.h"
#include "common/TextProcs.h"
#include "model/App.h"

namespace yfe {

std::string CfgFilePath(const App& app, const std::string& svProfile) {
  return yfe::CfgFilePath(app.state.EditorDir, svProfile);
}

int LoadCFGFile(App& app, const std::string& svProfile) {
  app.frmMain.OtherSettingsList.Clear();
  CfgFileRead read = ReadCfgFile(app.drives(), CfgFilePath(app, svProfile));
  if (read.outcome) ShowCfgProfile(app, read.profile);
  app.state.SettingsChanged = 0;
  return read.outcome ? 0 : -1;
}

void ReportCfgWriteFailure(App& app, const std::string& path, const std::string& reason) {
  app.dialogs().MessageBox(JoinCrLf({"Could not save", path, reason}), "Yelto_fe", MsgIcon::Warning,
                           MsgButtons::OK);
}

int SaveCFGFile(App& app, const std::optional<std::string>& profileFileName) {
  std::string path = app.state.EditorDir + profileFileName.value_or("Yelto") + ".cfg";
  Outcome written = WriteCfgFile(app.drives(), path, CfgProfileOfWindow(app), CfgHeaderOfWindow(app));
  if (!written) {
    // Nothing was written, so the controls still hold changes that no file has.
    app.state.SettingsChanged = 1;
    ReportCfgWriteFailure(app, path, written.reason());
    return -1;
  }
  app.state.SettingsChanged = 0;
  return 0;
}

std::string NextFreeCfgName(App& app) { return NextFreeCfgName(app.drives(), app.state.EditorDir); }

int SaveProfile(App& app, FreeNameGoes freeName) {
  auto& state = app.state;
  if (!Trim(state.CfgName).empty()) return SaveCFGFile(app, state.CfgName);
  // A profile whose entry names no file gets a free name of its own, so that its settings never
  // go to a file called ".cfg"; the name is kept once its file is written.
  const std::string before = state.CfgName;
  state.CfgName = NextFreeCfgName(app);
  if (SaveCFGFile(app, state.CfgName) != 0) {
    state.CfgName = before;
    return -1;
  }
  if (freeName == FreeNameGoes::ToItsEntry && app.frmMain.ProfileName.count() > 0)
    WriteSetting(app.store(), keys::ProfileSection(state.ProfileIndex), keys::ProfileCfgFile, state.CfgName);
  return 0;
}

}  // namespace yfe
