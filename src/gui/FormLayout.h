// Places a window's widgets where their controls say, in twips, and finds the factor by which
// the whole window must grow so that no text is clipped at the platform's font.
#pragma once
#include <QPointer>
#include <QWidget>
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
  // Puts one widget at a place, by the current scale.
  void Place(QWidget* widget, const yfe::Place& place) const;

 private:
  struct Item {
    QPointer<QWidget> widget;
    const Control* control;
    yfe::Place place;
    int measure;
  };
  std::vector<Item> items_;
  TwipScale scale_{1.0};
};

// The size a widget needs to show its text whole, at its own font.
QSize NeededSize(QWidget* widget);

}  // namespace yfe::gui
