// "Make a texture folder..." (Quake 2): the .WAL files of the game's PAK files copied into a
// folder on a drive the editor sees, in the background, and the folder added as a texture source.
#pragma once

namespace yfe {

class App;

// The Click of cmdMakeWalFolder: asks for the game folder when none is known, says where the
// files go, and copies them.
void MakeTextureFolder(App& app);

}  // namespace yfe
