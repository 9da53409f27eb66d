// RefreshTextureList, GetWADTextures and GetPAKTextures of the main window: the names of a
// texture source become the entries of TextureName, its typed text stays, and the user is told
// what the listing met. One refresh at a time, under the busy pointer.
#pragma once
#include <string>

#include "textures/Textures.h"

namespace yfe {

class App;

// Refills the names of TextureName from the source `wname` names, and may rewrite `wname`:
// under "Quake 2" a .WAL file or any other non-PAK file becomes its folder. A refresh asked
// for while another lets window events run is Refused.
[[nodiscard]] RefreshResult RefreshTextureList(App& app, std::string& wname);

// Refill the names from a WAD2 or a PAK file. A source that does not exist changes nothing.
[[nodiscard]] RefreshResult GetWADTextures(App& app, const std::string& WadFile);
[[nodiscard]] RefreshResult GetPAKTextures(App& app, const std::string& PakFile);

// Tells the user of a refresh of `source` that Failed; the other outcomes need no message.
void ReportRefreshFailure(App& app, const std::string& source, const RefreshResult& result);

}  // namespace yfe
