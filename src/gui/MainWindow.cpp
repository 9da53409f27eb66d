/*
 * Mirrors the frmMain model in Qt widgets and keeps the two in step both ways. The constructor
 * builds the profile bar, the category list, one empty frame per category and the three bottom
 * buttons, but fills only the first panel. Each other panel is filled by BuildPanel when its frame
 * first shows, caught through eventFilter; the new widgets get the current scale and the buttons
 * are moved back to the end of the tab order. Place and size live in the model as outer twips:
 * ApplyGeometry turns them into pixels on a screen, and moveEvent and resizeEvent write user
 * changes back.
 */
#include "gui/MainWindow.h"

#include <QCloseEvent>
#include <algorithm>
#include <tuple>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "gui/Binders.h"
#include "gui/CompilePanel.h"
#include "gui/FileDrop.h"
#include "gui/LaunchPanel.h"
#include "gui/MainWindowGrowth.h"
#include "gui/PanelTexts.h"
#include "gui/Pictures.h"
#include "gui/PopupMenuView.h"
#include "gui/ScreenFit.h"
#include "gui/SettingsListWidget.h"
#include "gui/WindowKeys.h"
#include "platform/SystemPorts.h"

namespace yfe::gui {

// The order matters: FitToFont needs every widget made here to pick the scale, and ApplyGeometry
// needs that scale to turn the model's twips into pixels.
MainWindow::MainWindow(App& app) : QWidget(nullptr), app_(app), m_(app.frmMain) {
  setObjectName(Q(m_.name()));
  setWindowTitle(Q(m_.caption));
  // Its icon is the application's, which start-up sets before the window first shows.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  BuildProfileBar();
  QListWidget* categories = Named(MakeListBox(this, m_.listView, layout_, kWidth), QStringLiteral("Categories"));
  // Each panel is only an empty frame until it first shows; the filter below catches that Show
  // event.
  for (std::size_t i = 0; i < kPanels; ++i) {
    panels_[i] = MakeFrame(this, m_.OptionBox[i], layout_);
    panels_[i]->installEventFilter(this);
  }
  // This panel is built before buttons_ is set, so BuildPanel skips the tab reorder; the buttons,
  // created afterwards, already come last in creation order.
  BuildPanel(0);
  BindLaunchToWindow(this, m_);
  BindCompileToWindow(this, m_);
  BindWindowKeys(this, m_, categories);
  buttons_ = {MakeButton(this, m_.cmdAbout, layout_), MakeButton(this, m_.cmdRun, layout_),
              MakeButton(this, m_.cmdCancel, layout_)};
  BuildTimer();
  SetMainWindowStretches(layout_, m_);
  FitToFont();
  // From here on, a geometry or visibility change made in the model calls back into this window.
  m_.onGeometryChanged = [this] { ApplyGeometry(); };
  m_.onVisibleChanged = [this](bool shown) { VisibleChanged(shown); };
  ApplyGeometry();
}

void MainWindow::BuildProfileBar() {
  QLabel* label = MakeLabel(this, m_.Label18, layout_);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  LabelFor(label, MakeComboBox(this, m_.ProfileName, layout_, false, kHeight), layout_);
  profiles_ = Named(new PictureButton(this), QStringLiteral("Profile menu"));
  connect(profiles_, &PictureButton::clicked, this, [this] { m_.cmdProfiles.Click(); });
  // The button draws itself pressed for as long as the model's cmdProfiles reports pressed, so the
  // model alone decides when it looks down.
  BindWidget(profiles_, m_.cmdProfiles, layout_, kNoMeasure, [this] { profiles_->setPressedLook(m_.cmdProfiles.pressed()); });
  MakeCheckBox(this, m_.UseProfiles, layout_);
  // The menu opens at the model's own menu coordinates, which are in twips; they are scaled to
  // pixels and mapped to the screen at each opening.
  auto* menu = new PopupMenuView(this, m_.menuProfiles, [this] {
    return mapToGlobal(scale().point(m_.menuProfiles.x(), m_.menuProfiles.y()));
  });
  // When the menu is opened from the keyboard, its first item starts selected, so the arrow keys
  // work at once.
  profiles_->onKeyboardPress = [menu] { menu->SelectFirstItemOnNextOpen(); };
}

void MainWindow::BuildProfilePanel(QWidget* panel) {
  LabelFor(MakeLabel(panel, m_.Label1, layout_), MakeComboBox(panel, m_.GameEngine, layout_, false, kBoth), layout_);
  LabelFor(MakeLabel(panel, m_.Label2, layout_), MakeTextBox(panel, m_.txtClass_Dir, layout_), layout_);
  Named(MakeButton(panel, m_.cmdBrowseGame, layout_), QStringLiteral("Browse for the game entities"));
  QListWidget* sources = MakeListBox(panel, m_.TextureSourceList, layout_);
  LabelFor(MakeLabel(panel, m_.Label5, layout_), sources, layout_);
  AcceptFileDrops(sources, m_.TextureSourceList);
  Named(MakeButton(panel, m_.cmdAddWad, layout_), QStringLiteral("Add a texture source"));
  Named(MakeButton(panel, m_.cmdDelWad, layout_), QStringLiteral("Delete the texture source"));
  MakeButton(panel, m_.cmdMakeWad, layout_);
  MakeButton(panel, m_.cmdMakeWalFolder, layout_);
  LabelFor(MakeLabel(panel, m_.Label6, layout_), MakeComboBox(panel, m_.TextureName, layout_, true, kHeight), layout_);
  Named(MakeButton(panel, m_.cmdBrowseTextures, layout_), QStringLiteral("Browse the textures"));
  MakeCheckBox(panel, m_.DrawModels, layout_);
  Named(MakeListBox(panel, m_.MDLPakList, layout_), QStringLiteral("Model PAK files"));
  Named(MakeButton(panel, m_.cmdAddMDLPak, layout_), QStringLiteral("Add a model PAK file"));
  Named(MakeButton(panel, m_.cmdDelMDLPak, layout_), QStringLiteral("Delete the model PAK file"));
}

void MainWindow::BuildVideoPanel(QWidget* panel) {
  MakeCheckBox(panel, m_.UseVBE, layout_);
  LabelFor(MakeLabel(panel, m_.Label3, layout_), MakeComboBox(panel, m_.vid_mode, layout_, false, kBoth), layout_);
  QLineEdit* gamma = MakeTextBox(panel, m_.txtGamma, layout_);
  LabelFor(MakeLabel(panel, m_.Label4, layout_), gamma, layout_);
  MakeSpinButtons(panel, m_.UpDown1, layout_, gamma);
  MakeCheckBox(panel, m_.LoadDriver, layout_);
  Named(MakeTextBox(panel, m_.txtDriver, layout_), QStringLiteral("Video driver"));
  Named(MakeButton(panel, m_.cmdBrowseDriver, layout_), QStringLiteral("Browse for the video driver"));
}

void MainWindow::BuildFilePanel(QWidget* panel) {
  LabelFor(MakeLabel(panel, m_.Label7, layout_, Qt::AlignRight), MakeTextBox(panel, m_.txtCommandline, layout_), layout_);
  Named(MakeButton(panel, m_.cmdBrowseCmdline, layout_), QStringLiteral("Browse for the commandline"));
  MakeCheckBox(panel, m_.AssociateFiles, layout_);
  MakeCheckBox(panel, m_.UseMap2, layout_);
  MakeCheckBox(panel, m_.CreateBackups, layout_);
  LabelFor(MakeLabel(panel, m_.Label16, layout_), MakeTextBox(panel, m_.txtBackupExtension, layout_), layout_);
  MakeCheckBox(panel, m_.BackupIncrement, layout_);
  LabelFor(MakeLabel(panel, m_.Label14, layout_), MakeTextBox(panel, m_.txtBackupLocation, layout_), layout_);
  Named(MakeButton(panel, m_.cmdBrowseBackups, layout_), QStringLiteral("Browse for the backup location"));
  MakeCheckBox(panel, m_.BrushLock, layout_);
}

void MainWindow::BuildInterfacePanel(QWidget* panel) {
  MakeOptionGroup(panel, m_.SortTextures, layout_);
  struct Row {
    Label& label;
    TextBox& box;
    SpinButtons& spin;
  };
  // The box is made first so that the label can name it and the spin buttons can drive it; rows on
  // the panel align their labels left, the mouse rows right.
  auto makeRow = [this](QWidget* parent, const Row& row, Qt::Alignment alignment) {
    QLineEdit* box = MakeTextBox(parent, row.box, layout_);
    LabelFor(MakeLabel(parent, row.label, layout_, alignment), box, layout_);
    MakeSpinButtons(parent, row.spin, layout_, box);
  };
  for (const Row& row : {Row{m_.lblGridSnapSize, m_.txtGridSnapSize, m_.UpDown2},
                         Row{m_.lblAngleSnapSize, m_.txtAngleSnapSize, m_.UpDown3},
                         Row{m_.lblPanSpeed, m_.txtPanSpeed, m_.UpDown4}, Row{m_.lblDepthClip, m_.txtDepthClip, m_.UpDown6},
                         Row{m_.lblTurnFrames, m_.txtTurnFrames, m_.UpDown7}})
    makeRow(panel, row, Qt::AlignLeft);

  QGroupBox* mouse = MakeFrame(panel, m_.Frame3, layout_);
  // The mouse rows go into the frame, but they share the window's single layout_, so they are
  // scaled and stretched like every other control.
  makeRow(mouse, {m_.lblSensitivityX, m_.txtSensitivity_X, m_.UpDown5}, Qt::AlignRight);
  makeRow(mouse, {m_.lblSensitivityY, m_.txtSensitivity_Y, m_.UpDown9}, Qt::AlignRight);
  MakeCheckBox(mouse, m_.FlipMouse, layout_);

  QGroupBox* popup = MakeFrame(panel, m_.Frame2, layout_);
  MakeOptionGroup(popup, m_.popmenu, layout_);
  makeRow(popup, {m_.lblMenuLimit, m_.txtMenuLimit, m_.UpDown8}, Qt::AlignLeft);
}

void MainWindow::BuildOtherPanel(QWidget* panel) {
  otherSettings_ = Named(new SettingsListWidget(panel, m_.OtherSettingsList, layout_, {"Setting", "Value"}),
                         QStringLiteral("Other Settings"));
  // This menu opens at the point the settings list gives, so it appears beside the chosen row and
  // not at a fixed place.
  auto* menu = new PopupMenuView(this, m_.menuOtherSettings, [this] { return otherSettings_->menuPoint(); });
  otherSettings_->onMenuKey = [menu] { menu->SelectFirstItemOnNextOpen(); };
}

void MainWindow::BuildDosBoxPanel(QWidget* panel) {
  LabelFor(MakeLabel(panel, m_.lblDosBoxProgram, layout_), MakeTextBox(panel, m_.txtDosBoxProgram, layout_), layout_);
  Named(MakeButton(panel, m_.cmdBrowseDosBox, layout_), QStringLiteral("Browse for the DOSBox program"));
  LabelFor(MakeLabel(panel, m_.lblDosBoxConf, layout_), MakeTextBox(panel, m_.txtDosBoxConf, layout_), layout_);
  Named(MakeButton(panel, m_.cmdBrowseDosBoxConf, layout_), QStringLiteral("Browse for the extra configuration"));
  QLabel* drives = MakeLabel(panel, m_.lblDrives, layout_);
  LabelFor(drives, new SettingsListWidget(panel, m_.DriveList, layout_, {"Drive", "Host folder"}), layout_);
  for (Button* button : {&m_.cmdAddDrive, &m_.cmdChangeDrive, &m_.cmdRemoveDrive}) MakeButton(panel, *button, layout_);
  BuildDosBoxRunSettings(panel, m_, layout_);
}

void MainWindow::BuildLaunchPanel(QWidget* panel) { gui::BuildLaunchPanel(panel, m_, layout_); }
void MainWindow::BuildCompilePanel(QWidget* panel) { gui::BuildCompilePanel(panel, m_, layout_); }

// The built_ flag makes a second call do nothing. Removing the filter stops later Show events of
// this frame from reaching eventFilter.
void MainWindow::BuildPanel(std::size_t index) {
  if (built_[index]) return;
  built_[index] = true;
  panels_[index]->removeEventFilter(this);
  // The entries must follow the order of FrmMain::OptionBox; for example, index 6 builds the
  // Launch panel.
  static constexpr std::array<void (MainWindow::*)(QWidget*), kPanels> kBuilders{
      &MainWindow::BuildProfilePanel, &MainWindow::BuildVideoPanel,  &MainWindow::BuildFilePanel,
      &MainWindow::BuildInterfacePanel, &MainWindow::BuildOtherPanel, &MainWindow::BuildDosBoxPanel,
      &MainWindow::BuildLaunchPanel,  &MainWindow::BuildCompilePanel};
  // Only the controls added after this count get the scale, so the widgets already placed are not
  // changed again.
  const std::size_t before = layout_.count();
  (this->*kBuilders[index])(panels_[index]);
  layout_.ApplyFrom(before);
  // buttons_.front() is null only while the constructor is still building the first panel.
  if (buttons_.front()) KeepButtonsLastInTabOrder();
}

void MainWindow::BuildPanels() {
  for (std::size_t i = 0; i < kPanels; ++i) BuildPanel(i);
}

// Any Show of a panel frame builds that panel; the event is then passed on unchanged.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show)
    for (std::size_t i = 0; i < kPanels; ++i)
      if (watched == panels_[i]) BuildPanel(i);
  return QWidget::eventFilter(watched, event);
}

// Walks the focus chain from the window onward until it returns to the window, and finds the last
// widget that can take focus and is not one of the buttons. The buttons are then chained after it
// in the order About, Run, Cancel. If no such widget exists, the tab order is left as it is.
void MainWindow::KeepButtonsLastInTabOrder() {
  // The last widget of the chain that takes the focus (Qt orders only those).
  QWidget* last = nullptr;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
    if (w->focusPolicy() != Qt::NoFocus && std::find(buttons_.begin(), buttons_.end(), w) == buttons_.end()) last = w;
  if (!last) return;
  for (QWidget* button : buttons_) {
    setTabOrder(last, button);
    last = button;
  }
}

// Takes the larger of what the built widgets need and what each unbuilt panel's texts would need,
// so the scale fixed at start-up also fits the panels built later.
double MainWindow::FitFactor() {
  double factor = layout_.FitFactor();
  TextMeasurer measurer(this);
  for (std::size_t i = 0; i < kPanels; ++i) {
    if (built_[i]) continue;
    for (const PanelText& text : PanelTexts(m_, i))
      factor = std::max(factor, GrowthFor(measurer.Needed(text), text.control->place(), text.measure));
  }
  return RoundedFit(factor);
}

// The Qt timer only carries the model's Timer1: its name and interval are copied, and each timeout
// calls the model's Tick.
void MainWindow::BuildTimer() {
  timer1_.setObjectName(Q(m_.Timer1.name()));
  timer1_.setInterval(m_.Timer1.interval());
  connect(&timer1_, &QTimer::timeout, this, [this] { m_.Timer1.Tick(); });
  // Runs only while the model says a tick can change something.
  auto sync = [this] {
    if (m_.Timer1.enabled() && !timer1_.isActive()) timer1_.start();
    else if (!m_.Timer1.enabled() && timer1_.isActive()) timer1_.stop();
  };
  sync();
  // sync runs again each time the model's Timer1 reports a change, for as long as this window
  // lives.
  WhileAlive(this, m_.Timer1, sync);
}

// The profile button's pictures are made on demand for each size and pixel ratio, one unpressed
// and one pressed. The primary screen's height is passed on in twips.
void MainWindow::FitToFont() {
  TwipScale scale(FitFactor());
  layout_.Apply(scale);
  profiles_->setPictures([](QSize size, qreal ratio) { return ProfileButtonPicture(false, size, ratio); },
                         [](QSize size, qreal ratio) { return ProfileButtonPicture(true, size, ratio); });
  if (auto* screen = QGuiApplication::primaryScreen()) QtEnvironment::SetScreenHeightTwips(scale.twips(screen->geometry().height()));
}

// The model's width and height are outer sizes in twips that include the frame. For example, a
// width of 6600 leaves 6480 twips of inside width, which the scale turns into pixels, never less
// than the default size.
void MainWindow::ApplyGeometry() {
  const QSize frame = FrameExtra();
  const QSize wanted = scale().size(m_.width - kFrameWidth, m_.height - kFrameHeight).expandedTo(DefaultSize());
  // Whole on the screen it opens on: a place beyond the screens is moved in, and a size (the
  // default one too) is cut to the screen's room. The model keeps the stored place and size.
  const QPoint stored = scale().point(m_.left, m_.top);
  const QScreen* at = ScreenAround(QRect(stored, wanted + frame));
  // When no screen lies around the stored place, the size is not cut at all.
  const QSize room = at ? at->availableGeometry().size() - frame : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setMinimumSize(DefaultSize().boundedTo(room));
  // sizedTo_ and placedAt_ are recorded before resize and move, so the events that follow see the
  // model's own values and do not rewrite its twips.
  sizedTo_ = wanted.boundedTo(room);
  resize(sizedTo_);
  // The place may be moved so the window lies whole on the screen, while m_.left and m_.top keep
  // the stored values.
  placedAt_ = FitOnScreen(QRect(stored, sizedTo_ + frame)).topLeft();
  move(placedAt_);
}

QSize MainWindow::DefaultSize() const {
  return scale().size(FrmMain::kDefaultWidth - kFrameWidth, FrmMain::kDefaultHeight - kFrameHeight);
}

QSize MainWindow::FrameExtra() const {
  // The frame as the window manager drew it, once it has; before, the usual one.
  QSize frame = frameGeometry().size() - size();
  // An empty difference while visible means the window manager has not framed the window yet.
  if (!isVisible() || frame.isEmpty()) frame = scale().size(kFrameWidth, kFrameHeight);
  return frame;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Beyond the default size the lists take the room; below it (a screen too small for the
  // default) they give it up, so that the buttons stay in sight.
  layout_.Grow(size() - DefaultSize());
  update();
  // The size a maximised window returns to stays the one the user gave it; a size the model
  // gave keeps its exact twips.
  if (isMaximized() || isFullScreen() || size() == sizedTo_) return;
  sizedTo_ = size();
  // This is the inverse of ApplyGeometry: inside pixels become twips, and the frame constants are
  // added back.
  m_.width = scale().twips(width()) + kFrameWidth;
  m_.height = scale().twips(height()) + kFrameHeight;
}

// Hiding goes through close(), so closeEvent runs; it accepts only once the model no longer
// reports itself visible.
void MainWindow::VisibleChanged(bool shown) {
  if (shown) {
    if (m_.maximized) showMaximized();
    else show();
    raise();
    activateWindow();
  } else {
    close();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box runs the closing sequence; a Cancel in its save query keeps the window.
  if (m_.visible()) m_.Close();
  if (m_.visible()) event->ignore();
  else event->accept();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (pos() == placedAt_) return;  // where the model put it: keep its exact twips
  if (isMaximized() || isFullScreen()) return;  // the place it returns to stays
  placedAt_ = pos();
  m_.left = scale().twips(pos().x());
  m_.top = scale().twips(pos().y());
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) m_.LostFocus();
  // State changes of a hidden window are not recorded, so only a visible window can set the
  // model's maximized flag.
  if (event->type() == QEvent::WindowStateChange && isVisible()) m_.maximized = isMaximized();
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  // Presses on a child widget are handled by Qt as usual. Only presses on the window's bare area
  // reach the model, with the Ctrl, Alt and Shift flags.
  if (childAt(event->position().toPoint())) return QWidget::mousePressEvent(event);
  auto mods = event->modifiers();
  m_.MouseDown(mods & Qt::ControlModifier, mods & Qt::AltModifier, mods & Qt::ShiftModifier);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // cmdCancel is the window's cancel button.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // The button is found by the model's name for cmdCancel; Escape is consumed even when that
    // button is disabled or missing.
    if (auto* quit = findChild<QPushButton*>(Q(m_.cmdCancel.name())); quit && quit->isEnabled()) quit->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::paintEvent(QPaintEvent*) {
  // Two etched separators across the window: a shadow line with a light line below it.
  // The lower one keeps above the buttons as the window grows.
  QPainter painter(this);
  const QSize extra = layout_.extra();
  // The lines are in twips, from x 90 to 6390, at y 420 and 3840. Both widen by the layout's extra
  // width, and the lower one also drops by its extra height.
  for (auto [top, down] : {std::pair{420, 0}, std::pair{3840, extra.height()}}) {
    QPoint from = scale().point(90, top) + QPoint(0, down);
    QPoint to = scale().point(6390, top) + QPoint(extra.width(), down);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(from, to);
    painter.setPen(palette().color(QPalette::Light));
    // The light line is one pixel below the dark one, which gives the etched look.
    painter.drawLine(from + QPoint(0, 1), to + QPoint(0, 1));
  }
}

}  // namespace yfe::gui
