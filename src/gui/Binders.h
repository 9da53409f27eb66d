// Widgets that mirror their model controls. Each widget is named after its control, follows the
// control's place, tooltip, enabled and visible state, and turns a user's gesture into the same
// model call that code would make. Mirroring blocks the widget's signals, so it never re-enters
// the model.
#pragma once
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "model/Controls.h"
#include "gui/FormLayout.h"
#include "gui/Widgets.h"

namespace yfe::gui {

QLabel* MakeLabel(QWidget* parent, Control& label, FormLayout& layout, Qt::Alignment alignment = Qt::AlignLeft);
QGroupBox* MakeFrame(QWidget* parent, Frame& frame, FormLayout& layout);
QPushButton* MakeButton(QWidget* parent, Button& button, FormLayout& layout);
QCheckBox* MakeCheckBox(QWidget* parent, CheckBox& box, FormLayout& layout);
// The option buttons of one group, each on the given parent.
std::vector<QRadioButton*> MakeOptionGroup(QWidget* parent, OptionGroup& group, FormLayout& layout);
QLineEdit* MakeTextBox(QWidget* parent, TextBox& box, FormLayout& layout);
QListWidget* MakeListBox(QWidget* parent, ListBox& list, FormLayout& layout, int measure = kNoMeasure);
// A drop-down list; `editable` gives it the edit field of a combo box.
DropDownComboBox* MakeComboBox(QWidget* parent, ListBox& list, FormLayout& layout, bool editable, int measure);
UpDownWidget* MakeSpinButtons(QWidget* parent, SpinButtons& spin, FormLayout& layout);

// Names a widget after its control, places it and mirrors the common state and `sync` now and
// after every change of the control.
QWidget* BindWidget(QWidget* widget, Control& control, FormLayout& layout, int measure, std::function<void()> sync);
// Registers an observer that runs as long as the widget lives.
void WhileAlive(QWidget* widget, Control& control, std::function<void()> sync);
// The window background for enabled boxes, the button face for disabled ones.
void ApplyBackground(QWidget* widget, ColourRole role);

}  // namespace yfe::gui
