// The Launch panel's outline drawn for a map (bench_map writes DIR/bench.map, 20,000 brushes):
// the view painted into an image the size of a maximised panel's outline, 15 times; prints the
// median and the slowest paint in milliseconds.
//   bench_outline_draw MAP
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "gui/MapOutlineView.h"
#include "mapfile/MapSummary.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_outline_draw MAP\n");
    return 2;
  }
  QApplication application(argc, argv);
  yfe::MapFileRead read = yfe::ReadMapFile(argv[1]);
  if (!read.outcome.ok()) {
    std::fprintf(stderr, "%s\n", read.outcome.Describe().c_str());
    return 1;
  }
  yfe::MapOutlineBox box("picMapOutline");
  box.setPicture(yfe::OutlineMap(read.contents), {});
  yfe::gui::MapOutlineView view(nullptr, box);
  view.resize(430, 340);
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  std::vector<double> times;
  for (int run = 0; run < 15; ++run) {
    const auto start = std::chrono::steady_clock::now();
    view.render(&image);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("outline of %zu brushes drawn: median %.1f ms, slowest %.1f ms (target 100 ms)\n",
              box.outline().brushes.size(), times[times.size() / 2], times.back());
  return 0;
}
