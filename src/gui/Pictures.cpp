/*
 * Draws the front end's pictures with QPainter on transparent pixmaps, or on images for the icon.
 * Blank sizes each pixmap at size × ratio device pixels, so that all the drawing below is in
 * device-independent pixels. DrawCube draws a wireframe cube and is shared by the icon and the
 * About banner. ProfileButtonPicture builds both of its states by layering the two
 * ProfileButtonImage layers in different orders. Every call draws its picture afresh, with nothing
 * cached.
 */
#include "gui/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace yfe::gui {

namespace {
// A transparent picture of `size` device-independent pixels, with `ratio` device pixels to each:
// drawing on it in device-independent pixels fills every device pixel.
QPixmap Blank(QSize size, qreal ratio = 1.0) {
  // Example: size 32×16 at ratio 1.5 gives a 48×24 pixmap. Setting the ratio afterwards makes the
  // painter's 32×16 coordinates cover all 48×24 pixels.
  QPixmap pixmap((QSizeF(size) * ratio).toSize());
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// A wireframe brush: the map editor's building block.
void DrawCube(QPainter& p, QPointF origin, double s, QColor front, QColor back) {
  // The back face is offset right by 0.45s and up by 0.35s. With s=20 the offset is (9,−7).
  QPointF d(s * 0.45, -s * 0.35);
  QRectF f(origin, QSizeF(s, s));
  // The back face is drawn first with a thinner pen (s/14), and the front face (s/10) is drawn
  // over it, so the front reads as nearer.
  p.setPen(QPen(back, s / 14.0));
  p.drawRect(f.translated(d));
  p.setPen(QPen(front, s / 10.0));
  p.drawRect(f);
  // Each front corner is joined to the matching back corner by the same offset d.
  for (QPointF c : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()}) p.drawLine(c, c + d);
}

void DrawIcon(QPainter& p, int n) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, n);
  sky.setColorAt(0, QColor(120, 40, 20));
  sky.setColorAt(1, QColor(40, 14, 8));
  p.setBrush(sky);
  // Pen width n/32+0.5 gives 1.0 at n=16 and 4.5 at n=128. The rectangle is inset by half a pixel
  // so the outline stays inside the n×n image.
  p.setPen(QPen(QColor(20, 8, 4), n / 32.0 + 0.5));
  p.drawRoundedRect(QRectF(0.5, 0.5, n - 1, n - 1), n / 8.0, n / 8.0);
  // At n=32 the cube starts at (5.76, 11.52) with side 14.72, and its back face is offset by (6.6,
  // −5.2).
  DrawCube(p, QPointF(n * 0.18, n * 0.36), n * 0.46, QColor(240, 190, 60), QColor(200, 120, 40));
}
}  // namespace

std::vector<QImage> AppIconImages() {
  std::vector<QImage> images;
  for (int n : {16, 24, 32, 48, 64, 128}) {
    // A premultiplied ARGB image filled transparent keeps the rounded corners outside the border
    // see-through.
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    DrawIcon(p, n);
    p.end();
    images.push_back(std::move(image));
  }
  return images;
}

QIcon AppIcon(const std::vector<QImage>& images) {
  QIcon icon;
  // Each image is added at its own size, so the icon can pick the closest one for each size asked
  // of it.
  for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

QIcon AppIcon() { return AppIcon(AppIconImages()); }

QPixmap ProfileButtonImage(int index, QSize size, qreal ratio) {
  QPixmap pixmap = Blank(size, ratio);
  QPainter p(&pixmap);
  const int w = size.width(), h = size.height();
  // Any index other than 0 draws the bevel.
  if (index == 0) {
    p.fillRect(0, 0, w, h, QColor(212, 208, 200));
    // A small card of settings with a pointer to the right, where the menu opens.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(250, 250, 240));
    // Example: at 24×24 the card spans (4.32, 5.28) with size 9.6×13.44, and the arrow sits to its
    // right.
    QRectF card(w * 0.18, h * 0.22, w * 0.40, h * 0.56);
    p.drawRect(card);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    for (double y : {0.38, 0.52, 0.66}) p.drawLine(QPointF(w * 0.24, h * y), QPointF(w * 0.52, h * y));
    QPainterPath arrow;
    arrow.moveTo(w * 0.64, h * 0.32);
    arrow.lineTo(w * 0.86, h * 0.5);
    arrow.lineTo(w * 0.64, h * 0.68);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawPath(arrow);
  } else {
    // A bevel: light on the top and left edges, dark on the bottom and right, open in the middle.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    // A second, mid-grey line one pixel inside the dark edges deepens the bottom and right sides.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
  }
  return pixmap;
}

QPixmap ProfileButtonPicture(bool pressed, QSize size, qreal ratio) {
  QPixmap face = ProfileButtonImage(0, size, ratio);
  QPixmap bevel = ProfileButtonImage(1, size, ratio);
  QPixmap picture = Blank(size, ratio);
  QPainter p(&picture);
  const int w = size.width(), h = size.height();
  if (!pressed) {
    p.drawPixmap(0, 0, face);
    p.drawPixmap(0, 0, bevel);
  } else {
    // The bevel under the face, turned round, with the face moved in by a pixel: a sunken look.
    p.save();
    // Translating by (w,h) and turning 180° maps the bevel's corner (0,0) to (w,h). Its light
    // edges then land bottom and right, and its dark edges top and left.
    p.translate(w, h);
    p.rotate(180);
    p.drawPixmap(0, 0, bevel);
    p.restore();
    p.save();
    // The face is moved by one pixel and clipped to the inner rectangle, so it does not cover the
    // bevel's outer pixels on any side.
    p.setClipRect(1, 1, w - 2, h - 2);
    p.drawPixmap(1, 1, face);
    p.restore();
    // Dark top and left edges are drawn over everything to finish the sunken look.
    p.setPen(QColor(64, 64, 64));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
  }
  return picture;
}

QPixmap AboutBanner(QSize size, qreal ratio) {
  QPixmap pixmap = Blank(size, ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(0, 0, 0));
  sky.setColorAt(1, QColor(70, 22, 10));
  p.fillRect(QRectF(0, 0, w, h), sky);
  // A grid floor running to the horizon, as in the editor's views.
  p.setPen(QPen(QColor(150, 70, 30), 1));
  const double horizon = h * 0.45;
  // The lines run from −24 to 24, so 49 lines are drawn. At the horizon they are spaced w/40 apart
  // and at the bottom w/6. With w=400 that is 10 pixels at the top and about 66.7 at the bottom,
  // so the lines fan out toward the viewer.
  for (int i = -24; i <= 24; ++i) p.drawLine(QPointF(w / 2 + i * w / 40, horizon), QPointF(w / 2 + i * w / 6, h));
  // t grows by a factor of 1.6 from 0.02 and stops before reaching 1: 0.02, 0.032, 0.0512, …
  // 0.859. That gives nine cross lines, crowded near the horizon.
  for (double t = 0.02; t < 1.0; t *= 1.6) p.drawLine(QPointF(0, horizon + (h - horizon) * t), QPointF(w, horizon + (h - horizon) * t));
  DrawCube(p, QPointF(w * 0.70, h * 0.30), h * 0.42, QColor(240, 190, 60), QColor(180, 110, 40));
  DrawCube(p, QPointF(w * 0.84, h * 0.48), h * 0.26, QColor(220, 160, 50), QColor(150, 90, 30));
  QFont font("Sans Serif");
  font.setPixelSize(static_cast<int>(h * 0.42));
  font.setBold(true);
  font.setItalic(true);
  p.setFont(font);
  // The dark copy is drawn 3 pixels right and down first, and the bright text is drawn over it as
  // a shadowed title.
  p.setPen(QColor(60, 20, 5));
  p.drawText(QRectF(w * 0.05 + 3, 3, w * 0.6, h * 0.9), Qt::AlignVCenter | Qt::AlignLeft, "YELTO FE");
  p.setPen(QColor(240, 190, 60));
  p.drawText(QRectF(w * 0.05, 0, w * 0.6, h * 0.9), Qt::AlignVCenter | Qt::AlignLeft, "YELTO FE");
  return pixmap;
}

QPixmap AboutOkPicture(int look, QSize size, qreal ratio) {
  QPixmap pixmap = Blank(size, ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The 1.5-pixel inset keeps the 1.5-wide pen inside the pixmap.
  QRectF r(1.5, 1.5, size.width() - 3, size.height() - 3);
  QLinearGradient face(0, 0, 0, size.height());
  // Any nonzero look gets the warm colours. Only 0 gets the grey ones.
  face.setColorAt(0, look ? QColor(120, 60, 20) : QColor(80, 80, 80));
  face.setColorAt(1, look ? QColor(60, 20, 5) : QColor(30, 30, 30));
  p.setBrush(face);
  p.setPen(QPen(look ? QColor(240, 190, 60) : QColor(192, 192, 192), 1.5));
  p.drawRoundedRect(r, size.height() / 4.0, size.height() / 4.0);
  QFont font("Sans Serif");
  // The font is half the height but never below 8 pixels. A height of 12 gives 8, and a height of
  // 30 gives 15.
  font.setPixelSize(std::max(8, size.height() / 2));
  font.setBold(true);
  p.setFont(font);
  p.setPen(look ? QColor(255, 220, 120) : QColor(192, 192, 192));
  p.drawText(r, Qt::AlignCenter, "OK");
  return pixmap;
}

QPixmap BabyPicture(QSize size, qreal ratio) {
  QPixmap pixmap = Blank(size, ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  QRadialGradient back(w / 2, h / 2, std::max(w, h) * 0.7);
  back.setColorAt(0, QColor(255, 240, 200));
  back.setColorAt(1, QColor(170, 200, 240));
  p.fillRect(QRectF(0, 0, w, h), back);
  // The face radius is 0.34 of the smaller side, and the face centre sits a little above the
  // middle.
  const double r = std::min(w, h) * 0.34;
  const QPointF c(w / 2, h * 0.48);
  p.setPen(QPen(QColor(120, 70, 40), 2));
  p.setBrush(QColor(255, 214, 170));
  p.drawEllipse(c, r, r);                                         // face
  p.drawEllipse(c + QPointF(-r * 1.02, 0), r * 0.18, r * 0.24);   // ears
  p.drawEllipse(c + QPointF(r * 1.02, 0), r * 0.18, r * 0.24);
  p.setBrush(QColor(40, 30, 30));
  p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.15), r * 0.09, r * 0.12);  // eyes
  p.drawEllipse(c + QPointF(r * 0.38, -r * 0.15), r * 0.09, r * 0.12);
  p.setBrush(QColor(255, 160, 150));
  p.setPen(Qt::NoPen);
  p.drawEllipse(c + QPointF(-r * 0.6, r * 0.2), r * 0.16, r * 0.1);    // cheeks
  p.drawEllipse(c + QPointF(r * 0.6, r * 0.2), r * 0.16, r * 0.1);
  p.setPen(QPen(QColor(150, 60, 50), 2.5));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc runs from
  // 200° through 270° (the bottom) to 340°, a curve that opens upward.
  p.drawArc(QRectF(c.x() - r * 0.35, c.y() + r * 0.05, r * 0.7, r * 0.45), 200 * 16, 140 * 16);  // smile
  QPainterPath curl;                                                // one curl of hair
  curl.moveTo(c + QPointF(0, -r));
  // The curl starts at the top of the face and ends just inside it.
  curl.cubicTo(c + QPointF(r * 0.3, -r * 1.4), c + QPointF(r * 0.45, -r * 0.9), c + QPointF(r * 0.15, -r * 0.85));
  p.setPen(QPen(QColor(150, 90, 40), 3));
  p.drawPath(curl);
  return pixmap;
}

}  // namespace yfe::gui
