// A map of 20,000 brushes (boxes and wedges in the world and in brush entities, lights between
// them), written to DIR/bench.map. Its summary read from the file against the floor of reading
// the file's bytes and splitting them into lines (in place, and as a string each by getline),
// and its outline from the parsed contents.
// Google Benchmark, real time; bench/run.sh prints the ratios.
//   bench_map DIR [benchmark options]
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "mapfile/MapOutline.h"
#include "mapfile/MapParser.h"
#include "mapfile/MapSummary.h"

namespace {

constexpr int kBrushes = 20000;
constexpr int kEntityBrushes = 2000;  // in 200 doors, lifts and walls of 10 brushes each
constexpr int kLights = 500;

std::filesystem::path mapFile;

class Random {
 public:
  int Below(int n) {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t state_ = 20000;
};

std::string TextureName(Random& random) {
  static const char* const kStems[] = {"tech04_", "+0slime", "*water", "sky", "comp1_", "twall2_", "e1u1/floor", "city4_"};
  return kStems[random.Below(8)] + std::to_string(random.Below(20));
}

void Plane(std::string& out, const int (&p)[9], Random& random) {
  char line[160];
  std::snprintf(line, sizeof line, "( %d %d %d ) ( %d %d %d ) ( %d %d %d ) ", p[0], p[1], p[2], p[3], p[4], p[5], p[6],
                p[7], p[8]);
  out += line;
  out += TextureName(random);
  out += " 0 0 0 1 1\n";
}

// A box, or one in five a wedge whose top view is a right triangle, on a 16-unit grid.
void Brush(std::string& out, int number, Random& random) {
  const int x0 = 16 * (random.Below(512) - 256), y0 = 16 * (random.Below(512) - 256), z0 = 16 * (random.Below(64) - 32);
  const int x1 = x0 + 16 * (1 + random.Below(16)), y1 = y0 + 16 * (1 + random.Below(16)), z1 = z0 + 16 * (1 + random.Below(8));
  out += "// brush " + std::to_string(number) + "\n{\n";
  Plane(out, {x0, y0, z0, x0, y0 + 1, z0, x0, y0, z0 + 1}, random);
  Plane(out, {x0, y0, z0, x0, y0, z0 + 1, x0 + 1, y0, z0}, random);
  Plane(out, {x0, y0, z0, x0 + 1, y0, z0, x0, y0 + 1, z0}, random);
  Plane(out, {x0, y0, z1, x0, y0 + 1, z1, x0 + 1, y0, z1}, random);
  if (random.Below(5) == 0) {
    Plane(out, {x0, y1, z0 + 1, x0, y1, z0, x1, y0, z0}, random);
  } else {
    Plane(out, {x1, y0, z0, x1, y0, z0 + 1, x1, y0 + 1, z0}, random);
    Plane(out, {x0, y1, z0, x0 + 1, y1, z0, x0, y1, z0 + 1}, random);
  }
  out += "}\n";
}

std::string BenchMap() {
  Random random;
  std::string out = "// Game: Quake\n// Format: Standard\n// entity 0\n{\n\"classname\" \"worldspawn\"\n\"wad\" \"gfx.wad\"\n";
  int number = 0;
  for (; number < kBrushes - kEntityBrushes; ++number) Brush(out, number, random);
  out += "}\n";
  for (int entity = 0; entity < kEntityBrushes / 10; ++entity) {
    out += "{\n\"classname\" \"func_door\"\n\"angle\" \"-1\"\n";
    for (int i = 0; i < 10; ++i) Brush(out, number++, random);
    out += "}\n";
  }
  for (int light = 0; light < kLights; ++light) {
    out += "{\n\"classname\" \"light\"\n\"origin\" \"" + std::to_string(16 * (random.Below(512) - 256)) + " " +
           std::to_string(16 * (random.Below(512) - 256)) + " 64\"\n\"light\" \"300\"\n}\n";
  }
  return out;
}

std::string FileBytes() {
  std::ifstream in(mapFile, std::ios::binary);
  std::string text(std::filesystem::file_size(mapFile), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
}

// The floor: the file's bytes, split into lines.
void Floor(benchmark::State& state) {
  for (auto _ : state) {
    const std::string text = FileBytes();
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      lines.emplace_back(text.data() + at, end - at);
      at = end + 1;
    }
    benchmark::DoNotOptimize(lines.data());
    benchmark::ClobberMemory();
  }
}

// A second floor, the usual way of reading a text by lines: each line a string of its own.
void Getline(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(mapFile, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    benchmark::DoNotOptimize(lines.data());
    benchmark::ClobberMemory();
  }
}

void Summary(benchmark::State& state) {
  for (auto _ : state) {
    yfe::MapFileSummary read = yfe::ReadMapFileSummary(mapFile);
    if (read.summary.worldBrushes + read.summary.entityBrushes != kBrushes) state.SkipWithError("wrong brush count");
    benchmark::DoNotOptimize(read.summary.textures.data());
  }
}

void Outline(benchmark::State& state) {
  const yfe::MapParse parse = yfe::ParseMapText(FileBytes());
  for (auto _ : state) {
    const yfe::MapOutline outline = yfe::OutlineMap(parse.contents);
    if (outline.brushes.size() != kBrushes) state.SkipWithError("a brush without its polygon");
    benchmark::DoNotOptimize(outline.brushes.data());
  }
}

}  // namespace

BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Getline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Summary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Outline)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_map DIR [benchmark options]\n");
    return 2;
  }
  mapFile = std::filesystem::path(argv[1]) / "bench.map";
  std::ofstream(mapFile, std::ios::binary) << BenchMap();
  std::fprintf(stderr, "%s: %ju bytes\n", mapFile.c_str(), static_cast<std::uintmax_t>(std::filesystem::file_size(mapFile)));
  argv[1] = argv[0];
  benchmark::Initialize(&--argc, argv + 1);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
