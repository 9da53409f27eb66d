#include "app/Closing.h"

#include "model/App.h"
#include "app/CfgFiles.h"
#include "app/CompilePanel.h"
#include "app/RunCommand.h"
#include "app/SaveAllSettings.h"
#include "app/StoreFailure.h"
#include "settings/WindowSizes.h"

namespace yfe {

bool RunClosingSequence(App& app) {
  auto& main = app.frmMain;
  if (!CompileMayClose(app)) return false;
  // The place of a window that was never shown (a direct launch, a cancelled editor search) is
  // no place of the user's: the stored one stays.
  if (main.visible()) {
    StoreBatch batch(app.store());
    WriteSetting(app.store(), keys::WindowTop, main.top);
    WriteSetting(app.store(), keys::WindowLeft, main.left);
    SaveWindowSize(app.store(), kMainWindowSize, {main.width, main.height, main.maximized ? 1 : 0});
  }
  if (app.state.SettingsChanged == 1) {
    auto answer = app.dialogs().MessageBox("Save settings before quiting?", "Exit", MsgIcon::Query,
                                           MsgButtons::YesNoCancel);
    if (answer == MsgResult::Cancel) return false;
    if (answer == MsgResult::Yes) {
      // The main file and the current profile's own file, as Run writes them: the next start
      // reads the profile's file. A save that failed has told the user why; the window stays
      // open with the changes still marked, so nothing is lost and the next closing asks again.
      bool saved = SaveCFGFile(app) == 0 && SaveProfile(app) == 0 && SaveBatchFile(app) == 0 && SaveAllSettings(app);
      if (!saved) {
        app.state.SettingsChanged = 1;
        return false;
      }
    }
  }
  // A store that could not keep the window's place (or what No left) is told of; that alone
  // does not keep the window open.
  (void)ReportStoreFailure(app);
  main.Hide();
  app.frmSplash.Hide();
  return true;
}

}  // namespace yfe
