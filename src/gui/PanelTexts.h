// What sets the window's scale in the categories whose panels are not built yet: each control
// that must show its text whole, with the kind of widget that shows it. The panels are built the
// first time they are shown, while the window's scale is fixed when the window is made, so the
// texts of the others are measured here, on one widget of each kind.
#pragma once
#include <QWidget>
#include <memory>
#include <vector>

#include "model/FrmMain.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace yfe::gui {

class DropDownComboBox;

enum class Shown { Label, CheckBox, OptionButton, Button, Frame, TextBox, DropDown, EditableDropDown };

struct PanelText {
  Control* control;
  Shown shown;
  int measure;  // the sizes that must hold the text (FormLayout's Measure)
  const char* placeholder = nullptr;  // a drop-down list's text while nothing is chosen
};

// The measured controls of category `panel` (1 to 7), as its builder makes them; the frame of
// the panel itself is built with the window and measured there.
std::vector<PanelText> PanelTexts(FrmMain& m, std::size_t panel);

// Measures texts as the builders' widgets show them, on one hidden widget of each kind made as
// Binders makes its widgets; the widgets go with the measurer.
class TextMeasurer {
 public:
  explicit TextMeasurer(QWidget* window);
  ~TextMeasurer();
  TextMeasurer(const TextMeasurer&) = delete;
  TextMeasurer& operator=(const TextMeasurer&) = delete;
  // The size the control's widget needs (NeededSize of a widget showing it).
  QSize Needed(const PanelText& text);

 private:
  template <class W>
  W* Make(std::unique_ptr<W>& widget);
  QWidget* window_;
  std::unique_ptr<QLabel> label_;
  std::unique_ptr<QCheckBox> checkBox_;
  std::unique_ptr<QRadioButton> optionButton_;
  std::unique_ptr<QPushButton> button_;
  std::unique_ptr<QGroupBox> frame_;
  std::unique_ptr<QLineEdit> textBox_;
};

}  // namespace yfe::gui
