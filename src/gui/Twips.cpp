#include "gui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace yfe::gui {

namespace {
double LogicalDpi() {
  if (auto* screen = QGuiApplication::primaryScreen()) return screen->logicalDotsPerInchY();
  return 96.0;
}
}  // namespace

TwipScale::TwipScale(double factor) : factor_(factor), pixelsPerTwip_(LogicalDpi() / 1440.0 * factor) {}

int TwipScale::px(int twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }
int TwipScale::twips(int px) const { return static_cast<int>(std::lround(px / pixelsPerTwip_)); }

QRect TwipScale::rect(const Place& place) const {
  int left = px(place.left), top = px(place.top);
  return QRect(left, top, px(place.left + place.width) - left, px(place.top + place.height) - top);
}

QString Q(const std::string& text) { return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())); }
std::string S(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace yfe::gui
