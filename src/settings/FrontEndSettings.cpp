/*
 * Saves the main window's controls and the app state into the store inside one StoreCommand. It
 * starts the .map association in the background when needed and returns what the command's Finish
 * reports.
 */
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
  // The desktop's tools may take a while: the association is made in the background where the
  // platform can, and a failure is told when it is known.
  bool associate = main.AssociateFiles.value() == 1;
  // The association is applied when the box is ticked now, or when the stored MapFiles is 1, so
  // unticking removes an earlier association. Neither case does nothing.
  if (associate || ToInt16(LeadingNumber(ReadSetting(store, keys::MapFiles, "0"))) == 1)
    app.ports.association.ApplyInBackground(associate, [&app](Outcome associated) {
      if (!associated)
        app.dialogs().MessageBox(JoinCrLf({associated.what(), associated.reason()}), "Yelto_fe", MsgIcon::Warning,
                                 MsgButtons::OK);
    });
  // MapFiles is written only after the old value was read above; the reverse order would lose the
  // earlier state.
  WriteSetting(store, keys::MapFiles, main.AssociateFiles.value());
  SaveDriveTable(store, app.drives().table());
  SaveDosBoxSettings(store, {main.txtDosBoxProgram.text(), main.txtDosBoxConf.text(), main.RunSettings()});
  // The command's Finish gives the result of writing the store.
  return command.Finish();
}

}  // namespace yfe
