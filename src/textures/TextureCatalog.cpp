/*
 * Builds a TextureCatalog for one texture source and draws its thumbnails on demand.
 * BuildTextureCatalog picks a builder from the source's last four characters and the game; each
 * builder opens the source, reads its directory and records one Entry per texture, with the index
 * of its file in files(), its byte range, its format and, when it cannot be decoded, the reason.
 * Every build that yields a catalogue is then sorted by name. Thumbnail later reopens the entry's
 * file, checks the entry's range against it and passes that slice to DecodeThumbnail, which parses
 * the header and decodes only the one level it draws.
 */
#include "textures/TextureCatalog.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "common/NameOrder.h"
#include "common/TextProcs.h"
#include "textures/Archives.h"
#include "textures/BspTextures.h"
#include "textures/DirDiver.h"
#include "textures/HeldFile.h"
#include "textures/Textures.h"

namespace fs = std::filesystem;

namespace yfe {

namespace {

// Every builder stops or trims at this cap, the same limit the name lists use.
constexpr std::size_t kMostEntries = kMostTextureNames;

// Only the low eight bits are shown: 0x43 gives "0x43", and 0x143 also gives "0x43".
std::string Hex(unsigned value) {
  const char* digits = "0123456789ABCDEF";
  return std::string("0x") + digits[(value >> 4) & 15] + digits[value & 15];
}

// A failed build carries no catalogue and no notices, only the reason.
CatalogBuild Problem(std::string problem) { return {nullptr, std::move(problem), {}}; }

TextureCatalog::Entry MakeEntry(std::string name, std::size_t file, std::uint64_t offset, std::uint64_t length) {
  TextureCatalog::Entry entry;
  entry.name = std::move(name);
  entry.file = file;
  entry.offset = offset;
  entry.length = length;
  return entry;
}

// The source's file, found and opened; empty `problem` on success.
std::optional<FileBytes> OpenSource(const DosDriveView& drives, const std::string& source, std::string& problem) {
  // A source with no host mapping and one that maps to something other than a file both give the
  // same "Cannot find" problem.
  auto host = drives.Resolve(source);
  if (!host || !drives.IsFile(host->string())) {
    problem = "Cannot find the file " + source;
    return std::nullopt;
  }
  FileBytes file(*host, source);
  // The file is opened here, so a read failure becomes the build's problem instead of surfacing at
  // the first thumbnail.
  if (Outcome opened = file.Open(); !opened) {
    problem = "Cannot read " + opened.Describe();
    return std::nullopt;
  }
  return file;
}

// A lump of a WAD file: Quake's mip textures are type 0x44, Half-Life's 0x43.
TextureCatalog::Entry LumpEntry(const WadLump& lump, std::string name) {
  // WAD catalogues hold a single file, so every lump points at file index 0.
  TextureCatalog::Entry entry = MakeEntry(std::move(name), 0, lump.offset, lump.size);
  if (lump.type == kLumpQuakeMip) entry.format = TextureFormat::QuakeMip;
  else if (lump.type == kLumpHalfLifeMip) entry.format = TextureFormat::HalfLifeMip;
  else {
    // The format stays at its default; the entry is kept only so the browser can show its name and
    // the reason.
    entry.decodable = false;
    entry.whyNot = "its lump type " + Hex(lump.type) + " is not a mip texture";
  }
  // This is tested only while the entry is still decodable, so a lump of the wrong type keeps its
  // type reason instead of this one.
  if (entry.decodable && lump.compression != 0) {
    entry.decodable = false;
    entry.whyNot = "its lump is compressed";
  }
  return entry;
}

CatalogBuild WadCatalog(const DosDriveView& drives, const std::string& source) {
  std::string problem;
  auto file = OpenSource(drives, source, problem);
  if (!file) return Problem(problem);
  WadDirectory directory;
  if (Outcome read = ReadWadDirectory(*file, directory); !read) return Problem("Cannot read " + read.Describe());
  auto catalog = std::make_shared<TextureCatalog>();
  catalog->game = PaletteGame::Quake;
  // WAD3 textures carry their own palettes, which DecodePixels uses in place of the catalogue's.
  catalog->ownPalettes = directory.wad3;
  catalog->files().push_back(file->host());
  // Bounding the reservation by the cap keeps a directory that claims a huge lump count from
  // reserving that much.
  catalog->entries().reserve(std::min(directory.lumps.size(), kMostEntries));
  std::string name;
  for (const WadLump& lump : directory.lumps) {
    if (catalog->entries().size() >= kMostEntries) break;
    // WadLineName rejects a lump named exactly "PALETTE", so such a lump takes no entry and does
    // not count toward the cap.
    if (WadLineName(lump.name, name)) catalog->entries().push_back(LumpEntry(lump, name));
  }
  return {catalog, {}, {}};
}

CatalogBuild PakCatalog(const DosDriveView& drives, const std::string& source) {
  std::string problem;
  auto file = OpenSource(drives, source, problem);
  if (!file) return Problem(problem);
  auto catalog = std::make_shared<TextureCatalog>();
  catalog->game = PaletteGame::Quake2;
  catalog->files().push_back(file->host());
  std::string name;
  auto take = [&](PakMember&& member) {
    // PakLineName keeps only paths that contain "textures" and are at least 9 characters long, and
    // names them from the tenth character with ".wal" removed: "textures/e1u1/floor.wal" becomes
    // "e1u1/floor". A rejected member returns true and is skipped.
    if (!PakLineName(member.path, name)) return true;
    TextureCatalog::Entry entry = MakeEntry(name, 0, member.offset, member.length);
    // Members under textures that are not .WAL files are still listed, but cannot be decoded.
    if (!EndsWithNoCase(member.path, ".wal")) {
      entry.decodable = false;
      entry.whyNot = "not a .WAL file: " + member.path;
    }
    catalog->entries().push_back(std::move(entry));
    // The result turns false once the catalogue is full.
    return catalog->entries().size() < kMostEntries;
  };
  std::uint64_t unread = 0;
  if (Outcome read = ReadPakDirectory(*file, take, &unread); !read) return Problem("Cannot read " + read.Describe());
  CatalogBuild build{catalog, {}, {}};
  // A non-zero count of directory entries the read never reached becomes a notice.
  if (unread > 0) build.notices.push_back(PakEntriesNotRead(source, unread));
  return build;
}

// A map's textures as entries of the catalogue's file `file`, each name once: a texture the map
// carries takes the place of one of the same name that an earlier map only names.
void AddMapTextures(TextureCatalog& catalog, std::size_t file, BspDirectory&& directory,
                    std::unordered_map<std::string, std::size_t>& seen) {
  for (BspTexture& texture : directory.textures) {
    // A texture with an empty name is dropped.
    if (texture.name.empty()) continue;
    TextureCatalog::Entry entry = MakeEntry(texture.name, file, texture.offset, texture.length);
    entry.format = TextureFormat::QuakeMip;
    entry.decodable = texture.carried;
    entry.whyNot = std::move(texture.reason);
    // try_emplace records the index the entry would take. If one map only names "sky" and a later
    // map carries it, the undecodable entry is replaced in place, so it keeps its position. A
    // second carried copy is ignored, so the first one found stays.
    auto [at, added] = seen.try_emplace(texture.name, catalog.entries().size());
    if (added) catalog.entries().push_back(std::move(entry));
    else if (!catalog.entries()[at->second].decodable && entry.decodable) catalog.entries()[at->second] = std::move(entry);
  }
}

std::shared_ptr<TextureCatalog> QuakeCatalog(const FileBytes& file) {
  auto catalog = std::make_shared<TextureCatalog>();
  catalog->game = PaletteGame::Quake;
  catalog->files().push_back(file.host());
  return catalog;
}

CatalogBuild BspCatalog(const DosDriveView& drives, const std::string& source) {
  std::string problem;
  auto file = OpenSource(drives, source, problem);
  if (!file) return Problem(problem);
  BspDirectory directory;
  if (Outcome read = ReadBspDirectory(*file, directory); !read) return Problem("Cannot read " + read.Describe());
  auto catalog = QuakeCatalog(*file);
  std::unordered_map<std::string, std::size_t> seen;
  // A fresh seen map is used here, so duplicates are merged only within this one map.
  AddMapTextures(*catalog, 0, std::move(directory), seen);
  return {catalog, {}, {}};
}

// Under Quake, the textures of a PAK's compiled maps, read through the file held open.
CatalogBuild PakMapCatalog(const DosDriveView& drives, const std::string& source) {
  std::string problem;
  auto found = OpenSource(drives, source, problem);
  if (!found) return Problem(problem);
  auto catalog = QuakeCatalog(*found);
  HeldFile file(found->host(), source);
  if (Outcome opened = file.Open(); !opened) return Problem("Cannot read " + opened.Describe());
  std::unordered_map<std::string, std::size_t> seen;
  // One seen map is shared across every map in the PAK, so a name used by several maps yields a
  // single entry in file 0.
  auto take = [&](const PakMember&, BspDirectory&& directory) {
    AddMapTextures(*catalog, 0, std::move(directory), seen);
    return catalog->entries().size() < kMostEntries;
  };
  PakMapsRead read;
  if (Outcome got = ReadPakMapTextures(file, take, read); !got) return Problem("Cannot read " + got.Describe());
  // AddMapTextures has no cap check of its own, so a single map can push past the cap; the list is
  // cut back here.
  if (catalog->entries().size() > kMostEntries) catalog->entries().resize(kMostEntries);
  CatalogBuild build{catalog, {}, {}};
  for (const std::string& failed : read.failed)
    build.notices.push_back({TextureNotice::LoadFailed, source + " (" + failed + ")"});
  if (read.unread > 0) build.notices.push_back(PakEntriesNotRead(source, read.unread));
  return build;
}

// The .WAL files below the folder that the text names, walked as the refresh walks it.
CatalogBuild FolderCatalog(const DosDriveView& drives, std::string text) {
  // The text is kept as given for the problem message, while text is rewritten with backslashes
  // and reduced to its folder.
  const std::string source = text;
  ReplaceAll(text, "/", "\\");
  std::string file;
  SplitPath(text, file);
  // Text that leaves no folder part, such as a bare file name, cannot resolve and gives the
  // problem.
  auto host = text.empty() ? std::nullopt : drives.Resolve(text);
  if (!host || !drives.IsDirectory(host->string())) return Problem("No readable folder: " + source);
  DirWalk walk(text, *host);
  // RecordFiles must come before Run so that files() is filled; the loop below pairs files()[i]
  // with names()[i] by position.
  walk.RecordFiles();
  // A walk that stopped early still lists what it had found, and its notice is passed on with the
  // build.
  std::optional<TextureNotice> abandoned = walk.Run();
  auto catalog = std::make_shared<TextureCatalog>();
  catalog->game = PaletteGame::Quake2;
  catalog->files() = std::move(walk.files());
  const auto& names = walk.names();
  catalog->entries().reserve(catalog->files().size());
  for (std::size_t i = 0; i < catalog->files().size(); ++i) {
    TextureCatalog::Entry entry = MakeEntry(names[i], i, 0, 0);
    // Whole-file entries keep offset and length at 0; Thumbnail uses the file's full size instead.
    entry.wholeFile = true;
    catalog->entries().push_back(std::move(entry));
  }
  CatalogBuild build{catalog, {}, {}};
  if (abandoned) build.notices.push_back(std::move(*abandoned));
  return build;
}

}  // namespace

// Names come out in the current entry order, which is the sorted order once Sort has run.
std::vector<std::string> TextureCatalog::Names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

void TextureCatalog::Sort() {
  // The entries are large: their order is found on the list's small sort keys and applied once.
  struct Keyed {
    std::uint64_t key;
    std::uint32_t index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i)
    keyed.push_back({NameSortKey(entries_[i].name), static_cast<std::uint32_t>(i)});
  // The cheap keys decide most comparisons, and NameSortsBefore breaks ties. stable_sort keeps
  // entries with equal names in the order their source gave them.
  std::stable_sort(keyed.begin(), keyed.end(), [this](const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : NameSortsBefore(entries_[a.index].name, entries_[b.index].name);
  });
  std::vector<Entry> sorted;
  sorted.reserve(entries_.size());
  // Each entry is moved exactly once into its new place; entries_ holds moved-from values until it
  // is replaced on the next line.
  for (const Keyed& k : keyed) sorted.push_back(std::move(entries_[k.index]));
  entries_ = std::move(sorted);
}

Outcome DecodeThumbnail(const ByteSource& bytes, TextureFormat format, int side, const Palette& palette,
                        Picture& picture) {
  ParsedTexture texture;
  if (Outcome parsed = ParseTexture(bytes, format, texture); !parsed) return parsed;
  // For a 64 x 64 texture and a side of 16, level 3 (8 x 8) is too small, so level 2 (16 x 16) is
  // drawn.
  int level = texture.LevelFor(side);
  std::string pixels;
  if (Outcome read = ReadLevel(bytes, texture, level, pixels); !read) return read;
  picture.width = texture.LevelWidth(level);
  picture.height = texture.LevelHeight(level);
  picture.fullWidth = texture.width;
  picture.fullHeight = texture.height;
  // The picture gets one ARGB value per byte of the level, and fullWidth and fullHeight keep the
  // level-0 size.
  picture.argb.resize(pixels.size());
  DecodePixels(pixels, texture, palette, picture.argb.data());
  return Outcome::Success();
}

Outcome TextureCatalog::Thumbnail(std::size_t index, int side, Picture& picture) const {
  // An out-of-range index fails with an empty name because there is no entry to name it by.
  if (index >= entries_.size()) return Outcome::Failure("", "no such texture");
  const Entry& entry = entries_[index];
  if (!entry.decodable) return Outcome::Failure(entry.name, entry.whyNot);
  // at throws std::out_of_range if the entry's file index exceeds files_.
  FileBytes file(files_.at(entry.file), files_.at(entry.file).string());
  if (Outcome opened = file.Open(); !opened) return Outcome::Failure(entry.name, opened.Describe());
  if (!entry.wholeFile) {
    // Only slices of a larger file need their range checked against the file's size.
    if (Outcome inside = CheckEntry(file, entry.offset, entry.length); !inside)
      return Outcome::Failure(entry.name, inside.Describe());
  }
  SliceBytes bytes(file, entry.wholeFile ? 0 : entry.offset, entry.wholeFile ? file.size() : entry.length);
  if (Outcome drawn = DecodeThumbnail(bytes, entry.format, side, palette, picture); !drawn)
    return Outcome::Failure(entry.name, drawn.Describe());
  return Outcome::Success();
}

CatalogBuild BuildTextureCatalog(const DosDriveView& drives, const std::string& game, const std::string& source) {
  // A source of four characters or fewer is compared whole, so "a.b" matches no ending.
  std::string ending = ToUpper(source.size() > 4 ? std::string_view(source).substr(source.size() - 4) : source);
  CatalogBuild build;
  // Any game text other than exactly "Quake 2" takes the Quake rules.
  if (game != "Quake 2") {
    if (ending == ".BSP") build = BspCatalog(drives, source);
    else if (ending == ".PAK") build = PakMapCatalog(drives, source);
    else if (ending == ".WAD") build = WadCatalog(drives, source);
    else return Problem("Under Quake, only WAD, PAK and map (BSP) files list textures: " + source);
  } else if (ending == ".PAK") {
    build = PakCatalog(drives, source);
  } else {
    build = FolderCatalog(drives, source);
  }
  // Only a build that produced a catalogue is sorted; failed builds and the unsupported-ending
  // problem return none.
  if (build.catalog) build.catalog->Sort();
  return build;
}

}  // namespace yfe
