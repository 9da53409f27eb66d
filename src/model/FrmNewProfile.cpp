/*
 * Runs the New Profile dialog's reactions. Load resets every control and runs once from the
 * constructor. It then calls UseCfgClick and NameChange, so that the enabled states follow the
 * values it set. OK is enabled only for a name that is not blank, and the CFG path and its browse
 * button are enabled only while the box is ticked.
 */
#include "model/FrmNewProfile.h"

#include "model/App.h"
#include "model/FileKinds.h"
#include "common/TextProcs.h"

namespace yfe {

FrmNewProfile::FrmNewProfile(App& app) : FormModel("frmNewProfile"), app_(app) {
  caption = "New Profile";
  NewProfileName.setTextCoding(TextCoding::Host);
  txtCfgFile.setTextCoding(TextCoding::Host);
  Load();
}

void FrmNewProfile::Load() {
  SetDefaultProfile.setValue(0);
  UseCFG.setValue(0);
  UseCfgClick();
  txtCfgFile.setText("");
  NewProfileName.setText("New Profile");
  // Characters 0 to 11 cover all of "New Profile", so typing replaces the whole default name.
  NewProfileName.setSelection(0, 11);
  NameChange();
}

void FrmNewProfile::UseCfgClick() {
  bool on = UseCFG.value() == 1;
  txtCfgFile.setEnabled(on);
  txtCfgFile.setBackground(on ? ColourRole::Window : ColourRole::ButtonFace);
  cmdBrowseCFG.setEnabled(on);
}

void FrmNewProfile::BrowseCfg() {
  // Flags 4100 require an existing file; filter index 1 puts the CFG filter first.
  FileOpenRequest request{txtCfgFile.text(), "Select CFG File", "CFG files (*.CFG)|*.cfg|All Files (*.*)|*.*", 1,
                          4100};
  auto chosen = FileOpenOfKind(app_, FileKind::Configurations, request);
  // When no path comes back, the field keeps its text.
  if (chosen) txtCfgFile.setText(*chosen);
}

void FrmNewProfile::NameChange() {
  // An empty or blank display name would make a profile that start-up takes for a missing one.
  cmdOK.setEnabled(!Trim(NewProfileName.text()).empty());
}

}  // namespace yfe
