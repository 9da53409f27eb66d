// How the main window's controls take the room of a window grown beyond its default size: the
// category list keeps its width, the panels grow, and in each panel the lists, the preview and
// the path boxes take the room while their buttons keep beside them.
#pragma once
#include "model/FrmMain.h"
#include "gui/FormLayout.h"

namespace yfe::gui {

void SetMainWindowStretches(FormLayout& layout, FrmMain& m);

}  // namespace yfe::gui
