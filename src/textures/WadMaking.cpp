/*
 * Builds a WAD2 of Quake mip textures from a mix of sources in two passes, through Maker, a
 * one-use object that MakeWad runs. Run first plans every source into a list of Jobs: game
 * folders, PAK maps, BSP, WAD and picture files, and the textures chosen in the browser. It then
 * reads each job, and every texture found goes through Offer, which fixes its name, drops exact
 * duplicates and keeps the rest in memory. Pictures and Half-Life textures need the game's
 * palette, which Matcher looks up once, on first need. Only when the reading ends uncancelled with
 * at least one texture kept does Write hand them all to WriteWadTextures.
 */
#include "textures/WadMaking.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "common/TextProcs.h"
#include "textures/Archives.h"
#include "textures/BspTextures.h"
#include "textures/ByteSource.h"
#include "textures/HeldFile.h"
#include "textures/MipMaking.h"
#include "textures/Palette.h"
#include "textures/PaletteLookup.h"
#include "yelto_fe.h"

namespace fs = std::filesystem;

namespace yfe {

namespace {

// A WAD name field is 16 bytes, and the last byte must stay free for the terminating zero.
constexpr std::size_t kNameLength = 15;
// The report names this as the one source that holds every job made from request_.chosen.
constexpr const char* kChosenSource = "the textures chosen in the browser";
// The most bytes of a map's textures read in one piece.
constexpr std::uint64_t kMostReadAtOnce = 64u << 20;

// One step of the making: a file (or a map inside a PAK) to read textures from.
struct Job {
  // Bsp jobs cover both loose .bsp files and maps inside a PAK. Chosen jobs read `chosen` instead
  // of `file`.
  enum Kind { Bsp, Wad, PictureFile, Chosen } kind;
  fs::path file;
  // When `member` is false, ReadBsp reads the whole file from offset 0, and base and length are
  // ignored.
  bool member = false;                 // a map inside a PAK, at `base`, of `length` bytes
  std::uint64_t base = 0, length = 0;
  // This is an index into report_.sources. Offer uses it to count textures per source and to label
  // renames.
  std::size_t source = 0;              // its entry in the report's sources
  // This is the label the user sees in skip reasons and progress messages, such as "maps/e1m1.bsp
  // in pak0.pak".
  std::string what;
  // It points into request_.chosen, so it stays valid only while the request outlives the Maker.
  const ChosenTexture* chosen = nullptr;
};

// A texture taken for the WAD: its final name and its four levels' pixels.
struct Kept {
  std::string name;
  std::uint32_t width = 0, height = 0;
  // The four mip levels are packed one after another. A 64x64 texture holds 4096+1024+256+64 =
  // 5440 bytes, and Write walks this layout with the same sizes.
  std::string levels;
  // It is left empty when the texture did not come from a miptex, or when its bytes do not spell
  // the final name.
  std::string nameField;  // a copied miptex's own 16 bytes, kept when they hold the final name
};

// Only the low 8 bits are shown: 67 gives "0x43", and 0x143 also gives "0x43".
std::string Hex(unsigned value) {
  const char* digits = "0123456789ABCDEF";
  return std::string("0x") + digits[(value >> 4) & 15] + digits[value & 15];
}

// The extension is matched in any letter case, so "WALL.PCX" counts as a picture.
bool IsPicture(const fs::path& file) {
  const std::string name = file.filename().string();
  return EndsWithNoCase(name, ".png") || EndsWithNoCase(name, ".tga") || EndsWithNoCase(name, ".pcx");
}

// The entries of a folder whose name matches `name` in any letter case, exact first.
std::optional<fs::path> ChildNoCase(const fs::path& folder, const std::string& name) {
  // Errors are swallowed: a folder that cannot be listed simply yields no match.
  std::error_code ec;
  // The exact spelling is tried first so the usual case costs no directory walk.
  if (fs::exists(folder / name, ec)) return folder / name;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (EqualsNoCase(entry.path().filename().string(), name)) return entry.path();
  return std::nullopt;
}

// A Maker is used once: Run fills report_ and then moves it out.
class Maker {
 public:
  Maker(const WadMakingRequest& request, const WadProgress& progress) : request_(request), progress_(progress) {}
  WadMakingReport Run();

 private:
  // Planning: the steps of every source, in the order given.
  void Plan(const fs::path& source);
  void PlanFolder(const fs::path& folder, std::size_t source);
  void PlanGame(const fs::path& game, std::size_t source);
  void PlanPakMaps(const fs::path& pak, std::size_t source);
  void PlanPictures(const fs::path& folder, std::size_t source);
  void Add(Job::Kind kind, const fs::path& file, std::size_t source, std::string what) {
    jobs_.push_back({kind, file, false, 0, 0, source, std::move(what), nullptr});
  }

  // Reading: each step offers its textures.
  void Read(const Job& job);
  void ReadBsp(const Job& job);
  void ReadWad(const Job& job);
  void ReadPicture(const Job& job);
  void ReadChosen(const Job& job);
  // A Quake mip texture: its pixels taken as they are when its sides are multiples of 16.
  void CopyMiptex(const ByteSource& bytes, const std::string& name, const Job& job);
  // A Half-Life texture: its colours brought to the game's palette.
  void ConvertHalfLife(const ByteSource& bytes, const std::string& name, const Job& job);
  void FromPicture(std::string name, const Picture& picture, const Job& job);
  void Offer(std::string name, std::uint32_t width, std::uint32_t height, std::string levels, const Job& job,
             std::string nameField = {});
  std::string UniqueName(const std::string& name) const;
  void Skip(std::string what, std::string why) { report_.skipped.push_back({std::move(what), std::move(why)}); }
  // Asks the progress callback whether to go on before the texture `what` of the current step.
  bool Going(const std::string& what) {
    // Once cancelled, the callback is not asked again and every later call returns false. An empty
    // callback never cancels.
    if (!cancelled_ && progress_ && !progress_(step_, total_, what)) cancelled_ = true;
    return !cancelled_;
  }

  // The game's palette, looked for the first time it is needed; null (with the reason in
  // paletteProblem_) when there is none.
  PaletteMatcher* Matcher();
  // On success it fills gamePalette_ and report_.palette.
  bool FindGamePalette(const fs::path& game);

  Outcome Write();

  const WadMakingRequest& request_;
  const WadProgress& progress_;
  WadMakingReport report_;
  std::vector<Job> jobs_;
  std::vector<fs::path> games_;
  // It is built from gamePalette_ and is empty until Matcher finds a palette.
  std::optional<PaletteMatcher> matcher_;
  Palette gamePalette_;
  // It is set on the first call to Matcher, so a failed lookup is not repeated and paletteProblem_
  // keeps its first reason.
  bool paletteLooked_ = false;
  std::string paletteProblem_;
  std::vector<Kept> kept_;
  // step_ is the job being read; total_ counts one step more than the jobs, the last being the
  // write.
  std::size_t step_ = 0, total_ = 0;
  bool cancelled_ = false;
  // It holds the kept entries under each name as offered, after blanks are mended and the name is
  // cut. Offer compares pixels only within this list.
  std::map<std::string, std::vector<std::size_t>> byName_;  // lower-case name as offered -> kept
  // It holds renamed names too, so UniqueName never hands out a name that an earlier rename
  // already took.
  std::set<std::string> finalNames_;                         // lower-case names taken
};

void Maker::Plan(const fs::path& source) {
  // The index is taken before the push, so a source that is skipped still gets a report line with
  // 0 textures.
  const std::size_t index = report_.sources.size();
  report_.sources.push_back({source.string(), 0});
  std::error_code ec;
  const std::string name = source.filename().string();
  // A folder is tested before any extension, so a folder named "x.wad" is planned as a folder.
  if (fs::is_directory(source, ec)) PlanFolder(source, index);
  else if (!fs::is_regular_file(source, ec)) Skip(source.string(), "there is no such file or folder");
  else if (EndsWithNoCase(name, ".bsp")) Add(Job::Bsp, source, index, source.string());
  else if (EndsWithNoCase(name, ".pak")) PlanPakMaps(source, index);
  else if (EndsWithNoCase(name, ".wad")) Add(Job::Wad, source, index, source.string());
  else if (IsPicture(source)) Add(Job::PictureFile, source, index, source.string());
  else Skip(source.string(), "not a texture source (a game folder, .bsp, .pak, .wad, or a PNG, TGA or PCX picture)");
}

// A game folder holds id1; id1 (or a mod's folder) holds PAK files, maps/ or gfx/. Any other
// folder is one of pictures.
void Maker::PlanFolder(const fs::path& folder, std::size_t source) {
  // A folder that holds id1 is taken as the game root, and only id1 is planned. Mod folders beside
  // it are not walked.
  if (auto id1 = ChildNoCase(folder, "id1"); id1 && fs::is_directory(*id1)) return PlanGame(*id1, source);
  // Any one of these three marks the folder itself as a game or mod folder.
  if (ChildNoCase(folder, "pak0.pak") || ChildNoCase(folder, "maps") || ChildNoCase(folder, "gfx"))
    return PlanGame(folder, source);
  PlanPictures(folder, source);
}

// The engine's order: pak0.pak, pak1.pak... up to the first missing, then the loose maps.
void Maker::PlanGame(const fs::path& game, std::size_t source) {
  // It is recorded for Matcher, which looks for gfx/palette.lmp in every game folder planned. All
  // planning finishes before any reading.
  games_.push_back(game);
  // The loop stops at the first missing number: with pak0, pak1 and pak3 present, pak3 is never
  // read.
  for (int i = 0;; ++i) {
    auto pak = ChildNoCase(game, "pak" + std::to_string(i) + ".pak");
    if (!pak) break;
    PlanPakMaps(*pak, source);
  }
  std::vector<fs::path> maps;
  std::error_code ec;
  if (auto folder = ChildNoCase(game, "maps"))
    for (const auto& entry : fs::directory_iterator(*folder, ec))
      if (EndsWithNoCase(entry.path().filename().string(), ".bsp") && entry.is_regular_file(ec)) maps.push_back(entry.path());
  // The directory order is unspecified, so the maps are sorted to give each run the same job
  // order.
  std::sort(maps.begin(), maps.end());
  for (const auto& map : maps) Add(Job::Bsp, map, source, map.string());
}

void Maker::PlanPakMaps(const fs::path& pak, std::size_t source) {
  HeldFile file(pak, pak.string());
  // Each map member becomes a Bsp job that points at the PAK with its byte range. Returning true
  // keeps ReadPakMaps going.
  auto take = [&](PakMember&& member) {
    jobs_.push_back({Job::Bsp, pak, true, member.offset, member.length, source, member.path + " in " + pak.string(),
                     nullptr});
    return true;
  };
  // When the PAK cannot be opened or listed it is skipped whole, with its reason. Jobs already
  // added for earlier members stay.
  if (Outcome opened = file.Open(); !opened) return Skip(pak.string(), opened.reason());
  if (Outcome read = ReadPakMaps(file, take); !read) Skip(pak.string(), read.reason());
}

// The pictures of a folder and the folders below it, in name order.
void Maker::PlanPictures(const fs::path& folder, std::size_t source) {
  std::vector<fs::path> pictures;
  std::error_code ec;
  // Folders that cannot be entered are passed over. Any other error ends the walk, keeping the
  // pictures found so far.
  for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (IsPicture(it->path()) && it->is_regular_file(ec)) pictures.push_back(it->path());
  std::sort(pictures.begin(), pictures.end());
  if (pictures.empty())
    Skip(folder.string(), "the folder holds no game (id1, PAK files, maps/) and no PNG, TGA or PCX pictures");
  for (const auto& picture : pictures) Add(Job::PictureFile, picture, source, picture.string());
}

void Maker::Read(const Job& job) {
  switch (job.kind) {
    case Job::Bsp: return ReadBsp(job);
    case Job::Wad: return ReadWad(job);
    case Job::PictureFile: return ReadPicture(job);
    case Job::Chosen: return ReadChosen(job);
  }
}

// The file is opened once for every texture of the map.
void Maker::ReadBsp(const Job& job) {
  HeldFile file(job.file, job.file.string());
  if (Outcome opened = file.Open(); !opened) return Skip(job.what, opened.reason());
  const std::uint64_t length = job.member ? job.length : file.size();
  BspDirectory directory;
  if (Outcome read = ReadBspDirectory(file, job.base, length, directory); !read) return Skip(job.what, read.reason());
  // The carried textures' bytes, read at once when they lie together, as they do in a map the
  // compilers wrote; textures spread far apart are read one by one.
  std::uint64_t first = UINT64_MAX, end = 0;
  // Example: carried textures at 100 (50 bytes) and 200 (60 bytes) give first = 100 and end = 260,
  // so one read of 160 bytes.
  for (const BspTexture& texture : directory.textures)
    if (texture.carried) first = std::min(first, texture.offset), end = std::max(end, texture.offset + texture.length);
  std::string bytes;
  // When nothing is carried, first stays at UINT64_MAX and end at 0. The file is then read per
  // texture instead.
  const bool together = first < end && end - first <= kMostReadAtOnce;
  if (together) {
    if (Outcome read = file.Read(first, end - first, bytes); !read) return Skip(job.what, read.reason());
  }
  const MemoryBytes held(bytes, job.what);
  const ByteSource& lump = together ? static_cast<const ByteSource&>(held) : file;
  // Offsets into the file are absolute, so nothing is subtracted. Inside `held` they are relative
  // to `first`.
  if (!together) first = 0;
  for (std::size_t i = 0; i < directory.textures.size(); ++i) {
    const BspTexture& texture = directory.textures[i];
    const std::string name = texture.name.empty() ? "texture " + std::to_string(i) : texture.name;
    // The progress callback is asked before each texture, so a cancel stops in the middle of a
    // map.
    if (!Going(name + " in " + job.what)) return;
    if (!texture.carried) {
      Skip(name + " in " + job.what, texture.reason.empty() ? "the map names it but does not carry it" : texture.reason);
      continue;
    }
    // The raw name is passed, not the "texture N" label, so an unnamed texture is refused in Offer
    // with "it has no name".
    CopyMiptex(SliceBytes(lump, texture.offset - first, texture.length), texture.name, job);
  }
}

void Maker::ReadWad(const Job& job) {
  HeldFile file(job.file, job.file.string());
  WadDirectory directory;
  if (Outcome opened = file.Open(); !opened) return Skip(job.what, opened.reason());
  if (Outcome read = ReadWadDirectory(file, directory); !read) return Skip(job.what, read.reason());
  for (const WadLump& lump : directory.lumps) {
    const std::string what = lump.name + " in " + job.what;
    if (!Going(what)) return;
    // Each lump is checked in turn: compression first, then the type, then whether its range lies
    // within the file. Only then are its bytes read.
    if (lump.compression != 0) {
      Skip(what, "its lump is compressed");
    } else if (lump.type != kLumpQuakeMip && lump.type != kLumpHalfLifeMip) {
      Skip(what, "its lump type " + Hex(lump.type) + " is not a mip texture");
    } else if (Outcome inside = CheckEntry(file, lump.offset, lump.size); !inside) {
      Skip(what, inside.reason());
    } else {
      std::string bytes;
      if (Outcome read = file.Read(lump.offset, lump.size, bytes); !read) {
        Skip(what, read.reason());
        continue;
      }
      const MemoryBytes texture(bytes, what);
      // Quake mips are copied as they are. Half-Life mips carry their own palette and are
      // converted.
      if (lump.type == kLumpQuakeMip) CopyMiptex(texture, lump.name, job);
      else ConvertHalfLife(texture, lump.name, job);
    }
  }
}

void Maker::ReadPicture(const Job& job) {
  // Without a palette no picture can be taken: none is decoded in vain.
  if (!Matcher()) return Skip(job.what, paletteProblem_);
  const std::string extension = ToLower(job.file.extension().string());
  Picture picture;
  Outcome decoded;
  if (extension == ".png") {
    if (!request_.pictures) return Skip(job.what, "PNG pictures cannot be read here");
    // PNG is the only format decoded through the request's reader. TGA and PCX are decoded here
    // from the whole file.
    decoded = request_.pictures->Read(job.file, kLargestPictureSide, picture);
  } else {
    HeldFile file(job.file, job.file.string());
    std::string bytes;
    if (Outcome opened = file.Open(); !opened) return Skip(job.what, opened.reason());
    // The file's size is checked before reading, so a huge file is never pulled into memory.
    if (file.size() > kMostPictureFileBytes)
      return Skip(job.what, "the file of " + std::to_string(file.size()) + " bytes is larger than any picture taken");
    if (Outcome read = file.Read(0, file.size(), bytes); !read) return Skip(job.what, read.reason());
    decoded = extension == ".tga" ? DecodeTga(bytes, picture) : DecodePcx(bytes, picture);
  }
  if (!decoded) return Skip(job.what, decoded.reason());
  // The file's stem becomes the texture name: "brick.tga" gives "brick".
  FromPicture(job.file.stem().string(), picture, job);
}

void Maker::ReadChosen(const Job& job) {
  const ChosenTexture& chosen = *job.chosen;
  HeldFile file(chosen.file, chosen.file.string());
  if (Outcome opened = file.Open(); !opened) return Skip(job.what, opened.reason());
  // The file is opened before this check, so a missing .wal file reports the open error instead.
  if (chosen.format == TextureFormat::Wal)
    return Skip(job.what, "a Quake 2 .wal texture: Quake 2 reads .wal files, not WADs");
  if (Outcome inside = CheckEntry(file, chosen.offset, chosen.length); !inside) return Skip(job.what, inside.reason());
  std::string bytes;
  if (Outcome read = file.Read(chosen.offset, chosen.length, bytes); !read) return Skip(job.what, read.reason());
  const MemoryBytes texture(bytes, job.what);
  if (chosen.format == TextureFormat::QuakeMip) CopyMiptex(texture, chosen.name, job);
  else ConvertHalfLife(texture, chosen.name, job);
}

// The full-size level of a parsed texture as a picture, through `palette`.
Outcome LevelZero(const ByteSource& bytes, const ParsedTexture& parsed, const Palette& palette, Picture& picture) {
  // Only level 0 is decoded. FromPicture builds the smaller levels again from it.
  std::string level;
  if (Outcome read = ReadLevel(bytes, parsed, 0, level); !read) return read;
  picture.width = parsed.width;
  picture.height = parsed.height;
  picture.argb.resize(level.size());
  DecodePixels(level, parsed, palette, picture.argb.data());
  return Outcome::Success();
}

void Maker::CopyMiptex(const ByteSource& bytes, const std::string& name, const Job& job) {
  const std::string what = name + " in " + job.what;
  ParsedTexture parsed;
  if (Outcome parsedOk = ParseTexture(bytes, TextureFormat::QuakeMip, parsed); !parsedOk)
    return Skip(what, parsedOk.reason());
  // Example: a 40x32 miptex has 40 % 16 = 8, so it takes the picture path and needs the game
  // palette.
  if (parsed.width % 16 != 0 || parsed.height % 16 != 0) {
    // A size the WAD cannot take: scaled as a picture in the game's colours.
    PaletteMatcher* matcher = Matcher();
    if (!matcher) return Skip(what, "its size is not a multiple of 16, and " + paletteProblem_);
    Picture picture;
    if (Outcome read = LevelZero(bytes, parsed, gamePalette_, picture); !read) return Skip(what, read.reason());
    return FromPicture(name, picture, job);
  }
  std::string levels, level;
  std::size_t size = 0;
  // The total is the sum of every level's pixel count, as the parsed header gives it.
  for (int i = 0; i < ParsedTexture::kLevels; ++i) size += parsed.LevelPixels(i);
  levels.reserve(size);  // exactly: the kept textures are most of the making's memory
  for (int i = 0; i < ParsedTexture::kLevels; ++i) {
    if (Outcome read = ReadLevel(bytes, parsed, i, level); !read) return Skip(what, read.reason());
    levels += level;
  }
  std::string nameField;
  // These are the miptex's first 16 bytes, its stored name. Offer decides whether to keep them.
  if (Outcome read = bytes.Read(0, 16, nameField); !read) return Skip(what, read.reason());
  Offer(name, std::uint32_t(parsed.width), std::uint32_t(parsed.height), std::move(levels), job, std::move(nameField));
}

void Maker::ConvertHalfLife(const ByteSource& bytes, const std::string& name, const Job& job) {
  const std::string what = name + " in " + job.what;
  ParsedTexture parsed;
  if (Outcome parsedOk = ParseTexture(bytes, TextureFormat::HalfLifeMip, parsed); !parsedOk)
    return Skip(what, parsedOk.reason());
  Picture picture;
  // parsed.own is the texture's own palette. Matcher maps the colours to the game's palette later,
  // in FromPicture.
  if (Outcome read = LevelZero(bytes, parsed, parsed.own, picture); !read) return Skip(what, read.reason());
  FromPicture(name, picture, job);
}

void Maker::FromPicture(std::string name, const Picture& picture, const Job& job) {
  PaletteMatcher* matcher = Matcher();
  if (!matcher) return Skip(name + " in " + job.what, paletteProblem_);
  const std::uint32_t width = SixteenSide(std::uint32_t(picture.width)), height = SixteenSide(std::uint32_t(picture.height));
  // A name that begins with '{' marks a texture with transparent pixels, and MakeMipLevels is told
  // so.
  const bool transparent = !name.empty() && name.front() == '{';
  // The picture is scaled only when SixteenSide changed a side. Otherwise it is used as it is.
  std::string levels = width == std::uint32_t(picture.width) && height == std::uint32_t(picture.height)
                           ? MakeMipLevels(picture, transparent, *matcher)
                           : MakeMipLevels(ScalePicture(picture, width, height), transparent, *matcher);
  Offer(std::move(name), width, height, std::move(levels), job);
}

std::string Maker::UniqueName(const std::string& name) const {
  // Example: "abcdefghijklmno" (15 characters) with suffix "_2" becomes "abcdefghijklm_2". The
  // loop moves on to "_3" and beyond while the name is taken.
  for (int n = 2;; ++n) {
    const std::string suffix = "_" + std::to_string(n);
    const std::string candidate = name.substr(0, kNameLength - suffix.size()) + suffix;
    if (!finalNames_.count(ToLower(candidate))) return candidate;
  }
}

void Maker::Offer(std::string name, std::uint32_t width, std::uint32_t height, std::string levels, const Job& job,
                  std::string nameField) {
  // This is a copy, not a reference, so pushes into report_ vectors cannot invalidate it.
  const std::string source = report_.sources[job.source].source;
  if (name.empty()) return Skip("a texture in " + job.what, "it has no name");
  // Once this limit is reached, every later texture is skipped with this reason.
  if (kept_.size() >= YFE_MOST_WAD_TEXTURES)
    return Skip(name + " in " + job.what, "the WAD holds " + std::to_string(YFE_MOST_WAD_TEXTURES) +
                                              " textures, as many as a texture list shows");
  // Any byte at or below space, control characters included, becomes '_'.
  if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; })) {
    std::string mended = name;
    std::replace_if(mended.begin(), mended.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }, '_');
    report_.blanks.push_back({name, mended, source});
    name = mended;
  }
  if (name.size() > kNameLength) {
    const std::string cut = name.substr(0, kNameLength);
    report_.cut.push_back({name, cut, source});
    name = cut;
  }
  const std::string key = ToLower(name);
  // A texture counts as a duplicate only when its name matches in any case and its sides and every
  // level's bytes are equal. It is then counted, not kept.
  for (std::size_t index : byName_[key]) {
    const Kept& kept = kept_[index];
    if (kept.width == width && kept.height == height && kept.levels == levels) {
      ++report_.duplicates;
      return;
    }
  }
  std::string final = name;
  // The same name with other pixels, for example "brick" and then "BRICK", is renamed "BRICK_2".
  // Both stay listed under the key "brick".
  if (finalNames_.count(key)) {
    final = UniqueName(name);
    report_.renamed.push_back({name, final, source});
  }
  finalNames_.insert(ToLower(final));
  byName_[key].push_back(kept_.size());
  // The copy's own name field stays when it names the texture as written.
  if (nameField.size() != 16 || nameField.compare(0, final.size() + 1, final.c_str(), final.size() + 1) != 0)
    nameField.clear();
  kept_.push_back({final, width, height, std::move(levels), std::move(nameField)});
  ++report_.sources[job.source].textures;
}

bool Maker::FindGamePalette(const fs::path& game) {
  const std::string member = PaletteMember(PaletteGame::Quake);
  if (auto gfx = ChildNoCase(game, "gfx")) {
    if (auto lmp = ChildNoCase(*gfx, "palette.lmp")) {
      HeldFile file(*lmp, lmp->string());
      // A gfx/palette.lmp takes precedence over any palette inside the game's PAKs.
      if (file.Open() && ReadLmpPalette(file, gamePalette_)) {
        report_.palette = lmp->string();
        return true;
      }
    }
  }
  for (int i = 0;; ++i) {
    auto pak = ChildNoCase(game, "pak" + std::to_string(i) + ".pak");
    if (!pak) return false;
    HeldFile file(*pak, pak->string());
    bool found = false;
    // Returning false stops the PAK listing at the palette member, whether or not it reads.
    auto take = [&](PakMember&& entry) {
      if (!EqualsNoCase(entry.path, member)) return true;
      found = CheckEntry(file, entry.offset, entry.length).ok() &&
              ReadLmpPalette(SliceBytes(file, entry.offset, entry.length), gamePalette_).ok();
      return false;
    };
    // The PAKs are searched in the engine's order, and the search ends at the first missing
    // number.
    if (file.Open() && ReadPakDirectory(file, take) && found) {
      report_.palette = member + " in " + pak->string();
      return true;
    }
  }
}

PaletteMatcher* Maker::Matcher() {
  // The result is remembered, so later calls neither search again nor change the reason.
  if (paletteLooked_) return matcher_ ? &*matcher_ : nullptr;
  paletteLooked_ = true;
  // Game folders are tried in planning order, and the first palette found wins.
  for (const fs::path& game : games_) {
    if (FindGamePalette(game)) {
      matcher_.emplace(gamePalette_);
      return &*matcher_;
    }
  }
  if (!request_.paletteFile.empty()) {
    HeldFile file(request_.paletteFile, request_.paletteFile.string());
    Outcome read = file.Open();
    const bool pcx = EndsWithNoCase(request_.paletteFile.string(), ".pcx");
    // A palette.lmp is its 768 bytes of colours and nothing else: another file chosen by mistake
    // (a WAD, a picture) would give every picture wrong colours without a word.
    if (read && !pcx && file.size() != 768)
      read = Outcome::Failure(request_.paletteFile.string(), "a palette.lmp holds 768 bytes of colours, this file " +
                                                                 std::to_string(file.size()));
    // A PCX file is taken for the palette it carries. Any other file is read as a palette.lmp.
    if (read) read = pcx ? ReadPcxPalette(file, gamePalette_) : ReadLmpPalette(file, gamePalette_);
    if (read) {
      report_.palette = request_.paletteFile.string();
      matcher_.emplace(gamePalette_);
      return &*matcher_;
    }
    paletteProblem_ = "the palette file " + request_.paletteFile.string() + " does not read: " + read.reason();
    return nullptr;
  }
  paletteProblem_ =
      "no Quake palette to bring its colours to: no game folder among the sources has gfx/palette.lmp, and no "
      "palette file was given";
  return nullptr;
}

Outcome Maker::Write() {
  std::vector<YfeWadTexture> textures;
  textures.reserve(kept_.size());
  for (const Kept& kept : kept_) {
    // The pointers refer into kept_, so `textures` is valid only while kept_ stays unchanged until
    // the write returns.
    YfeWadTexture texture{kept.name.c_str(), kept.width, kept.height, {}, nullptr};
    if (!kept.nameField.empty()) texture.nameField = reinterpret_cast<const unsigned char*>(kept.nameField.data());
    const auto* at = reinterpret_cast<const unsigned char*>(kept.levels.data());
    for (int level = 0; level < 4; ++level) {
      texture.levels[level] = at;
      // Each level halves both sides: a 64x64 texture's levels start at 0, 4096, 5120 and 5376.
      at += std::size_t(kept.width >> level) * (kept.height >> level);
    }
    textures.push_back(texture);
  }
  const std::string output = request_.output.string();
  // errno is cleared first so that a zero afterwards means the library set no system reason.
  errno = 0;
  const std::int32_t written = WriteWadTextures(textures.data(), textures.size(), output.c_str());
  const int reason = errno;  // the system's reason for a failed write
  // Only these error codes are mapped. Any other return value counts as success.
  switch (written) {
    case YFE_ERR_WRITE:
      return Outcome::Failure(output, reason ? std::strerror(reason) : "the file cannot be written there");
    case YFE_ERR_WAD_TOO_LARGE:
      return Outcome::Failure(output, "the textures would make a WAD beyond 2 GiB or " +
                                          std::to_string(YFE_MOST_WAD_TEXTURES) + " textures");
    case YFE_ERR_ARGUMENT: return Outcome::Failure(output, "no file to write");
    default: break;
  }
  return Outcome::Success();
}

WadMakingReport Maker::Run() {
  report_.output = request_.output.string();
  // Every source is planned before anything is read, so total_ is known and Matcher sees every
  // game folder.
  for (const fs::path& source : request_.sources) Plan(source);
  if (!request_.chosen.empty()) {
    report_.sources.push_back({kChosenSource, 0});
    for (const ChosenTexture& chosen : request_.chosen)
      jobs_.push_back({Job::Chosen, chosen.file, false, 0, 0, report_.sources.size() - 1,
                       chosen.name + " in " + chosen.file.string(), &chosen});
  }
  total_ = jobs_.size() + 1;
  const std::string output = request_.output.string();
  for (step_ = 0; step_ < jobs_.size(); ++step_) {
    // The job is asked about before it is read. A cancel from inside Read is caught by the check
    // just below.
    if (Going(jobs_[step_].what)) Read(jobs_[step_]);
    if (cancelled_) {
      report_.cancelled = true;
      report_.outcome = Outcome::Failure(output, "the making was cancelled; nothing was written");
      return std::move(report_);
    }
  }
  // Nothing is written when every texture was skipped or dropped as a duplicate.
  if (kept_.empty()) {
    report_.outcome = Outcome::Failure(output, "the sources hold no texture that can be written; nothing was written");
    return std::move(report_);
  }
  // The write is the last of total_ steps, and it can still be cancelled here.
  if (!Going("writing " + output)) {
    report_.cancelled = true;
    report_.outcome = Outcome::Failure(output, "the making was cancelled; nothing was written");
    return std::move(report_);
  }
  report_.outcome = Write();
  // The written count is set only on success. On failure it stays 0 while the per-source counts
  // remain.
  if (report_.outcome) report_.written = kept_.size();
  return std::move(report_);
}

}  // namespace

// The Maker is a temporary, so each call starts from an empty report and empty state.
WadMakingReport MakeWad(const WadMakingRequest& request, const WadProgress& progress) {
  return Maker(request, progress).Run();
}

}  // namespace yfe
