// The view of the Compile panel, with the keys F9 (compile and play) and F7 (compile) of the
// whole window.
#pragma once
#include <QWidget>

#include "gui/FormLayout.h"
#include "model/FrmMain.h"

namespace yfe::gui {

// Builds the Compile panel's widgets on `panel`; `window` takes F9 and F7 from any panel.
void BuildCompilePanel(QWidget* panel, QWidget* window, FrmMain& main, FormLayout& layout);

}  // namespace yfe::gui
