/*
 * Stores the environment port's temporary folder, ending in a separator, as TempDir.
 */
#include "model/TempFolder.h"

#include "model/App.h"

namespace yfe {

Outcome EnsureTempDir(App& app) {
  std::string folder;
  Outcome made = app.ports.env.UserTempDirectory(folder);
  if (!made || folder.empty()) {
    app.state.TempDir.clear();
    // A success with an empty folder still fails; otherwise the port's own failure is returned
    // unchanged.
    return made ? Outcome::Failure("the folder for temporary files", "no folder was given") : made;
  }
  if (folder.back() != '/' && folder.back() != '\\') folder += "/";
  app.state.TempDir = folder;
  return Outcome::Success();
}

}  // namespace yfe
