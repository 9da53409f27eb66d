// Which reader lists a source, by its ending and the game, and the directory branch that walks
// a tree of .WAL files.
#include "common/TextProcs.h"
#include "textures/DirDiver.h"
#include "textures/Textures.h"

namespace yfe {

namespace {

std::string LastFourUpper(const std::string& text) {
  return ToUpper(text.size() > 4 ? std::string_view(text).substr(text.size() - 4) : std::string_view(text));
}

// Appends what a later reader found to what the earlier ones did: its names replace theirs.
void Merge(RefreshResult& into, RefreshResult&& read) {
  into.status = read.status;
  into.reason = std::move(read.reason);
  if (read.names) into.names = std::move(read.names);
  for (TextureNotice& notice : read.notices) into.notices.push_back(std::move(notice));
}

// Lists the .WAL files of the folder that `wname` ends in, and below it; `wname` becomes that
// folder, ending with a backslash.
RefreshResult DirectoryBranch(const DosDriveView& drives, std::string& wname) {
  ReplaceAll(wname, "/", "\\");
  std::string file;
  SplitPath(wname, file);
  auto host = wname.empty() ? std::nullopt : drives.Resolve(wname);
  std::error_code ec;
  if (!host || !std::filesystem::is_directory(*host, ec))
    return {RefreshResult::Missing, "No readable folder: " + (wname.empty() ? file : wname), {}, {}};
  DirWalk walk(wname, *host);
  RefreshResult result;
  if (std::optional<TextureNotice> abandoned = walk.Run()) result.notices.push_back(std::move(*abandoned));
  result.names = std::move(walk.names());
  return result;
}

}  // namespace

RefreshResult ListSourceTextures(TextureReading& reading, std::string& wname) {
  RefreshResult result;
  if (LastFourUpper(wname) == ".WAD") {
    Merge(result, GetWADTextures(reading, wname));
    if (!result.ok()) return result;
  }
  if (reading.game == "Quake") {
    // Quake's own textures live in its compiled maps, alone or in a PAK.
    const std::string ending = LastFourUpper(wname);
    if (ending == ".BSP") Merge(result, GetBSPTextures(reading, wname));
    else if (ending == ".PAK") Merge(result, GetPAKMapTextures(reading, wname));
    if (!result.ok()) return result;
  }
  if (reading.game == "Quake 2") {
    std::string ending = LastFourUpper(wname);
    if (ending == ".WAL") {
      std::string file;
      SplitPath(wname, file);
    } else if (ending == ".PAK") {
      Merge(result, GetPAKTextures(reading, wname));
    } else {
      Merge(result, DirectoryBranch(reading.drives, wname));
    }
    if (!result.ok()) return result;
  }
  ReplaceAll(wname, "\\", "/");
  return result;
}

}  // namespace yfe
