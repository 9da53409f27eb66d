// What the desktop knows the front end by: its icon, and the desktop entry that its windows
// belong to (the app id under Wayland, the class hint under X11), so that the desktop shows the
// entry's icon and groups the windows under it.
#pragma once
#include <QIcon>

namespace yfe::gui {

// Call once, after the QApplication exists and before the first window shows: windows take the
// application's icon when they first show.
void SetApplicationIdentity(const QIcon& icon);

}  // namespace yfe::gui
