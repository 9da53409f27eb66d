// Small valid WAD2 and PAK files built in memory for the texture tests.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace yfe::test {

inline void PutInt32(std::string& out, std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// A WAD2 file whose lumps have these names and four bytes of data each.
inline std::string WadBytes(const std::vector<std::string>& names) {
  std::string out = "WAD2";
  PutInt32(out, static_cast<std::int32_t>(names.size()));
  PutInt32(out, static_cast<std::int32_t>(12 + 4 * names.size()));
  out.append(4 * names.size(), 'x');
  for (std::size_t i = 0; i < names.size(); ++i) {
    PutInt32(out, static_cast<std::int32_t>(12 + 4 * i));
    PutInt32(out, 4);
    PutInt32(out, 4);
    out += std::string("\x44\0\0\0", 4);
    std::string field = names[i];
    field.resize(16, '\0');
    out += field;
  }
  return out;
}

// A PAK file whose members have these paths and no data.
inline std::string PakBytes(const std::vector<std::string>& paths) {
  std::string out = "PACK";
  PutInt32(out, 12);
  PutInt32(out, static_cast<std::int32_t>(64 * paths.size()));
  for (const auto& path : paths) {
    std::string field = path;
    field.resize(56, '\0');
    out += field;
    PutInt32(out, 12);
    PutInt32(out, 0);
  }
  return out;
}

struct LumpSpec {
  std::string name;
  unsigned type;
  std::string bytes;
};

// A WAD2 (or WAD3) file holding these lumps with their bytes.
inline std::string WadWith(const std::vector<LumpSpec>& lumps, const std::string& magic = "WAD2") {
  std::string body, directory;
  for (const auto& lump : lumps) {
    PutInt32(directory, static_cast<std::int32_t>(12 + body.size()));
    PutInt32(directory, static_cast<std::int32_t>(lump.bytes.size()));
    PutInt32(directory, static_cast<std::int32_t>(lump.bytes.size()));
    directory += std::string{static_cast<char>(lump.type), '\0', '\0', '\0'};
    std::string field = lump.name;
    field.resize(16, '\0');
    directory += field;
    body += lump.bytes;
  }
  std::string out = magic;
  PutInt32(out, static_cast<std::int32_t>(lumps.size()));
  PutInt32(out, static_cast<std::int32_t>(12 + body.size()));
  return out + body + directory;
}

// A PAK file whose members have these paths and bytes.
inline std::string PakWith(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string body, directory;
  for (const auto& [path, bytes] : members) {
    std::string field = path;
    field.resize(56, '\0');
    directory += field;
    PutInt32(directory, static_cast<std::int32_t>(12 + body.size()));
    PutInt32(directory, static_cast<std::int32_t>(bytes.size()));
    body += bytes;
  }
  std::string out = "PACK";
  PutInt32(out, static_cast<std::int32_t>(12 + body.size()));
  PutInt32(out, static_cast<std::int32_t>(directory.size()));
  return out + body + directory;
}

// Synthetic palettes, no game's: colour i is (i, 255 - i, i / 2).
inline std::string SyntheticRgb() {
  std::string rgb;
  for (int i = 0; i < 256; ++i) rgb += {static_cast<char>(i), static_cast<char>(255 - i), static_cast<char>(i / 2)};
  return rgb;
}
inline std::uint32_t SyntheticColour(unsigned i) { return 0xFF000000u | i << 16 | (255 - i) << 8 | i / 2; }
// A 1 x 1 PCX picture with the synthetic palette at its end.
inline std::string SyntheticPcx() {
  std::string pcx(128, '\0');
  pcx[0] = 10, pcx[1] = 5, pcx[2] = 1, pcx[3] = 8, pcx[65] = 1;
  return pcx + std::string("\xC1\x00\x0C", 3) + SyntheticRgb();
}

}  // namespace yfe::test
