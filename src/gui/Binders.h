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
#include <QPlainTextEdit>
#include <QProgressBar>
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
// A preview: read-only monospaced text, mirrored from its text box.
QPlainTextEdit* MakePreview(QWidget* parent, TextBox& box, FormLayout& layout);
QListWidget* MakeListBox(QWidget* parent, ListBox& list, FormLayout& layout, int measure = kNoMeasure);
// A drop-down list; `editable` gives it the edit field of a combo box.
DropDownComboBox* MakeComboBox(QWidget* parent, ListBox& list, FormLayout& layout, bool editable, int measure);
// Spin buttons bound to `box`: Up and Down in the box step as the buttons do (Page Up and Page
// Down ten steps), and the buttons are named after the box ("Increase Gamma").
UpDownWidget* MakeSpinButtons(QWidget* parent, SpinButtons& spin, FormLayout& layout, QWidget* box);

// Makes `label` the visible name of `field`: its mnemonic moves the keyboard there, assistive
// tools read its words as the field's name ("Gamma" from "&Gamma:"), and on the field's row its
// text sits on the field's text line. Returns the label.
QLabel* LabelFor(QLabel* label, QWidget* field, FormLayout& layout);
// Names a widget for assistive tools (a drop-down list with its edit field and its list).
void SetAccessibleName(QWidget* widget, const QString& name);
// Names a widget that has no label of its own.
template <class W>
W* Named(W* widget, const QString& name) {
  SetAccessibleName(widget, name);
  return widget;
}

// Names a widget after its control, places it and mirrors the common state and `sync` now and
// after every change of the control.
QWidget* BindWidget(QWidget* widget, Control& control, FormLayout& layout, int measure, std::function<void()> sync);
// Registers an observer that runs as long as the widget lives.
void WhileAlive(QWidget* widget, Control& control, std::function<void()> sync);
// Runs the model's timer while it is enabled, as long as `owner` lives.
void BindTimer(QWidget* owner, Timer& timer);
// A progress bar that mirrors `bar`; a maximum of 0 shows work of a size not known yet.
QProgressBar* MakeProgressBar(QWidget* parent, ProgressBar& bar, FormLayout& layout);
// The window background for enabled boxes, the button face for disabled ones.
void ApplyBackground(QWidget* widget, ColourRole role);

}  // namespace yfe::gui
