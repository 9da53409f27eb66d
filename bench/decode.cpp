// Decoding a mip texture against its floor: a plain copy of its pixels through the palette into
// a buffer, with nothing checked. The decoder parses the header (and checks every level against
// the bytes) and then writes the same pixels. Google Benchmark; bench/run.sh prints the ratios.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "textures/TextureDecoder.h"

namespace {

// A Quake mip texture of side x side with its four levels, pixels of every index.
std::string MipTexture(int side) {
  std::string bytes = "bench";
  bytes.resize(16, '\0');
  std::uint32_t fields[6] = {std::uint32_t(side), std::uint32_t(side), 40, 0, 0, 0};
  std::uint32_t at = 40;
  for (int level = 0; level < 4; ++level) {
    fields[2 + level] = at;
    at += std::uint32_t((side >> level) * (side >> level));
  }
  for (std::uint32_t field : fields)
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>(field >> (8 * b)));
  for (std::uint32_t i = 40; i < at; ++i) bytes.push_back(static_cast<char>((i * 2654435761u) >> 24));
  return bytes;
}

yfe::Palette BenchPalette() {
  yfe::Palette palette;
  for (std::uint32_t i = 0; i < 256; ++i) palette.argb[i] = 0xFF000000u | i * 0x010203u;
  return palette;
}

void Floor(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::string bytes = MipTexture(side);
  const yfe::Palette palette = BenchPalette();
  std::vector<std::uint32_t> out(std::size_t(side) * side);
  for (auto _ : state) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data()) + 40;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = palette.argb[in[i]];
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

void Decode(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::string bytes = MipTexture(side);
  const yfe::Palette palette = BenchPalette();
  std::vector<std::uint32_t> out(std::size_t(side) * side);
  for (auto _ : state) {
    yfe::ParsedTexture texture;
    if (!yfe::ParseTexture(bytes, yfe::TextureFormat::QuakeMip, texture)) state.SkipWithError("parse failed");
    yfe::DecodeLevel(bytes, texture, 0, palette, out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(Floor)->Arg(64)->Arg(256);
BENCHMARK(Decode)->Arg(64)->Arg(256);
BENCHMARK_MAIN();
