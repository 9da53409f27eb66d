#include "textures/PaletteLookup.h"

#include <set>

#include "common/TextProcs.h"
#include "textures/Archives.h"

namespace fs = std::filesystem;

namespace yfe {

namespace {

class Search {
 public:
  Search(const DosDriveView& drives, PaletteGame game) : drives_(drives), game_(game), member_(PaletteMember(game)) {}

  void Source(const std::string& text);
  FoundPalette result;

 private:
  void InWad(const fs::path& wad);
  void InPak(const fs::path& pak);
  void InGameFolder(const fs::path& folder);
  bool FirstVisit(const fs::path& place) { return visited_.insert(place.lexically_normal()).second; }
  // The user's form of a host path: its DOS path on a mapped drive.
  std::string Shown(const fs::path& host) const { return drives_.ToDos(host).value_or(host.string()); }
  // Takes a palette from `bytes`, reading only the bytes it lies in; a palette that does not
  // read is noted and passed over.
  void Take(const ByteSource& bytes, const std::string& from);
  // Takes the palette of the entry at `offset` of `file` when the entry lies inside the file.
  void TakeEntry(const ByteSource& file, std::uint64_t offset, std::uint64_t length, const std::string& from);

  const DosDriveView& drives_;
  PaletteGame game_;
  std::string member_;
  std::set<fs::path> visited_;
};

// The folder of a source text as the refresh takes it: the text up to its last separator.
std::optional<fs::path> SourceFolder(const DosDriveView& drives, std::string text) {
  ReplaceAll(text, "/", "\\");
  std::string name;
  SplitPath(text, name);
  if (text.empty()) return std::nullopt;
  auto host = drives.Resolve(text);
  if (!host || !drives.IsDirectory(host->string())) return std::nullopt;
  return host;
}

// The game folder of a folder of textures: the one above its nearest "textures" folder, or the
// folder itself.
fs::path GameFolderOf(const fs::path& folder) {
  for (fs::path at = folder; at.has_relative_path(); at = at.parent_path()) {
    if (at.filename().empty()) continue;
    if (EqualsNoCase(at.filename().string(), "textures")) return at.parent_path();
  }
  return folder;
}

}  // namespace

const char* PaletteMember(PaletteGame game) { return game == PaletteGame::Quake ? "gfx/palette.lmp" : "pics/colormap.pcx"; }

std::string FoundPalette::Note(PaletteGame game) const {
  if (found) return "Colours from " + from;
  std::string note = std::string("No ") + (game == PaletteGame::Quake ? "Quake" : "Quake 2") + " palette (" +
                     PaletteMember(game) + ") was found, so the pictures are grey.";
  if (lookedIn.empty()) return note + " There was nowhere to look.";
  std::string places;
  for (const auto& place : lookedIn) places += (places.empty() ? "" : "; ") + place;
  return note + " Looked in: " + places;
}

void Search::Take(const ByteSource& bytes, const std::string& from) {
  Palette palette;
  Outcome read = game_ == PaletteGame::Quake ? ReadLmpPalette(bytes, palette) : ReadPcxPalette(bytes, palette);
  // A file that could not be read at all is passed over without a note; one that is no palette
  // is noted.
  if (!read && !read.what().empty()) return;
  if (!read) {
    result.lookedIn.back() += " (" + from + " does not read: " + read.reason() + ")";
    return;
  }
  result = {true, palette, from, std::move(result.lookedIn)};
}

void Search::TakeEntry(const ByteSource& file, std::uint64_t offset, std::uint64_t length, const std::string& from) {
  if (CheckEntry(file, offset, length)) Take(SliceBytes(file, offset, length), from);
}

void Search::Source(const std::string& text) {
  if (result.found || text.empty()) return;
  auto host = drives_.Resolve(text);
  if (host && drives_.IsFile(host->string()) && EndsWithNoCase(text, ".pak")) {
    InPak(*host);
    if (!result.found) InGameFolder(host->parent_path());
  } else if (host && drives_.IsFile(host->string()) && EndsWithNoCase(text, ".wad")) {
    if (game_ == PaletteGame::Quake) InWad(*host);
    if (!result.found) InGameFolder(host->parent_path());
  } else if (host && drives_.IsFile(host->string()) && EndsWithNoCase(text, ".bsp")) {
    // A map lies in the "maps" folder of its game folder, or anywhere.
    fs::path folder = host->parent_path();
    if (EqualsNoCase(folder.filename().string(), "maps")) folder = folder.parent_path();
    InGameFolder(folder);
  } else if (auto folder = SourceFolder(drives_, text)) {
    InGameFolder(GameFolderOf(*folder));
  }
}

void Search::InWad(const fs::path& wad) {
  if (!FirstVisit(wad)) return;
  result.lookedIn.push_back("the PALETTE lump of " + Shown(wad));
  FileBytes file(wad, Shown(wad));
  WadDirectory directory;
  if (!file.Open() || !ReadWadDirectory(file, directory)) return;
  for (const WadLump& lump : directory.lumps) {
    if (lump.name != "PALETTE" || lump.type != kLumpPalette) continue;
    TakeEntry(file, lump.offset, lump.size, "the PALETTE lump of " + Shown(wad));
    return;
  }
}

void Search::InPak(const fs::path& pak) {
  if (result.found || !FirstVisit(pak)) return;
  result.lookedIn.push_back(Shown(pak));
  FileBytes file(pak, Shown(pak));
  if (!file.Open()) return;
  auto take = [&](PakMember&& member) {
    if (!EqualsNoCase(member.path, member_)) return true;
    TakeEntry(file, member.offset, member.length, member_ + " in " + Shown(pak));
    return false;
  };
  IgnoreOutcome(ReadPakDirectory(file, take), "a PAK that cannot be read has no palette: the next place is looked in");
}

void Search::InGameFolder(const fs::path& folder) {
  if (result.found || !FirstVisit(folder)) return;
  result.lookedIn.push_back(Shown(folder));
  if (auto loose = drives_.Resolve((folder / member_).string())) {
    FileBytes file(*loose, Shown(*loose));
    if (file.Open()) Take(file, Shown(*loose));
    if (result.found) return;
  }
  for (const DirEntry& entry : drives_.List(folder.string()))
    if (!entry.isDirectory && EndsWithNoCase(entry.name, ".pak")) InPak(folder / entry.name);
}

FoundPalette FindPalette(const DosDriveView& drives, PaletteGame game, const std::vector<std::string>& sources) {
  Search search(drives, game);
  for (const std::string& source : sources) search.Source(source);
  return std::move(search.result);
}

}  // namespace yfe
