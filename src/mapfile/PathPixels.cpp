/*
 * Reduces a path of map points to the cells of a square grid that it crosses. ReducePath lays a
 * Grid over a box, then marks a lone point's cell or walks each segment cell by cell, and moves
 * the centres out. ReducePathOverOutline first widens the box so it holds both the path and the
 * outline. The crossed_ flags make each cell appear once, however often segments pass through it.
 */
#include "mapfile/PathPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace yfe {

namespace {

// The grid's cells, marked as the path crosses them.
class Grid {
 public:
  Grid(double minX, double minY, double maxX, double maxY, int across)
      : minX_(minX), minY_(minY), side_(std::max(std::max(maxX - minX, maxY - minY) / across, 1e-9)),
        columns_(Count(maxX - minX, side_, across)), rows_(Count(maxY - minY, side_, across)),
        crossed_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {
    pixels_.side = side_;
  }

  // Marks the cells from a's to b's along the segment (a grid walk: each step enters the cell
  // whose border the segment meets first).
  void Segment(OutlinePoint a, OutlinePoint b) {
    // In cell units the borders lie at whole numbers; nextX and nextY are the fractions of the
    // segment at which it meets the next column and row border, and the steps are what each cell
    // adds.
    const double x0 = X(a.x), y0 = Y(a.y), x1 = X(b.x), y1 = Y(b.y);
    int cx = Column(x0), cy = Row(y0);
    const int ex = Column(x1), ey = Row(y1);
    const double dx = x1 - x0, dy = y1 - y0;
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    double nextX = dx != 0 ? ((sx > 0 ? cx + 1 : cx) - x0) / dx : kNever;
    double nextY = dy != 0 ? ((sy > 0 ? cy + 1 : cy) - y0) / dy : kNever;
    const double stepX = dx != 0 ? std::abs(1 / dx) : kNever, stepY = dy != 0 ? std::abs(1 / dy) : kNever;
    // left counts the column and row steps between the end cells, so the walk ends on b's cell
    // even where rounding disagrees. From (0.5, 0.5) to (2.5, 1.5) it marks (0,0), (1,0), (1,1),
    // (2,1).
    for (int left = std::abs(ex - cx) + std::abs(ey - cy);; --left) {
      Mark(cx, cy);
      if (left == 0) return;
      if (cx != ex && (cy == ey || nextX < nextY)) {
        cx += sx;
        nextX += stepX;
      } else {
        cy += sy;
        nextY += stepY;
      }
    }
  }
  void Point(OutlinePoint a) { Mark(Column(X(a.x)), Row(Y(a.y))); }

  PathPixels Take() { return std::move(pixels_); }

 private:
  static int Count(double extent, double side, int across) {
    return static_cast<int>(std::clamp(std::ceil(extent / side), 1.0, static_cast<double>(across)));
  }
  double X(double x) const { return (x - minX_) / side_; }
  double Y(double y) const { return (y - minY_) / side_; }
  static int Clamp(double cell, int count) {
    // The negated test sends NaN as well as negatives to 0; the upper bound puts a point on the
    // box's far edge into the last cell.
    if (!(cell >= 0)) return 0;
    return static_cast<int>(std::min(std::floor(cell), static_cast<double>(count - 1)));
  }
  int Column(double x) const { return Clamp(x, columns_); }
  int Row(double y) const { return Clamp(y, rows_); }

  void Mark(int column, int row) {
    auto& cell = crossed_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
    if (cell) return;
    cell = 1;
    pixels_.centres.push_back({minX_ + (column + 0.5) * side_, minY_ + (row + 0.5) * side_});
  }

  double minX_, minY_, side_;
  int columns_, rows_;
  std::vector<std::uint8_t> crossed_;
  PathPixels pixels_;
};

}  // namespace

PathPixels ReducePath(const std::vector<OutlinePoint>& path, double minX, double minY, double maxX, double maxY,
                      int across) {
  if (path.empty() || !std::isfinite(maxX - minX) || !std::isfinite(maxY - minY)) return {};
  Grid grid(minX, minY, maxX, maxY, std::max(across, 1));
  if (path.size() == 1) grid.Point(path.front());
  for (std::size_t i = 1; i < path.size(); ++i) grid.Segment(path[i - 1], path[i]);
  return grid.Take();
}

PathPixels ReducePathOverOutline(const std::vector<OutlinePoint>& path, const MapOutline& outline, int across) {
  if (path.empty()) return {};
  double minX = path.front().x, minY = path.front().y, maxX = minX, maxY = minY;
  for (const OutlinePoint& p : path) {
    minX = std::min(minX, p.x), minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
  }
  // An empty outline's box is all 0, so it is left out rather than pulling the origin in.
  if (!outline.empty()) {
    minX = std::min(minX, outline.minX), minY = std::min(minY, outline.minY);
    maxX = std::max(maxX, outline.maxX), maxY = std::max(maxY, outline.maxY);
  }
  return ReducePath(path, minX, minY, maxX, maxY, across);
}

}  // namespace yfe
