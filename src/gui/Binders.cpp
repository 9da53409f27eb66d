/*
 * Builds Qt widgets that mirror model controls, all through one path, Bind. Bind names the widget,
 * adds it to the FormLayout, runs the common state plus the widget's own sync once, and registers
 * that pair with the control so it runs again after each change for as long as the widget lives.
 * Each Make function also connects the widget's user signals to the model's setters and then syncs
 * again, because the model may refuse or alter a value. Syncs block the widget's signals.
 * Text-change handlers mark the widget with a property, so that a sync asked for from inside them
 * is queued to the event loop instead of running at once.
 */
#include "gui/Binders.h"

#include <QApplication>
#include <QMetaObject>
#include <QPainter>
#include <QFontDatabase>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

namespace yfe::gui {

namespace {

// The state that every control shares, applied at each sync before the widget's own sync.
void SyncCommon(QWidget* widget, const Control& control, const FormLayout& layout) {
  widget->setEnabled(control.enabled());
  widget->setToolTip(Q(control.tooltip()));
  layout.Place(widget, control.place());
  widget->setVisible(control.visible());
}

// A list that shows a greyed text while it holds no entry, as a line edit shows its placeholder.
class PlaceholderList : public QListWidget {
 public:
  PlaceholderList(QWidget* parent, QString placeholder) : QListWidget(parent), placeholder_(std::move(placeholder)) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QListWidget::paintEvent(event);
    // The greyed text is drawn only while the list is empty and a placeholder was given.
    if (count() > 0 || placeholder_.isEmpty()) return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // For example, an average character width of 7 gives an inset of 3 pixels on every side, after
    // integer division.
    const int margin = fontMetrics().averageCharWidth() / 2;
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin), Qt::AlignLeft | Qt::AlignTop,
                     placeholder_);
  }

 private:
  QString placeholder_;
};

// Dynamic property names kept on each widget, so the in-signal flag and the pending flag are per
// widget.
constexpr const char* kInOwnSignal = "yfeInOwnSignal";
constexpr const char* kSyncPending = "yfeSyncPending";

// Marks the widget as inside one of its own change signals while the model takes the change.
class OwnSignal {
 public:
  // Keeps the earlier value, so that when a nested OwnSignal ends it restores true rather than
  // clearing the flag its caller still needs.
  explicit OwnSignal(QWidget* widget) : widget_(widget), was_(widget->property(kInOwnSignal).toBool()) {
    widget_->setProperty(kInOwnSignal, true);
  }
  ~OwnSignal() { widget_->setProperty(kInOwnSignal, was_); }
  OwnSignal(const OwnSignal&) = delete;
  OwnSignal& operator=(const OwnSignal&) = delete;

 private:
  QWidget* widget_;
  bool was_;
};

// Mirrors the control at once, or, while the widget is inside its own change signal, right after
// it: refilling or re-texting a line edit from inside its textChanged re-enters its text layout.
void SyncNowOrLater(QWidget* widget, const std::function<void()>& sync) {
  if (!widget->property(kInOwnSignal).toBool()) {
    sync();
    return;
  }
  // At most one queued sync per widget. A further request while one is queued is dropped, because
  // the queued sync reads the model when it runs.
  if (widget->property(kSyncPending).toBool()) return;
  widget->setProperty(kSyncPending, true);
  // Using the widget as the context means the queued call is discarded if the widget is deleted
  // before the event loop reaches it.
  QMetaObject::invokeMethod(
      widget,
      [widget, sync] {
        widget->setProperty(kSyncPending, false);
        sync();
      },
      Qt::QueuedConnection);
}

// Names the widget, places it, and mirrors the control now and after every change.
template <class W>
W* Bind(W* widget, Control& control, FormLayout& layout, int measure, std::function<void()> sync) {
  widget->setObjectName(Q(control.name()));
  layout.Add(widget, &control, control.place(), measure);
  // Pointers are captured, so the layout and the control must still exist whenever this sync runs.
  const FormLayout* at = &layout;
  Control* model = &control;
  auto all = [widget, model, at, sync] {
    SyncNowOrLater(widget, [widget, model, at, sync] {
      SyncCommon(widget, *model, *at);
      if (sync) sync();
    });
  };
  // The first run mirrors the control's current state before anything has changed.
  all();
  WhileAlive(widget, control, all);
  return widget;
}

}  // namespace

QWidget* BindWidget(QWidget* widget, Control& control, FormLayout& layout, int measure, std::function<void()> sync) {
  return Bind(widget, control, layout, measure, std::move(sync));
}

// The QPointer becomes null when the widget is destroyed, so from then on the observer does
// nothing.
void WhileAlive(QWidget* widget, Control& control, std::function<void()> sync) {
  QPointer<QWidget> alive(widget);
  control.Observe([alive, sync] {
    if (alive) sync();
  });
}

void ApplyBackground(QWidget* widget, ColourRole role) {
  const QPalette& app = QApplication::palette();
  // ButtonFace takes the palette's Button colour, and any other role takes Base.
  QColor colour = role == ColourRole::ButtonFace ? app.color(QPalette::Button) : app.color(QPalette::Base);
  QPalette palette = widget->palette();
  // Set for all three groups, so the colour stays when the window is inactive or the widget is
  // disabled.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) palette.setColor(group, QPalette::Base, colour);
  widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, Control& label, FormLayout& layout, Qt::Alignment alignment) {
  auto* widget = new QLabel(parent);
  // Top alignment is always added. For example, AlignHCenter becomes centred along the top.
  widget->setAlignment(alignment | Qt::AlignTop);
  return Bind(widget, label, layout, kBoth, [widget, &label] { widget->setText(Q(label.caption())); });
}

void SetAccessibleName(QWidget* widget, const QString& name) {
  widget->setAccessibleName(name);
  // A drop-down list's own parts, which take the focus in its stead: its edit field and its list.
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // Only an editable combo has a line edit, and its list view always exists.
    if (combo->lineEdit()) combo->lineEdit()->setAccessibleName(name);
    combo->view()->setAccessibleName(name);
  }
}

QLabel* LabelFor(QLabel* label, QWidget* field, FormLayout& layout) {
  label->setBuddy(field);
  SetAccessibleName(field, PlainCaption(label->text()));
  // On the field's row it is placed there by the layout's Apply, centred on the field's line.
  if (layout.PairLabel(label, field))
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
  return label;
}

QGroupBox* MakeFrame(QWidget* parent, Frame& frame, FormLayout& layout) {
  auto* widget = new QGroupBox(parent);
  return Bind(widget, frame, layout, kWidth, [widget, &frame] { widget->setTitle(Q(frame.caption())); });
}

QPushButton* MakeButton(QWidget* parent, Button& button, FormLayout& layout) {
  auto* widget = new QPushButton(parent);
  // Without autoDefault the button never becomes a dialog's default when it takes focus, so Enter
  // in another field does not press it.
  widget->setAutoDefault(false);
  QObject::connect(widget, &QPushButton::clicked, widget, [&button] { button.Click(); });
  return Bind(widget, button, layout, kBoth, [widget, &button] { widget->setText(Q(button.caption())); });
}

QCheckBox* MakeCheckBox(QWidget* parent, CheckBox& box, FormLayout& layout) {
  auto* widget = new QCheckBox(parent);
  auto sync = [widget, &box] {
    QSignalBlocker block(widget);
    widget->setText(Q(box.caption()));
    // Only a value of 1 shows as checked, and any other value shows as unchecked.
    widget->setChecked(box.value() == 1);
  };
  // Any change of the widget reaches the model, whether a click, a key or the accessibility
  // interface made it; the model's own changes come back with the signals blocked.
  QObject::connect(widget, &QCheckBox::toggled, widget, [&box, sync](bool checked) {
    box.setValue(checked ? 1 : 0);
    sync();  // the model may refuse the change
  });
  return Bind(widget, box, layout, kBoth, sync);
}

std::vector<QRadioButton*> MakeOptionGroup(QWidget* parent, OptionGroup& group, FormLayout& layout) {
  std::vector<QRadioButton*> buttons;
  for (std::size_t i = 0; i < group.size(); ++i) {
    // Exclusive, as assistive tools should see them, and the arrow keys move within the group.
    auto* widget = new QRadioButton(parent);
    buttons.push_back(widget);
  }
  // Shared because the toggled handlers below are connected before syncAll is filled in at the
  // end. They all call the same function object.
  auto syncAll = std::make_shared<std::function<void()>>();
  for (std::size_t i = 0; i < group.size(); ++i) {
    QRadioButton* widget = buttons[i];
    Control& button = group.button(i);
    auto sync = [widget, &button] {
      QSignalBlocker block(widget);
      widget->setText(Q(button.caption()));
    };
    // Unchecking the old button also fires toggled(false). That only resyncs, so the model's
    // selection is set by the newly checked button alone.
    QObject::connect(widget, &QRadioButton::toggled, widget, [&group, i, syncAll](bool checked) {
      if (checked) group.setSelected(static_cast<int>(i));
      (*syncAll)();
    });
    // The per-button sync sets only the caption, and the checked state comes from syncAll.
    Bind(widget, button, layout, kBoth, sync);
  }
  // Guarded pointers, because syncAll is also kept by the group's observer and may run after some
  // buttons are gone.
  std::vector<QPointer<QRadioButton>> alive(buttons.begin(), buttons.end());
  *syncAll = [alive, &group] {
    for (std::size_t i = 0; i < alive.size(); ++i) {
      if (!alive[i]) continue;
      QSignalBlocker block(alive[i].data());
      // For example, selected() == 2 checks only button 2, and a value that matches no index
      // unchecks them all.
      bool checked = group.selected() == static_cast<int>(i);
      if (alive[i]->isChecked() == checked) continue;
      // An exclusive button refuses to be cleared by itself: the model may select none.
      alive[i]->setAutoExclusive(false);
      alive[i]->setChecked(checked);
      alive[i]->setAutoExclusive(true);
    }
  };
  (*syncAll)();
  group.Observe([syncAll] { (*syncAll)(); });
  return buttons;
}

QLineEdit* MakeTextBox(QWidget* parent, TextBox& box, FormLayout& layout) {
  auto* widget = new QLineEdit(parent);
  auto sync = [widget, &box] {
    QSignalBlocker block(widget);
    QString text = Q(box, box.text());
    // The text is only reset when it differs, because setText moves the cursor to the end and
    // discards the undo history.
    if (widget->text() != text) widget->setText(text);
    widget->setReadOnly(box.readOnly());
    ApplyBackground(widget, box.background());
    // A selection that code made is shown once; the user's own selecting and typing follow it.
    if (widget->property("selectionVersion").toInt() != box.selectionVersion()) {
      widget->setSelection(box.selection().first, box.selection().second);
      widget->setProperty("selectionVersion", box.selectionVersion());
    }
  };
  QObject::connect(widget, &QLineEdit::textChanged, widget, [widget, &box, sync](const QString& text) {
    // Any sync that the model's setText triggers for this widget is queued until the handler
    // returns.
    OwnSignal inside(widget);
    box.setText(S(box, text));
    SyncNowOrLater(widget, sync);  // the model may refuse or change the text
  });
  new FocusOutWatcher(widget, [&box] { box.LostFocus(); });
  return Bind(widget, box, layout, kHeight, sync);
}

namespace {
void SyncEntries(QWidget* widget, const ListBox& list, const std::function<void(const QStringList&)>& fill) {
  // The first sync always fills, because the property is still invalid. After that, the entries
  // are rebuilt only when entriesVersion changes.
  auto version = static_cast<qulonglong>(list.entriesVersion());
  QVariant shown = widget->property("entriesVersion");
  if (shown.isValid() && shown.toULongLong() == version) return;
  QStringList entries;
  entries.reserve(list.count());
  for (const auto& entry : list.entries()) entries << Q(list, entry);
  fill(entries);
  widget->setProperty("entriesVersion", version);
}
}  // namespace

QListWidget* MakeListBox(QWidget* parent, ListBox& list, FormLayout& layout, int measure) {
  auto* widget = new PlaceholderList(parent, Q(list, list.placeholder()));
  widget->setUniformItemSizes(true);
  auto sync = [widget, &list] {
    QSignalBlocker block(widget);
    SyncEntries(widget, list, [widget, &list](const QStringList& entries) {
      widget->clear();
      widget->addItems(entries);
      // Tick boxes are shown only when there is one tick per entry. For example, 3 entries with no
      // ticks give a plain list.
      if (list.ticks().size() != static_cast<std::size_t>(entries.size())) return;
      for (int i = 0; i < widget->count(); ++i) {
        QListWidgetItem* item = widget->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(list.ticks()[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
      }
    });
    // A negative listIndex clears the current row.
    if (list.listIndex() >= 0) widget->setCurrentRow(list.listIndex());
    else widget->setCurrentRow(-1);
    ApplyBackground(widget, list.background());
  };
  QObject::connect(widget, &QListWidget::currentRowChanged, widget, [&list, sync](int row) {
    // The row is -1 while the list is cleared. That is not passed to the model, and the resync
    // puts the model's row back.
    if (row >= 0) list.setListIndex(row);
    sync();
  });
  QObject::connect(widget, &QListWidget::itemChanged, widget, [widget, &list](QListWidgetItem* item) {
    // Fill and sync run with signals blocked, so only the user's ticking reaches the model.
    if (item->flags() & Qt::ItemIsUserCheckable) list.Tick(widget->row(item), item->checkState() == Qt::Checked);
  });
  return Bind(widget, list, layout, measure, sync);
}

DropDownComboBox* MakeComboBox(QWidget* parent, ListBox& list, FormLayout& layout, bool editable, int measure) {
  auto* widget = new DropDownComboBox(parent);
  widget->setEditable(editable);
  if (editable) widget->lineEdit()->setPlaceholderText(Q(list, list.placeholder()));
  widget->setInsertPolicy(QComboBox::NoInsert);
  widget->setMaxVisibleItems(12);
  widget->onDropDown = [&list] { list.DropDown(); };
  auto sync = [widget, &list, editable] {
    QSignalBlocker block(widget);
    // Refilling the list clears the edit field: that is no change of the user's text.
    QSignalBlocker blockEdit(editable ? widget->lineEdit() : nullptr);
    SyncEntries(widget, list, [widget](const QStringList& entries) {
      widget->clear();
      widget->addItems(entries);
    });
    // Compared first, so an unchanged index emits nothing and leaves the list as it is.
    if (widget->currentIndex() != list.listIndex()) widget->setCurrentIndex(list.listIndex());
    if (editable) {
      QString text = Q(list, list.text());
      if (widget->lineEdit()->text() != text) widget->lineEdit()->setText(text);
      ApplyBackground(widget, list.background());
    }
    QFont font = widget->font();
    if (font.bold() != list.bold()) {
      font.setBold(list.bold());
      widget->setFont(font);
    }
  };
  QObject::connect(widget, &QComboBox::currentIndexChanged, widget, [&list, sync](int index) {
    if (index >= 0) list.setListIndex(index);
    sync();
  });
  if (editable)
    QObject::connect(widget->lineEdit(), &QLineEdit::textChanged, widget, [widget, &list, sync](const QString& text) {
      // The combo, not its line edit, is marked, because the queued sync checks the combo's
      // property.
      OwnSignal inside(widget);
      list.setText(S(list, text));
      SyncNowOrLater(widget, sync);
    });
  return Bind(widget, list, layout, measure, sync);
}

UpDownWidget* MakeSpinButtons(QWidget* parent, SpinButtons& spin, FormLayout& layout, QWidget* box) {
  auto* widget = new UpDownWidget(parent);
  widget->onUp = [&spin] { spin.UpClick(); };
  widget->onDown = [&spin] { spin.DownClick(); };
  // The accessible name is read once, here, so the box must already be named, for example by
  // LabelFor.
  widget->setSubject(box->accessibleName());
  new StepKeys(box, [&spin](int direction) { direction > 0 ? spin.UpClick() : spin.DownClick(); });
  return Bind(widget, spin, layout, kNoMeasure, nullptr);
}

QPlainTextEdit* MakePreview(QWidget* parent, TextBox& box, FormLayout& layout) {
  auto* widget = new QPlainTextEdit(parent);
  widget->setReadOnly(true);
  widget->setLineWrapMode(QPlainTextEdit::NoWrap);
  widget->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  widget->setTabChangesFocus(true);
  BindWidget(widget, box, layout, kNoMeasure, [widget, &box] {
    QString text = Q(box, box.text());
    // An unchanged text is not set again, which keeps the scroll position and the cursor.
    if (widget->toPlainText() == text) return;
    QSignalBlocker block(widget);
    widget->setPlainText(text);
  });
  return widget;
}

// Runs the model's timer while it is enabled.
void BindTimer(QWidget* owner, Timer& timer) {
  auto* widget = new QTimer(owner);
  widget->setObjectName(Q(timer.name()));
  widget->setInterval(timer.interval());
  QObject::connect(widget, &QTimer::timeout, owner, [&timer] { timer.Tick(); });
  auto sync = [widget, &timer] {
    // Started or stopped only on a change of state, because start() on a running timer would
    // restart its interval. The interval is read once, at creation.
    if (timer.enabled() && !widget->isActive()) widget->start();
    else if (!timer.enabled() && widget->isActive()) widget->stop();
  };
  sync();
  // Tied to the owner, so the timer's observer stops once the owner is destroyed.
  WhileAlive(owner, timer, sync);
}

QProgressBar* MakeProgressBar(QWidget* parent, ProgressBar& bar, FormLayout& layout) {
  auto* widget = new QProgressBar(parent);
  return Bind(widget, bar, layout, kNoMeasure, [widget, &bar] {
    // A maximum of 0 gives QProgressBar the range 0 to 0, which it draws as a busy indicator.
    widget->setRange(0, bar.maximum());
    widget->setValue(bar.value());
  });
}

}  // namespace yfe::gui
