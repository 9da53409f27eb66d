#include "gui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <climits>

namespace yfe::gui {

namespace {
// How far a point lies outside a rectangle, in pixels along both axes.
int DistanceOutside(const QPoint& point, const QRect& rect) {
  int dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
  int dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
  return dx + dy;
}
}  // namespace

QScreen* ScreenAround(const QRect& frame) {
  if (QScreen* at = QGuiApplication::screenAt(frame.center())) return at;
  if (QScreen* at = QGuiApplication::screenAt(frame.topLeft())) return at;
  QScreen* nearest = QGuiApplication::primaryScreen();
  int best = INT_MAX;
  for (QScreen* screen : QGuiApplication::screens()) {
    int distance = DistanceOutside(frame.center(), screen->geometry());
    if (distance < best) {
      best = distance;
      nearest = screen;
    }
  }
  return nearest;
}

QRect FitOnScreen(const QRect& frame) {
  QScreen* screen = ScreenAround(frame);
  if (!screen) return frame;
  const QRect room = screen->availableGeometry();
  const QSize size = frame.size().boundedTo(room.size());
  // The top-left corner wins when the frame must be cut: the caption stays in reach.
  const int x = std::clamp(frame.x(), room.left(), room.left() + room.width() - size.width());
  const int y = std::clamp(frame.y(), room.top(), room.top() + room.height() - size.height());
  return {QPoint(x, y), size};
}

}  // namespace yfe::gui
