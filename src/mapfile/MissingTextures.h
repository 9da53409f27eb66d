// Which of a map's textures no texture source holds. A map names a texture as the game looks it
// up: a WAD2 entry ("+0slime", "sky4") or, in Quake 2, a .wal file below "textures/" without its
// ending ("e1u1/wndw1_2"). The sources list theirs the same way, except that a folder of .wal
// files lists them with backslashes and relative to the folder chosen, which may lie above
// "textures".
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace yfe {

// The form in which names are compared: lower case as the games compare them, "/" between
// folders, and without the folders down to a "textures" folder.
std::string TextureKey(std::string_view name);

// The names of `used` (a map's textures) that none of `held` (every source's names) matches, in
// the order of `used`.
std::vector<std::string> MissingTextures(const std::vector<std::string>& used, const std::vector<std::string>& held);

}  // namespace yfe
