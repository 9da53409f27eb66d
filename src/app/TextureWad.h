// "Make a texture WAD...": the dialog of its sources, its file and its palette; the making in the
// background with its progress and Cancel; the WAD then added as a texture source.
#pragma once
#include <vector>

#include "textures/WadMaking.h"

namespace yfe {

class App;
class PictureReader;

// The pictures the core does not decode (PNG), read by the window's own reader; none: skipped.
void SetWadPictureReader(const PictureReader* reader);

// The Click of cmdMakeWad: the dialog, filled with the game folder and a WAD file DOS opens;
// Make starts the making.
void MakeTextureWad(App& app);
// The dialog with the textures selected in the browser as its one source: a line of the source
// list that counts them, removable as any other.
void MakeTextureWadOf(App& app, std::vector<ChosenTexture> chosen);
// The dialog's buttons.
void AddWadSourceFile(App& app);
void AddWadSourceFolder(App& app);
void RemoveWadSource(App& app);
void BrowseWadFile(App& app);
void BrowseWadPalette(App& app);
// Make: checks what the dialog holds and closes it for the making; Cancel closes it.
void AcceptMakeWad(App& app);
}  // namespace yfe
