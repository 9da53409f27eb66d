#include "launch/Launch.h"

#include "model/App.h"
#include "launch/Backups.h"
#include "launch/BatchFile.h"
#include "launch/CfgPaths.h"
#include "launch/DosBox.h"
#include "launch/MapList.h"
#include "launch/RunDrives.h"
#include "settings/FrontEndSettings.h"

namespace yfe {

namespace {

// DOS keeps at most this many characters of a command tail.
constexpr std::size_t kDosTailLimit = 126;

bool GoOnDespiteLength(App& app, const std::string& editorLine) {
  const std::size_t tail = CommandTail(editorLine).size();
  if (tail <= kDosTailLimit) return true;
  auto answer = app.dialogs().MessageBox(
      "The maps and arguments that Yelto gets are " + std::to_string(tail) +
          " characters long, but DOS cuts them after " + std::to_string(kDosTailLimit) +
          ", so Yelto would not get every map:\r\n" + editorLine + "\r\n\r\nStart Yelto anyway?",
      "Yelto_fe", MsgIcon::Warning, MsgButtons::YesNo);
  return answer == MsgResult::Yes;
}

bool GoOnDespiteBackups(App& app, const std::vector<std::string>& failures) {
  if (failures.empty()) return true;
  std::string text = "These maps could not be backed up:";
  for (const auto& failure : failures) text += "\r\n" + failure;
  text += "\r\n\r\nStart Yelto anyway?";
  return app.dialogs().MessageBox(text, "Yelto_fe", MsgIcon::Warning, MsgButtons::YesNo) == MsgResult::Yes;
}

}  // namespace

int LaunchYelto(App& app) {
  RunDrives drives(app.drives(), app.ports.env.CurrentDirectory());
  auto inputs = CollectBatchInputs(app, drives);
  if (!inputs) return -1;
  if (!GoOnDespiteSettingsPaths(app)) return -1;
  if (!GoOnDespiteLength(app, EditorLine(*inputs))) return -1;

  if (app.cfgFiles.saveProfile() != 0) return -1;
  if (WriteBatchFile(app, *inputs) != 0) return -1;
  if (app.frmMain.CreateBackups.value() == 1 && !GoOnDespiteBackups(app, BackupMapFiles(app))) return -1;
  app.ports.waiter.Wait(1000);
  if (StartDosBox(app, drives, BatchFileText(*inputs)) != 0) return -1;
  RememberLaunchedMaps(app);
  return 0;
}

// The Run command: everything is saved, the editor started and the window closed. A save or
// a launch that failed has told the user why and leaves the window open.
void RunYelto(App& app) {
  // Settings the store could not keep have been reported; the editor still starts, and the
  // closing query then asks to save them again instead of closing them away.
  bool stored = SaveAllSettings(app);
  if (SaveBatchFile(app) != 0) return;
  if (app.cfgFiles.saveMainFile() != 0) return;
  if (app.cfgFiles.saveProfile() != 0) return;
  if (LaunchYelto(app) != 0) return;
  if (!stored) app.state.SettingsChanged = 1;
  app.frmMain.Close();
}

}  // namespace yfe
