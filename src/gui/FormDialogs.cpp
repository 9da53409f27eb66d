/*
 * Builds the edit-setting and New Profile dialogs: labelled text boxes and checkboxes, accessible
 * names for fields with no label, then OK and Cancel. Each sets onCloseBox to call the form's
 * CloseBox and ends by fitting and placing itself at its client size, after all widgets are made.
 */
#include "gui/FormDialogs.h"

#include "gui/Binders.h"

namespace yfe::gui {

namespace {
// OK is the default button (Enter); Esc and the close box are the form's own Cancel.
void MakeOkCancel(ModalView* view, Button& ok, Button& cancel, FormLayout& layout) {
  QPushButton* okButton = MakeButton(view, ok, layout);
  // Both flags make OK the button that Enter presses.
  okButton->setDefault(true);
  okButton->setAutoDefault(true);
  MakeButton(view, cancel, layout);
}
}  // namespace

EditSettingView::EditSettingView(QWidget* parent, FrmEditSetting& model) : ModalView(parent, model) {
  LabelFor(MakeLabel(this, model.lblName, layout_), MakeTextBox(this, model.txtName, layout_), layout_);
  LabelFor(MakeLabel(this, model.lblValue, layout_), MakeTextBox(this, model.txtValue, layout_), layout_);
  MakeOkCancel(this, model.cmdOK, model.cmdCancel, layout_);
  onCloseBox = [&model] { model.CloseBox(); };
  FitAndPlace(kClientWidth, kClientHeight);
}

NewProfileView::NewProfileView(QWidget* parent, FrmNewProfile& model) : ModalView(parent, model) {
  LabelFor(MakeLabel(this, model.Label1, layout_), MakeTextBox(this, model.NewProfileName, layout_), layout_);
  MakeCheckBox(this, model.SetDefaultProfile, layout_);
  MakeCheckBox(this, model.UseCFG, layout_);
  // The CFG field and its Browse button have no label of their own, so each gets an accessible
  // name.
  Named(MakeTextBox(this, model.txtCfgFile, layout_), QStringLiteral("CFG file"));
  Named(MakeButton(this, model.cmdBrowseCFG, layout_), QStringLiteral("Browse for the CFG file"));
  MakeOkCancel(this, model.cmdOK, model.cmdCancel, layout_);
  onCloseBox = [&model] { model.CloseBox(); };
  FitAndPlace(kClientWidth, kClientHeight);
}

}  // namespace yfe::gui
