#include "gui/MapOutlineView.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "gui/Binders.h"

namespace yfe::gui {

namespace {

constexpr int kMargin = 4;  // pixels between the drawing and the widget's edge
const QColor kWorld(128, 128, 128);
const QColor kEntity(48, 112, 208);
const QColor kLeak(220, 30, 30);

QPolygonF Polygon(const std::vector<OutlinePoint>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const auto& point : points) polygon << QPointF(point.x, point.y);
  return polygon;
}

}  // namespace

MapOutlineView::MapOutlineView(QWidget* parent, const MapOutlineBox& box) : QWidget(parent), box_(box) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  Sync();
}

void MapOutlineView::Sync() {
  if (box_.version() == version_) return;
  version_ = box_.version();
  world_.clear();
  entities_.clear();
  const MapOutline& outline = box_.outline();
  for (const auto& brush : outline.brushes) (brush.world ? world_ : entities_).push_back(Polygon(brush.polygon));
  origins_ = Polygon(outline.entityOrigins);
  leak_ = Polygon(box_.leak());
  bounds_ = QRectF(QPointF(outline.minX, outline.minY), QPointF(outline.maxX, outline.maxY));
  for (const QPointF& point : leak_) bounds_ |= QRectF(point, QSizeF(0, 0));
  update();
}

void MapOutlineView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().mid().color());
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  if (box_.outline().empty() || area.isEmpty()) return;
  // One scale for both axes, the map's box centred, y growing up as in the editor's top view.
  const double width = std::max(bounds_.width(), 1.0), height = std::max(bounds_.height(), 1.0);
  const double scale = std::min(area.width() / width, area.height() / height);
  QTransform toWidget;
  toWidget.translate(area.center().x(), area.center().y());
  toWidget.scale(scale, -scale);
  toWidget.translate(-bounds_.center().x(), -bounds_.center().y());

  painter.setRenderHint(QPainter::Antialiasing, world_.size() + entities_.size() < 5000);
  painter.setTransform(toWidget);
  QPen pen;
  pen.setCosmetic(true);
  for (const auto& [polygons, colour] : {std::pair{&world_, kWorld}, std::pair{&entities_, kEntity}}) {
    pen.setColor(colour);
    painter.setPen(pen);
    QColor fill = colour;
    fill.setAlpha(48);
    painter.setBrush(fill);
    for (const auto& polygon : *polygons) painter.drawPolygon(polygon);
  }
  pen.setColor(kEntity.darker(130));
  pen.setWidthF(3);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.drawPoints(origins_);
  if (leak_.size() > 1) {
    pen.setColor(kLeak);
    pen.setWidthF(2);
    painter.setPen(pen);
    painter.drawPolyline(leak_);
  }
}

MapOutlineView* MakeMapOutline(QWidget* parent, MapOutlineBox& box, FormLayout& layout) {
  auto* widget = new MapOutlineView(parent, box);
  BindWidget(widget, box, layout, kNoMeasure, [widget] { widget->Sync(); });
  widget->setAccessibleName(QStringLiteral("Map outline"));
  widget->setAccessibleDescription(Q(box.tooltip()));
  return widget;
}

}  // namespace yfe::gui
