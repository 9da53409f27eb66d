/*
 * Reads each texture source through the texture catalog and pools the names, collecting each
 * source's problems instead of stopping.
 */
#include "app/HeldTextures.h"

#include "app/TextureNotices.h"
#include "textures/TextureCatalog.h"

namespace yfe {

HeldTextures ListHeldTextures(const DosDriveView& drives, const std::string& game,
                              const std::vector<std::string>& sources) {
  HeldTextures held;
  for (const std::string& source : sources) {
    // A source the drives cannot resolve is reported and skipped, so one bad entry does not end
    // the listing.
    if (!drives.Resolve(source)) {
      held.problems.push_back(source + ": no such file or folder");
      continue;
    }
    CatalogBuild build = BuildTextureCatalog(drives, game, source);
    for (const TextureNotice& notice : build.notices)
      held.problems.push_back(source + ": " + TextureNoticeMessage(notice).text);
    // A build can report a problem and still give a catalog, whose names are then kept.
    if (!build.problem.empty()) held.problems.push_back(source + ": " + build.problem);
    if (build.catalog) {
      std::vector<std::string> names = build.catalog->Names();
      held.names.insert(held.names.end(), names.begin(), names.end());
    }
  }
  return held;
}

}  // namespace yfe
