/*
 * Finds and opens the manual: ManualPlaces lists candidate paths from the program's location, and
 * OpenManual opens the first one that exists.
 */
#include "app/Manual.h"

#include <filesystem>

#include "common/FileExists.h"
#include "common/TextProcs.h"
#include "model/App.h"

namespace yfe {

std::vector<std::string> ManualPlaces(const std::string& programPath) {
  if (programPath.empty()) return {};
  const std::filesystem::path folder = std::filesystem::path(programPath).parent_path();
  // The prefix is the folder above the program's folder, such as /usr for /usr/bin/yelto_fe, so
  // the doc folder and the manual page are found under it.
  const std::filesystem::path prefix = folder.parent_path();
  return {(prefix / YFE_DOC_DIR / "README.md").string(), (folder / "README.md").string(),
          (prefix / YFE_MAN_PAGE).string()};
}

void OpenManual(App& app) {
  const std::vector<std::string> places = ManualPlaces(app.ports.env.ProgramPath());
  for (const std::string& place : places) {
    if (!FileExists(app.drives(), place)) continue;
    if (!app.dialogs().OpenDocument(place))
      app.dialogs().MessageBox(JoinCrLf({"No program of the desktop could open the manual:", place}), "Yelto_fe",
                               MsgIcon::Warning, MsgButtons::OK);
    // Only the first existing place is tried; when the viewer fails, the next place is not tried.
    return;
  }
  std::vector<std::string> lines{"The manual was not found. It was looked for at:"};
  lines.insert(lines.end(), places.begin(), places.end());
  app.dialogs().MessageBox(JoinCrLf(lines), "Yelto_fe", MsgIcon::Information, MsgButtons::OK);
}

}  // namespace yfe
