/*
 * Refuses empty paths, paths with "*" or "?", and paths ending in a separator before asking the
 * drive view for a regular file.
 */
#include "common/FileExists.h"

namespace yfe {

bool FileExists(const DosDriveView& drives, std::string_view path) {
  if (path.empty() || path.find_first_of("*?") != std::string_view::npos) return false;
  if (path.back() == '\\' || path.back() == '/') return false;
  return drives.IsFile(path);
}

}  // namespace yfe
