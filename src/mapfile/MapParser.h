// Reads the .map text of Quake and Quake 2: entities "{ "key" "value" ... brushes }", each
// brush "{ planes }", each plane three points "( x y z )", a texture name and its numbers in the
// Quake form "xoffset yoffset rotation xscale yscale" or the Valve 220 form
// "[ ux uy uz uoffset ] [ vx vy vz voffset ] rotation xscale yscale", then in Quake 2
// optionally "contents flags value". Numbers are whole or decimal, with an exponent or not
// ("1e-05", "+8"), and "." whatever the locale.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "mapfile/MapContents.h"

namespace yfe {

// Bounds on what a hostile file can make the reader hold, each far above any real map's.
inline constexpr std::size_t kMaxMapKeyBytes = 1024;
inline constexpr std::size_t kMaxMapValueBytes = 16384;
inline constexpr std::size_t kMaxMapTextureBytes = 256;
inline constexpr std::size_t kMaxMapPairsPerEntity = 4096;
inline constexpr std::size_t kMaxMapPlanesPerBrush = 1024;

struct [[nodiscard]] MapParse {
  MapContents contents;  // empty on failure
  std::string failure;   // "line 12: what is wrong"; empty on success
  bool ok() const { return failure.empty(); }
};

// Reads the whole text. An empty text, or one of comments only, holds no entities.
MapParse ParseMapText(std::string_view text);

}  // namespace yfe
