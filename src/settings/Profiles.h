#pragma once
#include <string>

namespace yfe {

class App;

// The store section of the profile with index `index`: "Profiles\" + index.
std::string ProfileSection(int index);

// The Click of ProfileName: offers to save the profile being left, then makes the selected
// entry the current profile and reads its CFG file.
void SwitchProfile(App& app);

// The DropDown of ProfileName: its text in regular weight until the next switch.
void ProfileNameDropDown(App& app);

}  // namespace yfe
