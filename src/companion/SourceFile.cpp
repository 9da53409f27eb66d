#include "SourceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace yfe::companion {

SourceFile::SourceFile(const char* path) {
  if (!path || !*path) return;
  // Opened without waiting for a writer, so that a FIFO never blocks; only a regular file is a
  // source (a folder, a device such as /dev/zero or a FIFO is not).
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
    ::close(fd);
    return;
  }
  file_ = ::fdopen(fd, "rb");
  if (!file_) {
    ::close(fd);
    return;
  }
  size_ = static_cast<std::uint64_t>(st.st_size);
}

SourceFile::~SourceFile() {
  if (file_) std::fclose(file_);
}

std::unique_ptr<unsigned char[]> SourceFile::Read(std::uint64_t offset, std::size_t length) {
  auto bytes = std::make_unique_for_overwrite<unsigned char[]>(length == 0 ? 1 : length);
  if (length == 0) return bytes;
  if (offset > static_cast<std::uint64_t>(LONG_MAX) || std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
    return nullptr;
  if (std::fread(bytes.get(), 1, length, file_) != length) return nullptr;
  return bytes;
}

bool NameInField(const unsigned char* field, std::size_t width, std::string& name) {
  // A name that fills its field has no NUL: the engines read it whole.
  const void* nul = std::memchr(field, 0, width);
  std::size_t length = nul ? static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - field) : width;
  const auto* text = reinterpret_cast<const char*>(field);
  if (std::memchr(text, '\n', length) || std::memchr(text, '\r', length)) return false;
  name.assign(text, length);
  return true;
}

}  // namespace yfe::companion
