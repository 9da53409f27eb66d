#include "app/RunWatch.h"

#include "model/App.h"

namespace yfe {

void WatchRun(App& app) {
  auto& main = app.frmMain;
  if (main.watchedRunFolder.empty()) return;
  main.cmdRun.setEnabled(false);
  main.tmrRunWatch.setEnabled(true);
}

void CheckWatchedRun(App& app) {
  auto& main = app.frmMain;
  if (!main.watchedRunFolder.empty() && app.ports.launcher.RunGoing(main.watchedRunFolder)) return;
  if (!main.watchedRunFolder.empty()) app.ports.launcher.EndRunFolder(main.watchedRunFolder);
  main.watchedRunFolder.clear();
  main.tmrRunWatch.setEnabled(false);
  main.cmdRun.setEnabled(true);
}

}  // namespace yfe
