/*
 * Implements the reads of three byte sources. FileBytes learns its size in Open and opens the host
 * file again for each Read. MemoryBytes copies from a view it does not own, and SliceBytes checks
 * a range against its own length and then moves it into the whole source. Every Read checks its
 * range with InsideBytes first, so a range out of bounds fails instead of giving fewer bytes.
 */
#include "textures/ByteSource.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace yfe {

FileBytes::FileBytes(std::filesystem::path host, std::string name) : host_(std::move(host)), name_(std::move(name)) {}

Outcome FileBytes::Open() {
  std::error_code ec;
  // A set `ec` means the check itself failed; a clear one means the path exists but is not a
  // regular file.
  if (!std::filesystem::is_regular_file(host_, ec)) return Outcome::Failure(name_, ec ? ec.message() : "not a file");
  std::uintmax_t size = std::filesystem::file_size(host_, ec);
  if (ec) return Outcome::Failure(name_, ec.message());
  size_ = size;
  return Outcome::Success();
}

Outcome FileBytes::Read(std::uint64_t offset, std::uint64_t length, std::string& out) const {
  // `size_` comes from Open; before Open succeeds, it is 0.
  if (!InsideBytes(offset, length, size_)) return Outcome::Failure(name_, "a read past the end of the file");
  std::ifstream in(host_, std::ios::binary);
  if (!in) return Outcome::Failure(name_, std::strerror(errno));
  out.resize(static_cast<std::size_t>(length));
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(out.data(), static_cast<std::streamsize>(length));
  // Fewer bytes than asked for means the file shrank after Open; `out` is cleared so that no
  // partial bytes are returned.
  if (static_cast<std::uint64_t>(in.gcount()) != length) {
    out.clear();
    return Outcome::Failure(name_, "the file is shorter than it was");
  }
  return Outcome::Success();
}

Outcome MemoryBytes::Read(std::uint64_t offset, std::uint64_t length, std::string& out) const {
  if (!InsideBytes(offset, length, bytes_.size())) return Outcome::Failure(name_, "a read past the end");
  out.assign(bytes_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)));
  return Outcome::Success();
}

Outcome SliceBytes::Read(std::uint64_t offset, std::uint64_t length, std::string& out) const {
  // A failure is named after the whole source, because a slice has no name of its own.
  if (!InsideBytes(offset, length, length_)) return Outcome::Failure(name(), "a read past the end of the entry");
  return whole_.Read(offset_ + offset, length, out);
}

std::string FieldText(std::string_view field) {
  // With no NUL, `nul` is npos and the whole field is kept; "wall\0\0\0" gives "wall".
  std::size_t nul = field.find('\0');
  return std::string(field.substr(0, nul));
}

}  // namespace yfe
