// The view of a MapOutlineBox: the map's brushes seen from above, fitted to the widget with
// north up, world brushes grey, brushes of entities blue, entity origins as dots and a leak path
// in red. The picture is drawn away from the window's thread, once per picture and size, and a
// paint only copies it: a map or a leak path of any size leaves the window free.
#pragma once
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "gui/FormLayout.h"
#include "model/BackgroundJob.h"
#include "model/MapOutlineBox.h"

namespace yfe::gui {

class MapOutlineView : public QWidget {
 public:
  MapOutlineView(QWidget* parent, const MapOutlineBox& box);
  // Takes the box's picture when it is a new one.
  void Sync();
  // Whether what a paint shows is the box's picture at the widget's present size.
  bool drawn() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Key {
    std::uint64_t version = ~std::uint64_t{0};
    QSize size;  // in device pixels
    bool operator==(const Key&) const = default;
  };
  Key Wanted() const;
  // Starts drawing the picture for the present size, unless it is drawn or being drawn.
  void Draw();

  const MapOutlineBox& box_;
  QImage image_;
  Key imageKey_, drawingKey_;
  QTimer finish_;  // hands a finished picture over
  BackgroundJob job_;  // last: waits for a drawing in progress before the rest goes
};

// The picture at `size` (in pixels of a device of `ratio`), drawn on any thread.
QImage DrawOutlinePicture(const OutlinePicture& picture, QSize size, qreal ratio, QColor base, QColor frame);

MapOutlineView* MakeMapOutline(QWidget* parent, MapOutlineBox& box, FormLayout& layout);

}  // namespace yfe::gui
