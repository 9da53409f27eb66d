// A whole text file read into memory when it is no larger than a bound, for the map and point
// file readers, which refuse larger files unread.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Outcome.h"

namespace yfe {

// Reads `file` into `text`. A file larger than `maxBytes` fails unread, saying it is too large
// for `kind` ("a map"); a file that shrinks meanwhile is read as far as it goes. The failure
// names the file.
Outcome ReadBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes, const char* kind,
                        std::string& text);

}  // namespace yfe
