#include "gui/Widgets.h"

#include <QEvent>
#include <QPainter>

namespace yfe::gui {

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setObjectName("up");
  down_->setObjectName("down");
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {up_, down_}) {
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
  }
  connect(up_, &QToolButton::clicked, this, [this] { if (onUp) onUp(); });
  connect(down_, &QToolButton::clicked, this, [this] { if (onDown) onDown(); });
}

void UpDownWidget::resizeEvent(QResizeEvent*) {
  int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

void PictureButton::setPictures(QPixmap released, QPixmap pressed) {
  released_ = std::move(released);
  pressed_ = std::move(pressed);
  update();
}

void PictureButton::setPressedLook(bool pressed) {
  if (pressedLook_ == pressed) return;
  pressedLook_ = pressed;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), pressedLook_ ? pressed_ : released_);
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

FocusOutWatcher::FocusOutWatcher(QWidget* watched, std::function<void()> onFocusOut)
    : QObject(watched), onFocusOut_(std::move(onFocusOut)) {
  watched->installEventFilter(this);
}

bool FocusOutWatcher::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusOut && onFocusOut_) onFocusOut_();
  return false;
}

}  // namespace yfe::gui
