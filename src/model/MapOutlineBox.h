// A picture of a map seen from above: the view draws the outline the control holds, and the leak
// path of the map's point file over it, reduced to the cells of the picture that it crosses.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "mapfile/MapOutline.h"
#include "mapfile/PathPixels.h"
#include "model/Controls.h"

namespace yfe {

struct OutlinePicture {
  MapOutline outline;
  PathPixels leak;
};

class MapOutlineBox : public Control {
 public:
  using Control::Control;
  const MapOutline& outline() const { return picture_->outline; }
  const PathPixels& leak() const { return picture_->leak; }
  // Shared, never changed: a view may draw it away from the window's thread.
  std::shared_ptr<const OutlinePicture> picture() const { return picture_; }
  // Counts the changes of the picture, so a view redraws only for a new one.
  std::uint64_t version() const { return version_; }
  void setPicture(MapOutline outline, PathPixels leak) {
    picture_ = std::make_shared<const OutlinePicture>(OutlinePicture{std::move(outline), std::move(leak)});
    ++version_;
    Notify();
  }

 private:
  std::shared_ptr<const OutlinePicture> picture_ = std::make_shared<const OutlinePicture>();
  std::uint64_t version_ = 0;
};

}  // namespace yfe
