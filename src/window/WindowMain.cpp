// The interactive front end: builds the models, the real adapters and the views, and runs
// start-up.
#include "window/WindowMain.h"

#include <QApplication>
#include <QDir>

#include "model/App.h"
#include "app/Startup.h"
#include "gui/Gui.h"
#include "gui/Pictures.h"
#include "platform/FreedesktopAssociation.h"
#include "platform/QtSettingsStore.h"
#include "platform/SystemPorts.h"
#include "settings/DriveSettings.h"

namespace {

int RunFrontEnd(QApplication& application) {
  using namespace yfe;
  application.setWindowIcon(gui::AppIcon());
  QtSettingsStore store;
  DosDriveView drives(LoadDriveTable(store, QDir::homePath().toStdString()));
  gui::QtDialogs dialogs(drives);
  QtLauncher launcher;
  SleepWaiter waiter;
  QtEventPump events;
  QtEnvironment env;
  FreedesktopAssociation association(env.ProgramPath());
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
