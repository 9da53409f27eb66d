// The exported readers; a Quake map's (BSP) names are collected in BspNames.h. WAD2: a 12-byte
// header ("WAD2", lump count, directory offset) and a directory of 32-byte entries (offset, size on disk, size, type, compression, two pad bytes,
// a 16-byte name). PAK: a 12-byte header ("PACK", directory offset, directory length) and a
// directory of 64-byte entries (a 56-byte path, offset, length). Every count and offset is
// checked against the file's real size before anything is allocated for it, and the directory
// is read a slice at a time.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BspNames.h"
#include "ListFile.h"
#include "SourceFile.h"
#include "yelto_fe.h"

namespace yfe::companion {

namespace {

constexpr std::size_t kHeaderSize = 12;

// The entries of a directory read at once.
constexpr std::int64_t kSlice = 1024;
// The most names the front end's list holds.
constexpr std::int64_t kListCapacity = 32767;

struct Layout {
  const char* magic;
  std::size_t entrySize;
  std::size_t nameOffset, nameWidth;
  std::size_t dataOffset;   // offset and length fields of an entry, as two int32
  bool headerGivesCount;    // WAD2: count then offset; PAK: offset then length in bytes
  std::int64_t mostEntries;  // the most entries read of the directory
};

// Every lump of a WAD2 file names a texture of the front end's list: no more lumps are read than
// it holds, whatever count the header gives. A PAK's member paths are listed whole, as only some
// of them name textures, up to a bound that no real PAK reaches.
constexpr Layout kWad{"WAD2", 32, 16, 16, 0, true, kListCapacity};
constexpr Layout kPak{"PACK", 64, 0, 56, 56, false, YFE_MOST_PAK_ENTRIES};

// The directory's place from the header: offset and entry count, or a negative code.
int32_t LocateDirectory(const Layout& layout, const unsigned char* header, std::uint64_t size,
                        std::int64_t& offset, std::int64_t& count) {
  if (layout.headerGivesCount) {
    count = Int32At(header + 4);
    offset = Int32At(header + 8);
    if (!InsideFile(offset, 0, size)) return YFE_ERR_DIRECTORY_OUTSIDE;
    if (count < 0 || !InsideFile(offset, count * std::int64_t(layout.entrySize), size)) return YFE_ERR_DIRECTORY_SIZE;
    return 0;
  }
  offset = Int32At(header + 4);
  std::int64_t length = Int32At(header + 8);
  if (!InsideFile(offset, 0, size)) return YFE_ERR_DIRECTORY_OUTSIDE;
  if (length < 0 || length % std::int64_t(layout.entrySize) != 0 || !InsideFile(offset, length, size))
    return YFE_ERR_DIRECTORY_SIZE;
  count = length / std::int64_t(layout.entrySize);
  return 0;
}

// A texture source held in memory: ranges are views of it.
class MemorySource {
 public:
  MemorySource(const unsigned char* data, std::uint64_t size) : data_(data), size_(size) {}
  std::uint64_t size() const { return size_; }
  const unsigned char* Read(std::uint64_t offset, std::size_t) { return data_ + offset; }

 private:
  const unsigned char* data_;
  std::uint64_t size_;
};

// A texture source on disk: each range is read into a buffer that the next read replaces, so a
// large PAK costs one slice of its directory at a time.
class FileSource {
 public:
  explicit FileSource(SourceFile& file) : file_(file) {}
  std::uint64_t size() const { return file_.size(); }
  const unsigned char* Read(std::uint64_t offset, std::size_t length) {
    buffer_ = file_.Read(offset, length);
    return buffer_.get();
  }

 private:
  SourceFile& file_;
  std::unique_ptr<unsigned char[]> buffer_;
};

// The names of a source, one per line, each ended by LF, into `text`: the number of names or a
// negative code. The one reader of both the files and the images in memory.
template <class Source>
int32_t CollectNames(const Layout& layout, Source& source, std::string& text) {
  if (source.size() < kHeaderSize) return YFE_ERR_TOO_SHORT;
  const unsigned char* header = source.Read(0, kHeaderSize);
  if (!header) return YFE_ERR_READ;
  if (std::memcmp(header, layout.magic, 4) != 0) return YFE_ERR_MAGIC;

  std::int64_t offset = 0, count = 0;
  if (int32_t located = LocateDirectory(layout, header, source.size(), offset, count); located < 0) return located;
  count = std::min(count, layout.mostEntries);
  std::string name;
  text.clear();
  text.reserve(static_cast<std::size_t>(std::min(count, kListCapacity)) * 16);
  for (std::int64_t first = 0; first < count; first += kSlice) {
    const std::int64_t entries = std::min(kSlice, count - first);
    const unsigned char* slice = source.Read(static_cast<std::uint64_t>(offset + first * std::int64_t(layout.entrySize)),
                                             static_cast<std::size_t>(entries) * layout.entrySize);
    if (!slice) return YFE_ERR_READ;
    for (std::int64_t i = 0; i < entries; ++i) {
      const unsigned char* entry = slice + i * std::int64_t(layout.entrySize);
      if (!InsideFile(Int32At(entry + layout.dataOffset), Int32At(entry + layout.dataOffset + 4), source.size()))
        return YFE_ERR_ENTRY_OUTSIDE;
      if (!NameInField(entry + layout.nameOffset, layout.nameWidth, name)) return YFE_ERR_NAME;
      text += name;
      text += '\n';
    }
  }
  return static_cast<int32_t>(count);
}

// The readers of each kind of source, for the files and the images in memory alike.
const auto kWadNames = [](auto& source, std::string& text) { return CollectNames(kWad, source, text); };
const auto kPakNames = [](auto& source, std::string& text) { return CollectNames(kPak, source, text); };
const auto kBspNames = [](auto& source, std::string& text) {
  return CollectBspNames(source, text, kListCapacity, kSlice);
};

// The names of the file `source` into `text`: the count or a negative code.
template <class Collect>
int32_t ReadNames(Collect collect, const char* source, std::string& text) {
  if (!source || !*source) return YFE_ERR_ARGUMENT;
  SourceFile file(source);
  if (!file.ok()) return YFE_ERR_READ;
  FileSource bytes(file);
  return collect(bytes, text);
}

template <class Collect>
int32_t ToListFile(Collect collect, const char* source, const char* listFile) {
  if (!listFile || !*listFile) return YFE_ERR_ARGUMENT;
  std::string text;
  int32_t count = ReadNames(collect, source, text);
  if (count < 0) return count;
  if (!ReplaceListFile(listFile, text)) return YFE_ERR_WRITE;
  return count;
}

// Hands `count` names over in memory, as the C functions promise: a copy of the text and a NUL.
int32_t HandOver(int32_t count, const std::string& text, char** names, size_t* length) {
  if (count < 0) return count;
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) return YFE_ERR_READ;
  std::memcpy(copy, text.data(), text.size() + 1);
  *names = copy;
  *length = text.size();
  return count;
}

// The names of the file `source`, handed over in memory.
template <class Collect>
int32_t ToMemory(Collect collect, const char* source, char** names, size_t* length) {
  if (!names || !length) return YFE_ERR_ARGUMENT;
  *names = nullptr;
  *length = 0;
  std::string text;
  return HandOver(ReadNames(collect, source, text), text, names, length);
}

// The names of a file image in memory, handed over in memory.
template <class Collect>
int32_t ReadNamesInMemory(Collect collect, const void* data, size_t size, char** names, size_t* length) {
  if (!data || !names || !length) return YFE_ERR_ARGUMENT;
  *names = nullptr;
  *length = 0;
  MemorySource bytes(static_cast<const unsigned char*>(data), size);
  std::string text;
  return HandOver(collect(bytes, text), text, names, length);
}

}  // namespace

}  // namespace yfe::companion

extern "C" YFE_API int32_t ReadWadTextures(const char* wad, const char* listFile) {
  return yfe::companion::ToListFile(yfe::companion::kWadNames, wad, listFile);
}

extern "C" YFE_API int32_t ReadWadTextureNames(const char* wad, char** names, size_t* length) {
  return yfe::companion::ToMemory(yfe::companion::kWadNames, wad, names, length);
}

extern "C" YFE_API int32_t ReadWadTexturesInMemory(const void* wad, size_t size, char** names, size_t* length) {
  return yfe::companion::ReadNamesInMemory(yfe::companion::kWadNames, wad, size, names, length);
}

extern "C" YFE_API int32_t ReadPakTextures(const char* pak, const char* listFile) {
  return yfe::companion::ToListFile(yfe::companion::kPakNames, pak, listFile);
}

extern "C" YFE_API int32_t ReadPakTextureNames(const char* pak, char** names, size_t* length) {
  return yfe::companion::ToMemory(yfe::companion::kPakNames, pak, names, length);
}

extern "C" YFE_API int32_t ReadPakTexturesInMemory(const void* pak, size_t size, char** names, size_t* length) {
  return yfe::companion::ReadNamesInMemory(yfe::companion::kPakNames, pak, size, names, length);
}

extern "C" YFE_API int32_t ReadBspTextures(const char* bsp, const char* listFile) {
  return yfe::companion::ToListFile(yfe::companion::kBspNames, bsp, listFile);
}

extern "C" YFE_API int32_t ReadBspTextureNames(const char* bsp, char** names, size_t* length) {
  return yfe::companion::ToMemory(yfe::companion::kBspNames, bsp, names, length);
}

extern "C" YFE_API int32_t ReadBspTexturesInMemory(const void* bsp, size_t size, char** names, size_t* length) {
  return yfe::companion::ReadNamesInMemory(yfe::companion::kBspNames, bsp, size, names, length);
}

extern "C" YFE_API void FreeTextureNames(char* names) { std::free(names); }
