// The profile menu's commands: New, Save, Delete and Default.
#pragma once
#include <string>

namespace yfe {

class App;
class FrmNewProfile;

// The first base name "p0", "p1", ... whose CFG file does not exist in EditorDir yet.
std::string NextFreeCfgName(App& app);

void NewProfileCommand(App& app);
void SaveProfileCommand(App& app);
void DeleteProfileCommand(App& app);
void DefaultProfileCommand(App& app);

// Makes the profile that the New Profile dialog describes and switches to it.
void CreateNewProfile(App& app, FrmNewProfile& dialog);

}  // namespace yfe
