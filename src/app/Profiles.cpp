/*
 * Makes a ProfileName entry the current profile. SwitchProfile first offers to save the profile
 * being left, because SaveProfile works on the CfgName and ProfileIndex still in the state.
 * ShowSelectedProfile then copies the selected entry's name and store index into the state and
 * reads its CFG file name from the store. It then loads that file.
 */
#include "app/Profiles.h"

#include "app/CfgFiles.h"
#include "app/FirstRun.h"
#include "app/ProfileIndexes.h"
#include "common/TextProcs.h"
#include "model/App.h"

namespace yfe {

namespace {

// Puts the selection back without running the list's Click again.
void SelectBack(ListBox& list, int index) {
  ReactionBlocker quiet(list);
  list.setListIndex(index);
}

}  // namespace

bool OfferToSaveLeftProfile(App& app, LeftProfile left) {
  // There is no question while the window is hidden or nothing has changed since the last save.
  if (!app.frmMain.visible() || app.state.SettingsChanged != 1) return true;
  auto answer = app.dialogs().MessageBox(JoinCrLf({"This profile has changed.", "Save profile before continuing?"}),
                                         "Save?", MsgIcon::Query, MsgButtons::YesNo,
                                         MsgKeys{.defaultButton = MsgResult::Yes, .closed = MsgResult::Cancel});
  // Cancel comes only from closing the box, because the buttons are Yes and No.
  if (answer == MsgResult::Cancel) return false;
  if (answer != MsgResult::Yes) return true;
  return SaveProfile(app, left == LeftProfile::Stays ? FreeNameGoes::ToItsEntry : FreeNameGoes::Nowhere) == 0;
}

void ShowSelectedProfile(App& app) {
  auto& state = app.state;
  ListBox& list = app.frmMain.ProfileName;
  state.ProfileDisplayName = list.text();
  // With no selection, listIndex gives -1, and ProfileStoreIndex passes -1 through unchanged.
  state.ProfileIndex = ProfileStoreIndex(app, list.listIndex());
  app.frmMain.menuDefault.setChecked(state.DefaultProfileIndex == state.ProfileIndex);
  list.setBold(true);
  state.CfgName = ReadSetting(app.store(), ProfileSection(state.ProfileIndex), keys::ProfileCfgFile);
  // An empty file name skips loading. A result of zero or more counts as loaded.
  if (state.CfgName.empty() || LoadCFGFile(app, state.CfgName) >= 0) return;
  // Before the window shows, a missing main file is start-up's to tell, once.
  if (!app.frmMain.visible() && IsMainCfgName(state.CfgName)) return;
  app.dialogs().MessageBox(JoinCrLf({"Could not find the profile file!", "File not found:",
                                     state.EditorDir + state.CfgName + ".cfg"}),
                           "Profile Error", MsgIcon::Error, MsgButtons::OK);
}

void SwitchProfile(App& app) {
  ListBox& list = app.frmMain.ProfileName;
  if (!OfferToSaveLeftProfile(app)) {
    // Back to the profile being left, when the user picked another one that still exists.
    int left = ProfileListPosition(app, app.state.ProfileIndex);
    // When the left profile's entry is gone (-1) or is still the one selected, the code falls
    // through and the selected entry is shown anyway.
    if (list.listIndex() != left && left >= 0) {
      SelectBack(list, left);
      return;
    }
  }
  ShowSelectedProfile(app);
}

void ProfileNameDropDown(App& app) { app.frmMain.ProfileName.setBold(false); }

}  // namespace yfe
