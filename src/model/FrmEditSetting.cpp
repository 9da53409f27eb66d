#include "model/FrmEditSetting.h"

#include "model/App.h"

namespace yfe {

FrmEditSetting::FrmEditSetting(App& app) : FormModel("frmEditSetting"), app_(app) {
  caption = "Edit Setting";
}

void FrmEditSetting::Close(int dialogResult) {
  app_.state.DialogResult = dialogResult;
  Hide();
}

int EditSetting(App& app, std::string& svName, std::string& svValue, bool bEnablement) {
  FrmEditSetting& form = app.frmEditSetting;
  form.txtName.setText(svName);
  form.txtName.setEnabled(bEnablement);
  form.txtName.setBackground(bEnablement ? ColourRole::Window : ColourRole::ButtonFace);
  form.txtValue.setText(svValue);
  // Any way of closing other than OK counts as Cancel, so an earlier dialog's result never leaks.
  app.state.DialogResult = -1;
  form.Show();
  app.dialogs().ShowModal(form);
  form.Hide();
  if (app.state.DialogResult != 0) return app.state.DialogResult;
  svName = form.txtName.text();
  svValue = form.txtValue.text();
  return 0;
}

}  // namespace yfe
