/*
 * Lists, for each settings category, the controls whose texts must fit, and measures those texts
 * on hidden widgets parented to the window. PanelTexts reads the FrmMain model and tags each
 * control with the Shown kind of widget that displays it and the sizes to check.
 * TextMeasurer::Needed then puts one entry's caption on a widget of that kind and returns
 * NeededSize of it. Labels, check boxes, option buttons, buttons, frames and text boxes share one
 * lazily made widget per kind, so each measurement overwrites the previous text. Each drop-down
 * list entry gets a fresh widget.
 */
#include "gui/PanelTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/FormLayout.h"
#include "gui/LaunchPanel.h"
#include "gui/Widgets.h"

namespace yfe::gui {

namespace {

// Frames ask only kWidth of their title and text boxes only kHeight. Labels, check boxes, buttons
// and option buttons ask kBoth. Drop-down lists take their measure from the caller.
PanelText Text(Label& label) { return {&label, Shown::Label, kBoth}; }
PanelText Text(CheckBox& box) { return {&box, Shown::CheckBox, kBoth}; }
PanelText Text(Button& button) { return {&button, Shown::Button, kBoth}; }
PanelText FrameTitle(Frame& frame) { return {&frame, Shown::Frame, kWidth}; }
PanelText Text(TextBox& box) { return {&box, Shown::TextBox, kHeight}; }
PanelText Option(Control& button) { return {&button, Shown::OptionButton, kBoth}; }
PanelText DropDown(ListBox& list, int measure, const char* placeholder = nullptr) {
  return {&list, Shown::DropDown, measure, placeholder};
}
PanelText EditableDropDown(ListBox& list, int measure) { return {&list, Shown::EditableDropDown, measure}; }

// The caption is set before measuring because one button widget of each kind is reused for every
// entry, and it still holds the previous entry's text until this call.
QSize ButtonNeeds(QAbstractButton* button, const QString& caption) {
  button->setText(caption);
  return NeededSize(button);
}

}  // namespace

// Category 4 gives an empty list, and so does any number outside 1 to 7, including 0. The order of
// each list is the order of its entries below.
std::vector<PanelText> PanelTexts(FrmMain& m, std::size_t panel) {
  switch (panel) {
    case 1:  // Video
      return {Text(m.UseVBE), DropDown(m.vid_mode, kBoth), Text(m.Label3),    Text(m.txtGamma),
              Text(m.Label4), Text(m.LoadDriver),          Text(m.txtDriver), Text(m.cmdBrowseDriver)};
    case 2:  // File Options
      return {Text(m.txtCommandline),     Text(m.Label7),  Text(m.cmdBrowseCmdline),
              Text(m.AssociateFiles),     Text(m.UseMap2), Text(m.CreateBackups),
              Text(m.txtBackupExtension), Text(m.Label16), Text(m.BackupIncrement),
              Text(m.txtBackupLocation),  Text(m.Label14), Text(m.cmdBrowseBackups),
              Text(m.BrushLock)};
    case 3:  // Interface
      return {Option(m.SortTexName),    Option(m.SortTexWidth),   Text(m.txtGridSnapSize), Text(m.lblGridSnapSize),
              Text(m.txtAngleSnapSize), Text(m.lblAngleSnapSize), Text(m.txtPanSpeed),     Text(m.lblPanSpeed),
              Text(m.txtDepthClip),     Text(m.lblDepthClip),     Text(m.txtTurnFrames),   Text(m.lblTurnFrames),
              FrameTitle(m.Frame3),     Text(m.txtSensitivity_X), Text(m.lblSensitivityX), Text(m.txtSensitivity_Y),
              Text(m.lblSensitivityY),  Text(m.FlipMouse),        FrameTitle(m.Frame2),    Option(m.popmenu0),
              Option(m.popmenu1),       Option(m.popmenu2),       Text(m.txtMenuLimit),    Text(m.lblMenuLimit)};
    case 4:  // Other Settings: a table, whose texts scroll
      return {};
    case 5:  // DOSBox
      return {Text(m.txtDosBoxProgram),
              Text(m.lblDosBoxProgram),
              Text(m.cmdBrowseDosBox),
              Text(m.txtDosBoxConf),
              Text(m.lblDosBoxConf),
              Text(m.cmdBrowseDosBoxConf),
              Text(m.lblDrives),
              Text(m.cmdAddDrive),
              Text(m.cmdChangeDrive),
              Text(m.cmdRemoveDrive),
              DropDown(m.DosBoxCore, kBoth),
              Text(m.lblDosBoxCore),
              EditableDropDown(m.DosBoxCycles, kHeight),
              Text(m.lblDosBoxCycles),
              DropDown(m.DosBoxMachine, kBoth),
              Text(m.lblDosBoxMachine),
              Text(m.txtDosBoxMemory),
              Text(m.lblDosBoxMemory),
              Text(m.DosBoxFullScreen),
              Text(m.DosBoxCaptureMouse),
              Text(m.DosBoxWindowFromVideoMode)};
    case 6:  // Launch
      return {Text(m.lblMapList),
              Text(m.cmdAddMap),
              Text(m.cmdRemoveMap),
              Text(m.cmdMapUp),
              Text(m.cmdMapDown),
              Text(m.lblMapInfo),
              DropDown(m.RecentMaps, kHeight, kRecentMapsPlaceholder),
              Text(m.lblRecentMaps),
              Text(m.lblRunPreview),
              Text(m.cmdCopyPreview),
              Text(m.KeepWindowOpen)};
    case 7:  // Compile
      return {Text(m.lblCompileMap),
              Text(m.txtGameDir),
              Text(m.lblGameDir),
              Text(m.cmdBrowseGameDir),
              Text(m.txtMod),
              Text(m.lblMod),
              Text(m.lblSteps),
              Text(m.cmdStepUp),
              Text(m.cmdStepDown),
              Text(m.txtStepProgram),
              Text(m.lblStepProgram),
              Text(m.cmdBrowseStepProgram),
              Text(m.txtStepArguments),
              Text(m.lblStepArguments),
              Text(m.txtEngine),
              Text(m.lblEngine),
              Text(m.cmdBrowseEngine),
              Text(m.txtEngineArguments),
              Text(m.lblEngineArguments),
              Text(m.cmdCompile),
              Text(m.cmdCompilePlay),
              Text(m.cmdStop),
              Text(m.lblCompilePreview),
              Text(m.lblCompileOutput)};
    default:
      return {};
  }
}

TextMeasurer::TextMeasurer(QWidget* window) : window_(window) {}

TextMeasurer::~TextMeasurer() = default;

// Made hidden in the window, so that it takes the window's fonts and style as the panels' do.
template <class W>
W* TextMeasurer::Make(std::unique_ptr<W>& widget) {
  // The widget is made only on the first call for its pointer. Later calls return the same widget,
  // so its parent and hidden state are set once.
  if (!widget) {
    widget = std::make_unique<W>(window_);
    widget->hide();
  }
  return widget.get();
}

QSize TextMeasurer::Needed(const PanelText& text) {
  // The caption is read once from the model control. Each case puts it on the widget it measures,
  // except TextBox, which is measured with no text set.
  const QString caption = Q(text.control->caption());
  switch (text.shown) {
    case Shown::Label: {
      QLabel* label = Make(label_);
      // Every label of a panel names a field: its mnemonic marker is not drawn.
      if (!label->buddy()) label->setBuddy(Make(textBox_));
      // setText comes after the buddy is set, so the text is laid out on a label that already has
      // its buddy.
      label->setText(caption);
      return NeededSize(label);
    }
    case Shown::CheckBox:
      return ButtonNeeds(Make(checkBox_), caption);
    case Shown::OptionButton:
      return ButtonNeeds(Make(optionButton_), caption);
    case Shown::Button:
      return ButtonNeeds(Make(button_), caption);
    case Shown::Frame:
      // Make stores the group box in frame_, so frame_.get() below is the widget that has just
      // been given this title.
      Make(frame_)->setTitle(caption);
      return NeededSize(frame_.get());
    case Shown::TextBox:
      // No caption is set here. The entries made by Text(TextBox&) ask only kHeight of this
      // widget.
      return NeededSize(Make(textBox_));
    case Shown::DropDown:
    case Shown::EditableDropDown: {
      // One of its own each: a drop-down list keeps the size it first measured.
      const auto& list = static_cast<const ListBox&>(*text.control);
      // A local pointer rather than a member, so the widget, with its items, is deleted when this
      // case returns. Nothing carries over to the next drop-down list.
      std::unique_ptr<DropDownComboBox> box;
      Make(box);
      // Editable and plain lists are measured differently because the flag is set before any item
      // is added. The flag comes from the Shown kind alone.
      box->setEditable(text.shown == Shown::EditableDropDown);
      // Every entry of the model list is added, so the measured size can take the longest entry
      // into account.
      for (const auto& entry : list.entries()) box->addItem(Q(list, entry));
      if (text.placeholder) box->setPlaceholderText(QString::fromUtf8(text.placeholder));
      // A bold list is measured in the bold variant of the widget's own font, since bold text can
      // need more room.
      if (list.bold()) {
        QFont font = box->font();
        font.setBold(true);
        box->setFont(font);
      }
      return NeededSize(box.get());
    }
  }
  // Reached only when `shown` holds a value outside the enumerators; an empty size is returned
  // then.
  return {};
}

}  // namespace yfe::gui
