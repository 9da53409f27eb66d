/*
 * Draws a top view of a map: world and entity brushes as tinted polygons, entity origins as dots,
 * and the cells of a leak path as red squares. DrawOutlinePicture paints into an image of a given
 * pixel size. MapOutlineView hands that work to a BackgroundJob and uses a 10 ms timer to call
 * Finish until no job is pending. Each result is tagged with a key made of the box's version and
 * the pixel size. The view keeps the key of the image it shows and of the one being drawn, so a
 * request already shown or already under way is not started again. Until a new image arrives, the
 * last one is stretched over the widget.
 */
#include "gui/MapOutlineView.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "gui/Binders.h"

namespace yfe::gui {

namespace {

constexpr int kMargin = 4;  // pixels between the drawing and the widget's edge
constexpr int kFinishMilliseconds = 10;
const QColor kWorld(128, 128, 128);
const QColor kEntity(48, 112, 208);
const QColor kLeak(220, 30, 30);

QPolygonF Polygon(const std::vector<OutlinePoint>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const auto& point : points) polygon << QPointF(point.x, point.y);
  return polygon;
}

// Map units to the picture's pixels: one scale for both axes, the box centred, y growing up as in
// the editor's top view.
QTransform Fitted(QRectF bounds, QRectF area) {
  // Each side is at least one map unit, so a flat or single-point map does not divide by zero. For
  // example, bounds of 200 by 100 units in an area of 100 by 100 pixels give a scale of min(0.5,
  // 1) = 0.5.
  const double width = std::max(bounds.width(), 1.0), height = std::max(bounds.height(), 1.0);
  const double scale = std::min(area.width() / width, area.height() / height);
  QTransform toWidget;
  toWidget.translate(area.center().x(), area.center().y());
  // Scaling y by a negative factor flips the axis, so larger map y values appear higher in the
  // widget.
  toWidget.scale(scale, -scale);
  toWidget.translate(-bounds.center().x(), -bounds.center().y());
  return toWidget;
}

QRectF Bounds(const OutlinePicture& picture) {
  const MapOutline& outline = picture.outline;
  QRectF bounds(QPointF(outline.minX, outline.minY), QPointF(outline.maxX, outline.maxY));
  // Leak cells can lie outside the brushes' box, so each cell centre widens the bounds to keep the
  // whole path in the picture.
  for (const OutlinePoint& point : picture.leak.centres) bounds |= QRectF(QPointF(point.x, point.y), QSizeF(0, 0));
  return bounds;
}

void DrawBrushes(QPainter& painter, const MapOutline& outline) {
  // Antialiasing is turned off for 5000 brushes or more, to keep very large maps cheap to draw.
  painter.setRenderHint(QPainter::Antialiasing, outline.brushes.size() < 5000);
  QPen pen;
  pen.setCosmetic(true);
  // World brushes are drawn first, so entity brushes are painted over them. Each pass fills with
  // its outline colour at alpha 48.
  for (const auto& [world, colour] : {std::pair{true, kWorld}, std::pair{false, kEntity}}) {
    pen.setColor(colour);
    painter.setPen(pen);
    QColor fill = colour;
    fill.setAlpha(48);
    painter.setBrush(fill);
    for (const auto& brush : outline.brushes)
      if (brush.world == world) painter.drawPolygon(Polygon(brush.polygon));
  }
  // The pen is cosmetic, so the dots stay three pixels wide whatever the map's scale.
  pen.setColor(kEntity.darker(130));
  pen.setWidthF(3);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.drawPoints(Polygon(outline.entityOrigins));
}

// Each cell of the leak path as a square of its own size, two pixels at least, written straight
// into the picture's pixels: however many cells, the cost is one write of a few pixels each.
void DrawLeak(QImage& image, const QTransform& toPixels, const PathPixels& leak) {
  const QPointF corner = toPixels.map(QPointF(0, 0)), across = toPixels.map(QPointF(leak.side, 0));
  // The square's size in pixels is the mapped length of one cell. For example, a cell side of 16
  // units, a scale of 0.5 and a pixel ratio of 2 give 16 pixels.
  const int side = std::max(2, static_cast<int>(std::ceil(std::abs(across.x() - corner.x()))));
  const QRgb red = kLeak.rgba();
  for (const OutlinePoint& centre : leak.centres) {
    const QPointF at = toPixels.map(QPointF(centre.x, centre.y));
    const int left = static_cast<int>(std::floor(at.x() - side / 2.0)), top = static_cast<int>(std::floor(at.y() - side / 2.0));
    // Squares near an edge are cut to the image, so a cell outside it writes nothing.
    for (int y = std::max(top, 0); y < std::min(top + side, image.height()); ++y) {
      // The image is 32-bit ARGB, so each scan line can be written as QRgb values.
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = std::max(left, 0); x < std::min(left + side, image.width()); ++x) line[x] = red;
    }
  }
}

}  // namespace

QImage DrawOutlinePicture(const OutlinePicture& picture, QSize size, qreal ratio, QColor base, QColor frame) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  // size counts physical pixels; dividing it by ratio gives the widget's logical units, in which
  // the margin and the transform are expressed.
  const QRectF widget(QPointF(0, 0), QSizeF(size) / ratio);
  const QRectF area = widget.adjusted(kMargin, kMargin, -kMargin, -kMargin);
  const QTransform toWidget = Fitted(Bounds(picture), area);
  {
    // The painter lives in its own block, so it has ended before DrawLeak writes to the image's
    // pixels directly.
    QPainter painter(&image);
    painter.fillRect(widget, base);
    painter.setPen(frame);
    painter.drawRect(widget.adjusted(0, 0, -1, -1));
    // A widget no larger than twice the margin leaves an empty area, and then only the background
    // and the frame are drawn.
    if (!area.isEmpty()) {
      painter.setTransform(toWidget);
      DrawBrushes(painter, picture.outline);
    }
  }
  if (!area.isEmpty() && !picture.leak.empty())
    DrawLeak(image, toWidget * QTransform::fromScale(ratio, ratio), picture.leak);
  return image;
}

MapOutlineView::MapOutlineView(QWidget* parent, const MapOutlineBox& box) : QWidget(parent), box_(box) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  finish_.setInterval(kFinishMilliseconds);
  QObject::connect(&finish_, &QTimer::timeout, this, [this] {
    job_.Finish();
    if (!job_.pending()) finish_.stop();
  });
  Sync();
}

MapOutlineView::Key MapOutlineView::Wanted() const {
  return {box_.version(), size() * devicePixelRatio()};
}

// An empty outline always counts as drawn, because paintEvent draws only the empty frame in that
// case.
bool MapOutlineView::drawn() const { return box_.outline().empty() || imageKey_ == Wanted(); }

void MapOutlineView::Sync() {
  // Nothing is done when both the shown image and the image being drawn already match the box's
  // version.
  if (box_.version() == imageKey_.version && box_.version() == drawingKey_.version) return;
  if (box_.outline().empty()) image_ = QImage();
  Draw();
  update();
}

void MapOutlineView::Draw() {
  const Key wanted = Wanted();
  // Nothing is started for an empty outline, an empty size, or a key that is already shown or
  // already being drawn.
  if (box_.outline().empty() || wanted.size.isEmpty() || wanted == imageKey_ || wanted == drawingKey_) return;
  drawingKey_ = wanted;
  // The colours are read from the palette now, and the work returns a closure that installs the
  // image and its key when Finish delivers it.
  job_.Start([this, wanted, picture = box_.picture(), ratio = devicePixelRatio(), base = palette().base().color(),
              frame = palette().mid().color()]() -> BackgroundJob::Done {
    QImage image = DrawOutlinePicture(*picture, wanted.size, ratio, base, frame);
    return [this, wanted, image = std::move(image)]() mutable {
      image_ = std::move(image);
      imageKey_ = wanted;
      update();
    };
  });
  // The timer keeps polling every 10 ms and stops itself once the job has nothing pending.
  finish_.start();
}

void MapOutlineView::resizeEvent(QResizeEvent*) { Draw(); }

void MapOutlineView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!image_.isNull() && !box_.outline().empty()) {
    painter.drawImage(rect(), image_);  // until the picture at this size is drawn, the last one fitted
    return;
  }
  // Without an image, the view shows the same base colour and frame that a drawn picture starts
  // from.
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().mid().color());
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

MapOutlineView* MakeMapOutline(QWidget* parent, MapOutlineBox& box, FormLayout& layout) {
  auto* widget = new MapOutlineView(parent, box);
  BindWidget(widget, box, layout, kNoMeasure, [widget] { widget->Sync(); });
  widget->setAccessibleName(QStringLiteral("Map outline"));
  widget->setAccessibleDescription(Q(box.tooltip()));
  return widget;
}

}  // namespace yfe::gui
