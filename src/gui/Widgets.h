// Small widgets that Qt lacks: spin buttons bound to a text box, an image used as a button, a
// drop-down list that reports its DropDown, and a focus-out listener.
#pragma once
#include <QAbstractButton>
#include <QComboBox>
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

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

// An image acting as a button: it shows the released or the pressed picture it is told to.
class PictureButton : public QAbstractButton {
 public:
  explicit PictureButton(QWidget* parent) : QAbstractButton(parent) {}
  void setPictures(QPixmap released, QPixmap pressed);
  void setPressedLook(bool pressed);
  bool pressedLook() const { return pressedLook_; }
  QSize sizeHint() const override { return released_.deviceIndependentSize().toSize(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap released_, pressed_;
  bool pressedLook_ = false;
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

}  // namespace yfe::gui
