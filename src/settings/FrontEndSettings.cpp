#include "settings/FrontEndSettings.h"

#include "model/App.h"
#include "common/TextProcs.h"
#include "settings/DosBoxSettings.h"
#include "settings/DriveSettings.h"

namespace yfe {

void SaveAllSettings(App& app) {
  auto& store = app.store();
  auto& main = app.frmMain;
  StoreBatch batch(store);
  WriteSetting(store, "Init", "CreateBackups", main.CreateBackups.value());
  WriteSetting(store, "Init", "BackupsDir", main.txtBackupLocation.text());
  WriteSetting(store, "Init", "BackupIncrement", main.BackupIncrement.value());
  WriteSetting(store, "Init", "CommandLine", main.txtCommandline.text());
  WriteSetting(store, "Init", "YeltoDir", app.state.EditorDir);
  WriteSetting(store, "Init", "LoadDriver", main.LoadDriver.value());
  WriteSetting(store, "Init", "Driver", main.txtDriver.text());
  WriteSetting(store, "Init", "UseProfiles", main.UseProfiles.value());
  WriteSetting(store, "Profiles", "Default", app.state.DefaultProfileIndex);
  // The desktop's tools may take a while: the association is made in the background where the
  // platform can, and a failure is told when it is known.
  bool associate = main.AssociateFiles.value() == 1;
  if (associate || ToInt16(LeadingNumber(ReadSetting(store, "Init", "MAPFiles", 0))) == 1)
    app.ports.association.ApplyInBackground(associate, [&app](const std::string& failed) {
      if (!failed.empty()) app.dialogs().MessageBox(failed, "Yelto_fe", MsgIcon::Warning, MsgButtons::OK);
    });
  WriteSetting(store, "Init", "MAPFiles", main.AssociateFiles.value());
  SaveDriveTable(store, app.drives().table());
  SaveDosBoxSettings(app);
}

}  // namespace yfe
