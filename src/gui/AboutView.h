// The About window's view (black, with grey labels, the notes box and the picture close button)
// and the view of the hidden picture window behind it.
#pragma once
#include <QLabel>
#include <QPlainTextEdit>

#include "model/FrmAbout.h"
#include "gui/ModalView.h"

namespace yfe::gui {

class AboutView : public ModalView {
 public:
  AboutView(QWidget* parent, FrmAbout& model);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildCloseButton();
  FrmAbout& m_;
  QPlainTextEdit* notes_ = nullptr;
  QLabel* ok_ = nullptr;
  QPixmap okLooks_[2];
};

class BabyView : public ModalView {
 public:
  BabyView(QWidget* parent, FrmBaby& model);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrmBaby& m_;
  QLabel* picture_ = nullptr;
};

}  // namespace yfe::gui
