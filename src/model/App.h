// The one application object: the ports, the shared state and the window models.
#pragma once

#include "model/AppState.h"
#include "model/FrmAbout.h"
#include "model/FrmDirSelect.h"
#include "model/FrmMain.h"
#include "model/FrmMakeWad.h"
#include "model/FrmNewProfile.h"
#include "model/FrmTextureBrowser.h"
#include "model/FrmWadProgress.h"
#include "model/Ports.h"
#include "model/FrmEditSetting.h"
#include "common/DosDriveView.h"
#include "data/SettingsStore.h"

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
  // Builds the window models and connects every reaction (app/Wiring.cpp).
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
  FrmTextureBrowser frmTextureBrowser;
  FrmBaby frmBaby;
  FrmMakeWad frmMakeWad;
  FrmWadProgress frmWadProgress;

  // Shorthands for the ports most code uses.
  SettingsStore& store() { return ports.store; }
  DosDriveView& drives() { return ports.drives; }
  Dialogs& dialogs() { return ports.dialogs; }
};

}  // namespace yfe
