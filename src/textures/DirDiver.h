// The walk of a folder tree of Quake 2 texture files (.WAL): the names of the default texture's
// list, relative to the root.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "textures/Textures.h"

namespace yfe {

class DirWalk {
 public:
  // `rootText` is the walk's root as the refresh computed it, ending with a backslash, and
  // `rootHost` the host folder it names.
  DirWalk(std::string rootText, std::filesystem::path rootHost);

  // Walks the whole tree. The names gathered so far stay when the walk is abandoned: because
  // the list is full, or because a folder could not be read; the notice says which. Nothing
  // when the whole tree was walked.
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
    std::optional<std::filesystem::path> canonical;  // worked out only when a link needs it
  };
  struct Listing {
    std::vector<std::string> folders, files;
    std::vector<bool> folderIsLink;
  };

  // Walks the deepest folder of `path_` and everything below it: 0 when done, -1 when
  // abandoned.
  int DirDiver();
  bool ListFolder(const Folder& folder, Listing& listing);
  bool OnCurrentPath(const std::filesystem::path& folder);
  // The folder as a message names it.
  std::string ShownFolder(const Folder& folder) const;
  bool AddName(std::string name);

  std::string rootText_;
  std::vector<Folder> path_;  // the folders from the root down to the one being walked
  std::vector<std::string> names_;
  bool recordFiles_ = false;
  std::vector<std::filesystem::path> files_;
  std::optional<TextureNotice> abandoned_;
};

}  // namespace yfe
