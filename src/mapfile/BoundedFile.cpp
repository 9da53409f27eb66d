/*
 * Reads a whole file into a string after checking its size against a bound, failing unread when
 * the file is too large; every failure names the file.
 */
#include "mapfile/BoundedFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace yfe {

Outcome ReadBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes, const char* kind,
                        std::string& text) {
  const std::string name = file.string();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return Outcome::Failure(name, error.message());
  if (size > maxBytes)
    return Outcome::Failure(name, "The file is larger than " + std::to_string(maxBytes >> 20) + " MB, too large for " +
                                      kind + ".");
  std::ifstream in(file, std::ios::binary);
  if (!in) return Outcome::Failure(name, std::strerror(errno));
  text.resize(static_cast<std::size_t>(size));
  in.read(text.data(), static_cast<std::streamsize>(size));
  // Trimmed to what was actually read, so a file that shrank after the size check gives shorter
  // text, and one that grew is read only up to the old size.
  text.resize(static_cast<std::size_t>(in.gcount()));
  // Only bad() counts as failure; a short read sets eofbit and failbit, which are accepted.
  if (in.bad()) return Outcome::Failure(name, "The file could not be read.");
  return Outcome::Success();
}

}  // namespace yfe
