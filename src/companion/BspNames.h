// The texture names of a Quake map (BSP): its version (29 as a 32-bit number, or "BSP2" or
// "2PSB"), 15 lumps of (offset, length), and in lump 2 a count, that many offsets from the
// lump's start (-1 for a texture the map uses but does not carry, which has no name to list),
// and at each offset a mip texture whose first 16 bytes are its name. The lump and the count are
// checked against the file before anything is allocated for them; the offsets are read a slice
// at a time.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SourceFile.h"
#include "yelto_fe.h"

namespace yfe::companion {

constexpr std::size_t kBspHeader = 4 + 15 * 8, kMiptexLumpField = 4 + 2 * 8, kMipHeader = 40;

inline bool QuakeBspVersion(const unsigned char* header) {
  return Int32At(header) == 29 || std::memcmp(header, "BSP2", 4) == 0 || std::memcmp(header, "2PSB", 4) == 0;
}

// The names of a map's textures, one per line, each ended by LF, into `text`: the number of
// names, or a negative code. No more than `mostEntries` entries of the lump are read.
template <class Source>
int32_t CollectBspNames(Source& source, std::string& text, std::int64_t mostEntries, std::int64_t slice) {
  if (source.size() < kBspHeader) return YFE_ERR_TOO_SHORT;
  const unsigned char* header = source.Read(0, kBspHeader);
  if (!header) return YFE_ERR_READ;
  if (!QuakeBspVersion(header)) return YFE_ERR_MAGIC;
  const std::int64_t lumpAt = Int32At(header + kMiptexLumpField), lumpLength = Int32At(header + kMiptexLumpField + 4);
  if (!InsideFile(lumpAt, 0, source.size())) return YFE_ERR_DIRECTORY_OUTSIDE;
  if (!InsideFile(lumpAt, lumpLength, source.size())) return YFE_ERR_DIRECTORY_SIZE;
  text.clear();
  if (lumpLength == 0) return 0;  // a map without textures
  if (lumpLength < 4) return YFE_ERR_DIRECTORY_SIZE;
  const unsigned char* countField = source.Read(static_cast<std::uint64_t>(lumpAt), 4);
  if (!countField) return YFE_ERR_READ;
  std::int64_t count = Int32At(countField);
  if (count < 0 || count > (lumpLength - 4) / 4) return YFE_ERR_DIRECTORY_SIZE;
  count = std::min(count, mostEntries);

  int32_t names = 0;
  std::vector<std::int64_t> offsets;
  std::string name;
  for (std::int64_t first = 0; first < count; first += slice) {
    const std::int64_t entries = std::min(slice, count - first);
    const unsigned char* table = source.Read(static_cast<std::uint64_t>(lumpAt + 4 + first * 4),
                                             static_cast<std::size_t>(entries) * 4);
    if (!table) return YFE_ERR_READ;
    offsets.clear();  // copied out: the next read may replace the table's bytes
    for (std::int64_t i = 0; i < entries; ++i) offsets.push_back(Int32At(table + i * 4));
    for (std::int64_t at : offsets) {
      if (at == -1) continue;
      if (!InsideFile(at, kMipHeader, static_cast<std::uint64_t>(lumpLength))) return YFE_ERR_ENTRY_OUTSIDE;
      const unsigned char* field = source.Read(static_cast<std::uint64_t>(lumpAt + at), 16);
      if (!field) return YFE_ERR_READ;
      if (!NameInField(field, 16, name)) return YFE_ERR_NAME;
      if (name.empty()) continue;
      text += name;
      text += '\n';
      ++names;
    }
  }
  return names;
}

}  // namespace yfe::companion
