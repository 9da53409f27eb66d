// The paths of the editor's settings that the editor opens itself (texture sources, model PAK
// files, the folder of the game entities). They are the user's and stay as written; before a
// launch the front end names those that DOS cannot open, so the user can stop and mend them.
#pragma once
#include <string>
#include <vector>

#include "common/DosDriveView.h"

namespace yfe {

struct UnopenablePath {
  std::string setting;  // the setting as the window labels it
  std::string path;
  std::string reason;
};

// Why DOS cannot open `path` on the drives of `table`: a name it cannot open, a host path
// outside every drive, a drive letter that no folder is mounted on. Empty when DOS opens it,
// and for an empty text or a bare name (no drive, no separator), which is no path.
std::string WhyDosCannotOpen(const std::string& path, const DosDriveView::Table& table);

// What would let DOS open `path` (for which WhyDosCannotOpen gave a reason), as advice to the user.
std::string WhatLetsDosOpen(const std::string& path, const DosDriveView::Table& table);

// The paths of the editor's settings that it opens itself, as the window holds them.
struct CfgPathsToCheck {
  std::vector<std::string> textureSources;
  std::vector<std::string> modelPaks;
  std::string classPattern;  // the game entities' pattern ("c:/quake/class/*.*")
};

// The paths of `paths` that DOS cannot open on the drives of `table`, in the window's order.
std::vector<UnopenablePath> SettingsPathsDosCannotOpen(const CfgPathsToCheck& paths, const DosDriveView::Table& table);

}  // namespace yfe
