#include "app/Startup.h"

#include "app/App.h"

namespace yfe {

StartupOutcome RunStartup(App& app) {
  app.frmMain.listView.setListIndex(0);
  app.frmMain.Show();
  app.state.SettingsChanged = 0;
  return StartupOutcome::Interactive;
}

}  // namespace yfe
