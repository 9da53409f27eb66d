// Shared by the WAD2 and PAK fuzz targets: runs a reader on the input in memory, the entry point
// the file readers read through, and checks that a success gave exactly as many lines as names.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "yelto_fe.h"

namespace yfe::fuzz {

using MemoryReader = int32_t (*)(const void*, size_t, char**, size_t*);

inline int RunReader(MemoryReader reader, const uint8_t* data, size_t size) {
  char* names = nullptr;
  size_t length = 0;
  int32_t result = reader(data, size, &names, &length);
  if (result < 0) {
    if (names) std::abort();
    return 0;
  }
  // A name never holds a NUL or a line break, so every name is exactly one line.
  int32_t lines = 0;
  for (size_t i = 0; i < length; ++i) lines += names[i] == '\n';
  if (std::memchr(names, '\0', length) || names[length] != '\0' || lines != result) std::abort();
  FreeTextureNames(names);
  return 0;
}

}  // namespace yfe::fuzz
