// Twips on the screen: 15 twips to a pixel at 96 dpi, scaled by the screen's logical dpi and by a
// window's own factor (a window grows as a whole when the platform's font needs more room).
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "model/Controls.h"

class QWidget;

namespace yfe::gui {

class TwipScale {
 public:
  // The screen's pixels per twip (logical dpi / 1440) times `factor`.
  explicit TwipScale(double factor = 1.0);
  double factor() const { return factor_; }
  int px(int twips) const;
  int twips(int px) const;
  QPoint point(int x, int y) const { return {px(x), px(y)}; }
  // Edges are rounded, not sizes, so that controls that touch in twips touch on the screen.
  QRect rect(const Place& place) const;
  QSize size(int width, int height) const { return {px(width), px(height)}; }

 private:
  double factor_;
  double pixelsPerTwip_;
};

// Core texts are 8-bit texts of the system's code page.
// The front end's own texts (captions, names, messages, host paths): UTF-8.
QString Q(const std::string& text);
std::string S(const QString& text);
// A control's texts, in the control's own coding (CFG texts through code page 437).
QString Q(const Control& control, const std::string& text);
std::string S(const Control& control, const QString& text);

}  // namespace yfe::gui
