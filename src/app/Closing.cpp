#include "app/Closing.h"

#include "model/App.h"
#include "cfg/CfgWriter.h"
#include "launch/BatchFile.h"
#include "settings/FrontEndSettings.h"

namespace yfe {

bool RunClosingSequence(App& app) {
  auto& main = app.frmMain;
  {
    StoreBatch batch(app.store());
    WriteSetting(app.store(), "Init", "Int_Y", main.top);
    WriteSetting(app.store(), "Init", "Int_X", main.left);
  }
  if (app.state.SettingsChanged == 1) {
    auto answer = app.dialogs().MessageBox("Save settings before quiting?", "Exit", MsgIcon::Query,
                                           MsgButtons::YesNoCancel);
    if (answer == MsgResult::Cancel) return false;
    if (answer == MsgResult::Yes) {
      // A save that failed has told the user why; the window stays open so nothing is lost.
      if (SaveCFGFile(app) != 0) return false;
      if (SaveBatchFile(app) != 0) return false;
      SaveAllSettings(app);
    }
  }
  main.Hide();
  app.frmSplash.Hide();
  return true;
}

}  // namespace yfe
