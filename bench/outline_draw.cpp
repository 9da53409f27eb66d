// The Launch panel's outline drawn for a map (bench_map writes DIR/bench.map, 20,000 brushes):
// the view painted into an image the size of a maximised panel's outline, 15 times; prints the
// time its picture took to draw (away from the window's thread), and the median and the slowest
// paint in milliseconds. Then, for each POINTS SPREAD RUNS given, a leak path of POINTS random
// points over +-SPREAD over that outline: its reduction to the cells it crosses (away from the
// window's thread), the drawing of the picture, and RUNS paints.
//   bench_outline_draw MAP [POINTS SPREAD RUNS]...
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "gui/MapOutlineView.h"
#include "mapfile/MapSummary.h"
#include "mapfile/PathPixels.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

std::vector<yfe::OutlinePoint> RandomPath(int count, double spread) {
  std::mt19937 random(33);
  std::uniform_real_distribution<double> coordinate(-spread, spread);
  std::vector<yfe::OutlinePoint> path(static_cast<std::size_t>(count));
  for (auto& point : path) point = {coordinate(random), coordinate(random)};
  return path;
}

// Runs the window's events until the view's picture is drawn; the milliseconds it took.
double DrawPicture(yfe::gui::MapOutlineView& view) {
  const auto start = Clock::now();
  view.Sync();
  while (!view.drawn()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  return Ms(start);
}

// The paints of `view` into `image`, sorted.
std::vector<double> Paints(yfe::gui::MapOutlineView& view, QImage& image, int runs) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    view.render(&image);
    times.push_back(Ms(start));
  }
  std::sort(times.begin(), times.end());
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_outline_draw MAP [POINTS SPREAD RUNS]...\n");
    return 2;
  }
  QApplication application(argc, argv);
  yfe::MapFileRead read = yfe::ReadMapFile(argv[1]);
  if (!read.outcome.ok()) {
    std::fprintf(stderr, "%s\n", read.outcome.Describe().c_str());
    return 1;
  }
  const yfe::MapOutline outline = yfe::OutlineMap(read.contents);
  yfe::MapOutlineBox box("picMapOutline");
  box.setPicture(outline, {});
  yfe::gui::MapOutlineView view(nullptr, box);
  view.resize(430, 340);
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  const double picture = DrawPicture(view);
  std::vector<double> times = Paints(view, image, 15);
  std::printf("outline of %zu brushes: picture drawn in %.1f ms off the window's thread; paints: median %.1f ms, "
              "slowest %.1f ms (target 16 ms)\n",
              box.outline().brushes.size(), picture, times[times.size() / 2], times.back());
  for (int arg = 2; arg + 2 < argc; arg += 3) {
    const int count = std::atoi(argv[arg]), runs = std::atoi(argv[arg + 2]);
    const double spread = std::atof(argv[arg + 1]);
    const std::vector<yfe::OutlinePoint> path = RandomPath(count, spread);
    const auto start = Clock::now();
    yfe::PathPixels leak = yfe::ReducePathOverOutline(path, outline);
    const double reduced = Ms(start);
    const std::size_t cells = leak.centres.size();
    box.setPicture(outline, std::move(leak));
    const double drawn = DrawPicture(view);
    times = Paints(view, image, runs);
    std::printf("leak of %d points over +-%g: %zu cells in %.1f ms, picture in %.1f ms (both off the window's "
                "thread); %d paints, median %.2f ms, slowest %.2f ms\n",
                count, spread, cells, reduced, drawn, runs, times[times.size() / 2], times.back());
  }
  return 0;
}
