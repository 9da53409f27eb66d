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
  WriteSetting(store, keys::CreateBackups, main.CreateBackups.value());
  WriteSetting(store, keys::BackupsDir, main.txtBackupLocation.text());
  WriteSetting(store, keys::BackupIncrement, main.BackupIncrement.value());
  WriteSetting(store, keys::CommandLine, main.txtCommandline.text());
  WriteSetting(store, keys::EditorDir, app.state.EditorDir);
  WriteSetting(store, keys::LoadDriver, main.LoadDriver.value());
  WriteSetting(store, keys::Driver, main.txtDriver.text());
  WriteSetting(store, keys::UseProfiles, main.UseProfiles.value());
  WriteSetting(store, keys::DefaultProfile, app.state.DefaultProfileIndex);
  Outcome associated;
  if (main.AssociateFiles.value() == 1) {
    associated = app.ports.association.AssociateMapFiles();
  } else if (ToInt16(LeadingNumber(ReadSetting(store, keys::MapFiles, "0"))) == 1) {
    associated = app.ports.association.UnassociateMapFiles();
  }
  WriteSetting(store, keys::MapFiles, main.AssociateFiles.value());
  SaveDriveTable(store, app.drives().table());
  SaveDosBoxSettings(app);
  bool stored = command.Finish();
  if (!associated)
    app.dialogs().MessageBox(JoinCrLf({associated.what(), associated.reason()}), "Yelto_fe", MsgIcon::Warning,
                             MsgButtons::OK);
  return stored;
}

}  // namespace yfe
