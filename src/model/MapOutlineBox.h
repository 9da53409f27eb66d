// A picture of a map seen from above: the view draws the outline the control holds, and the leak
// path of the map's point file over it.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "mapfile/MapOutline.h"
#include "model/Controls.h"

namespace yfe {

class MapOutlineBox : public Control {
 public:
  using Control::Control;
  const MapOutline& outline() const { return outline_; }
  const std::vector<OutlinePoint>& leak() const { return leak_; }
  // Counts the changes of the picture, so a view redraws only for a new one.
  std::uint64_t version() const { return version_; }
  void setPicture(MapOutline outline, std::vector<OutlinePoint> leak) {
    outline_ = std::move(outline);
    leak_ = std::move(leak);
    ++version_;
    Notify();
  }

 private:
  MapOutline outline_;
  std::vector<OutlinePoint> leak_;
  std::uint64_t version_ = 0;
};

}  // namespace yfe
