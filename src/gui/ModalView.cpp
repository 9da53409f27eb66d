#include "gui/ModalView.h"

#include <QCloseEvent>

#include "gui/Twips.h"

namespace yfe::gui {

ModalView::ModalView(QWidget* parent, FormModel& model) : QDialog(parent), model_(model) {
  setObjectName(Q(model.name()));
  setWindowTitle(Q(model.caption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  model_.onVisibleChanged = [this](bool shown) {
    if (!shown && isVisible()) done(0);
  };
}

void ModalView::reject() {
  if (model_.visible() && onCloseBox) onCloseBox();
  if (!model_.visible() && isVisible()) done(0);
}

void ModalView::closeEvent(QCloseEvent* event) {
  if (model_.visible() && onCloseBox) onCloseBox();
  if (model_.visible()) event->ignore();
  else QDialog::closeEvent(event);
}

TwipScale ModalView::FitAndPlace(int clientWidth, int clientHeight) {
  TwipScale scale(layout_.FitFactor());
  layout_.Apply(scale);
  setFixedSize(scale.size(clientWidth, clientHeight));
  return scale;
}

}  // namespace yfe::gui
