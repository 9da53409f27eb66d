// Switching profiles: the Click of ProfileName and the steps that make an entry current.
#pragma once
#include <string>

#include "data/StoreKeys.h"

namespace yfe {

class App;

using keys::ProfileSection;

// The Click of ProfileName: offers to save the profile being left, then makes the selected
// entry the current profile and reads its CFG file.
void SwitchProfile(App& app);

// What becomes of a free file name that saving the profile being left gives it.
enum class LeftProfile {
  Stays,      // its entry keeps the name
  IsDeleted,  // its entry is going: the name is kept nowhere
};

// When the window is shown with unsaved changes, asks whether to save the profile being left
// (CfgName, ProfileIndex). False when the user closed the question without a choice or the save
// failed (the user has been told why): the caller then changes nothing.
[[nodiscard]] bool OfferToSaveLeftProfile(App& app, LeftProfile left = LeftProfile::Stays);

// The switching steps after the question: the selected entry becomes the current profile (its
// name, index, the check mark of menuDefault, the bold text) and its CFG file is read.
void ShowSelectedProfile(App& app);

// The DropDown of ProfileName: its text in regular weight until the next switch.
void ProfileNameDropDown(App& app);

}  // namespace yfe
