// GetPAKMapTextures: under Quake, a PAK's textures are those its compiled maps carry. The maps
// are read here, not by the companion library, since a name is listed once however many maps
// use it.
#include <unordered_set>

#include "common/FileExists.h"
#include "textures/BspTextures.h"
#include "textures/HeldFile.h"
#include "textures/Textures.h"

namespace yfe {

namespace {

// One notice for every map of the PAK that did not read: the first one says why.
TextureNotice MapsFailed(const std::string& pak, const std::vector<std::string>& failed) {
  std::string text = pak + " (" + failed.front();
  if (failed.size() > 1) text += "; and " + std::to_string(failed.size() - 1) + " more of its maps";
  return {TextureNotice::LoadFailed, text + ")"};
}

}  // namespace

RefreshResult GetPAKMapTextures(TextureReading& reading, const std::string& PakFile) {
  if (!FileExists(reading.drives, PakFile)) return {};
  auto host = reading.drives.Resolve(PakFile);
  RefreshResult result;
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  auto take = [&](const PakMember&, BspDirectory&& directory) {
    if (reading.letEventsRun) reading.letEventsRun();
    for (BspTexture& texture : directory.textures) {
      if (names.size() >= kMostTextureNames) return false;
      if (!texture.name.empty() && seen.insert(texture.name).second) names.push_back(std::move(texture.name));
    }
    return true;
  };
  // Held open: a map's directory is a dozen small reads.
  HeldFile file(host.value_or(std::filesystem::path()), PakFile);
  PakMapsRead read;
  Outcome opened = host ? file.Open() : Outcome::Failure(PakFile, "not found");
  if (!opened || !ReadPakMapTextures(file, take, read)) {
    // As the other readers do when the library fails: the notice, and the names stay as they were.
    result.notices.push_back({TextureNotice::LoadFailed, PakFile});
    return result;
  }
  if (!read.failed.empty()) result.notices.push_back(MapsFailed(PakFile, read.failed));
  if (read.unread > 0) result.notices.push_back(PakEntriesNotRead(PakFile, read.unread));
  result.names = std::move(names);
  return result;
}

}  // namespace yfe
