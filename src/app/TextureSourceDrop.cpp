// Files and folders dropped from a file manager onto the texture source list. A drop adds what
// the Add dialog of the chosen game offers: under "Quake" WAD files; under "Quake 2" WAD, PAK
// and .WAL files and folders (a folder as if its name had been typed in the dialog, ending with
// a separator). Each is added exactly as Add adds its dialog's answer.
#include "app/TextureSourceDrop.h"

#include <filesystem>

#include "app/TextureSources.h"
#include "common/TextProcs.h"
#include "model/App.h"

namespace fs = std::filesystem;

namespace yfe {

namespace {

// How the message names a dropped path: its last component.
std::string ShownName(const std::string& hostPath) {
  std::string path = hostPath;
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  std::string name;
  SplitPath(path, name);
  return name.empty() ? hostPath : name;
}

bool Offered(const DosDriveView& drives, const std::string& path, bool quake2, bool& folder) {
  folder = drives.IsDirectory(path);
  if (!folder && !drives.IsFile(path)) return false;
  if (!quake2) return !folder && EndsWithNoCase(path, ".wad");
  return folder || EndsWithNoCase(path, ".wad") || EndsWithNoCase(path, ".pak") || EndsWithNoCase(path, ".wal");
}

// The text the Add dialog would have given for it: the DOS form on a mapped drive, else the
// host path; a folder ends with a separator.
std::string AddText(const DosDriveView& drives, const std::string& path, bool folder) {
  std::string text = drives.ToDos(fs::path(path)).value_or(path);
  if (folder && text.back() != '\\' && text.back() != '/') text += DosDriveView::IsDosPath(text) ? '\\' : '/';
  return text;
}

}  // namespace

void DropTextureSources(App& app, const std::vector<std::string>& hostPaths) {
  const bool quake2 = app.frmMain.GameEngine.text() == "Quake 2";
  std::string refused;
  for (const std::string& path : hostPaths) {
    bool folder = false;
    if (path.empty() || !Offered(app.drives(), path, quake2, folder)) {
      refused += (refused.empty() ? "" : ", ") + ShownName(path);
      continue;
    }
    AddTextureSourcePath(app, AddText(app.drives(), path, folder));
  }
  if (refused.empty()) return;
  std::string text = quake2 ? "Only WAD, PAK and .WAL files and folders can be texture sources. Not added: "
                            : "Under Quake, only WAD files can be texture sources. Not added: ";
  app.dialogs().MessageBox(text + refused, "Yelto_fe", MsgIcon::Information, MsgButtons::OK);
}

}  // namespace yfe
