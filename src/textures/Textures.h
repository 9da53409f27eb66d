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

// What a refresh came to. `Failed` is a failure that nothing has reported to the user (the
// source names no readable folder, the list file cannot be written or read); `Refused` means
// another refresh was still reading its list file.
struct RefreshResult {
  enum Status { Done, Failed, Refused } status = Done;
  std::string reason;
  bool ok() const { return status == Done; }
};

// Refills the names of TextureName from the source `wname` names, and may rewrite `wname`:
// under "Quake 2" a .WAL file or any other non-PAK file becomes its folder. Backslashes in
// `wname` become slashes.
RefreshResult RefreshTextureList(App& app, std::string& wname);

// Refill the names from a WAD2 or a PAK file through the companion library. A source that does
// not exist changes nothing.
RefreshResult GetWADTextures(App& app, const std::string& WadFile);
RefreshResult GetPAKTextures(App& app, const std::string& PakFile);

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
