// The views of the small form dialogs: the edit-setting dialog of the Other Settings list and
// the New Profile dialog.
#pragma once
#include "model/FrmNewProfile.h"
#include "model/FrmEditSetting.h"
#include "gui/ModalView.h"

namespace yfe::gui {

class EditSettingView : public ModalView {
 public:
  EditSettingView(QWidget* parent, FrmEditSetting& model);
  static constexpr int kClientWidth = 4095, kClientHeight = 1395;
};

class NewProfileView : public ModalView {
 public:
  NewProfileView(QWidget* parent, FrmNewProfile& model);
  static constexpr int kClientWidth = 4125, kClientHeight = 1725;
};

}  // namespace yfe::gui
