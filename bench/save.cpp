// How long a save of the front-end settings (SaveAllSettings) holds the window, on temporary
// homes with the real settings store and the real freedesktop association. "Associate .MAP
// files" cleared, a save is the store's file writes alone: the baseline. Ticked on a fresh home,
// the tools start in the background; ticked with the association in place, it is read back and
// no tool runs. For reference, the association made on the calling thread, as every save did
// before. Prints the medians, and how much longer a save with the box ticked takes than one with
// it cleared on the same kind of home.
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "model/App.h"
#include "model/NullPorts.h"
#include "BenchPorts.h"
#include "platform/BackgroundAssociation.h"
#include "platform/FreedesktopAssociation.h"
#include "platform/QtSettingsStore.h"
#include "app/SaveAllSettings.h"

namespace {

using namespace yfe;

using namespace yfe::bench;

// A fresh home: its own store and its own XDG folders.
struct Home {
  QTemporaryDir dir;
  Home() {
    for (const char* sub : {"config", "data"}) QDir(dir.path()).mkpath(sub);
    setenv("HOME", dir.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit().constData(), 1);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + "/config");
  }
};

// Saves `runs` times with the box as given and returns the time of each call.
std::vector<double> Saves(int runs, bool associate, bool keepHome) {
  std::vector<double> times;
  std::unique_ptr<Home> home;
  for (int run = 0; run < runs; ++run) {
    if (!home || !keepHome) home = std::make_unique<Home>();
    QtSettingsStore store;
    DosDriveView drives({{'C', home->dir.path().toStdString()}});
    NoDialogs dialogs;
    NoLauncher launcher;
    NoWaiter waiter;
    NoEvents events;
    FixedEnvironment env(home->dir.path().toStdString());
    FreedesktopAssociation desktop(env.ProgramPath());
    BackgroundAssociation association(desktop);
    App app(Ports{store, drives, dialogs, launcher, waiter, events, env, association});
    app.frmMain.AssociateFiles.setValue(associate ? 1 : 0);
    auto start = Clock::now();
    (void)SaveAllSettings(app);  // a failed store write is told on stderr by the dialogs
    times.push_back(Ms(start));
    while (association.busy()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return times;
}

double SynchronousAssociation(int runs) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    Home home;
    FreedesktopAssociation desktop("/usr/bin/yelto_fe");
    auto start = Clock::now();
    Outcome associated = desktop.AssociateMapFiles();
    times.push_back(Ms(start));
    if (!associated) std::fprintf(stderr, "association failed: %s\n", associated.Describe().c_str());
  }
  return Median(times);
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
    unsetenv(name);
  QCoreApplication application(argc, argv);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  // Each pair on the same kind of home: a fresh one (the association is made for the first time),
  // and one kept between runs (the association is in place after the first run, left out).
  auto kept = [runs](bool associate) {
    std::vector<double> times = Saves(runs + 1, associate, true);
    times.erase(times.begin());
    return Median(times);
  };
  const double freshCleared = Median(Saves(runs, false, false)), freshTicked = Median(Saves(runs, true, false));
  const double keptCleared = kept(false), keptTicked = kept(true);
  const double synchronous = SynchronousAssociation(std::max(3, runs / 3));
  std::printf("fresh home: box cleared %7.2f ms, ticked (tools start in the background) %7.2f ms: %+.2f ms\n",
              freshCleared, freshTicked, freshTicked - freshCleared);
  std::printf("kept home:  box cleared %7.2f ms, ticked (association in place)          %7.2f ms: %+.2f ms\n",
              keptCleared, keptTicked, keptTicked - keptCleared);
  std::printf("the association made on the calling thread, as every save waited before: %.2f ms\n", synchronous);
  std::printf("(medians of %d saves)\n", runs);
  return 0;
}
