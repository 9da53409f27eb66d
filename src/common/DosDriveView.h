// The DOS path space of the editor mapped onto host folders, the way DOSBox mounts them.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/AtomicWrite.h"
#include "common/Outcome.h"

namespace yfe {


// One entry of a folder listing: the name as stored and whether it is a folder.
struct DirEntry {
  std::string name;
  bool isDirectory = false;
};

class DosDriveView {
 public:
  using Table = std::map<char, std::filesystem::path>;  // upper-case letter -> host folder

  DosDriveView() = default;
  explicit DosDriveView(Table table);

  // The table used when none is stored: C: is ~/dos when that folder exists, else the home folder.
  static Table DefaultTable(const std::filesystem::path& home);

  const Table& table() const { return table_; }
  void setTable(Table table);

  // A path beginning with a letter and a colon is a DOS path.
  static bool IsDosPath(std::string_view path);

  // The host path of an existing file or folder. DOS paths are looked up component by
  // component without regard to letter case (an exact match wins); host paths ("/..." or
  // relative) are matched the same way. nullopt when nothing exists there or the drive
  // is not mapped.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;

  // The host path to write `path` to: the folder must exist; the file keeps its stored name
  // when it exists under any letter case, and otherwise takes the name as given.
  std::optional<std::filesystem::path> ResolveForWrite(std::string_view path) const;

  // The host folder of a drive letter, when mapped.
  std::optional<std::filesystem::path> DriveFolder(char letter) const;

  // The DOS form of a host path on a mapped drive ("C:\MAPS\A.MAP"); nullopt when no drive
  // holds it. The deepest mapped folder wins.
  std::optional<std::string> ToDos(const std::filesystem::path& host) const;

  // An existing DOS path written with the names as stored ("c:/quake/ID1" -> "C:\Quake\id1");
  // nullopt when it does not exist.
  std::optional<std::string> StoredForm(std::string_view dosPath) const;

  bool IsFile(std::string_view path) const;
  bool IsDirectory(std::string_view path) const;

  // The whole content of a file; nullopt when it cannot be read.
  std::optional<std::string> ReadFile(std::string_view path) const;
  // The first `maxBytes` of a file at most (all of a shorter one); nullopt when it cannot be read.
  std::optional<std::string> ReadFileStart(std::string_view path, std::size_t maxBytes) const;

  // Writes the whole text through WriteFileAtomic, so a failure never leaves a half-written
  // file. A failure names `path` as given.
  Outcome WriteFile(std::string_view path, std::string_view contents, Flush flush = Flush::ToDisk) const;

  // Copies a file the same way: the target is replaced whole or not at all.
  Outcome CopyFile(std::string_view from, std::string_view to) const;

  // Creates a folder and its missing parents.
  Outcome CreateFolders(std::string_view path) const;

  // The entries of a folder, sorted by name; empty when it cannot be read.
  std::vector<DirEntry> List(std::string_view folder) const;

  // The host form of a path that need not exist: resolved as far as it exists, the rest
  // appended as given. nullopt for an unmapped drive.
  std::optional<std::filesystem::path> HostPath(std::string_view path) const;

 private:
  // The starting host folder and the components that follow it.
  bool Split(std::string_view path, std::filesystem::path& base, std::vector<std::string>& parts) const;

  Table table_;
};

}  // namespace yfe
