// A modal window's view: it ends its modal run when its model hides itself, and turns the close
// box and Esc into the model's own gesture.
#pragma once
#include <QDialog>
#include <functional>

#include "model/FormModel.h"
#include "gui/FormLayout.h"

namespace yfe::gui {

class ModalView : public QDialog {
 public:
  ModalView(QWidget* parent, FormModel& model);
  FormModel& model() { return model_; }
  // What the close box does (and Esc, unless the view says otherwise).
  std::function<void()> onCloseBox;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Places the controls by the factor at which their texts fit; sets the fixed client size.
  TwipScale FitAndPlace(int clientWidth, int clientHeight);
  FormLayout layout_;

 private:
  FormModel& model_;
};

}  // namespace yfe::gui
