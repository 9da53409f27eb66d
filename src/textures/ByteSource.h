// Bytes of a texture file by offset and length: a host file read range by range, a buffer held
// in memory (tests, fuzzing), or a range of either (a lump or a member of an archive). Readers check every range against
// size() before they ask for it; Read refuses a range that does not fit all the same.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/Outcome.h"

namespace yfe {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  // The `length` bytes at `offset` into `out`; a failure names the source and says why.
  virtual Outcome Read(std::uint64_t offset, std::uint64_t length, std::string& out) const = 0;
  // How the source is named to the user.
  virtual const std::string& name() const = 0;
};

// True when [offset, offset + length) lies inside `size` bytes, without overflow.
inline bool InsideBytes(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
  return offset <= size && length <= size - offset;
}

// A host file, opened for each read, so that threads may read one source side by side.
class FileBytes : public ByteSource {
 public:
  // `name` is how the user knows the file (its DOS form, for example).
  FileBytes(std::filesystem::path host, std::string name);
  // Finds the file's size; a missing or unreadable file fails here.
  Outcome Open();
  std::uint64_t size() const override { return size_; }
  Outcome Read(std::uint64_t offset, std::uint64_t length, std::string& out) const override;
  const std::string& name() const override { return name_; }
  const std::filesystem::path& host() const { return host_; }

 private:
  std::filesystem::path host_;
  std::string name_;
  std::uint64_t size_ = 0;
};

// Bytes in memory; the view must outlive the source.
class MemoryBytes : public ByteSource {
 public:
  MemoryBytes(std::string_view bytes, std::string name) : bytes_(bytes), name_(std::move(name)) {}
  std::uint64_t size() const override { return bytes_.size(); }
  Outcome Read(std::uint64_t offset, std::uint64_t length, std::string& out) const override;
  const std::string& name() const override { return name_; }

 private:
  std::string_view bytes_;
  std::string name_;
};

// The `length` bytes at `offset` of another source, as a source of their own; the other source
// must outlive it. The caller has checked that they lie inside it.
class SliceBytes : public ByteSource {
 public:
  SliceBytes(const ByteSource& whole, std::uint64_t offset, std::uint64_t length)
      : whole_(whole), offset_(offset), length_(length) {}
  std::uint64_t size() const override { return length_; }
  Outcome Read(std::uint64_t offset, std::uint64_t length, std::string& out) const override;
  const std::string& name() const override { return whole_.name(); }

 private:
  const ByteSource& whole_;
  std::uint64_t offset_, length_;
};

// Little-endian fields, byte by byte.
inline std::uint32_t U32At(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
inline std::uint32_t U32At(std::string_view bytes, std::size_t at) {
  return U32At(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}
inline std::uint16_t U16At(std::string_view bytes, std::size_t at) {
  auto p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// The text of a fixed name field: the bytes before its first NUL, or the whole field.
std::string FieldText(std::string_view field);

}  // namespace yfe
