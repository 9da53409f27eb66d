/*
 * Opens the host file once in Open, after the same checks that FileBytes makes, and keeps the FILE
 * handle. Each Read seeks that one handle and reads through it, so the file position changes even
 * though Read is const. Open must succeed before any Read.
 */
#include "textures/HeldFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace yfe {

HeldFile::~HeldFile() {
  // The handle is closed only if Open got one.
  if (file_) std::fclose(file_);
}

Outcome HeldFile::Open() {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(host_, ec)) return Outcome::Failure(name_, ec ? ec.message() : "not a file");
  const std::uintmax_t size = std::filesystem::file_size(host_, ec);
  if (ec) return Outcome::Failure(name_, ec.message());
  file_ = std::fopen(host_.c_str(), "rb");
  if (!file_) return Outcome::Failure(name_, std::strerror(errno));
  size_ = size;
  return Outcome::Success();
}

Outcome HeldFile::Read(std::uint64_t offset, std::uint64_t length, std::string& out) const {
  // Without a successful Open, `file_` is null and every read fails.
  if (!file_ || !InsideBytes(offset, length, size_)) return Outcome::Failure(name_, "a read past the end of the file");
  out.resize(static_cast<std::size_t>(length));
  // A failed seek or a short read both clear `out` and report the same failure.
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fread(out.data(), 1, out.size(), file_) != out.size()) {
    out.clear();
    return Outcome::Failure(name_, "the file is shorter than it was");
  }
  return Outcome::Success();
}

}  // namespace yfe
