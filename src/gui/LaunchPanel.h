// The views of the Launch panel (the maps that Run opens, the recent maps and the preview of the
// run) and of the run settings on the DOSBox panel.
#pragma once
#include <QWidget>

#include "gui/FormLayout.h"
#include "model/FrmMain.h"

namespace yfe::gui {

// Builds the Launch panel's widgets on `panel`; `window` takes .map files dropped onto it.
void BuildLaunchPanel(QWidget* panel, QWidget* window, FrmMain& main, FormLayout& layout);

// Builds the DOSBox panel's run settings on `panel`.
void BuildDosBoxRunSettings(QWidget* panel, FrmMain& main, FormLayout& layout);

}  // namespace yfe::gui
