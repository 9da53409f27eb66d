#pragma once
#include <string>

#include "data/StoreKeys.h"

namespace yfe {

class App;

using keys::ProfileSection;

// The Click of ProfileName: offers to save the profile being left, then makes the selected
// entry the current profile and reads its CFG file.
void SwitchProfile(App& app);

// The DropDown of ProfileName: its text in regular weight until the next switch.
void ProfileNameDropDown(App& app);

}  // namespace yfe
