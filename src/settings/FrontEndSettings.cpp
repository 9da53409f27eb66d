#include "settings/FrontEndSettings.h"

#include "model/App.h"
#include "common/TextProcs.h"
#include "settings/DosBoxSettings.h"
#include "settings/DriveSettings.h"
#include "settings/StoreFailure.h"

namespace yfe {

bool SaveAllSettings(App& app) {
  auto& store = app.store();
  auto& main = app.frmMain;
  StoreCommand command(app);
  WriteSetting(store, "Init", "CreateBackups", main.CreateBackups.value());
  WriteSetting(store, "Init", "BackupsDir", main.txtBackupLocation.text());
  WriteSetting(store, "Init", "BackupIncrement", main.BackupIncrement.value());
  WriteSetting(store, "Init", "CommandLine", main.txtCommandline.text());
  WriteSetting(store, "Init", "YeltoDir", app.state.EditorDir);
  WriteSetting(store, "Init", "LoadDriver", main.LoadDriver.value());
  WriteSetting(store, "Init", "Driver", main.txtDriver.text());
  WriteSetting(store, "Init", "UseProfiles", main.UseProfiles.value());
  WriteSetting(store, "Profiles", "Default", app.state.DefaultProfileIndex);
  Outcome associated;
  if (main.AssociateFiles.value() == 1) {
    associated = app.ports.association.AssociateMapFiles();
  } else if (ToInt16(LeadingNumber(ReadSetting(store, "Init", "MAPFiles", 0))) == 1) {
    associated = app.ports.association.UnassociateMapFiles();
  }
  WriteSetting(store, "Init", "MAPFiles", main.AssociateFiles.value());
  SaveDriveTable(store, app.drives().table());
  SaveDosBoxSettings(app);
  bool stored = command.Finish();
  if (!associated)
    app.dialogs().MessageBox(JoinCrLf({associated.what(), associated.reason()}), "Yelto_fe", MsgIcon::Warning,
                             MsgButtons::OK);
  return stored;
}

}  // namespace yfe
