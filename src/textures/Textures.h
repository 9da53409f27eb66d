// Texture names of a texture source: the names of a WAD2 file, a PAK file or a Quake map (BSP)
// read through the companion library, of the compiled maps in a PAK, or of a tree of .WAL files, chosen by the source's ending and the game,
// as plain values. What the window shows of them and what it tells the user lies above.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/DosDriveView.h"
#include "common/SystemPorts.h"

namespace yfe {

inline constexpr const char* kTextureListFileName = "_yfe~001.tmp";
inline constexpr const char* kListFullMessage = "You've filled the list box. Abandoning search...";
inline constexpr const char* kLoadFailedMessage = "Failed to load textures in ";
// The most names the default texture's list takes (its counts are 16-bit).
inline constexpr std::size_t kMostTextureNames = 32767;

// Something a listing met on its way that the user is told about, in the order met.
struct TextureNotice {
  enum Kind {
    LoadFailed,        // the companion library failed on the source `text`; its list file is read all the same
    ListFull,          // the name list is full: the walk was abandoned
    FolderUnreadable,  // `text` names the folder and says why: the walk was abandoned
    TooManyFolders,    // `text` names the folder where the walk stopped at its most folders
    EntriesNotRead,    // `text` names the PAK whose directory goes on past the most entries read
  } kind;
  std::string text;
};

// What a listing came to. `Failed` is a failure of the front end's own files (the list file
// cannot be written or read); `Missing` means the source names no readable folder, which the
// window passes over in silence as it always has and the command line reports; `Refused` means
// another refresh was still reading its list file. `names` holds the new names, or nothing when
// the names stay as they were.
struct [[nodiscard]] RefreshResult {
  enum Status { Done, Failed, Missing, Refused } status = Done;
  std::string reason;
  std::optional<std::vector<std::string>> names;
  std::vector<TextureNotice> notices;
  bool ok() const { return status == Done; }
};

// Where a listing reads: the drives, the game, and how the companion library hands the names
// over: in memory, or through the list file in `tempDir` that starts as `listFileStart` (the
// window's text buffer).
struct TextureReading {
  DosDriveView& drives;
  const Environment& env;
  std::string game;            // "Quake" or "Quake 2"
  bool inMemory = false;
  std::string& tempDir;        // found through `env` when still empty and a list file is needed
  std::string listFileStart;
  std::function<void()> letEventsRun;  // while a long list file is read; may be empty
};

// The names of the source that `wname` names, and may rewrite `wname`: under "Quake 2" a .WAL
// file or any other non-PAK file becomes its folder. Under "Quake" a .BSP file lists its
// textures, and a PAK file those of its compiled maps. Backslashes in `wname` become slashes.
RefreshResult ListSourceTextures(TextureReading& reading, std::string& wname);

// The names of a WAD2 or a PAK file through the companion library. A source that does not
// exist gives no names.
RefreshResult GetWADTextures(TextureReading& reading, const std::string& WadFile);
RefreshResult GetPAKTextures(TextureReading& reading, const std::string& PakFile);
// Quake maps: the names of a .BSP file's textures through the companion library, and the names
// of the textures of the compiled maps ("maps/*.bsp") of a PAK file, each name once.
RefreshResult GetBSPTextures(TextureReading& reading, const std::string& BspFile);
RefreshResult GetPAKMapTextures(TextureReading& reading, const std::string& PakFile);

// The texture list file: TempDir followed by "_yfe~001.tmp".
std::string TextureListFile(const std::string& tempDir);

// The name-list rules of the readers; false when the line gives no name.
bool WadLineName(std::string_view line, std::string& name);
bool PakLineName(std::string_view line, std::string& name);
bool BspLineName(std::string_view line, std::string& name);

}  // namespace yfe
