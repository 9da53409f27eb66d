// The "Make a Texture WAD" dialog: the sources a WAD of Quake textures is made from (a game
// folder, maps, PAK and WAD files, folders of pictures), the WAD file to write and the palette
// for pictures when no game folder brings one.
#pragma once
#include "model/Controls.h"
#include "model/FormModel.h"

namespace yfe {

class FrmMakeWad : public FormModel {
 public:
  static constexpr int kClientWidth = 6060, kClientHeight = 3660;
  FrmMakeWad();

  Label lblWadSources{"lblWadSources", "&Sources:", {90, 90, 4455, 255}};
  ListBox lstWadSources{"lstWadSources", {90, 360, 4455, 1455},
                        "Game folders, maps (.bsp), PAK and WAD files and folders of pictures (PNG, TGA, PCX)"};
  Button cmdAddWadSourceFile{"cmdAddWadSourceFile", "Add &file...", {4650, 360, 1320, 315}};
  Button cmdAddWadSourceFolder{"cmdAddWadSourceFolder", "Add f&older...", {4650, 735, 1320, 315}};
  Button cmdRemoveWadSource{"cmdRemoveWadSource", "&Remove", {4650, 1110, 1320, 315}};
  Label lblWadFile{"lblWadFile", "&WAD file:", {90, 2010, 1095, 255}};
  TextBox txtWadFile{"txtWadFile", {1200, 1980, 4035, 285}, "The WAD to write; it becomes a texture source"};
  Button cmdBrowseWadFile{"cmdBrowseWadFile", "...", {5250, 1965, 315, 315}};
  Label lblWadPalette{"lblWadPalette", "&Palette:", {90, 2430, 1095, 255}};
  TextBox txtWadPalette{"txtWadPalette", {1200, 2400, 4035, 285},
                        "A palette.lmp for pictures; empty: the game folder's gfx/palette.lmp"};
  Button cmdBrowseWadPalette{"cmdBrowseWadPalette", "...", {5250, 2385, 315, 315}};
  Label lblWadPaletteNote{"lblWadPaletteNote", "Empty: the game folder's own palette.", {1200, 2730, 4365, 255}};
  Button cmdMakeWadOK{"cmdMakeWadOK", "&Make", {3660, 3210, 1095, 315}};
  Button cmdCancel{"cmdCancel", "Cancel", {4875, 3210, 1095, 315}};

  // True once Make closed the dialog; Cancel, Esc and the close box leave it false.
  bool accepted = false;
  void CloseBox() { cmdCancel.Click(); }
};

}  // namespace yfe
