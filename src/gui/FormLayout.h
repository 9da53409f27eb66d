// Places a window's widgets where their controls say, in twips, and finds the factor by which
// the whole window must grow so that no text is clipped at the platform's font.
#pragma once
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "model/Controls.h"
#include "gui/Twips.h"

namespace yfe::gui {

enum Measure { kNoMeasure = 0, kWidth = 1, kHeight = 2, kBoth = 3 };

class FormLayout {
 public:
  // Registers a widget with its place; `measure` names the sizes that must hold its text.
  void Add(QWidget* widget, const Control* control, Place place, int measure);
  // The least factor, in steps of 1/20 and at least 1, at which every measured widget fits.
  double FitFactor() const;
  // Takes a scale and places every widget by it.
  void Apply(const TwipScale& scale);
  const TwipScale& scale() const { return scale_; }
  // Puts one widget at a place, by the current scale. A label on its field's row takes the
  // field's top and height, so that its text (centred) sits on the field's text line.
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
  };
  const Item* Find(const QWidget* widget) const;
  // The place of a widget's row partner when it has one on its row.
  std::optional<yfe::Place> RowOf(const QWidget* label, const yfe::Place& place) const;
  std::vector<Item> items_;
  std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> pairs_;
  TwipScale scale_{1.0};
};

// The size a widget needs to show its text whole, at its own font.
QSize NeededSize(QWidget* widget);
// A caption as words: without its mnemonic marker and its closing colon ("&Gamma:" -> "Gamma").
QString PlainCaption(QString caption);

}  // namespace yfe::gui
