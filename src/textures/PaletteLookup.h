// Finds the game's palette in the user's own files: Quake's gfx/palette.lmp and Quake 2's
// pics/colormap.pcx, in the PAK files and folders of the texture sources and beside them (the
// game folder that holds a WAD or a PAK, that lies above a "textures" folder, or above the "maps"
// folder of a map). A WAD2 file's
// own PALETTE lump counts too. Nothing of a game ships with the front end.
#pragma once
#include <string>
#include <vector>

#include "common/DosDriveView.h"
#include "textures/Palette.h"

namespace yfe {

enum class PaletteGame { Quake, Quake2 };

struct FoundPalette {
  bool found = false;
  Palette palette = Palette::GreyRamp();
  std::string from;                   // where it was found, for the user
  std::vector<std::string> lookedIn;  // every place looked in, in order
  // One line for the user: where the colours come from, or where the palette was looked for.
  std::string Note(PaletteGame game) const;
};

// The file each game keeps its palette in, as a path inside the game folder or a PAK.
const char* PaletteMember(PaletteGame game);

// Looks through `sources` (texture source texts, the one being shown first) in order and stops
// at the first palette that reads.
FoundPalette FindPalette(const DosDriveView& drives, PaletteGame game, const std::vector<std::string>& sources);

}  // namespace yfe
