// The interactive front end: builds the models, the real adapters and the views, and runs
// start-up.
#include "window/WindowMain.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <future>
#include <iostream>

#include "model/App.h"
#include "app/Startup.h"
#include "gui/AppIdentity.h"
#include "gui/Gui.h"
#include "gui/Pictures.h"
#include "platform/BackgroundAssociation.h"
#include "platform/FreedesktopAssociation.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtStepProcesses.h"
#include "platform/SystemPorts.h"
#include "settings/DriveSettings.h"
#include "window/Display.h"
#include "window/FontWarmUp.h"

namespace {

int RunFrontEnd(QApplication& application, std::vector<std::string> maps) {
  using namespace yfe;
  // The icon is drawn on a thread of its own while the windows are built; a window takes it
  // when it first shows.
  auto icon = std::async(std::launch::async, gui::AppIconImages);
  QtSettingsStore store(QtSettingsStore::kWindowLockPatience);
  DosDriveView drives(LoadDriveTable(store, QDir::homePath().toStdString()));
  gui::QtDialogs dialogs(drives);
  QtLauncher launcher;
  SleepWaiter waiter;
  QtEventPump events;
  QtEnvironment env(std::move(maps));
  FreedesktopAssociation desktop(env.ProgramPath());
  // Destroyed after the application object: it finishes a job still running or waiting.
  BackgroundAssociation association(desktop);
  QtStepProcesses compileSteps;  // outlives the application object, whose compile runs on it
  App app(Ports{store, drives, dialogs, launcher, waiter, events, env, association});
  app.frmMain.stepProcesses = &compileSteps;
  QtStepProcesses::EndStepsOnSignals();
  gui::Gui views(app, dialogs);
  gui::SetApplicationIdentity(gui::AppIcon(icon.get()));
  if (RunStartup(app) == StartupOutcome::Ended || !app.frmMain.visible()) return 0;
  return application.exec();
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

int yfe_window_main(const char* program, int mapCount, const char* const* maps) {
  using namespace yfe::window;
  const auto platform = ChoosePlatform(Variable);
  if (!platform) {
    std::cerr << kNoDisplayLine << '\n';
    return 1;
  }
  // Qt sees no option of the user's: only the platform chosen here.
  static std::string programName = program, platformOption = "-platform", platformName = *platform;
  static char* arguments[] = {programName.data(), platformOption.data(), platformName.data(), nullptr};
  static int count = platform->empty() ? 1 : 3;
  if (count == 1) arguments[1] = nullptr;
  QGuiApplication::setDesktopFileName("yelto_fe");
  std::optional<QApplication> application;
  {
    FontWarmUp fonts;
    DisplayGuard guard;
    application.emplace(count, arguments);
  }
  return RunFrontEnd(*application, std::vector<std::string>(maps, maps + mapCount));
}
