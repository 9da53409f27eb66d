/*
 * Parses WAD and PAK directories from a ByteSource. Both read the 12-byte header, take the
 * directory's offset and size from it, and check with CheckTable that the whole claimed directory
 * lies inside the file before reading any of it. A WAD directory is read in one piece, capped at
 * kMostWadLumps entries. A PAK directory is read kPakSlice entries at a time and handed to a
 * callback, capped at kMostPakEntries. Entry data is read later through ReadEntry, which checks
 * its bounds first.
 */
#include "textures/Archives.h"

#include <algorithm>

namespace yfe {

namespace {

constexpr std::uint64_t kHeaderSize = 12, kWadEntry = 32, kPakEntry = 64;
// The entries of a PAK directory read at once.
constexpr std::uint64_t kPakSlice = 1024;

Outcome ReadHeader(const ByteSource& file, std::string& header) {
  if (file.size() < kHeaderSize) return Outcome::Failure(file.name(), "too short for a header");
  return file.Read(0, kHeaderSize, header);
}

Outcome CheckTable(const ByteSource& file, std::uint64_t offset, std::uint64_t length) {
  if (!InsideBytes(offset, length, file.size()))
    return Outcome::Failure(file.name(), "its directory lies outside the file");
  return Outcome::Success();
}

// The offset and entry count of a PAK's directory, which must lie inside the file.
Outcome LocatePakDirectory(const ByteSource& file, std::uint64_t& offset, std::uint64_t& entries) {
  std::string header;
  if (Outcome read = ReadHeader(file, header); !read) return read;
  if (std::string_view(header).substr(0, 4) != "PACK") return Outcome::Failure(file.name(), "not a PAK file");
  offset = U32At(header, 4);
  const std::uint64_t length = U32At(header, 8);
  // A directory length of 640 gives 10 entries; a length of 650 fails here.
  if (length % kPakEntry != 0) return Outcome::Failure(file.name(), "its directory is not a whole number of entries");
  if (Outcome inside = CheckTable(file, offset, length); !inside) return inside;
  entries = length / kPakEntry;
  return Outcome::Success();
}

}  // namespace

Outcome ReadWadDirectory(const ByteSource& file, WadDirectory& directory) {
  std::string header, table;
  if (Outcome read = ReadHeader(file, header); !read) return read;
  std::string_view magic = std::string_view(header).substr(0, 4);
  if (magic != "WAD2" && magic != "WAD3") return Outcome::Failure(file.name(), "not a WAD2 or WAD3 file");
  directory.wad3 = magic == "WAD3";
  // The count is read as signed, so a header value of 0x80000000 or more fails as negative instead
  // of claiming billions of lumps.
  auto count = static_cast<std::int32_t>(U32At(header, 4));
  std::uint64_t offset = U32At(header, 8);
  if (count < 0) return Outcome::Failure(file.name(), "its lump count is negative");
  // The whole claimed directory must fit in the file, even though at most kMostWadLumps entries of
  // it are read.
  if (Outcome inside = CheckTable(file, offset, std::uint64_t(count) * kWadEntry); !inside) return inside;
  const std::uint64_t read = std::min<std::uint64_t>(std::uint64_t(count), kMostWadLumps);
  if (Outcome got = file.Read(offset, read * kWadEntry, table); !got) return got;
  directory.lumps.clear();
  directory.lumps.reserve(static_cast<std::size_t>(read));
  for (std::size_t at = 0; at < table.size(); at += kWadEntry) {
    std::string_view entry = std::string_view(table).substr(at, kWadEntry);
    // The size kept is the size on disk at byte 4; the field at byte 8 is not kept.
    directory.lumps.push_back({FieldText(entry.substr(16, 16)), U32At(entry, 0), U32At(entry, 4),
                               static_cast<unsigned char>(entry[12]), static_cast<unsigned char>(entry[13])});
  }
  return Outcome::Success();
}

Outcome CountPakEntries(const ByteSource& file, std::uint64_t& entries) {
  std::uint64_t offset = 0;
  return LocatePakDirectory(file, offset, entries);
}

Outcome ReadPakDirectory(const ByteSource& file, const std::function<bool(PakMember&&)>& take, std::uint64_t* unread) {
  // Cleared first so that every early return leaves 0.
  if (unread) *unread = 0;
  std::uint64_t offset = 0, entries = 0;
  if (Outcome located = LocatePakDirectory(file, offset, entries); !located) return located;
  const std::uint64_t read = std::min(entries, kMostPakEntries);
  std::string table;
  // Slices of kPakSlice entries keep each read bounded: 2500 entries are read as 1024, 1024 and
  // 452.
  for (std::uint64_t at = 0; at < read; at += kPakSlice) {
    const std::uint64_t slice = std::min(read - at, kPakSlice);
    if (Outcome got = file.Read(offset + at * kPakEntry, slice * kPakEntry, table); !got) return got;
    // Only whole 64-byte entries present in table are taken.
    for (std::size_t entryAt = 0; entryAt + kPakEntry <= table.size(); entryAt += kPakEntry) {
      std::string_view entry = std::string_view(table).substr(entryAt, kPakEntry);
      // When take returns false, the walk ends as a success and unread stays 0, even when the
      // bound would have applied.
      if (!take({FieldText(entry.substr(0, 56)), U32At(entry, 56), U32At(entry, 60)})) return Outcome::Success();
    }
  }
  // Reached only when take never stopped: this is the count the header claims past the bound, or 0
  // when entries is no more than kMostPakEntries.
  if (unread) *unread = entries - read;
  return Outcome::Success();
}

TextureNotice PakEntriesNotRead(const std::string& source, std::uint64_t unread) {
  return {TextureNotice::EntriesNotRead, "Only the first " + std::to_string(kMostPakEntries) + " entries of " + source +
                                             " were read, more than any game loads; the " + std::to_string(unread) +
                                             " entries that its directory claims past them were not read."};
}

// The message gives the entry's offset and length, so the caller can name the broken entry.
Outcome CheckEntry(const ByteSource& file, std::uint64_t offset, std::uint64_t length) {
  if (!InsideBytes(offset, length, file.size()))
    return Outcome::Failure(file.name(), "the entry at " + std::to_string(offset) + " of " + std::to_string(length) +
                                             " bytes lies outside the file");
  return Outcome::Success();
}

// The bounds check comes first, so a damaged offset or length fails with CheckEntry's message and
// never reaches file.Read.
Outcome ReadEntry(const ByteSource& file, std::uint64_t offset, std::uint64_t length, std::string& bytes) {
  if (Outcome inside = CheckEntry(file, offset, length); !inside) return inside;
  return file.Read(offset, length, bytes);
}

}  // namespace yfe
