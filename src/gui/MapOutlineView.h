// The view of a MapOutlineBox: the map's brushes seen from above, fitted to the widget with
// north up, world brushes grey, brushes of entities blue, entity origins as dots and a leak path
// in red.
#pragma once
#include <QPolygonF>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "gui/FormLayout.h"
#include "model/MapOutlineBox.h"

namespace yfe::gui {

class MapOutlineView : public QWidget {
 public:
  MapOutlineView(QWidget* parent, const MapOutlineBox& box);
  // Takes the box's picture when it is a new one.
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const MapOutlineBox& box_;
  std::uint64_t version_ = ~std::uint64_t{0};
  // In map units, made once per picture.
  std::vector<QPolygonF> world_, entities_;
  QPolygonF origins_, leak_;
  QRectF bounds_;
};

MapOutlineView* MakeMapOutline(QWidget* parent, MapOutlineBox& box, FormLayout& layout);

}  // namespace yfe::gui
