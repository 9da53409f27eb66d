#include "app/ProfileCommands.h"

#include "app/CfgFiles.h"
#include "app/CfgWindow.h"
#include "app/ProfileIndexes.h"
#include "app/Profiles.h"
#include "cfg/CfgFile.h"
#include "common/FileExists.h"
#include "common/TextProcs.h"
#include "model/App.h"
#include "model/FrmNewProfile.h"
#include "app/SaveAllSettings.h"
#include "settings/ProfileStore.h"
#include "app/StoreFailure.h"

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

// Selects an entry without running the switching steps again.
void SelectQuietly(ListBox& list, int position) {
  ReactionBlocker quiet(list);
  list.setListIndex(position);
}

// The settings of the CFG file chosen in the New Profile dialog; nullopt after telling the user
// that it could not be read.
std::optional<CfgProfile> ChosenCfgProfile(App& app, const std::string& chosen) {
  const std::string path = CfgFilePath(app, chosen);
  CfgFileRead read = ReadCfgFile(app.drives(), path);
  if (read.outcome) return std::move(read.profile);
  app.dialogs().MessageBox(JoinCrLf({"Could not find the profile file!", "File not found:", path}), "Profile Error",
                           MsgIcon::Error, MsgButtons::OK);
  return std::nullopt;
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

// All or nothing: the profile being left is offered for saving, the chosen file is read and the
// new profile's file written before the store, the list and the window change.
void CreateNewProfile(App& app, FrmNewProfile& dialog) {
  auto& state = app.state;
  auto& list = app.frmMain.ProfileName;
  if (list.count() >= ListBox::kCapacity) return;
  if (!OfferToSaveLeftProfile(app)) return;
  std::optional<CfgProfile> chosen;
  if (dialog.UseCFG.value() == 1) {
    chosen = ChosenCfgProfile(app, dialog.txtCfgFile.text());
    if (!chosen) return;
  }
  const std::string displayName = dialog.NewProfileName.text();
  const std::string cfgName = NextFreeCfgName(app);
  CfgProfile profile = CfgProfileOfWindow(app);
  if (chosen) profile = OverlayCfgProfile(std::move(profile), *chosen);
  CfgHeader header{displayName, std::nullopt};
  if (app.frmMain.UseProfiles.value() == 1) header.profileName = cfgName;
  const std::string path = state.EditorDir + cfgName + ".cfg";
  if (Outcome written = WriteCfgFile(app.drives(), path, profile, header); !written) {
    ReportCfgWriteFailure(app, path, written.reason());
    return;
  }

  StoreCommand command(app);
  // Past the highest index that the list or the store holds now, which another copy of the
  // program may have added to: no profile is written over another one.
  const int index = AddNewProfileEntry(app.store(), {displayName, cfgName}, NextProfileStoreIndex(app));
  state.LastProfileIndex = std::max(state.LastProfileIndex, index);
  const int position = list.AddItem(displayName);
  RecordProfileStoreIndex(app, position, index);
  SelectQuietly(list, position);
  state.ProfileIndex = index;
  state.ProfileDisplayName = list.text();
  state.CfgName = cfgName;
  app.frmMain.menuDefault.setChecked(state.DefaultProfileIndex == index);
  list.setBold(true);
  if (chosen) {
    // The window shows what the file was written from: the chosen file's settings over its own.
    app.frmMain.OtherSettingsList.Clear();
    ShowCfgProfile(app, *chosen);
  }
  state.SettingsChanged = 0;
  if (dialog.SetDefaultProfile.value() == 1) MakeDefault(app, index);
}

void SaveProfileCommand(App& app) {
  app.frmMain.ClickProfileButton();
  auto& state = app.state;
  // Without any profile there is nothing to save under a name.
  if (app.frmMain.ProfileName.count() == 0) return;
  const std::string before = state.CfgName;
  if (!FileExists(app.drives(), state.EditorDir + state.CfgName + ".cfg")) state.CfgName = NextFreeCfgName(app);
  // The file first: a profile entry never names a file that could not be written.
  if (SaveCFGFile(app, state.CfgName) != 0) {
    state.CfgName = before;
    return;
  }
  StoreCommand command(app);
  WriteProfileEntry(app.store(), state.ProfileIndex, {app.frmMain.ProfileName.text(), state.CfgName});
  // Within this command's batch the store is written, and a failure reported, when it ends.
  (void)SaveAllSettings(app);
}

void DeleteProfileCommand(App& app) {
  auto& main = app.frmMain;
  auto& state = app.state;
  main.ClickProfileButton();
  if (main.ProfileName.count() <= 1) return;
  auto answer = app.dialogs().MessageBox("Delete the profile " + state.QuoteChar + main.ProfileName.text() +
                                             state.QuoteChar + "?",
                                         "Confirm Delete", MsgIcon::Query, MsgButtons::YesNo,
                                         MsgKeys{.defaultButton = MsgResult::No});
  if (answer != MsgResult::Yes) return;
  // The unsaved changes go to the deleted profile's own file, before its entry goes: a free
  // name that the file gets then is kept by no entry.
  if (!OfferToSaveLeftProfile(app, LeftProfile::IsDeleted)) return;

  StoreCommand command(app);
  const int position = main.ProfileName.listIndex();
  const int deleted = ProfileStoreIndex(app, position);
  if (Outcome removed = DeleteProfileEntry(app.store(), state.ProfileIndex, state.LastProfileIndex); !removed)
    app.dialogs().MessageBox(JoinCrLf({"Deleting the profile left a section in the settings:", removed.Describe()}),
                             "Yelto_fe", MsgIcon::Warning, MsgButtons::OK);
  state.LastProfileIndex -= 1;
  const bool defaultDeleted = deleted == state.DefaultProfileIndex;
  if (!defaultDeleted && deleted < state.DefaultProfileIndex) {
    state.DefaultProfileIndex = DefaultAfterDeleting(state.DefaultProfileIndex, deleted);
    WriteSetting(app.store(), keys::DefaultProfile, state.DefaultProfileIndex);
  }
  main.ProfileName.RemoveItem(position);
  ForgetProfileStoreIndex(app, position);
  // The entry before (or the new first one) becomes current through the switching steps; the
  // question about unsaved changes has been answered above.
  const int next = std::max(position - 1, 0);
  SelectQuietly(main.ProfileName, next);
  ShowSelectedProfile(app);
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
