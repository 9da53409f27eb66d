// Places a window's widgets where their controls say, in twips, and finds the factor by which
// the whole window must grow so that no text is clipped at the platform's font.
#pragma once
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "model/Controls.h"
#include "gui/Twips.h"

namespace yfe::gui {

enum Measure { kNoMeasure = 0, kWidth = 1, kHeight = 2, kBoth = 3 };

// How a widget follows a window that has grown beyond its default size: the share of the extra
// width by which its left and right edges move, and of the extra height by which its top and
// bottom move. 0 keeps an edge where the twips put it, 1 moves it with the window's edge.
struct Stretch {
  double left = 0, top = 0, right = 0, bottom = 0;
};

class FormLayout {
 public:
  // Registers a widget with its place; `measure` names the sizes that must hold its text.
  void Add(QWidget* widget, const Control* control, Place place, int measure);
  // The least factor, in steps of 1/20 and at least 1, at which every measured widget fits.
  double FitFactor() const;
  // Takes a scale and places every widget by it.
  void Apply(const TwipScale& scale);
  // Places the widgets added since the first `count` by the current scale and growth.
  void ApplyFrom(std::size_t count);
  std::size_t count() const { return items_.size(); }
  struct Measured {
    const Control* control;
    QWidget* widget;
    int measure;
  };
  // The measured widgets, in the order they were added.
  std::vector<Measured> MeasuredWidgets() const;
  const TwipScale& scale() const { return scale_; }
  // Gives the widgets of `control` a stretch (none by default), also those added later.
  void SetStretch(const Control* control, Stretch stretch);
  // Places every widget for a window grown by `extra` pixels beyond its default size.
  void Grow(QSize extra);
  QSize extra() const { return extra_; }
  // Puts one widget at a place, by the current scale and growth. A label on its field's row
  // takes the field's top, height and vertical stretch, so that its text (centred) sits on the
  // field's text line.
  void Place(QWidget* widget, const yfe::Place& place) const;
  // Notes that `label` names `field`; when they share a row, the label is placed on its line.
  // True when they share a row. Both must have been added.
  bool PairLabel(QWidget* label, QWidget* field);

 private:
  struct Item {
    QPointer<QWidget> widget;
    const Control* control;
    yfe::Place place;
    int measure;
    Stretch stretch;
  };
  const Item* Find(const QWidget* widget) const;
  // The row partner of a widget when it has one on its row.
  const Item* RowOf(const QWidget* label, const yfe::Place& place) const;
  std::vector<Item> items_;
  std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> pairs_;
  std::map<const Control*, Stretch> stretches_;
  TwipScale scale_{1.0};
  QSize extra_{0, 0};
};

// The size a widget needs to show its text whole, at its own font.
QSize NeededSize(QWidget* widget);
// The factor by which `place` must grow to hold `needed` in the sizes that `measure` names.
double GrowthFor(QSize needed, const yfe::Place& place, int measure);
// A factor as FitFactor gives it: at least 1, rounded up to the next 1/20.
double RoundedFit(double factor);
// A caption as words: without its mnemonic marker and its closing colon ("&Gamma:" -> "Gamma").
QString PlainCaption(QString caption);

}  // namespace yfe::gui
