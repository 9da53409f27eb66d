// yelto_fe: builds the models, the real adapters and the views, and runs start-up.
#include <QApplication>
#include <QDir>
#include <iostream>
#include <string_view>

#include "app/App.h"
#include "app/Startup.h"
#include "gui/Gui.h"
#include "gui/Pictures.h"
#include "platform/FreedesktopAssociation.h"
#include "platform/QtSettingsStore.h"
#include "platform/SystemPorts.h"
#include "settings/DriveSettings.h"
#include "textures/TextureLister.h"

namespace {

// The interactive front end: start-up, then the window until it closes; or the direct launch.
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

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == yfe::kListTexturesOption) {  // no display needed
    yfe::QtSettingsStore store;
    yfe::QtEnvironment env;
    return yfe::ListTextures({argv + 1, argv + argc}, store, env, std::cout, std::cerr);
  }
  QApplication application(argc, argv);
  return RunFrontEnd(application);
}
