// The small dialog that edits one row of the Other Settings list: a key and its value.
#pragma once
#include <string>

#include "model/Controls.h"
#include "model/FormModel.h"

namespace yfe {

class App;

class FrmEditSetting : public FormModel {
 public:
  explicit FrmEditSetting(App& app);

  Label lblName{"lblName", "&Name:", {120, 120, 735, 255}};
  TextBox txtName{"txtName", {960, 90, 3015, 285}};
  Label lblValue{"lblValue", "&Value:", {120, 510, 735, 255}};
  TextBox txtValue{"txtValue", {960, 480, 3015, 285}};
  Button cmdOK{"cmdOK", "OK", {1740, 960, 1095, 315}};          // the default button (Enter)
  Button cmdCancel{"cmdCancel", "Cancel", {2880, 960, 1095, 315}};  // pressed by Esc

  // The window's close box counts as Cancel.
  void CloseBox() { cmdCancel.Click(); }
  // OK (0) and Cancel (-1): closes the dialog with that result.
  void Close(int dialogResult);

 private:
  App& app_;
};

// Shows frmEditSetting with a key and a value; `bEnablement` says whether the key may be
// edited. 0 after OK, with the dialog's texts in `svName` and `svValue`; -1 after Cancel (or
// the close box), with both unchanged.
[[nodiscard]] int EditSetting(App& app, std::string& svName, std::string& svValue, bool bEnablement);

}  // namespace yfe
