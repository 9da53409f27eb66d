// Byte access to a texture source: its size, and whole ranges read by offset. Fields are
// decoded little-endian byte by byte, never by casting structures.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace yfe::companion {

class SourceFile {
 public:
  explicit SourceFile(const char* path);
  ~SourceFile();
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  bool ok() const { return file_ != nullptr; }
  std::uint64_t size() const { return size_; }
  // The `length` bytes at `offset` (left uninitialised until read: a directory can be large);
  // null unless all of them could be read. The caller has checked that the range lies inside
  // the file.
  std::unique_ptr<unsigned char[]> Read(std::uint64_t offset, std::size_t length);

 private:
  std::FILE* file_ = nullptr;
  std::uint64_t size_ = 0;
};

inline std::int32_t Int32At(const unsigned char* p) {
  std::uint32_t value = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                        std::uint32_t(p[3]) << 24;
  return static_cast<std::int32_t>(value);
}

// The name in a fixed field: the bytes before the first NUL, or the whole field when it holds
// none; false when the name holds a line break.
bool NameInField(const unsigned char* field, std::size_t width, std::string& name);

// True when [offset, offset + length) lies inside a file of `size` bytes; negative fields never do.
inline bool InsideFile(std::int64_t offset, std::int64_t length, std::uint64_t size) {
  return offset >= 0 && length >= 0 && static_cast<std::uint64_t>(offset) <= size &&
         static_cast<std::uint64_t>(length) <= size - static_cast<std::uint64_t>(offset);
}

}  // namespace yfe::companion
