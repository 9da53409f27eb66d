// Texture sources and texture names: the source lists' buttons, the refresh of the default
// texture's drop-down list from a WAD2 file, a PAK file or a tree of .WAL files.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace yfe {

class App;

inline constexpr const char* kTextureListFileName = "_yfe~001.tmp";
inline constexpr const char* kListFullMessage = "You've filled the list box. Abandoning search...";
inline constexpr const char* kLoadFailedMessage = "Failed to load textures in ";

// What a refresh came to. `Failed` is a failure of the front end's own files (the list file
// cannot be written or read) that nothing has reported to the user; `Missing` means the source
// names no readable folder, which the window passes over in silence as it always has and the
// command line reports; `Refused` means another refresh was still reading its list file.
struct [[nodiscard]] RefreshResult {
  enum Status { Done, Failed, Missing, Refused } status = Done;
  std::string reason;
  bool ok() const { return status == Done; }
};

// Refills the names of TextureName from the source `wname` names, and may rewrite `wname`:
// under "Quake 2" a .WAL file or any other non-PAK file becomes its folder. Backslashes in
// `wname` become slashes.
[[nodiscard]] RefreshResult RefreshTextureList(App& app, std::string& wname);

// Tells the user of a refresh of `source` that Failed; the other outcomes need no message.
void ReportRefreshFailure(App& app, const std::string& source, const RefreshResult& result);

// Refill the names from a WAD2 or a PAK file through the companion library. A source that does
// not exist changes nothing.
[[nodiscard]] RefreshResult GetWADTextures(App& app, const std::string& WadFile);
[[nodiscard]] RefreshResult GetPAKTextures(App& app, const std::string& PakFile);

// The reactions of the texture source list, the model PAK list and their buttons.
void AddTextureSource(App& app);
// What Add does with the path its dialog gave: the refresh (which may make a file its folder),
// the new entry with slashes, the changed flag, then the removal of empty entries.
void AddTextureSourcePath(App& app, const std::string& path);
// Host files and folders dropped onto the texture source list: each one that the game's Add
// dialog offers is added as Add adds it; the others are named in one message.
void DropTextureSources(App& app, const std::vector<std::string>& hostPaths);
void DelTextureSource(App& app);
void SelectTextureSource(App& app);
void AddMDLPak(App& app);
void DelMDLPak(App& app);

// The texture list file: TempDir followed by "_yfe~001.tmp".
std::string TextureListFile(const std::string& tempDir);

// The name-list rules of the readers; false when the line gives no name.
bool WadLineName(std::string_view line, std::string& name);
bool PakLineName(std::string_view line, std::string& name);

}  // namespace yfe
