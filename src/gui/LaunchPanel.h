// The views of the Launch panel (the maps that Run opens, the recent maps and the preview of the
// run) and of the run settings on the DOSBox panel.
#pragma once
#include <QWidget>

#include "gui/FormLayout.h"
#include "model/FrmMain.h"

namespace yfe::gui {

// What the recent maps' list shows while no map is chosen.
inline constexpr const char* kRecentMapsPlaceholder = "Choose a map to add it";

// Builds the Launch panel's widgets on `panel`.
void BuildLaunchPanel(QWidget* panel, FrmMain& main, FormLayout& layout);

// What of the Launch panel's works from any panel, also before the panel is first built: .map
// files dropped onto the window, the copy of the preview, and the timers of the preview, the
// map line and the watch of a run.
void BindLaunchToWindow(QWidget* window, FrmMain& main);

// Builds the DOSBox panel's run settings on `panel`.
void BuildDosBoxRunSettings(QWidget* panel, FrmMain& main, FormLayout& layout);

}  // namespace yfe::gui
