// Keeps a window whole on the screen it opens on: a place beyond every screen (a monitor that
// was unplugged) is moved in, and a size larger than the screen's room is cut to it.
#pragma once
#include <QRect>

class QScreen;

namespace yfe::gui {

// The screen a window with this frame opens on: the one under its centre, else under its
// top-left corner, else the nearest one.
QScreen* ScreenAround(const QRect& frame);
// The frame moved (and, when larger, cut) so that it lies within the available area of the
// screen it opens on. A frame that lies there already comes back as it was.
QRect FitOnScreen(const QRect& frame);

}  // namespace yfe::gui
