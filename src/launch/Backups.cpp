#include "launch/Backups.h"

#include "model/App.h"
#include "common/FileExists.h"
#include "common/TextProcs.h"

namespace yfe {

void PadExt(std::string& fileExt) {
  if (fileExt.size() < 3) fileExt.insert(fileExt.begin(), 3 - fileExt.size(), '0');
}

namespace {

// The part of a map's file name that names its backups: everything before the last ".";
// a name without any "." is used whole.
std::string BackupBase(const std::string& mapPath) {
  std::string folder = mapPath, name;
  SplitPath(folder, name);
  std::string extension;
  if (SplitExtension(name, extension) != 0) return extension;
  return name;
}

std::string NumberedTarget(const DosDriveView& drives, const std::string& dir, const std::string& base) {
  for (int n = 1;; ++n) {
    std::string digits = std::to_string(n);
    PadExt(digits);
    std::string target = dir + base + "." + digits;
    if (!FileExists(drives, target)) return target;
  }
}

}  // namespace

std::vector<std::string> BackupMapFiles(App& app) {
  auto& dir = app.state.BackupDir;
  if (dir.empty() || dir.back() != '\\') dir += "\\";
  std::vector<std::string> failures;
  if (app.state.MapFileCount <= 0) return failures;

  auto& drives = app.drives();
  if (!drives.IsDirectory(dir)) {
    auto created = drives.CreateFolders(dir);
    if (!created) {
      failures.push_back(created.Describe());
      return failures;
    }
  }
  const auto& main = app.frmMain;
  for (const auto& map : app.state.MapFiles) {
    std::string base = BackupBase(map);
    std::string target = main.BackupIncrement.value() == 1 ? NumberedTarget(drives, dir, base)
                                                           : dir + base + main.txtBackupExtension.text();
    auto copied = drives.CopyFile(map, target);
    // Names the file that failed: the map when it cannot be read, else the backup.
    if (!copied) failures.push_back(copied.Describe());
  }
  return failures;
}

}  // namespace yfe
