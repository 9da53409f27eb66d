// A leak path reduced to the cells of the picture it crosses: a huge random point file gives no
// more cells than the grid holds and still covers every cell the path passes through, and only
// those; a straight path keeps its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "mapfile/PathPixels.h"
#include "mapfile/PointFile.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using Cell = std::pair<long, long>;

struct Box {
  double minX, minY, maxX, maxY;
};

Box BoxOf(const std::vector<OutlinePoint>& path) {
  Box box{path[0].x, path[0].y, path[0].x, path[0].y};
  for (const auto& p : path)
    box = {std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x), std::max(box.maxY, p.y)};
  return box;
}

Cell CellOf(const Box& box, double side, int across, double x, double y) {
  auto index = [&](double v, double min, double extent) {
    const long last = std::clamp(static_cast<long>(std::ceil(extent / side)), 1L, static_cast<long>(across)) - 1;
    return std::clamp(static_cast<long>(std::floor((v - min) / side)), 0L, last);
  };
  return {index(x, box.minX, box.maxX - box.minX), index(y, box.minY, box.maxY - box.minY)};
}

std::vector<OutlinePoint> RandomPath(std::size_t count, double spread) {
  std::mt19937 random(32);
  std::uniform_real_distribution<double> coordinate(-spread, spread);
  std::vector<OutlinePoint> path(count);
  for (auto& p : path) p = {coordinate(random), coordinate(random)};
  return path;
}

// Whether the segment a b meets the square cell around `centre` (Liang and Barsky's clipping).
bool Meets(OutlinePoint a, OutlinePoint b, OutlinePoint centre, double side) {
  const double half = side / 2 + 1e-9 * side;
  double t0 = 0, t1 = 1;
  const double d[2] = {b.x - a.x, b.y - a.y};
  const double low[2] = {centre.x - half - a.x, centre.y - half - a.y};
  const double high[2] = {centre.x + half - a.x, centre.y + half - a.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (low[axis] > 0 || high[axis] < 0) return false;
      continue;
    }
    double enter = low[axis] / d[axis], leave = high[axis] / d[axis];
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter), t1 = std::min(t1, leave);
  }
  return t0 <= t1;
}

// Every point along each `every`th segment lies in a cell of the reduced path, and no cell comes twice.
void ExpectCovers(const std::vector<OutlinePoint>& path, const PathPixels& pixels, int across, std::size_t every) {
  const Box box = BoxOf(path);
  std::set<Cell> cells;
  for (const auto& c : pixels.centres) EXPECT_TRUE(cells.insert(CellOf(box, pixels.side, across, c.x, c.y)).second);
  for (std::size_t i = 1; i < path.size(); i += every) {
    const OutlinePoint a = path[i - 1], b = path[i];
    const int samples = 4 * static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / pixels.side) + 2;
    for (int s = 0; s <= samples; ++s) {
      const double t = static_cast<double>(s) / samples;
      const Cell cell = CellOf(box, pixels.side, across, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
      ASSERT_TRUE(cells.count(cell)) << "segment " << i << " passes through a cell left out";
    }
  }
}

TEST(PathPixels, AHugeRandomPointFileGivesNoMoreCellsThanTheGridAndCoversItsPath) {
  test::TempFolder folder;
  const std::vector<OutlinePoint> written = RandomPath(kMaxPointFilePoints, 1e6);
  {
    std::ofstream out(folder.path() / "leak.pts");
    for (const auto& p : written) out << p.x << ' ' << p.y << " 0\n";
  }
  PointFileRead read = ReadPointFile(folder.path() / "leak.pts");
  ASSERT_TRUE(read.outcome.ok()) << read.outcome.Describe();
  std::vector<OutlinePoint> path;
  for (const auto& p : read.points) path.push_back({p.x, p.y});
  ASSERT_EQ(path.size(), kMaxPointFilePoints);

  constexpr int kAcross = 64;
  const Box box = BoxOf(path);
  const PathPixels pixels = ReducePath(path, box.minX, box.minY, box.maxX, box.maxY, kAcross);
  EXPECT_LE(pixels.centres.size(), std::size_t{kAcross} * kAcross);
  EXPECT_GT(pixels.centres.size(), std::size_t{kAcross} * kAcross * 9 / 10) << "a random path crosses nearly all";
  ExpectCovers(path, pixels, kAcross, 97);
}

// And a cell is in the reduced path only when the path meets it.
TEST(PathPixels, EveryCellOfTheReducedPathIsOneThePathCrosses) {
  const std::vector<OutlinePoint> path = RandomPath(300, 4096);
  constexpr int kAcross = 48;
  const Box box = BoxOf(path);
  const PathPixels pixels = ReducePath(path, box.minX, box.minY, box.maxX, box.maxY, kAcross);
  ExpectCovers(path, pixels, kAcross, 1);
  for (const auto& centre : pixels.centres) {
    const bool met = [&] {
      for (std::size_t i = 1; i < path.size(); ++i)
        if (Meets(path[i - 1], path[i], centre, pixels.side)) return true;
      return false;
    }();
    EXPECT_TRUE(met) << centre.x << ' ' << centre.y;
  }
}

// A straight path over an outline: its cells in the order it runs, from its first point's cell;
// a path of one point is its cell; none, nothing.
TEST(PathPixels, AStraightPathKeepsItsOrderOverTheOutline) {
  MapOutline outline;
  outline.brushes.push_back({{{0, 0}, {64, 0}, {64, 64}}, true});
  outline.maxX = outline.maxY = 64;
  const PathPixels line = ReducePathOverOutline({{60, 8}, {-100, 8}}, outline, 164);
  EXPECT_DOUBLE_EQ(line.side, 1.0);
  ASSERT_EQ(line.centres.size(), 161u);
  for (std::size_t i = 0; i < line.centres.size(); ++i)
    EXPECT_EQ(line.centres[i], (OutlinePoint{60.5 - static_cast<double>(i), 8.5})) << i;
  EXPECT_EQ(ReducePathOverOutline({{8, 8}}, outline, 64).centres, (std::vector<OutlinePoint>{{8.5, 8.5}}));
  EXPECT_TRUE(ReducePathOverOutline({}, outline).empty());
}

}  // namespace
}  // namespace yfe
