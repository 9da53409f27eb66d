#include "gui/ModalView.h"

#include <QCloseEvent>
#include <QScreen>

#include "gui/ScreenFit.h"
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

void ModalView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The view is kept between showings, but the window opens as if loaded afresh: the keyboard
  // starts at the first control of the tab order, not where the last showing left it.
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
      w->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
  // Centred on its owner; on the screen while the owner is not showing (at start-up).
  QWidget* owner = parentWidget();
  QRect area = owner && owner->isVisible() ? owner->window()->frameGeometry() : QRect();
  if (area.isNull())
    if (auto* screen = this->screen()) area = screen->availableGeometry();
  if (!area.isNull()) move(area.center() - rect().center());
  // Whole on the screen it opens on, also when its owner lies partly beyond the screens.
  QSize frame = frameGeometry().size() - size();
  if (frame.isEmpty()) frame = TwipScale().size(120, 405);
  const QRect fitted = FitOnScreen(QRect(pos(), size() + frame));
  if (fitted.size() != size() + frame && minimumSize() != maximumSize()) resize(fitted.size() - frame);
  move(fitted.topLeft());
}

TwipScale ModalView::FitAndPlace(int clientWidth, int clientHeight) {
  TwipScale scale(layout_.FitFactor());
  layout_.Apply(scale);
  setFixedSize(scale.size(clientWidth, clientHeight));
  return scale;
}

}  // namespace yfe::gui
