// Quake maps (BSP) built in memory: valid ones with the textures a test asks for, and one
// malformed map per failure mode, in a table that the texture floor's reader and the companion
// library's reader both run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "yelto_fe.h"

namespace yfe::test {

inline void PutBspInt32(std::string& out, std::int64_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// A mip texture: its header, then its four levels, each pixel of level 0 `first` + its index.
inline std::string MipTexture(const std::string& name, std::uint32_t width, std::uint32_t height,
                              unsigned char first = 0) {
  std::string out = name;
  out.resize(16, '\0');
  PutBspInt32(out, width);
  PutBspInt32(out, height);
  std::uint64_t at = 40;
  for (int level = 0; level < 4; ++level) {
    PutBspInt32(out, static_cast<std::int64_t>(at));
    at += std::uint64_t(width >> level) * (height >> level);
  }
  for (int level = 0; level < 4; ++level)
    for (std::uint32_t i = 0; i < (width >> level) * (height >> level); ++i)
      out.push_back(static_cast<char>(first + i));
  return out;
}

// A texture entry of a map: its miptex bytes, or none for an offset of -1.
struct MapTexture {
  std::string bytes;
  bool absent = false;
};

// A map whose texture lump (lump 2, right after the header) holds these textures; `magic` is
// empty for version 29. Every other lump is empty.
inline std::string MapWith(const std::vector<MapTexture>& textures, const std::string& magic = "") {
  std::string lump;
  PutBspInt32(lump, static_cast<std::int64_t>(textures.size()));
  std::string data;
  const std::size_t tableEnd = 4 + 4 * textures.size();
  for (const auto& texture : textures) {
    PutBspInt32(lump, texture.absent ? -1 : static_cast<std::int64_t>(tableEnd + data.size()));
    data += texture.bytes;
  }
  lump += data;
  std::string out;
  if (magic.empty()) PutBspInt32(out, 29);
  else out += magic;
  for (int i = 0; i < 15; ++i) {
    PutBspInt32(out, 124);
    PutBspInt32(out, i == 2 ? static_cast<std::int64_t>(lump.size()) : 0);
  }
  return out + lump;
}

// Sets the 32-bit field at `at` of a map's bytes.
inline std::string WithField(std::string bytes, std::size_t at, std::int64_t value) {
  std::string field;
  PutBspInt32(field, value);
  bytes.replace(at, 4, field);
  return bytes;
}

// Where a map of MapWith keeps its texture lump's offset and length, and the lump's count.
inline constexpr std::size_t kLumpOffsetField = 4 + 2 * 8, kLumpLengthField = kLumpOffsetField + 4, kCountField = 124;

struct MalformedMap {
  const char* what;
  std::string bytes;
  bool refused;      // the texture floor refuses the whole map
  bool lastCarried;  // otherwise: whether its last texture is carried
  std::int32_t code;  // the companion library: a negative code, or the number of names listed
};

inline std::vector<MalformedMap> MalformedMaps() {
  const std::string good = MapWith({{MipTexture("floor1", 16, 16)}});
  std::string cut = MapWith({{MipTexture("floor1", 16, 16)}, {MipTexture("cut", 16, 16)}});
  cut.resize(cut.size() - 100);
  cut = WithField(cut, kLumpLengthField, static_cast<std::int64_t>(cut.size() - 124));
  // The one texture's width and height fields: after the count, its offset and its name.
  const std::string huge = WithField(WithField(good, kCountField + 8 + 16, 65535), kCountField + 8 + 20, 65535);
  return {
      {"shorter than its header", good.substr(0, 100), true, false, YFE_ERR_TOO_SHORT},
      {"a Quake 2 map", "IBSP" + good.substr(4), true, false, YFE_ERR_MAGIC},
      {"a Half-Life map", WithField(good, 0, 30), true, false, YFE_ERR_MAGIC},
      {"a texture lump that claims 2 GiB", WithField(good, kLumpLengthField, 0x7FFFFFFF), true, false,
       YFE_ERR_DIRECTORY_SIZE},
      {"a texture lump that starts past the end", WithField(good, kLumpOffsetField, 0x40000000), true, false,
       YFE_ERR_DIRECTORY_OUTSIDE},
      {"a negative texture count", WithField(good, kCountField, -5), true, false, YFE_ERR_DIRECTORY_SIZE},
      {"a texture count past its lump", WithField(good, kCountField, 100000000), true, false, YFE_ERR_DIRECTORY_SIZE},
      {"a texture lump too short for its count", WithField(good, kLumpLengthField, 2), true, false,
       YFE_ERR_DIRECTORY_SIZE},
      {"a texture whose header lies past the lump", WithField(good, kCountField + 4, 0x10000000), false, false,
       YFE_ERR_ENTRY_OUTSIDE},
      {"a texture at a negative offset other than -1", WithField(good, kCountField + 4, -40), false, false,
       YFE_ERR_ENTRY_OUTSIDE},
      {"a texture whose levels are cut short", cut, false, false, 2},
      {"a texture of 65,535 x 65,535", huge, false, false, 1},
      {"a texture the map uses but does not carry", MapWith({{MipTexture("floor1", 16, 16)}, {"", true}}), false, false,
       1},
      {"a name with a line break", MapWith({{MipTexture("two\nlines", 16, 16)}}), false, true, YFE_ERR_NAME},
  };
}

}  // namespace yfe::test
