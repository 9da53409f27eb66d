#include "gui/MainWindow.h"

#include <QCloseEvent>
#include <tuple>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "gui/Binders.h"
#include "gui/FileDrop.h"
#include "gui/LaunchPanel.h"
#include "gui/Pictures.h"
#include "gui/PopupMenuView.h"
#include "gui/SettingsListWidget.h"
#include "platform/SystemPorts.h"

namespace yfe::gui {

MainWindow::MainWindow(App& app) : QWidget(nullptr), app_(app), m_(app.frmMain) {
  setObjectName(Q(m_.name()));
  setWindowTitle(Q(m_.caption));
  setWindowIcon(AppIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  BuildProfileBar();
  MakeListBox(this, m_.listView, layout_, kWidth);
  std::array<void (MainWindow::*)(QWidget*), std::tuple_size_v<decltype(m_.OptionBox)>> builders{
      &MainWindow::BuildProfilePanel, &MainWindow::BuildVideoPanel, &MainWindow::BuildFilePanel,
      &MainWindow::BuildInterfacePanel, &MainWindow::BuildOtherPanel, &MainWindow::BuildDosBoxPanel,
      &MainWindow::BuildLaunchPanel};
  for (std::size_t i = 0; i < builders.size(); ++i) (this->*builders[i])(MakeFrame(this, m_.OptionBox[i], layout_));
  MakeButton(this, m_.cmdAbout, layout_);
  MakeButton(this, m_.cmdRun, layout_);
  MakeButton(this, m_.cmdCancel, layout_);
  BuildTimer();
  FitToFont();
  m_.onGeometryChanged = [this] { ApplyGeometry(); };
  m_.onVisibleChanged = [this](bool shown) { VisibleChanged(shown); };
  ApplyGeometry();
}

void MainWindow::BuildProfileBar() {
  QLabel* label = MakeLabel(this, m_.Label18, layout_);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  auto* profileName = MakeComboBox(this, m_.ProfileName, layout_, false, kHeight);
  label->setBuddy(profileName);
  profiles_ = new PictureButton(this);
  profiles_->setFocusPolicy(Qt::NoFocus);
  connect(profiles_, &PictureButton::clicked, this, [this] { m_.cmdProfiles.Click(); });
  BindWidget(profiles_, m_.cmdProfiles, layout_, kNoMeasure, [this] { profiles_->setPressedLook(m_.cmdProfiles.pressed()); });
  MakeCheckBox(this, m_.UseProfiles, layout_);
  new PopupMenuView(this, m_.menuProfiles, [this] { return mapToGlobal(scale().point(m_.menuProfiles.x(), m_.menuProfiles.y())); });
}

void MainWindow::BuildProfilePanel(QWidget* panel) {
  MakeLabel(panel, m_.Label1, layout_)->setBuddy(MakeComboBox(panel, m_.GameEngine, layout_, false, kBoth));
  QLabel* entities = MakeLabel(panel, m_.Label2, layout_);
  entities->setBuddy(MakeTextBox(panel, m_.txtClass_Dir, layout_));
  MakeButton(panel, m_.cmdBrowseGame, layout_);
  QLabel* source = MakeLabel(panel, m_.Label5, layout_);
  QListWidget* sources = MakeListBox(panel, m_.TextureSourceList, layout_);
  source->setBuddy(sources);
  AcceptFileDrops(sources, m_.TextureSourceList);
  MakeButton(panel, m_.cmdAddWad, layout_);
  MakeButton(panel, m_.cmdDelWad, layout_);
  QLabel* texture = MakeLabel(panel, m_.Label6, layout_);
  texture->setBuddy(MakeComboBox(panel, m_.TextureName, layout_, true, kHeight));
  MakeButton(panel, m_.cmdBrowseTextures, layout_);
  MakeCheckBox(panel, m_.DrawModels, layout_);
  MakeListBox(panel, m_.MDLPakList, layout_);
  MakeButton(panel, m_.cmdAddMDLPak, layout_);
  MakeButton(panel, m_.cmdDelMDLPak, layout_);
}

void MainWindow::BuildVideoPanel(QWidget* panel) {
  MakeCheckBox(panel, m_.UseVBE, layout_);
  MakeLabel(panel, m_.Label3, layout_)->setBuddy(MakeComboBox(panel, m_.vid_mode, layout_, false, kBoth));
  MakeLabel(panel, m_.Label4, layout_)->setBuddy(MakeTextBox(panel, m_.txtGamma, layout_));
  MakeSpinButtons(panel, m_.UpDown1, layout_);
  MakeCheckBox(panel, m_.LoadDriver, layout_);
  MakeTextBox(panel, m_.txtDriver, layout_);
  MakeButton(panel, m_.cmdBrowseDriver, layout_);
}

void MainWindow::BuildFilePanel(QWidget* panel) {
  MakeLabel(panel, m_.Label7, layout_, Qt::AlignRight);
  MakeTextBox(panel, m_.txtCommandline, layout_);
  MakeButton(panel, m_.cmdBrowseCmdline, layout_);
  MakeCheckBox(panel, m_.AssociateFiles, layout_);
  MakeCheckBox(panel, m_.UseMap2, layout_);
  MakeCheckBox(panel, m_.CreateBackups, layout_);
  MakeLabel(panel, m_.Label16, layout_);
  MakeTextBox(panel, m_.txtBackupExtension, layout_);
  MakeCheckBox(panel, m_.BackupIncrement, layout_);
  MakeLabel(panel, m_.Label14, layout_);
  MakeTextBox(panel, m_.txtBackupLocation, layout_);
  MakeButton(panel, m_.cmdBrowseBackups, layout_);
  MakeCheckBox(panel, m_.BrushLock, layout_);
}

void MainWindow::BuildInterfacePanel(QWidget* panel) {
  MakeOptionGroup(panel, m_.SortTextures, layout_);
  for (Label* label : {&m_.lblGridSnapSize, &m_.lblAngleSnapSize, &m_.lblPanSpeed, &m_.lblDepthClip, &m_.lblTurnFrames})
    MakeLabel(panel, *label, layout_);
  for (TextBox* box : {&m_.txtGridSnapSize, &m_.txtAngleSnapSize, &m_.txtPanSpeed, &m_.txtDepthClip, &m_.txtTurnFrames})
    MakeTextBox(panel, *box, layout_);
  for (SpinButtons* spin : {&m_.UpDown2, &m_.UpDown3, &m_.UpDown4, &m_.UpDown6, &m_.UpDown7})
    MakeSpinButtons(panel, *spin, layout_);

  QGroupBox* mouse = MakeFrame(panel, m_.Frame3, layout_);
  MakeLabel(mouse, m_.lblSensitivityX, layout_, Qt::AlignRight);
  MakeLabel(mouse, m_.lblSensitivityY, layout_, Qt::AlignRight);
  MakeTextBox(mouse, m_.txtSensitivity_X, layout_);
  MakeTextBox(mouse, m_.txtSensitivity_Y, layout_);
  MakeSpinButtons(mouse, m_.UpDown5, layout_);
  MakeSpinButtons(mouse, m_.UpDown9, layout_);
  MakeCheckBox(mouse, m_.FlipMouse, layout_);

  QGroupBox* popup = MakeFrame(panel, m_.Frame2, layout_);
  MakeOptionGroup(popup, m_.popmenu, layout_);
  MakeLabel(popup, m_.lblMenuLimit, layout_);
  MakeTextBox(popup, m_.txtMenuLimit, layout_);
  MakeSpinButtons(popup, m_.UpDown8, layout_);
}

void MainWindow::BuildOtherPanel(QWidget* panel) {
  otherSettings_ = new SettingsListWidget(panel, m_.OtherSettingsList, layout_, {"Setting", "Value"});
  new PopupMenuView(this, m_.menuOtherSettings, [this] { return otherSettings_->lastPress(); });
}

void MainWindow::BuildDosBoxPanel(QWidget* panel) {
  MakeLabel(panel, m_.lblDosBoxProgram, layout_)->setBuddy(MakeTextBox(panel, m_.txtDosBoxProgram, layout_));
  MakeButton(panel, m_.cmdBrowseDosBox, layout_);
  MakeLabel(panel, m_.lblDosBoxConf, layout_)->setBuddy(MakeTextBox(panel, m_.txtDosBoxConf, layout_));
  MakeButton(panel, m_.cmdBrowseDosBoxConf, layout_);
  MakeLabel(panel, m_.lblDrives, layout_);
  new SettingsListWidget(panel, m_.DriveList, layout_, {"Drive", "Host folder"});
  for (Button* button : {&m_.cmdAddDrive, &m_.cmdChangeDrive, &m_.cmdRemoveDrive}) MakeButton(panel, *button, layout_);
  BuildDosBoxRunSettings(panel, m_, layout_);
}

void MainWindow::BuildLaunchPanel(QWidget* panel) { gui::BuildLaunchPanel(panel, this, m_, layout_); }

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
  WhileAlive(this, m_.Timer1, sync);
}

void MainWindow::FitToFont() {
  TwipScale scale(layout_.FitFactor());
  layout_.Apply(scale);
  QSize picture = scale.rect(m_.cmdProfiles.place()).size();
  profiles_->setPictures(ProfileButtonPicture(false, picture), ProfileButtonPicture(true, picture));
  if (auto* screen = QGuiApplication::primaryScreen()) QtEnvironment::SetScreenHeightTwips(scale.twips(screen->geometry().height()));
}

void MainWindow::ApplyGeometry() {
  setFixedSize(scale().size(m_.width - kFrameWidth, m_.height - kFrameHeight));
  placedAt_ = scale().point(m_.left, m_.top);
  move(placedAt_);
}

void MainWindow::VisibleChanged(bool shown) {
  if (shown) {
    show();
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
  placedAt_ = pos();
  m_.left = scale().twips(pos().x());
  m_.top = scale().twips(pos().y());
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) m_.LostFocus();
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  if (childAt(event->position().toPoint())) return QWidget::mousePressEvent(event);
  auto mods = event->modifiers();
  m_.MouseDown(mods & Qt::ControlModifier, mods & Qt::AltModifier, mods & Qt::ShiftModifier);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // cmdCancel is the window's cancel button.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (auto* quit = findChild<QPushButton*>(Q(m_.cmdCancel.name())); quit && quit->isEnabled()) quit->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::paintEvent(QPaintEvent*) {
  // Two etched separators across the window: a shadow line with a light line below it.
  QPainter painter(this);
  for (int top : {420, 3840}) {
    QPoint from = scale().point(90, top), to = scale().point(6390, top);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(from, to);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(from + QPoint(0, 1), to + QPoint(0, 1));
  }
}

}  // namespace yfe::gui
