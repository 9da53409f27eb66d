// The profile menu's commands: New, Save, Delete and Default.
#pragma once
#include <string>

namespace yfe {

class App;
class FrmNewProfile;


void NewProfileCommand(App& app);
void SaveProfileCommand(App& app);
void DeleteProfileCommand(App& app);
void DefaultProfileCommand(App& app);

// Makes the profile that the New Profile dialog describes and switches to it.
void CreateNewProfile(App& app, FrmNewProfile& dialog);

}  // namespace yfe
