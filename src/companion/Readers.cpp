// The exported readers. WAD2: a 12-byte header ("WAD2", lump count, directory offset) and a
// directory of 32-byte entries (offset, size on disk, size, type, compression, two pad bytes,
// a 16-byte name). PAK: a 12-byte header ("PACK", directory offset, directory length) and a
// directory of 64-byte entries (a 56-byte path, offset, length). Every count and offset is
// checked against the file's real size before anything is allocated for it.
#include <cstdlib>
#include <cstring>
#include <string>

#include "ListFile.h"
#include "SourceFile.h"
#include "yelto_fe.h"

namespace yfe::companion {

namespace {

constexpr std::size_t kHeaderSize = 12;

struct Layout {
  const char* magic;
  std::size_t entrySize;
  std::size_t nameOffset, nameWidth;
  std::size_t dataOffset;  // offset and length fields of an entry, as two int32
  bool headerGivesCount;   // WAD2: count then offset; PAK: offset then length in bytes
};

constexpr Layout kWad{"WAD2", 32, 16, 16, 0, true};
constexpr Layout kPak{"PACK", 64, 0, 56, 56, false};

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

// The names of `source`, one per line, into `text`; the count or a negative code.
int32_t ReadNames(const Layout& layout, const char* source, std::string& text) {
  if (!source || !*source) return YFE_ERR_ARGUMENT;
  SourceFile file(source);
  if (!file.ok()) return YFE_ERR_READ;
  if (file.size() < kHeaderSize) return YFE_ERR_TOO_SHORT;
  auto header = file.Read(0, kHeaderSize);
  if (!header) return YFE_ERR_READ;
  if (std::memcmp(header.get(), layout.magic, 4) != 0) return YFE_ERR_MAGIC;

  std::int64_t offset = 0, count = 0;
  if (int32_t located = LocateDirectory(layout, header.get(), file.size(), offset, count); located < 0)
    return located;
  auto directory = file.Read(static_cast<std::uint64_t>(offset), static_cast<std::size_t>(count) * layout.entrySize);
  if (!directory) return YFE_ERR_READ;

  std::string name;
  text.reserve(static_cast<std::size_t>(count) * 16);
  for (std::int64_t i = 0; i < count; ++i) {
    const unsigned char* entry = directory.get() + i * std::int64_t(layout.entrySize);
    if (!InsideFile(Int32At(entry + layout.dataOffset), Int32At(entry + layout.dataOffset + 4), file.size()))
      return YFE_ERR_ENTRY_OUTSIDE;
    if (!NameInField(entry + layout.nameOffset, layout.nameWidth, name)) return YFE_ERR_NAME;
    text += name;
    text += '\n';
  }
  return static_cast<int32_t>(count);
}

int32_t ToListFile(const Layout& layout, const char* source, const char* listFile) {
  if (!listFile || !*listFile) return YFE_ERR_ARGUMENT;
  std::string text;
  int32_t count = ReadNames(layout, source, text);
  if (count < 0) return count;
  if (!ReplaceListFile(listFile, text)) return YFE_ERR_WRITE;
  return count;
}

int32_t ToMemory(const Layout& layout, const char* source, char** names, size_t* length) {
  if (!names || !length) return YFE_ERR_ARGUMENT;
  *names = nullptr;
  *length = 0;
  std::string text;
  int32_t count = ReadNames(layout, source, text);
  if (count < 0) return count;
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) return YFE_ERR_READ;
  std::memcpy(copy, text.data(), text.size() + 1);
  *names = copy;
  *length = text.size();
  return count;
}

}  // namespace

}  // namespace yfe::companion

extern "C" YFE_API int32_t ReadWadTextures(const char* wad, const char* listFile) {
  return yfe::companion::ToListFile(yfe::companion::kWad, wad, listFile);
}

extern "C" YFE_API int32_t ReadPakTextures(const char* pak, const char* listFile) {
  return yfe::companion::ToListFile(yfe::companion::kPak, pak, listFile);
}

extern "C" YFE_API int32_t ReadWadTextureNames(const char* wad, char** names, size_t* length) {
  return yfe::companion::ToMemory(yfe::companion::kWad, wad, names, length);
}

extern "C" YFE_API int32_t ReadPakTextureNames(const char* pak, char** names, size_t* length) {
  return yfe::companion::ToMemory(yfe::companion::kPak, pak, names, length);
}

extern "C" YFE_API void FreeTextureNames(char* names) { std::free(names); }
