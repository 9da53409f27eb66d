// The view of frmMain: the profile bar, the category list, the five option panels and the
// buttons, each widget a mirror of its model control.
#pragma once
#include <QTimer>
#include <QWidget>

#include "model/App.h"
#include "gui/FormLayout.h"

namespace yfe::gui {

class PictureButton;
class PopupMenuView;
class SettingsListWidget;

class MainWindow : public QWidget {
 public:
  // The border and the caption take this much of the outer size, in twips.
  static constexpr int kFrameWidth = 120, kFrameHeight = 405;

  explicit MainWindow(App& app);
  const TwipScale& scale() const { return layout_.scale(); }
  QTimer& timer1() { return timer1_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildProfileBar();
  void BuildProfilePanel(QWidget* panel);
  void BuildVideoPanel(QWidget* panel);
  void BuildFilePanel(QWidget* panel);
  void BuildInterfacePanel(QWidget* panel);
  void BuildOtherPanel(QWidget* panel);
  void BuildDosBoxPanel(QWidget* panel);
  void BuildLaunchPanel(QWidget* panel);
  void BuildCompilePanel(QWidget* panel);
  void BuildTimer();
  void FitToFont();
  void ApplyGeometry();
  // The inside of a window of the default size: the least the window takes.
  QSize DefaultSize() const;
  // The most of the screen's room that the inside of the window can take.
  QSize ScreenRoom() const;
  void VisibleChanged(bool shown);

  App& app_;
  FrmMain& m_;
  FormLayout layout_;
  QTimer timer1_;
  PictureButton* profiles_ = nullptr;
  SettingsListWidget* otherSettings_ = nullptr;
  QPoint placedAt_{-1, -1};
  QSize sizedTo_{-1, -1};
};

}  // namespace yfe::gui
