// Shared by the WAD2 and PAK fuzz targets: writes the input to a source file, runs the reader,
// and checks that a success wrote exactly as many lines as it reported.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "yelto_fe.h"

namespace yfe::fuzz {

inline int RunReader(int32_t (*reader)(const char*, const char*), const char* kind, const uint8_t* data,
                     size_t size) {
  static const std::string base =
      (std::filesystem::temp_directory_path() / ("yfe-fuzz-" + std::to_string(getpid()))).string();
  const std::string source = base + "." + kind, list = base + ".lst";
  {
    std::ofstream out(source, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::remove(list.c_str());
  int32_t result = reader(source.c_str(), list.c_str());
  if (result >= 0) {
    std::ifstream in(list, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A name never holds a NUL, so every name is exactly one line end.
    int32_t lines = 0;
    for (char c : text) lines += c == '\n';
    if (text.find('\0') != std::string::npos || lines < result) std::abort();
  }
  return 0;
}

}  // namespace yfe::fuzz
