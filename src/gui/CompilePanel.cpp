/*
 * Builds the Compile panel's widgets on a panel, each with its label, an accessible name or both,
 * and binds F7 and F9 to the whole window. Two helpers keep a widget in step with its size through
 * an event filter: the map line shortens its text again on each resize, and the engine field's
 * "(missing)" mark moves to the field's right edge and keeps typed text clear of it. The output
 * view is built on the model's compile output log. A window key clicks its button only while that
 * button is enabled, so a disabled Compile ignores F7.
 */
#include "gui/CompilePanel.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <functional>
#include <QShortcut>

#include "gui/Binders.h"
#include "gui/CompileOutputView.h"

namespace yfe::gui {

namespace {

QLabel* Labelled(QWidget* panel, Label& label, QWidget* field, FormLayout& layout) {
  return LabelFor(MakeLabel(panel, label, layout), field, layout);
}

// Runs `resized` after each resize of the watched widget.
class ResizeWatch : public QObject {
 public:
  // The watch is a child of the watched widget, so Qt deletes it with that widget and the callback
  // never runs for a widget that is gone.
  ResizeWatch(QWidget* watched, std::function<void()> resized) : QObject(watched), resized_(std::move(resized)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The base filter's result is returned, so the resize is never swallowed and the widget still
    // handles it itself.
    if (event->type() == QEvent::Resize) resized_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> resized_;
};

// The line that names the map F7 and F9 act on: selectable text that ends in "..." where the
// panel is too narrow; the tooltip holds the whole line and the map's path.
QLabel* MakeMapLine(QWidget* panel, Label& line, FormLayout& layout) {
  auto* widget = new QLabel(panel);
  widget->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  widget->setFocusPolicy(Qt::TabFocus);
  // `line` is held by reference and must outlive the widget; caption and tooltip are read again on
  // every call, so a changed map shows at the next resize or update.
  auto show = [widget, &line] {
    const QString full = Q(line, line.caption());
    // A widget not yet laid out can report a negative width; the clamp keeps the room at zero or
    // more.
    const int room = std::max(0, widget->contentsRect().width());
    widget->setText(widget->fontMetrics().elidedText(full, Qt::ElideRight, room));
    const QString path = Q(line, line.tooltip());
    // With an empty path the tooltip is the full line alone; otherwise the path follows on a
    // second line.
    widget->setToolTip(path.isEmpty() ? full : full + '\n' + path);
    widget->setAccessibleDescription(path);
  };
  new ResizeWatch(widget, show);
  BindWidget(widget, line, layout, kNoMeasure, show);
  return widget;
}

// "(missing)" at the end of a program's field while the mark shows; the typed text keeps clear
// of it, and the field's description says it too.
void MarkMissing(QLineEdit* field, Label& mark) {
  // The mark is a child of the field, so it is drawn over it, and it lets mouse clicks through to
  // the field below.
  auto* label = new QLabel(Q(mark.caption()), field);
  label->setObjectName(Q(mark.name()));
  label->setForegroundRole(QPalette::PlaceholderText);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto place = [field, label, &mark] {
    const QSize size = label->sizeHint();
    // Right-aligned 6 pixels in from the field's edge and centred: a 200x24 field with a 60x16
    // mark puts it at x 134, y 4.
    label->setGeometry(field->width() - size.width() - 6, (field->height() - size.height()) / 2, size.width(), size.height());
    label->setVisible(mark.visible());
    // The right text margin is the mark's width plus the same 6 pixels, and zero while the mark is
    // hidden.
    field->setTextMargins(0, 0, mark.visible() ? size.width() + 6 : 0, 0);
    field->setAccessibleDescription(mark.visible() ? QStringLiteral("The program is not found") : QString());
  };
  new ResizeWatch(field, place);
  WhileAlive(label, mark, place);
  // Placed once now, so the mark and margin are right before the field's first resize.
  place();
}

// A key of the whole window that clicks `button` while it is enabled.
void WindowKey(QWidget* window, Qt::Key key, Button& button) {
  // The shortcut belongs to the window with window context, so the key works from whichever panel
  // has focus.
  auto* shortcut = new QShortcut(QKeySequence(key), window);
  shortcut->setContext(Qt::WindowShortcut);
  // The button is checked when the key is pressed, not when it is bound; it is held by reference
  // and must outlive the window.
  QObject::connect(shortcut, &QShortcut::activated, window, [&button] {
    if (button.enabled()) button.Click();
  });
}

}  // namespace

void BuildCompilePanel(QWidget* panel, FrmMain& m, FormLayout& layout) {
  // Each field is made as an argument, before its label, and the label is then made and tied to
  // it.
  Labelled(panel, m.lblCompileMap, MakeMapLine(panel, m.txtCompileMap, layout), layout);
  Labelled(panel, m.lblGameDir, MakeTextBox(panel, m.txtGameDir, layout), layout);
  Named(MakeButton(panel, m.cmdBrowseGameDir, layout), QStringLiteral("Choose the game folder"));
  Labelled(panel, m.lblMod, MakeTextBox(panel, m.txtMod, layout), layout);
  Labelled(panel, m.lblSteps, MakeListBox(panel, m.StepList, layout), layout);
  Named(MakeButton(panel, m.cmdStepUp, layout), QStringLiteral("Move the step up"));
  Named(MakeButton(panel, m.cmdStepDown, layout), QStringLiteral("Move the step down"));
  Labelled(panel, m.lblStepProgram, MakeTextBox(panel, m.txtStepProgram, layout), layout);
  Named(MakeButton(panel, m.cmdBrowseStepProgram, layout), QStringLiteral("Choose the step's program"));
  // Named goes to the label's buddy, the arguments field, not to the label.
  Named(Labelled(panel, m.lblStepArguments, MakeTextBox(panel, m.txtStepArguments, layout), layout)->buddy(),
        QStringLiteral("Step arguments"));
  // The engine field is kept so that MarkMissing can lay its mark over it.
  QLineEdit* engine = MakeTextBox(panel, m.txtEngine, layout);
  Labelled(panel, m.lblEngine, engine, layout);
  MarkMissing(engine, m.lblEngineMissing);
  Named(MakeButton(panel, m.cmdBrowseEngine, layout), QStringLiteral("Choose the engine"));
  Named(Labelled(panel, m.lblEngineArguments, MakeTextBox(panel, m.txtEngineArguments, layout), layout)->buddy(),
        QStringLiteral("Engine arguments"));
  Named(MakeButton(panel, m.cmdCompile, layout), QStringLiteral("Compile (F7)"));
  Named(MakeButton(panel, m.cmdCompilePlay, layout), QStringLiteral("Compile and play (F9)"));
  Named(MakeButton(panel, m.cmdStop, layout), QStringLiteral("Stop the compile"));

  Labelled(panel, m.lblCompilePreview, MakePreview(panel, m.txtCompilePreview, layout), layout);
  auto* output = new CompileOutputView(panel, m.compileOutput);
  // The output is not measured, so it never makes the window grow in FitFactor, and its reaction
  // does nothing.
  BindWidget(output, m.txtCompileOutput, layout, kNoMeasure, [] {});
  Labelled(panel, m.lblCompileOutput, output, layout);
}

void BindCompileToWindow(QWidget* window, FrmMain& m) {
  WindowKey(window, Qt::Key_F9, m.cmdCompilePlay);
  WindowKey(window, Qt::Key_F7, m.cmdCompile);
}

}  // namespace yfe::gui
