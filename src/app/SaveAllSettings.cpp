#include "app/SaveAllSettings.h"

#include "model/App.h"
#include "common/TextProcs.h"
#include "settings/DosBoxSettings.h"
#include "settings/DriveSettings.h"
#include "settings/FrontEndStore.h"
#include "app/StoreFailure.h"

namespace yfe {

namespace {

// The front end's settings as the main window's controls hold them.
FrontEndSettings WindowSettings(App& app) {
  const FrmMain& main = app.frmMain;
  FrontEndSettings settings;
  settings.CreateBackups = main.CreateBackups.value();
  settings.BackupsDir = main.txtBackupLocation.text();
  settings.BackupIncrement = main.BackupIncrement.value();
  settings.CommandLine = main.txtCommandline.text();
  settings.EditorDir = app.state.EditorDir;
  settings.LoadDriver = main.LoadDriver.value();
  settings.Driver = main.txtDriver.text();
  settings.UseProfiles = main.UseProfiles.value();
  settings.MapFiles = main.AssociateFiles.value();
  settings.KeepWindowOpen = main.KeepWindowOpen.value();
  return settings;
}

}  // namespace

bool SaveAllSettings(App& app) {
  auto& store = app.store();
  StoreCommand command(app);
  const FrontEndSettings settings = WindowSettings(app);
  // Read before the save replaces it, so the association is removed only once.
  const bool wasAssociated = AssociationStored(store);
  SaveFrontEndSettings(store, settings);
  WriteSetting(store, keys::DefaultProfile, app.state.DefaultProfileIndex);
  // The desktop's tools may take a while: the association is made in the background where the
  // platform can, and a failure is told when it is known.
  bool associate = settings.MapFiles == 1;
  if (associate || wasAssociated)
    app.ports.association.ApplyInBackground(associate, [&app](Outcome associated) {
      if (!associated)
        app.dialogs().MessageBox(JoinCrLf({associated.what(), associated.reason()}), "Yelto_fe", MsgIcon::Warning,
                                 MsgButtons::OK);
    });
  SaveDriveTable(store, app.drives().table());
  const FrmMain& main = app.frmMain;
  SaveDosBoxSettings(store, {main.txtDosBoxProgram.text(), main.txtDosBoxConf.text(), main.RunSettings()});
  return command.Finish();
}

}  // namespace yfe
