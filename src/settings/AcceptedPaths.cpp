/*
 * Keeps each profile's accepted paths as one text setting in the accepted-paths section, under the
 * profile's CFG name, with the entries joined by ";". Adding loads the stored list, appends only
 * the new paths and writes the joined text back, so load and add share one format.
 */
#include "settings/AcceptedPaths.h"

#include <algorithm>


namespace yfe {

namespace {
// A path in the editor's settings lists never holds ";", which separates their entries too.
constexpr char kSeparator = ';';
}  // namespace

std::vector<std::string> LoadAcceptedPaths(const SettingsStore& store, const std::string& cfgName) {
  std::vector<std::string> paths;
  if (cfgName.empty()) return paths;
  const std::string joined = ReadSetting(store, keys::AcceptedPathsSection, cfgName);
  std::size_t start = 0;
  while (start < joined.size()) {
    std::size_t end = joined.find(kSeparator, start);
    if (end == std::string::npos) end = joined.size();
    // Empty pieces are skipped, so a stored "a;;b;" loads as "a" and "b".
    if (end > start) paths.push_back(joined.substr(start, end - start));
    start = end + 1;
  }
  return paths;
}

void AddAcceptedPaths(SettingsStore& store, const std::string& cfgName, const std::vector<std::string>& paths) {
  if (cfgName.empty()) return;
  std::vector<std::string> kept = LoadAcceptedPaths(store, cfgName);
  for (const auto& path : paths)
    if (std::find(kept.begin(), kept.end(), path) == kept.end()) kept.push_back(path);
  std::string joined;
  for (const auto& path : kept) joined += (joined.empty() ? "" : std::string(1, kSeparator)) + path;
  WriteSetting(store, keys::AcceptedPathsSection, cfgName, joined);
}

}  // namespace yfe
