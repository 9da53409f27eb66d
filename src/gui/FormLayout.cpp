/*
 * Keeps one window's widgets with their control or fixed place in twips, which sizes to measure
 * and how they stretch. FitFactor measures each measured widget's text at its font and returns the
 * least factor, in steps of 1/20, at which all fit their places at scale 1. Apply places every
 * widget by a scale, and Grow places them again for a window grown beyond its default. Places are
 * read from the control each time, so a moved control lands anew on the next placing; a label
 * paired with a field on its row takes the field's vertical place and stretch.
 */
#include "gui/FormLayout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace yfe::gui {

namespace {
// "&&" is a literal ampersand, so it is parked on a placeholder while markers are removed: "Save
// && &Quit" gives "Save & Quit".
QString WithoutMnemonic(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}
}  // namespace

QSize NeededSize(QWidget* widget) {
  const QFontMetrics fm = widget->fontMetrics();
  if (auto* push = qobject_cast<QPushButton*>(widget)) {
    // Fusion's push buttons ask for 80 pixels whatever their text; only the text counts here.
    int frame = widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
    // Text width plus the style's button margin plus 4, and one text line plus 4 high.
    return {fm.horizontalAdvance(WithoutMnemonic(push->text())) + frame + 4, fm.height() + 4};
  }
  if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) return widget->sizeHint();
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A wrapping label is two text lines high.
    if (label->wordWrap()) return {0, 2 * fm.lineSpacing() + 2 * label->frameWidth()};
    return widget->sizeHint();
  }
  if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) return widget->minimumSizeHint();
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    int widest = 0;
    // Widest item text plus frame and 8, but only one line high, so a list never asks for more
    // height than one row.
    for (int i = 0; i < list->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(list->item(i)->text()));
    int frame = 2 * list->frameWidth();
    return {widest + frame + 8, fm.height() + frame};
  }
  if (auto* group = qobject_cast<QGroupBox*>(widget))
    return {fm.horizontalAdvance(WithoutMnemonic(group->title())) + 24, fm.height() + 8};
  return widget->sizeHint();
}

void FormLayout::Add(QWidget* widget, const Control* control, yfe::Place place, int measure) {
  // A stretch given earlier for this control through SetStretch carries over; a widget without a
  // control gets none.
  auto stretch = control ? stretches_.find(control) : stretches_.end();
  items_.push_back({widget, control, place, measure, stretch != stretches_.end() ? stretch->second : Stretch{}});
}

double GrowthFor(QSize needed, const yfe::Place& place, int measure) {
  // The room is the place at scale 1; a needed width of 150 in a room of 100 gives 1.5. Sides of
  // zero size are skipped.
  const QRect room = TwipScale(1.0).rect(place);
  double factor = 1.0;
  if ((measure & kWidth) && room.width() > 0) factor = std::max(factor, double(needed.width()) / room.width());
  if ((measure & kHeight) && room.height() > 0) factor = std::max(factor, double(needed.height()) / room.height());
  return factor;
}

// 1.23 gives ceil(24.6) / 20 = 1.25; the small epsilon keeps an exact 1.25 from rising a step
// through float error, and anything below 1 gives 1.
double RoundedFit(double factor) { return std::ceil(std::max(factor, 1.0) * 20.0 - 1e-9) / 20.0; }

double FormLayout::FitFactor() const {
  double factor = 1.0;
  for (const auto& item : items_) {
    // Widgets already destroyed, whose pointer is null, and unmeasured ones do not count.
    if (!item.widget || item.measure == kNoMeasure) continue;
    yfe::Place place = item.control ? item.control->place() : item.place;
    factor = std::max(factor, GrowthFor(NeededSize(item.widget), place, item.measure));
  }
  return RoundedFit(factor);
}

std::vector<FormLayout::Measured> FormLayout::MeasuredWidgets() const {
  std::vector<Measured> measured;
  for (const auto& item : items_)
    if (item.widget && item.measure != kNoMeasure) measured.push_back({item.control, item.widget, item.measure});
  return measured;
}

void FormLayout::Apply(const TwipScale& scale) {
  scale_ = scale;
  ApplyFrom(0);
}

void FormLayout::ApplyFrom(std::size_t count) {
  for (std::size_t i = count; i < items_.size(); ++i)
    if (const Item& item = items_[i]; item.widget) Place(item.widget, item.control ? item.control->place() : item.place);
}

QString PlainCaption(QString caption) {
  caption = WithoutMnemonic(caption).trimmed();
  // Trimming before and after the colon turns "Gamma :" into "Gamma"; only one closing colon goes.
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption.trimmed();
}

namespace {
yfe::Place PlaceOf(const Control* control, const yfe::Place& fallback) { return control ? control->place() : fallback; }
// A label is on a field's row when its middle lies within the field's height.
bool OnRowOf(const yfe::Place& label, const yfe::Place& field) {
  // Label top 100, height 20 gives middle 110, on the row of a field from 95 to 125; the range is
  // half-open, so a middle at the field's bottom edge is off it.
  int middle = label.top + label.height / 2;
  return middle >= field.top && middle < field.top + field.height;
}
}  // namespace

bool FormLayout::PairLabel(QWidget* label, QWidget* field) {
  // The pair is kept even off a row, since every placing checks the row again and a later move can
  // bring them onto one.
  pairs_.emplace_back(label, field);
  const Item* item = Find(label);
  return item && RowOf(label, PlaceOf(item->control, item->place)) != nullptr;
}

const FormLayout::Item* FormLayout::Find(const QWidget* widget) const {
  for (const auto& item : items_)
    if (item.widget == widget) return &item;
  return nullptr;
}

const FormLayout::Item* FormLayout::RowOf(const QWidget* label, const yfe::Place& place) const {
  for (const auto& [paired, field] : pairs_) {
    // A destroyed field, or one under another parent whose coordinates differ, never makes a row.
    if (paired != label || !field || field->parentWidget() != label->parentWidget()) continue;
    const Item* item = Find(field);
    if (item && OnRowOf(place, PlaceOf(item->control, item->place))) return item;
  }
  return nullptr;
}

void FormLayout::SetStretch(const Control* control, Stretch stretch) {
  // Kept for widgets added later and copied to those already added for this control.
  stretches_[control] = stretch;
  for (auto& item : items_)
    if (item.control == control) item.stretch = stretch;
}

void FormLayout::Grow(QSize extra) {
  extra_ = extra;
  Apply(scale_);
}

void FormLayout::Place(QWidget* widget, const yfe::Place& place) const {
  yfe::Place at = place;
  const Item* item = Find(widget);
  Stretch stretch = item ? item->stretch : Stretch{};
  // A label on its field's row keeps its own left and width and stretch sideways, but takes the
  // field's vertical place and stretch.
  if (const Item* row = RowOf(widget, place)) {
    yfe::Place field = PlaceOf(row->control, row->place);
    at.top = field.top;
    at.height = field.height;
    stretch.top = row->stretch.top;
    stretch.bottom = row->stretch.bottom;
  }
  const int dx = extra_.width(), dy = extra_.height();
  // Each edge moves by its share of the extra: with 50 extra pixels, left 0 and right 1 widen the
  // widget by 50, while 0.5 on both moves it 25 without widening.
  auto share = [](double part, int room) { return static_cast<int>(std::lround(part * room)); };
  widget->setGeometry(scale_.rect(at).adjusted(share(stretch.left, dx), share(stretch.top, dy),
                                               share(stretch.right, dx), share(stretch.bottom, dy)));
}

}  // namespace yfe::gui
