#include "app/RunWatch.h"

#include <ctime>
#include <string>

#include "model/App.h"

namespace yfe {

namespace {

// The local time of day as the clock shows it, "14:02".
std::string ClockTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[8] = "";
  if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%H:%M", &local);
  return text;
}

}  // namespace

void WatchRun(App& app) {
  auto& main = app.frmMain;
  if (main.watchedRunFolder.empty()) return;
  main.cmdRun.setEnabled(false);
  // The panel says what runs, and the greyed button why it is grey.
  const std::string since = ClockTime();
  main.lblRunState.setCaption("Yelto is running in DOSBox since " + since);
  main.cmdRun.setTooltip("Greyed while Yelto runs in DOSBox (since " + since + "): Run is back when that DOSBox ends");
  main.tmrRunWatch.setEnabled(true);
}

void CheckWatchedRun(App& app) {
  auto& main = app.frmMain;
  if (!main.watchedRunFolder.empty() && app.ports.launcher.RunGoing(main.watchedRunFolder)) return;
  if (!main.watchedRunFolder.empty()) app.ports.launcher.EndRunFolder(main.watchedRunFolder);
  main.watchedRunFolder.clear();
  main.tmrRunWatch.setEnabled(false);
  main.lblRunState.setCaption({});
  main.cmdRun.setTooltip({});
  main.cmdRun.setEnabled(true);
}

}  // namespace yfe
