// Backup copies of the map files before the editor starts.
#pragma once
#include <string>
#include <vector>

#include "common/DosDriveView.h"

namespace yfe {

// What the window says about backups: CreateBackups, BackupDir, "Auto-Increment" and the fixed
// extension.
struct BackupSettings {
  bool create = false;
  std::string folder;
  bool numbered = false;
  std::string extension = ".bak";
};

// The backups a launch makes: every map into `folder` (which ends with a backslash).
struct BackupPlan {
  std::string folder;
  bool numbered = false;
  std::string extension;
  std::vector<std::string> maps;  // none when no backups are asked for
};

// Puts "0" in front of the digits until they are at least three characters long.
void PadExt(std::string& fileExt);

// The backups of `maps` that `settings` ask for; the folder gets its backslash either way.
BackupPlan PlanBackups(const BackupSettings& settings, const std::vector<std::string>& maps);

// Copies every map of the plan into its folder (created when missing): numbered (the first free
// number, base.001 and on) or with the fixed extension. Each copy is atomic, so a failed copy
// leaves an older backup of that name whole. Returns one line per copy that failed
// ("path: reason"); empty when all were made.
[[nodiscard]] std::vector<std::string> BackupMapFiles(const DosDriveView& drives, const BackupPlan& plan);

}  // namespace yfe
