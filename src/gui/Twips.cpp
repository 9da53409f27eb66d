/*
 * Converts twips to screen pixels and back at the primary screen's logical dpi times a window's
 * factor, and converts texts between QString and the UTF-8 or DOS coding they are stored in.
 */
#include "gui/Twips.h"

#include "platform/QtText.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace yfe::gui {

namespace {
double LogicalDpi() {
  // Without a screen, 96 dpi is assumed.
  if (auto* screen = QGuiApplication::primaryScreen()) return screen->logicalDotsPerInchY();
  return 96.0;
}
}  // namespace

// At 96 dpi this is 96 / 1440 = 1/15 pixel per twip; a factor of 1.25 makes it 1/12.
TwipScale::TwipScale(double factor) : factor_(factor), pixelsPerTwip_(LogicalDpi() / 1440.0 * factor) {}

int TwipScale::px(int twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }
int TwipScale::twips(int px) const { return static_cast<int>(std::lround(px / pixelsPerTwip_)); }

QRect TwipScale::rect(const Place& place) const {
  int left = px(place.left), top = px(place.top);
  // Left 100 and width 100 at 1/15: left 6.67 rounds to 7 and right 13.33 to 13, giving a width of
  // 6.
  return QRect(left, top, px(place.left + place.width) - left, px(place.top + place.height) - top);
}

QString Q(const std::string& text) { return FromUtf8(text); }
std::string S(const QString& text) { return ToUtf8(text); }

QString Q(const Control& control, const std::string& text) {
  return control.textCoding() == TextCoding::Dos ? FromDos(text) : FromUtf8(text);
}
std::string S(const Control& control, const QString& text) {
  return control.textCoding() == TextCoding::Dos ? ToDos(text) : ToUtf8(text);
}

}  // namespace yfe::gui
