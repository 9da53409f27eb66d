/*
 * Small widgets and event filters that give pictures and value boxes keyboard and assistive-tool
 * support. Picture buttons make their pictures for the current size and pixel ratio and cache one
 * per look; picture labels install an accessibility factory once and report presses with their
 * modifiers. The watchers are event filters owned by the widget they watch, so they die with it.
 */
#include "gui/Widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace yfe::gui {

namespace {
// Assistive tools see a PictureLabel as a button, not as a picture.
QAccessibleInterface* PictureLabelAccessible(const QString&, QObject* object) {
  // Qt asks the factory about every object; null for anything else leaves Qt's own interfaces in
  // place.
  if (auto* label = dynamic_cast<PictureLabel*>(object)) return new QAccessibleWidget(label, QAccessible::Button);
  return nullptr;
}

void DrawFocusFrame(QWidget* widget, QPainter& painter) {
  painter.setPen(QPen(widget->palette().color(QPalette::Highlight), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // Shrunk by one pixel because a 1-pixel pen on rect() would put the right and bottom edges
  // outside the widget.
  painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
}
}  // namespace

bool IsMenuKey(const QKeyEvent* event) {
  // The modifiers must be exactly Shift, so Ctrl+Shift+F10 does not count.
  return event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
}

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setObjectName("up");
  down_->setObjectName("down");
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {up_, down_}) {
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);  // the keyboard steps the value in its box
  }
  // With auto-repeat, clicked fires again and again while the button is held.
  connect(up_, &QToolButton::clicked, this, [this] { if (onUp) onUp(); });
  connect(down_, &QToolButton::clicked, this, [this] { if (onDown) onDown(); });
}

void UpDownWidget::setSubject(const QString& subject) {
  up_->setAccessibleName(QStringLiteral("Increase ") + subject);
  down_->setAccessibleName(QStringLiteral("Decrease ") + subject);
}

void UpDownWidget::resizeEvent(QResizeEvent*) {
  // An odd height such as 21 gives up 10 and down 11, so the two fill the widget.
  int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::StrongFocus); }

void PictureButton::setPictures(PictureMaker released, PictureMaker pressed) {
  released_ = std::move(released);
  pressed_ = std::move(pressed);
  // Both looks are cleared, so each is made anew from the new makers when next shown.
  cache_[0] = cache_[1] = QPixmap();
  update();
}

void PictureButton::setPressedLook(bool pressed) {
  if (pressedLook_ == pressed) return;
  pressedLook_ = pressed;
  update();
}

QPixmap PictureButton::currentPicture() {
  const int look = pressedLook_ ? 1 : 0;
  const PictureMaker& make = pressedLook_ ? pressed_ : released_;
  QPixmap& cached = cache_[look];
  const qreal ratio = devicePixelRatioF();
  // The picture is remade when it is missing, the window moved to a screen with another pixel
  // ratio, or the widget was resized; without a maker the cached, possibly null, pixmap is
  // returned.
  if (make && (cached.isNull() || cached.devicePixelRatio() != ratio || cached.deviceIndependentSize().toSize() != size()))
    cached = make(size(), ratio);
  return cached;
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), currentPicture());
  if (hasFocus()) DrawFocusFrame(this, painter);
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Keypad Enter arrives with KeypadModifier, which still counts as plain.
  const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
  if (IsMenuKey(event) || (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                                     key == Qt::Key_Down))) {
    // A held key is accepted but clicks only once.
    if (!event->isAutoRepeat()) {
      // Runs before click() so that the click's handlers already know the press came from the
      // keyboard.
      if (onKeyboardPress) onKeyboardPress();
      click();
    }
    event->accept();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void PictureButton::keyReleaseEvent(QKeyEvent* event) {
  // Space was handled on its press; the base class would click again on its release.
  if (event->key() == Qt::Key_Space) return event->accept();
  QAbstractButton::keyReleaseEvent(event);
}

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
  // A function-local static runs once per process, so only the first PictureLabel installs the
  // factory.
  static const bool installed = [] {
    QAccessible::installFactory(&PictureLabelAccessible);
    return true;
  }();
  (void)installed;
  setFocusPolicy(Qt::StrongFocus);
}

void PictureLabel::paintEvent(QPaintEvent* event) {
  // The focus frame is drawn after the label's own paint so that it lies on top.
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusFrame(this, painter);
}

void PictureLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
    // The keypad flag is removed so that keypad Enter is reported like the main Enter key.
    if (onKeyboardPress) onKeyboardPress(event->modifiers() & ~Qt::KeypadModifier);
    return event->accept();
  }
  QLabel::keyPressEvent(event);
}

FocusOutWatcher::FocusOutWatcher(QWidget* watched, std::function<void()> onFocusOut)
    : QObject(watched), onFocusOut_(std::move(onFocusOut)) {
  // Parented to the watched widget, the watcher is deleted along with it.
  watched->installEventFilter(this);
}

bool FocusOutWatcher::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusOut && onFocusOut_) onFocusOut_();
  // Returning false lets the widget still handle its focus-out itself.
  return false;
}

StepKeys::StepKeys(QWidget* watched, std::function<void(int)> step) : QObject(watched), step_(std::move(step)) {
  watched->installEventFilter(this);
}

bool StepKeys::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Shift+Up and Ctrl+Down pass through untouched; keypad arrows still step.
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  int direction = 0, steps = 1;
  switch (key->key()) {
    case Qt::Key_Up: direction = 1; break;
    case Qt::Key_Down: direction = -1; break;
    // Page Up calls step(1) ten times, not step(10).
    case Qt::Key_PageUp: direction = 1, steps = 10; break;
    case Qt::Key_PageDown: direction = -1, steps = 10; break;
    default: return false;
  }
  for (int i = 0; i < steps; ++i) step_(direction);
  // Consumed, so the box does not also move its cursor for the key.
  return true;
}

}  // namespace yfe::gui
