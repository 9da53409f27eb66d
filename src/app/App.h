// The one application object: the ports, the shared state and the window models.
#pragma once
#include "app/AppState.h"
#include "app/FrmAbout.h"
#include "app/FrmDirSelect.h"
#include "app/FrmMain.h"
#include "app/FrmNewProfile.h"
#include "app/Ports.h"
#include "cfg/FrmEditSetting.h"
#include "common/DosDriveView.h"
#include "settings/SettingsStore.h"

namespace yfe {

struct Ports {
  SettingsStore& store;
  DosDriveView& drives;
  Dialogs& dialogs;
  Launcher& launcher;
  Waiter& waiter;
  EventPump& events;
  Environment& env;
  Association& association;
};

class App {
 public:
  explicit App(Ports ports);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Ports ports;
  AppState state;
  FormModel frmSplash{"frmSplash"};
  FrmMain frmMain;
  FrmDirSelect frmDirSelect;
  FrmEditSetting frmEditSetting;
  FrmNewProfile frmNewProfile;
  FrmAbout frmAbout;
  FrmBaby frmBaby;

  // Shorthands for the ports most code uses.
  SettingsStore& store() { return ports.store; }
  DosDriveView& drives() { return ports.drives; }
  Dialogs& dialogs() { return ports.dialogs; }
};

// Every subsystem connects the reactions it owns to the window models here.
void WireProfiles(App& app);
void WireOtherSettings(App& app);
void WireTextures(App& app);
void WireLaunch(App& app);

}  // namespace yfe
