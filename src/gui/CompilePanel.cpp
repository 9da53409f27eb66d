#include "gui/CompilePanel.h"

#include <QShortcut>

#include "gui/Binders.h"
#include "gui/CompileOutputView.h"

namespace yfe::gui {

namespace {

QLabel* Labelled(QWidget* panel, Label& label, QWidget* field, FormLayout& layout) {
  return LabelFor(MakeLabel(panel, label, layout), field, layout);
}

// A key of the whole window that clicks `button` while it is enabled.
void WindowKey(QWidget* window, Qt::Key key, Button& button) {
  auto* shortcut = new QShortcut(QKeySequence(key), window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, window, [&button] {
    if (button.enabled()) button.Click();
  });
}

}  // namespace

void BuildCompilePanel(QWidget* panel, FrmMain& m, FormLayout& layout) {
  Labelled(panel, m.lblGameDir, MakeTextBox(panel, m.txtGameDir, layout), layout);
  Named(MakeButton(panel, m.cmdBrowseGameDir, layout), QStringLiteral("Choose the game folder"));
  Labelled(panel, m.lblMod, MakeTextBox(panel, m.txtMod, layout), layout);
  Labelled(panel, m.lblSteps, MakeListBox(panel, m.StepList, layout), layout);
  Named(MakeButton(panel, m.cmdStepUp, layout), QStringLiteral("Move the step up"));
  Named(MakeButton(panel, m.cmdStepDown, layout), QStringLiteral("Move the step down"));
  MakeCheckBox(panel, m.StepOn, layout);
  Labelled(panel, m.lblStepProgram, MakeTextBox(panel, m.txtStepProgram, layout), layout);
  Named(MakeButton(panel, m.cmdBrowseStepProgram, layout), QStringLiteral("Choose the step's program"));
  Labelled(panel, m.lblStepArguments, MakeTextBox(panel, m.txtStepArguments, layout), layout);
  Labelled(panel, m.lblEngine, MakeTextBox(panel, m.txtEngine, layout), layout);
  Named(MakeButton(panel, m.cmdBrowseEngine, layout), QStringLiteral("Choose the engine"));
  Named(Labelled(panel, m.lblEngineArguments, MakeTextBox(panel, m.txtEngineArguments, layout), layout)->buddy(),
        QStringLiteral("Engine arguments"));
  Named(MakeButton(panel, m.cmdCompile, layout), QStringLiteral("Compile (F7)"));
  Named(MakeButton(panel, m.cmdCompilePlay, layout), QStringLiteral("Compile and play (F9)"));
  Named(MakeButton(panel, m.cmdStop, layout), QStringLiteral("Stop the compile"));

  auto* output = new CompileOutputView(panel, m.compileOutput);
  BindWidget(output, m.txtCompileOutput, layout, kNoMeasure, [] {});
  Labelled(panel, m.lblCompileOutput, output, layout);
}

void BindCompileToWindow(QWidget* window, FrmMain& m) {
  WindowKey(window, Qt::Key_F9, m.cmdCompilePlay);
  WindowKey(window, Qt::Key_F7, m.cmdCompile);
}

}  // namespace yfe::gui
