// The view of frmMain: the profile bar, the category list, the categories' panels (each built the
// first time it shows) and the buttons, each widget a mirror of its model control.
#pragma once
#include <QTimer>
#include <QWidget>
#include <array>
#include <tuple>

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
  // Builds the panels of every category now; each is otherwise built the first time it shows
  // (the Profile panel, which start-up shows first, with the window).
  void BuildPanels();
  const FormLayout& layout() const { return layout_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr std::size_t kPanels = std::tuple_size_v<decltype(FrmMain::OptionBox)>;
  void BuildPanel(std::size_t index);
  // The scale's factor: what the built widgets need, and the texts of the panels not built yet.
  double FitFactor();
  // Puts About, Run and Cancel after every other widget in the tab order, as when all the panels
  // were built with the window.
  void KeepButtonsLastInTabOrder();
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
  // What the window manager's frame and caption add to the inside of the window.
  QSize FrameExtra() const;
  void VisibleChanged(bool shown);

  App& app_;
  FrmMain& m_;
  FormLayout layout_;
  QTimer timer1_;
  std::array<QWidget*, kPanels> panels_{};
  std::array<bool, kPanels> built_{};
  std::array<QWidget*, 3> buttons_{};
  PictureButton* profiles_ = nullptr;
  SettingsListWidget* otherSettings_ = nullptr;
  QPoint placedAt_{-1, -1};
  QSize sizedTo_{-1, -1};
};

}  // namespace yfe::gui
