#include "gui/LaunchPanel.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>

#include "gui/Binders.h"
#include "gui/FileDrop.h"
#include "gui/MapOutlineView.h"

namespace yfe::gui {

namespace {

// Makes the panel's label of `field` and names the field after it.
QLabel* Labelled(QWidget* panel, Label& label, QWidget* field, FormLayout& layout) {
  return LabelFor(MakeLabel(panel, label, layout), field, layout);
}

// Keys of the map list: Delete removes the selected map, Enter runs.
class MapListKeys : public QObject {
 public:
  MapListKeys(QObject* parent, FrmMain& main) : QObject(parent), main_(main) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
      case Qt::Key_Delete: main_.cmdRemoveMap.Click(); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: main_.cmdRun.Click(); return true;
      default: return false;
    }
  }

 private:
  FrmMain& main_;
};

// Greys the recent maps whose file is missing, so they cannot be chosen.
void GreyMissing(QComboBox* combo, const FrmMain& main) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  if (!model) return;
  for (int i = 0; i < model->rowCount(); ++i)
    if (QStandardItem* item = model->item(i)) {
      const bool missing = static_cast<std::size_t>(i) < main.recentMissing.size() && main.recentMissing[static_cast<std::size_t>(i)];
      item->setEnabled(!missing);
      item->setToolTip(missing ? QStringLiteral("This map is missing") : Q(main.RecentMaps, main.RecentMaps.entry(i)));
    }
}

// A one-line text that ends in "..." where the panel is too narrow for it; the tooltip holds
// the rest.
class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void SetFullText(const QString& text) {
    full_ = text;
    Elide();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Elide();
  }

 private:
  void Elide() { setText(fontMetrics().elidedText(full_, Qt::ElideRight, std::max(0, contentsRect().width()))); }
  QString full_;
};

QLabel* MakeMapInfo(QWidget* panel, Label& info, FormLayout& layout) {
  auto* widget = new ElidedLabel(panel);
  widget->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  widget->setFocusPolicy(Qt::TabFocus);
  BindWidget(widget, info, layout, kNoMeasure, [widget, &info] {
    widget->SetFullText(Q(info, info.caption()));
    widget->setAccessibleDescription(Q(info, info.tooltip()));
  });
  return widget;
}

// Names the line, for screen readers, as the screen shows it with its label: "Map: 5 entities, ...",
// the whole line even where the screen cuts it short.
void NameAsShown(QLabel* line, const Label& label, Label& info) {
  auto name = [line, &label, &info] {
    line->setAccessibleName(Q(label.caption()) + QLatin1Char(' ') + Q(info, info.caption()));
  };
  name();
  WhileAlive(line, info, name);
}

}  // namespace

void BuildLaunchPanel(QWidget* panel, FrmMain& m, FormLayout& layout) {
  QListWidget* maps = MakeListBox(panel, m.MapList, layout);
  Labelled(panel, m.lblMapList, maps, layout);
  maps->installEventFilter(new MapListKeys(maps, m));
  AcceptFileDrops(maps, m.MapList);
  for (Button* button : {&m.cmdAddMap, &m.cmdRemoveMap, &m.cmdMapUp, &m.cmdMapDown}) MakeButton(panel, *button, layout);

  MakeMapOutline(panel, m.picMapOutline, layout);
  QLabel* mapInfo = MakeMapInfo(panel, m.txtMapInfo, layout);
  Labelled(panel, m.lblMapInfo, mapInfo, layout);
  NameAsShown(mapInfo, m.lblMapInfo, m.txtMapInfo);

  DropDownComboBox* recent = MakeComboBox(panel, m.RecentMaps, layout, false, kHeight);
  recent->setPlaceholderText(QString::fromUtf8(kRecentMapsPlaceholder));
  Labelled(panel, m.lblRecentMaps, recent, layout);
  GreyMissing(recent, m);
  WhileAlive(recent, m.RecentMaps, [recent, &m] { GreyMissing(recent, m); });

  QPlainTextEdit* preview = MakePreview(panel, m.txtRunPreview, layout);
  Labelled(panel, m.lblRunPreview, preview, layout);
  MakeButton(panel, m.cmdCopyPreview, layout);
  MakeCheckBox(panel, m.KeepWindowOpen, layout);
  // Says since when a run lasts; empty otherwise, so no text of it sizes the panel.
  auto* runState = new QLabel(panel);
  BindWidget(runState, m.lblRunState, layout, kNoMeasure, [runState, &m] { runState->setText(Q(m.lblRunState.caption())); });
}

void BindLaunchToWindow(QWidget* window, FrmMain& m) {
  AcceptFileDropsOn(window, m.MapList);
  m.copyText = [](const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); };
  for (Timer* timer : {&m.tmrMapInfo, &m.tmrRunPreview, &m.tmrRunWatch, &m.tmrRunStart}) BindTimer(window, *timer);
}

void BuildDosBoxRunSettings(QWidget* panel, FrmMain& m, FormLayout& layout) {
  Labelled(panel, m.lblDosBoxCore, MakeComboBox(panel, m.DosBoxCore, layout, false, kBoth), layout);
  Labelled(panel, m.lblDosBoxCycles, MakeComboBox(panel, m.DosBoxCycles, layout, true, kHeight), layout);
  Labelled(panel, m.lblDosBoxMachine, MakeComboBox(panel, m.DosBoxMachine, layout, false, kBoth), layout);
  Labelled(panel, m.lblDosBoxMemory, MakeTextBox(panel, m.txtDosBoxMemory, layout), layout);
  for (CheckBox* box : {&m.DosBoxFullScreen, &m.DosBoxCaptureMouse, &m.DosBoxWindowFromVideoMode})
    MakeCheckBox(panel, *box, layout);
}

}  // namespace yfe::gui
