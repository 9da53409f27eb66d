// The textures of one texture source with where each one's bytes lie: the lumps of a WAD2 or
// WAD3 file, the mip textures of a Quake map (BSP) or of a PAK's compiled maps, the .WAL members
// of a PAK file, or the .WAL files of a folder tree. Names follow
// the rules of the default texture's list, in its order; pictures are decoded on demand.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/TexturePictures.h"
#include "textures/Palette.h"
#include "textures/PaletteLookup.h"
#include "textures/TextureDecoder.h"
#include "textures/Textures.h"

namespace yfe {

class TextureCatalog : public TexturePictures {
 public:
  struct Entry {
    std::string name;
    std::size_t file = 0;                // index into files()
    std::uint64_t offset = 0, length = 0;
    bool wholeFile = false;              // a .WAL file of its own
    bool decodable = true;
    TextureFormat format = TextureFormat::Wal;
    std::string whyNot;                  // why it is no texture, when not decodable
  };

  // The game whose palette the entries need; Half-Life textures bring their own.
  PaletteGame game = PaletteGame::Quake;
  bool ownPalettes = false;
  Palette palette = Palette::GreyRamp();

  std::vector<Entry>& entries() { return entries_; }
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::filesystem::path>& files() { return files_; }
  const std::vector<std::filesystem::path>& files() const { return files_; }
  std::vector<std::string> Names() const;
  // Orders the entries as the default texture's sorted list orders names.
  void Sort();

  // Reads the entry's header and the one level it draws, whatever size the entry claims.
  Outcome Thumbnail(std::size_t entry, int side, Picture& picture) const override;

 private:
  std::vector<Entry> entries_;
  std::vector<std::filesystem::path> files_;
};

// The picture of the texture in `bytes` for a thumbnail of `side` pixels: the smallest level
// that still reaches that side, read alone. A failure says why, without the texture's name.
Outcome DecodeThumbnail(const ByteSource& bytes, TextureFormat format, int side, const Palette& palette,
                        Picture& picture);

// What a source lists in the browser. `problem` says why nothing is listed when the source
// cannot be read or lists nothing under the game; `notices`, what the walk of a folder met.
struct CatalogBuild {
  std::shared_ptr<TextureCatalog> catalog;
  std::string problem;
  std::vector<TextureNotice> notices;
};

// The catalogue of the source text `source` under `game` ("Quake" or "Quake 2"), by the rules
// of the refresh: under "Quake" a WAD file (WAD2 or WAD3), a map (BSP) or the compiled maps of a
// PAK file; under "Quake 2" a PAK file, or the .WAL files of the folder that the text names (a
// .WAL or other file: its folder).
CatalogBuild BuildTextureCatalog(const DosDriveView& drives, const std::string& game, const std::string& source);

}  // namespace yfe
