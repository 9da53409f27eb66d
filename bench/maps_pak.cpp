// Writes a PAK of compiled maps for the WAD making's benchmark: maps/m000.bsp ... 100 Quake maps
// (version 29), each carrying 10 textures of its own (64 x 64, every fourth 128 x 128) and
// 256 KiB of other lumps, as geometry would be: 1,000 textures in all. The same seed gives the
// same file.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kMaps = 100, kTexturesPerMap = 10;
constexpr std::size_t kOtherLumps = 256 * 1024;

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

std::string MipTexture(const std::string& name, std::uint32_t side, std::mt19937& rng) {
  std::string out = name;
  out.resize(16, '\0');
  Put32(out, side);
  Put32(out, side);
  std::uint32_t at = 40;
  for (int level = 0; level < 4; ++level) {
    Put32(out, at);
    at += (side >> level) * (side >> level);
  }
  while (out.size() < at) out.push_back(static_cast<char>(rng() % 224));
  return out;
}

// A map whose lump 2 holds the textures and lump 0 the stand-in for its other lumps.
std::string Map(int map, std::mt19937& rng) {
  std::string textures;
  std::vector<std::string> mips;
  for (int i = 0; i < kTexturesPerMap; ++i) {
    const int n = map * kTexturesPerMap + i;
    mips.push_back(MipTexture("tex" + std::to_string(n), n % 4 == 0 ? 128 : 64, rng));
  }
  Put32(textures, kTexturesPerMap);
  std::uint32_t at = 4 + 4 * kTexturesPerMap;
  for (const auto& mip : mips) Put32(textures, at), at += static_cast<std::uint32_t>(mip.size());
  for (const auto& mip : mips) textures += mip;
  std::string out;
  Put32(out, 29);
  const std::uint32_t header = 4 + 15 * 8;
  for (int lump = 0; lump < 15; ++lump) {
    const std::uint32_t offset = lump == 2 ? header + kOtherLumps : header;
    const std::uint32_t length = lump == 0 ? kOtherLumps : lump == 2 ? static_cast<std::uint32_t>(textures.size()) : 0;
    Put32(out, offset);
    Put32(out, length);
  }
  for (std::size_t i = 0; i < kOtherLumps; ++i) out.push_back(static_cast<char>(rng()));
  return out + textures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_maps_pak OUT.pak\n");
    return 2;
  }
  std::mt19937 rng(1996);
  std::string body, directory;
  for (int map = 0; map < kMaps; ++map) {
    const std::string bytes = Map(map, rng);
    char name[56] = {};
    std::snprintf(name, sizeof name, "maps/m%03d.bsp", map);
    directory.append(name, sizeof name);
    Put32(directory, static_cast<std::uint32_t>(12 + body.size()));
    Put32(directory, static_cast<std::uint32_t>(bytes.size()));
    body += bytes;
  }
  std::string out = "PACK";
  Put32(out, static_cast<std::uint32_t>(12 + body.size()));
  Put32(out, static_cast<std::uint32_t>(directory.size()));
  std::ofstream(argv[1], std::ios::binary) << out << body << directory;
  return 0;
}
