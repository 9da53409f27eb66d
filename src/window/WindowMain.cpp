// The interactive front end: builds the models, the real adapters and the views, and runs
// start-up.
#include "window/WindowMain.h"

#include <QApplication>
#include <QDir>

#include "model/App.h"
#include "app/Startup.h"
#include "gui/AppIdentity.h"
#include "gui/Gui.h"
#include "platform/BackgroundAssociation.h"
#include "platform/FreedesktopAssociation.h"
#include "platform/QtSettingsStore.h"
#include "platform/SystemPorts.h"
#include "settings/DriveSettings.h"

namespace {

int RunFrontEnd(QApplication& application) {
  using namespace yfe;
  gui::SetApplicationIdentity();
  QtSettingsStore store;
  DosDriveView drives(LoadDriveTable(store, QDir::homePath().toStdString()));
  gui::QtDialogs dialogs(drives);
  QtLauncher launcher;
  SleepWaiter waiter;
  QtEventPump events;
  QtEnvironment env;
  FreedesktopAssociation desktop(env.ProgramPath());
  // Destroyed after the application object: it finishes a job still running or waiting.
  BackgroundAssociation association(desktop);
  App app(Ports{store, drives, dialogs, launcher, waiter, events, env, association});
  gui::Gui views(app, dialogs);
  if (RunStartup(app) == StartupOutcome::Ended || !app.frmMain.visible()) return 0;
  return application.exec();
}

}  // namespace

int yfe_window_main(int argc, char** argv) {
  QApplication application(argc, argv);
  return RunFrontEnd(application);
}
