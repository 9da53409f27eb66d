/*
 * Gets the user's private temporary folder from the environment, ends it with a separator, and
 * reports an empty answer as a failure.
 */
#include "common/TempDir.h"

namespace yfe {

Outcome FindTempDir(const Environment& env, std::string& tempDir) {
  std::string folder;
  Outcome made = env.UserTempDirectory(folder);
  if (!made || folder.empty()) {
    tempDir.clear();
    return made ? Outcome::Failure("the folder for temporary files", "no folder was given") : made;
  }
  if (folder.back() != '/' && folder.back() != '\\') folder += "/";
  tempDir = folder;
  return Outcome::Success();
}

}  // namespace yfe
