#include "launch/Backups.h"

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

BackupPlan PlanBackups(const BackupSettings& settings, const std::vector<std::string>& maps) {
  BackupPlan plan;
  plan.folder = settings.folder;
  if (plan.folder.empty() || plan.folder.back() != '\\') plan.folder += "\\";
  plan.numbered = settings.numbered;
  plan.extension = settings.extension;
  if (settings.create) plan.maps = maps;
  return plan;
}

std::vector<std::string> BackupMapFiles(const DosDriveView& drives, const BackupPlan& plan) {
  std::vector<std::string> failures;
  if (plan.maps.empty()) return failures;
  const std::string& dir = plan.folder;
  if (!drives.IsDirectory(dir)) {
    auto created = drives.CreateFolders(dir);
    if (!created) {
      failures.push_back(created.Describe());
      return failures;
    }
  }
  for (const auto& map : plan.maps) {
    std::string base = BackupBase(map);
    std::string target = plan.numbered ? NumberedTarget(drives, dir, base) : dir + base + plan.extension;
    auto copied = drives.CopyFile(map, target);
    // Names the file that failed: the map when it cannot be read, else the backup.
    if (!copied) failures.push_back(copied.Describe());
  }
  return failures;
}

}  // namespace yfe
