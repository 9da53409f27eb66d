/*
 * Gathers what a run is planned from by reading the window's controls and the application state at
 * the moment of the call. Nothing is kept between calls, so each plan sees the user's latest
 * edits.
 */
#include "app/RunInputs.h"

#include "model/App.h"

namespace yfe {

std::vector<std::string> CommandLineMaps(const App& app) {
  // A count of zero or less gives no maps, even when MapFiles still holds names.
  if (app.state.MapFileCount <= 0) return {};
  return app.state.MapFiles;
}

std::vector<std::string> RunMaps(const App& app) {
  const auto& list = app.frmMain.MapList;
  return list.count() > 0 ? list.entries() : CommandLineMaps(app);
}

RunInputs RunInputsOf(const App& app, const std::vector<std::string>& maps) {
  const auto& main = app.frmMain;
  const auto& state = app.state;
  RunInputs inputs;
  // Check boxes count as on only at the value 1.
  inputs.batch = {state.EditorDir, main.txtCommandline.text(), main.LoadDriver.value() == 1, main.txtDriver.text(),
                  maps, state.FrontEndDir};
  inputs.drives = app.ports.drives.table();
  inputs.currentDirectory = app.ports.env.CurrentDirectory();
  inputs.cfgPaths = {main.TextureSourceList.entries(), main.MDLPakList.entries(), main.txtClass_Dir.text()};
  inputs.backups = {main.CreateBackups.value() == 1, state.BackupDir, main.BackupIncrement.value() == 1,
                    main.txtBackupExtension.text()};
  inputs.dosBox = {main.txtDosBoxProgram.text(), main.txtDosBoxConf.text(), main.RunSettings()};
  inputs.videoMode = main.vid_mode.text();
  inputs.tempDir = state.TempDir;
  return inputs;
}

}  // namespace yfe
