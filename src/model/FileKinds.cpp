/*
 * Wraps the dialogs port so each FileKind opens in, and remembers, its own folder setting in the
 * store. A start folder set by the caller wins over the stored one, and the host parent folder of
 * a chosen file is written back.
 */
#include "model/FileKinds.h"

#include "model/App.h"

namespace yfe {

namespace {

const StoreKey& FolderKey(FileKind kind) {
  switch (kind) {
    case FileKind::Maps: return keys::MapsFolder;
    case FileKind::TextureSources: return keys::TextureSourcesFolder;
    case FileKind::Programs: return keys::ProgramsFolder;
    case FileKind::Configurations: return keys::ConfigurationsFolder;
  }
  // Reached only for a value outside the enum's listed cases.
  return keys::ProgramsFolder;
}

void StartInKindFolder(App& app, FileKind kind, FileOpenRequest& request) {
  if (request.startFolder.empty()) request.startFolder = ReadSetting(app.store(), FolderKey(kind));
}

// Remembers the host folder of a chosen path (a DOS path on a mapped drive, or a host path).
void RememberFolderOf(App& app, FileKind kind, const std::string& chosen) {
  std::optional<std::filesystem::path> host =
      DosDriveView::IsDosPath(chosen) ? app.drives().HostPath(chosen) : std::filesystem::path(chosen);
  // Nothing is remembered when a DOS path maps to no host path, or when the path is relative or
  // has no folder.
  if (!host || !host->is_absolute() || !host->has_parent_path()) return;
  const std::string folder = host->parent_path().string();
  if (folder != ReadSetting(app.store(), FolderKey(kind))) WriteSetting(app.store(), FolderKey(kind), folder);
}

}  // namespace

std::optional<std::string> FileOpenOfKind(App& app, FileKind kind, FileOpenRequest request) {
  StartInKindFolder(app, kind, request);
  auto chosen = app.dialogs().FileOpen(request);
  // Accepting the initial name unchanged leaves the kind's folder as it is.
  if (chosen && !chosen->empty() && *chosen != request.initialName) RememberFolderOf(app, kind, *chosen);
  return chosen;
}

std::vector<std::string> FileOpenManyOfKind(App& app, FileKind kind, FileOpenRequest request) {
  StartInKindFolder(app, kind, request);
  auto chosen = app.dialogs().FileOpenMany(request);
  // Only the folder of the first chosen file is kept.
  if (!chosen.empty()) RememberFolderOf(app, kind, chosen.front());
  return chosen;
}

}  // namespace yfe
