// Small valid WAD2 and PAK files built in memory for the texture tests.
#pragma once
#include <cstdint>
#include <string>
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

}  // namespace yfe::test
