// The New Profile dialog: a display name, the default tick and an optional CFG file to start from.
#pragma once
#include <functional>

#include "model/Controls.h"
#include "model/FormModel.h"

namespace yfe {

class App;

class FrmNewProfile : public FormModel {
 public:
  explicit FrmNewProfile(App& app);

  Label Label1{"Label1", "&Profile Name:", {90, 90, 2355, 225}};
  TextBox NewProfileName{"NewProfileName", {90, 360, 2355, 285}};
  CheckBox SetDefaultProfile{"SetDefaultProfile", "Set this profile as the &default", {90, 720, 2355, 225}};
  CheckBox UseCFG{"UseCFG", "&Use this CFG file:", {90, 1020, 2355, 225}};
  TextBox txtCfgFile{"txtCfgFile", {90, 1320, 2355, 285}};
  Button cmdBrowseCFG{"cmdBrowseCFG", "...", {2460, 1290, 315, 315}};
  Button cmdOK{"cmdOK", "OK", {2940, 900, 1095, 315}};
  Button cmdCancel{"cmdCancel", "Cancel", {2940, 1290, 1095, 315}};

  // The Load of the form: every control back to its initial state.
  void Load();
  // The close box and Esc count as Cancel.
  void CloseBox() { cmdCancel.Click(); }

  // The reactions, connected in app/Wiring.cpp.
  void UseCfgClick();
  void BrowseCfg();
  void NameChange();

 private:
  App& app_;
};

}  // namespace yfe
