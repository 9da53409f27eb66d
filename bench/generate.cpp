// Writes realistic texture sources into a folder: pak0.pak (100,000 members, about a third of
// them textures/<folder>/<name>.wal), textures.wad (32,767 lumps) and wal/ (30,000 .wal files in
// 1,500 folders). The same seed gives the same files.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One generator seeded once feeds all three writers in call order, so adding a draw or reordering
// WritePak, WriteWad and WriteWalTree changes every name after it.
std::mt19937 rng(1999);

const char* const kWords[] = {"wall", "floor", "ceil", "tech", "city", "metal", "rock", "wood", "sky", "door",
                              "light", "brick", "grate", "pipe", "slime", "lava", "water", "trim", "crate",
                              "window", "sign", "panel", "support", "step", "base", "comp", "rust", "blood"};

std::string TextureName() {
  std::string name;
  // One name in ten gets a "+0" or "*" prefix, drawing a second number to choose which.
  if (rng() % 10 == 0) name += (rng() % 2) ? "+0" : "*";
  name += kWords[rng() % std::size(kWords)];
  name += std::to_string(rng() % 20);
  name += "_" + std::to_string(rng() % 10);
  // Keeps at most 15 characters, so the 16-byte WAD name field always holds a terminating NUL.
  return name.substr(0, 15);
}

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WritePak(const fs::path& path) {
  const char* const kOther[] = {"models/monsters/", "sound/world/", "pics/", "maps/", "env/", "players/male/"};
  const char* const kExt[] = {".md2", ".wav", ".pcx", ".bsp", ".tga", ".pcx"};
  const int members = 100000, dataSize = 32;
  std::string out = "PACK";
  // The directory follows the member data: with 100,000 members of 32 bytes it starts at 12 +
  // 3,200,000 = 3,200,012, and it is 100,000 × 64 bytes long.
  Put32(out, 12 + members * dataSize);
  Put32(out, members * 64);
  out.append(static_cast<std::size_t>(members) * dataSize, '\x5a');
  for (int i = 0; i < members; ++i) {
    std::string name;
    // Every third index (0, 3, 6, ...) is a texture, giving 33,334 of 100,000, each under one of
    // nine eNuM folders.
    if (i % 3 == 0) {
      name = "textures/e" + std::to_string(1 + rng() % 3) + "u" + std::to_string(1 + rng() % 3) + "/" +
             TextureName() + ".wal";
    } else {
      int kind = static_cast<int>(rng() % std::size(kOther));
      name = std::string(kOther[kind]) + kWords[rng() % std::size(kWords)] + std::to_string(i) + kExt[kind];
    }
    // The name is padded to the 56-byte field, and the two 32-bit values below complete the
    // 64-byte entry.
    name.resize(56, '\0');
    out += name;
    Put32(out, 12 + i * dataSize);
    Put32(out, dataSize);
  }
  WriteFile(path, out);
}

void WriteWad(const fs::path& path) {
  const int lumps = 32767, dataSize = 64;
  std::string out = "WAD2";
  // A WAD2 header holds the lump count and then the directory offset, the reverse of a PAK's
  // order.
  Put32(out, lumps);
  Put32(out, 12 + lumps * dataSize);
  out.append(static_cast<std::size_t>(lumps) * dataSize, '\x11');
  for (int i = 0; i < lumps; ++i) {
    Put32(out, 12 + i * dataSize);
    Put32(out, dataSize);
    Put32(out, dataSize);
    out += std::string("\x44\0\0\0", 4);
    // Lump 0 is named PALETTE, the one name floor.cpp skips, so the list ends up with 32,766
    // entries.
    std::string name = i == 0 ? "PALETTE" : TextureName();
    name.resize(16, '\0');
    out += name;
  }
  WriteFile(path, out);
}

void WriteWalTree(const fs::path& root) {
  const std::string header(100, '\0');
  int files = 0;
  // There are 30 top folders, each with 49 subfolders, making 1,500 folders with 20 files each:
  // 30,000 files.
  for (int top = 0; top < 30; ++top) {
    fs::path topFolder = root / ("e" + std::to_string(top / 10 + 1) + "u" + std::to_string(top % 10 + 1));
    std::vector<fs::path> folders{topFolder};
    for (int sub = 0; sub < 49; ++sub) folders.push_back(topFolder / (kWords[sub % std::size(kWords)] + std::to_string(sub)));
    for (const auto& folder : folders) {
      fs::create_directories(folder);
      // Every tenth file (i of 0 or 10) ends in .WAL, and each folder also gets a readme.txt, so
      // readers must handle both cases and skip other files.
      for (int i = 0; i < 20; ++i, ++files)
        WriteFile(folder / (TextureName() + std::to_string(i) + (i % 10 == 0 ? ".WAL" : ".wal")), header);
      WriteFile(folder / "readme.txt", "not a texture\n");
    }
  }
  std::printf("%d .wal files\n", files);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_generate FOLDER\n");
    return 2;
  }
  fs::path folder = argv[1];
  fs::create_directories(folder);
  WritePak(folder / "pak0.pak");
  WriteWad(folder / "textures.wad");
  WriteWalTree(folder / "wal");
  return 0;
}
