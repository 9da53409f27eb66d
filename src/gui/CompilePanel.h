// The view of the Compile panel, with the keys F9 (compile and play) and F7 (compile) of the
// whole window.
#pragma once
#include <QWidget>

#include "gui/FormLayout.h"
#include "model/FrmMain.h"

namespace yfe::gui {

// Builds the Compile panel's widgets on `panel`; the output shows what the compile wrote before.
void BuildCompilePanel(QWidget* panel, FrmMain& main, FormLayout& layout);

// F9 and F7 on `window`, from any panel, also before the Compile panel is first built.
void BindCompileToWindow(QWidget* window, FrmMain& main);

}  // namespace yfe::gui
