#include "app/HeldTextures.h"

#include "app/TextureNotices.h"

namespace yfe {

HeldTextures ListHeldTextures(DosDriveView& drives, const Environment& env, const std::string& game,
                              const std::vector<std::string>& sources) {
  HeldTextures held;
  std::string tempDir = env.TempDirectory() + "/";
  for (const std::string& source : sources) {
    if (!drives.Resolve(source)) {
      held.problems.push_back(source + ": no such file or folder");
      continue;
    }
    TextureReading reading{drives, env, game, true, tempDir, {}, {}};
    std::string wname = source;
    RefreshResult listed = ListSourceTextures(reading, wname);
    for (const TextureNotice& notice : listed.notices)
      held.problems.push_back(source + ": " + TextureNoticeMessage(notice).text);
    if (!listed.ok()) held.problems.push_back(source + ": " + listed.reason);
    if (listed.names) held.names.insert(held.names.end(), listed.names->begin(), listed.names->end());
  }
  return held;
}

}  // namespace yfe
