// The views of making a texture WAD: the dialog of its sources, file and palette, and the
// progress window, which shows only once the making has taken half a second.
#pragma once
#include "model/FrmMakeWad.h"
#include "model/FrmWadProgress.h"
#include "gui/ModalView.h"

namespace yfe::gui {

class MakeWadView : public ModalView {
 public:
  MakeWadView(QWidget* parent, FrmMakeWad& model);
};

class WadProgressView : public ModalView {
 public:
  // Work that ends sooner shows no window.
  static constexpr int kShowAfterMilliseconds = 500;
  WadProgressView(QWidget* parent, FrmWadProgress& model);
  // Waits up to kShowAfterMilliseconds with the user's input held back (not dropped), then
  // shows the window modally until the model hides it.
  int exec() override;
};

}  // namespace yfe::gui
