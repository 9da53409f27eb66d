#pragma once

namespace yfe {

class App;

// The reactions of the Other Settings list and of its pop-up menu menuOtherSettings.
void OtherSettingsMouseDown(App& app, int button);
// Opens the menu with Delete and Change enabled when there are rows: the right mouse button, or
// the context-menu key.
void OtherSettingsMenu(App& app);
void OtherSettingNew(App& app);
void OtherSettingChange(App& app);
void OtherSettingDelete(App& app);
// A key edited in place.
void OtherSettingKeyEdited(App& app);

}  // namespace yfe
