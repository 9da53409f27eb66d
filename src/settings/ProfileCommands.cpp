#include "settings/ProfileCommands.h"

#include "model/App.h"
#include "model/FrmNewProfile.h"
#include "cfg/CfgReader.h"
#include "cfg/CfgWriter.h"
#include "common/FileExists.h"
#include "common/TextProcs.h"
#include "settings/FrontEndSettings.h"
#include "settings/ProfileIndexes.h"
#include "settings/Profiles.h"
#include "settings/StoreFailure.h"

namespace yfe {

namespace {

// Asks whether to save the changed profile first; false when the user cancelled.
bool AskToSaveBeforeNew(App& app) {
  if (app.state.SettingsChanged != 1) return true;
  auto answer = app.dialogs().MessageBox(
      JoinCrLf({"The profile " + app.frmMain.ProfileName.text() + " has changed.", "Save profile before continuing?"}),
      "Save?", MsgIcon::Query, MsgButtons::YesNoCancel);
  if (answer == MsgResult::Cancel) return false;
  // A save that failed has told the user why; New is called off so the changes stay.
  return answer != MsgResult::Yes || SaveProfile(app) == 0;
}

void MakeDefault(App& app, int index) {
  app.state.DefaultProfileIndex = index;
  app.frmMain.menuDefault.setChecked(true);
  WriteSetting(app.store(), keys::DefaultProfile, index);
}

}  // namespace

void NewProfileCommand(App& app) {
  app.frmMain.ClickProfileButton();
  if (!AskToSaveBeforeNew(app)) return;
  auto& dialog = app.frmNewProfile;
  dialog.Load();
  dialog.Show();
  app.dialogs().ShowModal(dialog);
  dialog.Hide();
}

void CreateNewProfile(App& app, FrmNewProfile& dialog) {
  auto& state = app.state;
  auto& list = app.frmMain.ProfileName;
  StoreCommand command(app);
  const AppState before = state;
  const int selectedBefore = list.listIndex();
  // The next index past the highest one: a gap in the store's indexes never gets a profile
  // written over another one.
  state.ProfileIndex = NextProfileStoreIndex(app);
  const int position = list.AddItem(dialog.NewProfileName.text());
  if (position < 0) return;
  RecordProfileStoreIndex(app, position, state.ProfileIndex);
  list.setListIndex(position);
  state.ProfileDisplayName = list.text();
  state.CfgName = NextFreeCfgName(app);
  // A profile is made only from a file that was read and a file that was written: otherwise
  // the user is told, and the list goes back to the profile that was current.
  auto callOff = [&] {
    list.RemoveItem(position);
    state.ProfileStoreIndexes = before.ProfileStoreIndexes;
    {
      ReactionBlocker quiet(list);
      list.setListIndex(selectedBefore);
    }
    state.ProfileIndex = before.ProfileIndex;
    state.ProfileDisplayName = before.ProfileDisplayName;
    state.CfgName = before.CfgName;
  };
  if (dialog.UseCFG.value() == 1 && LoadCFGFile(app, dialog.txtCfgFile.text()) != 0) {
    app.dialogs().MessageBox(JoinCrLf({"Could not find the profile file!", "File not found:",
                                       CfgFilePath(app, dialog.txtCfgFile.text())}),
                             "Profile Error", MsgIcon::Error, MsgButtons::OK);
    callOff();
    return;
  }
  if (SaveCFGFile(app, state.CfgName) != 0) {
    callOff();
    return;
  }
  WriteSetting(app.store(), ProfileSection(state.ProfileIndex), keys::ProfileDisplayName, dialog.NewProfileName.text());
  WriteSetting(app.store(), ProfileSection(state.ProfileIndex), keys::ProfileCfgFile, state.CfgName);
  // "Count" is the highest index that holds a profile, also for the first one on an empty store.
  state.LastProfileIndex = state.ProfileIndex;
  WriteSetting(app.store(), keys::ProfileCount, state.LastProfileIndex);
  if (dialog.SetDefaultProfile.value() == 1) MakeDefault(app, state.ProfileIndex);
}

void SaveProfileCommand(App& app) {
  app.frmMain.ClickProfileButton();
  auto& state = app.state;
  // Without any profile there is nothing to save under a name.
  if (app.frmMain.ProfileName.count() == 0) return;
  if (!FileExists(app.drives(), state.EditorDir + state.CfgName + ".cfg")) state.CfgName = NextFreeCfgName(app);
  // The file first: a profile entry never names a file that could not be written.
  if (SaveCFGFile(app, state.CfgName) != 0) return;
  StoreCommand command(app);
  WriteSetting(app.store(), ProfileSection(state.ProfileIndex), keys::ProfileDisplayName, app.frmMain.ProfileName.text());
  WriteSetting(app.store(), ProfileSection(state.ProfileIndex), keys::ProfileCfgFile, state.CfgName);
  // Within this command's batch the store is written, and a failure reported, when it ends.
  (void)SaveAllSettings(app);
}

void DeleteProfileCommand(App& app) {
  auto& main = app.frmMain;
  auto& state = app.state;
  auto& store = app.store();
  main.ClickProfileButton();
  if (main.ProfileName.count() <= 1) return;
  auto answer = app.dialogs().MessageBox("Delete the profile " + state.QuoteChar + main.ProfileName.text() +
                                             state.QuoteChar + "?",
                                         "Confirm Delete", MsgIcon::Query, MsgButtons::YesNo,
                                         MsgKeys{.defaultButton = MsgResult::No});
  if (answer != MsgResult::Yes) return;

  StoreCommand command(app);
  for (int i = state.ProfileIndex; i < state.LastProfileIndex; ++i) {
    WriteSetting(store, ProfileSection(i), keys::ProfileCfgFile, ReadSetting(store, ProfileSection(i + 1), keys::ProfileCfgFile));
    WriteSetting(store, ProfileSection(i), keys::ProfileDisplayName, ReadSetting(store, ProfileSection(i + 1), keys::ProfileDisplayName));
  }
  // The last section goes; a section that could not go is past Count, where nothing reads it.
  (void)RemoveProfileSection(store, keys::ProfileCount.section, std::to_string(state.LastProfileIndex));
  state.LastProfileIndex -= 1;
  WriteSetting(store, keys::ProfileCount, state.LastProfileIndex);

  const int position = main.ProfileName.listIndex();
  int deleted = ProfileStoreIndex(app, position);
  bool defaultDeleted = deleted == state.DefaultProfileIndex;
  if (!defaultDeleted && deleted < state.DefaultProfileIndex) {
    state.DefaultProfileIndex -= 1;
    WriteSetting(store, keys::DefaultProfile, state.DefaultProfileIndex);
  }
  main.ProfileName.RemoveItem(position);
  ForgetProfileStoreIndex(app, position);
  // The entry before (or the new first one) becomes current through the switching steps.
  const int next = std::max(position - 1, 0);
  state.ProfileIndex = ProfileStoreIndex(app, next);
  main.ProfileName.setListIndex(next);
  if (defaultDeleted) {
    app.dialogs().MessageBox(JoinCrLf({"You have chosen to delete the default profile.",
                                       "The new default has been set to " + state.QuoteChar +
                                           main.ProfileName.text() + state.QuoteChar}),
                             "Delete Profile", MsgIcon::Information, MsgButtons::OK);
    MakeDefault(app, state.ProfileIndex);
  }
}

void DefaultProfileCommand(App& app) {
  int selected = app.frmMain.ProfileName.listIndex();
  // With no profile selected there is no default to store.
  if (selected < 0) return;
  StoreCommand command(app);
  MakeDefault(app, ProfileStoreIndex(app, selected));
}

}  // namespace yfe
