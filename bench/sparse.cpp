// Sparse and lying texture files against honest ones of the same content, for bench/run.sh to
// time under /usr/bin/time -v (wall time and peak memory of one run each):
//   make FOLDER      writes the files below FOLDER: claims.pak (a .WAL member whose directory
//                    entry claims 1 GiB, the file sparse to match) and plain.pak (the same member
//                    at its own size); big/gfx/palette.lmp (768 bytes of colours, then sparse to
//                    4 GiB) and small/gfx/palette.lmp (the 768 bytes alone), each with a textures/
//                    folder; big.wad (32,767 named lumps, then a directory of empty entries sparse
//                    to 4 GiB that its header counts) and plain.wad (the 32,767 lumps alone);
//                    wholedir.pak (plain.pak's member, then a directory that claims the rest of
//                    2 GiB, in a hole); huge.map (a map whose header names a profile, then a hole
//                    to 2 GiB) and small.map (the same map alone);
//   thumb PAK        one 64-pixel thumbnail of the PAK's first texture, as the browser draws it;
//   palette FOLDER   the Quake palette looked for from FOLDER/textures/, as the browser does.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/DosDriveView.h"
#include "textures/PaletteLookup.h"
#include "textures/TextureCatalog.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kGiB = 1ull << 30;
constexpr int kSide = 64, kLumps = 32767;

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void WriteFile(const fs::path& path, const std::string& bytes, std::uint64_t size) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  if (size > bytes.size()) fs::resize_file(path, size);  // the rest is a hole
}

// A 64 x 64 .WAL file with its four levels.
std::string Wal() {
  std::string wal = "e1u1/wall";
  wal.resize(32, '\0');
  Put32(wal, kSide);
  Put32(wal, kSide);
  std::uint32_t at = 100;
  for (int level = 0; level < 4; ++level) {
    Put32(wal, at);
    at += (kSide >> level) * (kSide >> level);
  }
  wal.resize(100, '\0');
  for (std::uint32_t i = 100; i < at; ++i) wal.push_back(static_cast<char>(i * 7));
  return wal;
}

// A PAK of one .WAL member whose entry says it is `claimed` bytes long; the file reaches that far.
void WritePak(const fs::path& path, std::uint64_t claimed) {
  const std::string wal = Wal();
  std::string pak = "PACK";
  Put32(pak, static_cast<std::uint32_t>(12 + wal.size()));
  Put32(pak, 64);
  pak += wal;
  std::string name = "textures/e1u1/wall.wal";
  name.resize(56, '\0');
  pak += name;
  Put32(pak, 12);
  Put32(pak, static_cast<std::uint32_t>(claimed));
  WriteFile(path, pak, 12 + claimed);
}

// A WAD2 file whose header counts `count` lumps; the first 32,767 are named, the rest are empty
// entries in a hole.
void WriteWad(const fs::path& path, std::uint32_t count) {
  std::string wad = "WAD2";
  Put32(wad, count);
  Put32(wad, 12);
  for (int i = 0; i < kLumps; ++i) {
    Put32(wad, 0);
    Put32(wad, 0);
    Put32(wad, 0);
    std::string name = "tex" + std::to_string(i);
    name.resize(16, '\0');
    wad += std::string("\x44\0\0\0", 4) + name;
  }
  WriteFile(path, wad, 12 + std::uint64_t(count) * 32);
}

void WritePalette(const fs::path& game, std::uint64_t size) {
  std::string rgb;
  for (int i = 0; i < 768; ++i) rgb.push_back(static_cast<char>(i / 3));
  WriteFile(game / "gfx/palette.lmp", rgb, size);
  fs::create_directories(game / "textures");
}

// A PAK whose directory starts at its one .WAL member's entry and claims the rest of 2 GiB.
void WriteWholeDirectoryPak(const fs::path& path) {
  const std::string wal = Wal();
  const std::uint64_t directory = 12 + wal.size(), length = (2 * kGiB - directory) / 64 * 64 - 64;
  std::string pak = "PACK";
  Put32(pak, static_cast<std::uint32_t>(directory));
  Put32(pak, static_cast<std::uint32_t>(length));
  pak += wal;
  std::string name = "textures/e1u1/wall.wal";
  name.resize(56, '\0');
  pak += name;
  Put32(pak, 12);
  Put32(pak, static_cast<std::uint32_t>(wal.size()));
  WriteFile(path, pak, directory + length);
}

void Make(const fs::path& folder) {
  WriteWholeDirectoryPak(folder / "wholedir.pak");
  const std::string map = "// profile speedmap\r\n{\r\n\"classname\" \"worldspawn\"\r\n}\r\n";
  WriteFile(folder / "huge.map", map, 2 * kGiB);
  WriteFile(folder / "small.map", map, 0);
  WritePak(folder / "claims.pak", kGiB);
  WritePak(folder / "plain.pak", Wal().size());
  WritePalette(folder / "big", 4 * kGiB);
  WritePalette(folder / "small", 768);
  WriteWad(folder / "big.wad", static_cast<std::uint32_t>((4 * kGiB - 12) / 32));
  WriteWad(folder / "plain.wad", kLumps);
}

int Thumb(const std::string& pak) {
  yfe::DosDriveView drives{yfe::DosDriveView::Table{}};
  yfe::CatalogBuild build = yfe::BuildTextureCatalog(drives, "Quake 2", pak);
  if (!build.catalog || build.catalog->entries().empty()) {
    std::fprintf(stderr, "no texture in %s: %s\n", pak.c_str(), build.problem.c_str());
    return 1;
  }
  yfe::Picture picture;
  yfe::Outcome drawn = build.catalog->Thumbnail(0, kSide, picture);
  std::printf("%s: %s\n", pak.c_str(), drawn ? std::to_string(picture.width).c_str() : drawn.Describe().c_str());
  return drawn ? 0 : 1;
}

int Palette(const fs::path& game) {
  yfe::DosDriveView drives{yfe::DosDriveView::Table{}};
  yfe::FoundPalette found = yfe::FindPalette(drives, yfe::PaletteGame::Quake, {(game / "textures/").string()});
  std::printf("%s\n", found.Note(yfe::PaletteGame::Quake).c_str());
  return found.found ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode == "make") {
    Make(argv[2]);
    return 0;
  }
  if (mode == "thumb") return Thumb(argv[2]);
  if (mode == "palette") return Palette(argv[2]);
  std::fprintf(stderr, "usage: bench_sparse make|thumb|palette PATH\n");
  return 2;
}
