// The main window and the editor's profile: filling the controls from a CfgProfile, with the
// reactions and the warning a user's change would bring, and reading the profile back from
// them for the writer.
#pragma once
#include "cfg/CfgProfileText.h"
#include "data/CfgProfile.h"

namespace yfe {

class App;

// Sets each control whose key the profile holds, running its reaction; a "vid_mode" value that
// names no mode is warned about. Other Settings rows are added after the rows already shown.
void ShowCfgProfile(App& app, const CfgProfile& profile);

// The profile the controls hold: every key of the table and the Other Settings rows.
CfgProfile CfgProfileOfWindow(const App& app);

// The header of the current profile's files: its display name, and its CfgName when the
// window's UseProfiles is ticked.
CfgHeader CfgHeaderOfWindow(const App& app);

// The text that SaveCFGFile writes from the controls.
std::string CfgTextOfWindow(const App& app);

}  // namespace yfe
