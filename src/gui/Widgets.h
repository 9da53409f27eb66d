// Small widgets that Qt lacks: spin buttons bound to a text box, an image used as a button, a
// picture that closes a window, a drop-down list that reports its DropDown, and listeners for
// the focus leaving a widget and for the keys that step a value.
#pragma once
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <functional>

namespace yfe::gui {

// Two stacked arrow buttons, "up" and "down", repeating while held.
class UpDownWidget : public QWidget {
 public:
  explicit UpDownWidget(QWidget* parent);
  std::function<void()> onUp, onDown;
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
  // Names the two buttons for assistive tools: "Increase Gamma", "Decrease Gamma".
  void setSubject(const QString& subject);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

// Draws a picture for a size at a device pixel ratio: the pictures are made for the screen
// the widget is on, so that they stay sharp at any scale.
using PictureMaker = std::function<QPixmap(QSize size, qreal devicePixelRatio)>;

// An image acting as a button: it shows the released or the pressed picture it is told to. It
// takes the keyboard focus; Space, Enter, Down, the context-menu key and Shift+F10 press it.
class PictureButton : public QAbstractButton {
 public:
  explicit PictureButton(QWidget* parent);
  void setPictures(PictureMaker released, PictureMaker pressed);
  void setPressedLook(bool pressed);
  bool pressedLook() const { return pressedLook_; }
  // The picture shown now, as drawn for the widget's screen.
  QPixmap currentPicture();
  // Runs before a press made with the keyboard (the menu it opens starts at its first item).
  std::function<void()> onKeyboardPress;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  PictureMaker released_, pressed_;
  QPixmap cache_[2];
  bool pressedLook_ = false;
};

// A picture that a window's user presses to close it (the About window's OK). It takes the
// keyboard focus and shows it with a dotted frame; Enter and Space press it as the mouse does,
// with the keys' modifiers. Assistive tools see a button.
class PictureLabel : public QLabel {
 public:
  explicit PictureLabel(QWidget* parent);
  std::function<void(Qt::KeyboardModifiers)> onKeyboardPress;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class DropDownComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> onDropDown;
  void showPopup() override {
    if (onDropDown) onDropDown();
    QComboBox::showPopup();
  }
};

// Calls a function when the watched widget loses the keyboard focus.
class FocusOutWatcher : public QObject {
 public:
  FocusOutWatcher(QWidget* watched, std::function<void()> onFocusOut);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  std::function<void()> onFocusOut_;
};

// Steps a value from the keyboard in the watched box: Up and Down one step, Page Up and Page
// Down ten. `step` gets +1 or -1 for each step.
class StepKeys : public QObject {
 public:
  StepKeys(QWidget* watched, std::function<void(int direction)> step);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  std::function<void(int)> step_;
};

// Whether a key press asks for a context menu: the menu key or Shift+F10.
bool IsMenuKey(const QKeyEvent* event);

}  // namespace yfe::gui
