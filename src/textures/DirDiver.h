// The walk of a folder tree of Quake 2 texture files (.WAL): the names of the default texture's
// list, relative to the root.
#pragma once
#include <dirent.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textures/Textures.h"

namespace yfe {

class DirWalk {
 public:
  // The most folders a walk enters: far more than a tree of textures holds, few enough that a
  // link to a huge tree (a whole disk, /sys) ends in moments.
  static constexpr std::size_t kMostFolders = 10000;

  // `rootText` is the walk's root as the refresh computed it, ending with a backslash, and
  // `rootHost` the host folder it names.
  DirWalk(std::string rootText, std::filesystem::path rootHost, std::size_t mostFolders = kMostFolders);

  // Walks the whole tree, each folder once however many links lead to it. The names gathered
  // so far stay when the walk is abandoned: because the list is full, because a folder could
  // not be read, or because it reached its most folders; the notice says which. Nothing when
  // the whole tree was walked.
  [[nodiscard]] std::optional<TextureNotice> Run();
  std::vector<std::string>& names() { return names_; }
  // Keeps the host file of each name too (the texture browser reads them); off by default, as
  // the refresh needs the names alone.
  void RecordFiles() { recordFiles_ = true; }
  std::vector<std::filesystem::path>& files() { return files_; }

 private:
  struct Folder {
    std::string text;             // the folder in the root's form, backslash-separated
    std::filesystem::path host;   // where it lies on the host
  };
  enum class Opened { Listed, SeenBefore, Abandoned };
  // A folder's subfolders, and its .WAL files as pieces of one text: a file costs no string
  // of its own until its name is made.
  struct Listing {
    std::vector<std::string> folders;
    std::string fileText;
    std::vector<std::pair<std::size_t, std::size_t>> files;  // start and length in fileText
    std::string_view File(std::size_t i) const { return std::string_view(fileText).substr(files[i].first, files[i].second); }
  };

  // Walks the deepest folder of `path_` and everything below it: 0 when done, -1 when
  // abandoned.
  int DirDiver();
  // Lists a folder not entered before; reads nothing of one that was.
  Opened ListFolder(const Folder& folder, Listing& listing);
  bool ReadEntries(const Folder& folder, DIR* dir, Listing& listing);
  // Counts the folder as entered: false when it was entered before.
  bool FirstVisit(const Folder& folder, DIR* dir);
  // The folder as a message names it.
  std::string ShownFolder(const Folder& folder) const;
  bool AddName(std::string name);

  std::string rootText_;
  std::vector<Folder> path_;  // the folders from the root down to the one being walked
  std::vector<std::string> names_;
  bool recordFiles_ = false;
  std::vector<std::filesystem::path> files_;
  std::optional<TextureNotice> abandoned_;
  std::size_t mostFolders_;
  std::set<std::pair<dev_t, ino_t>> entered_;  // the folders entered, by device and inode
};

}  // namespace yfe
