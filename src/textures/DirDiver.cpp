#include "textures/DirDiver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "common/DosDriveView.h"
#include "common/TextProcs.h"
#include "textures/Textures.h"

namespace fs = std::filesystem;

namespace yfe {

namespace {

// The folder's path as the walk reports it: without a final backslash, except a root such as
// C:\ that is nothing but its backslash.
std::string FolderText(std::string text) {
  if (text.size() > 3 && text.back() == '\\') text.pop_back();
  return text;
}

std::string Below(const std::string& folder, const std::string& name) {
  return folder.back() == '\\' ? folder + name : folder + '\\' + name;
}

}  // namespace

DirWalk::DirWalk(std::string rootText, fs::path rootHost, std::size_t mostFolders)
    : rootText_(std::move(rootText)), mostFolders_(mostFolders) {
  path_.push_back({FolderText(rootText_), std::move(rootHost)});
}

std::optional<TextureNotice> DirWalk::Run() {
  DirDiver();
  return std::move(abandoned_);
}

int DirWalk::DirDiver() {
  Listing listing;
  Opened opened = ListFolder(path_.back(), listing);
  if (opened == Opened::Abandoned) return -1;
  if (opened == Opened::SeenBefore) return 0;
  // Subfolders from the last to the first, each completely before the next.
  for (std::size_t k = listing.folders.size(); k > 0; --k) {
    const Folder& here = path_.back();
    path_.push_back({Below(here.text, listing.folders[k - 1]), here.host / listing.folders[k - 1]});
    int result = DirDiver();
    path_.pop_back();
    if (result < 0) return -1;
  }
  // Then this folder's own files, after everything below it, named from the root.
  const std::string& folder = path_.back().text;
  const std::string folderPart = folder.back() == '\\' ? folder : folder + '\\';
  std::string_view prefix = folderPart;
  if (prefix.substr(0, rootText_.size()) == rootText_) prefix.remove_prefix(rootText_.size());
  for (std::size_t i = 0; i < listing.files.size(); ++i) {
    const std::string_view file = listing.File(i);
    std::string name;
    name.reserve(prefix.size() + file.size());
    name.append(prefix).append(file);
    ReplaceAll(name, ".wal", "");
    ReplaceAll(name, ".WAL", "");
    if (!AddName(std::move(name))) return -1;
    if (recordFiles_) files_.push_back(path_.back().host / file);
  }
  return 0;
}

DirWalk::Opened DirWalk::ListFolder(const Folder& folder, Listing& listing) {
  DIR* dir = ::opendir(folder.host.c_str());
  if (!dir) {
    const int error = errno;
    abandoned_ = TextureNotice{TextureNotice::FolderUnreadable, "Cannot read the folder " + ShownFolder(folder) + ": " +
                                                                    std::generic_category().message(error)};
    return Opened::Abandoned;
  }
  Opened opened = Opened::Abandoned;
  if (!FirstVisit(folder, dir)) opened = abandoned_ ? Opened::Abandoned : Opened::SeenBefore;
  else if (ReadEntries(folder, dir, listing)) opened = Opened::Listed;
  ::closedir(dir);
  return opened;
}

bool DirWalk::FirstVisit(const Folder& folder, DIR* dir) {
  // A folder is known by its device and inode, whatever links lead to it: a link back up the
  // tree, or two links to one folder, cost one visit.
  struct stat status;
  if (::fstat(::dirfd(dir), &status) != 0) {
    abandoned_ = TextureNotice{TextureNotice::FolderUnreadable,
                               "Cannot read the folder " + ShownFolder(folder) + ": " + std::strerror(errno)};
    return false;
  }
  if (entered_.count({status.st_dev, status.st_ino}) != 0) return false;
  if (entered_.size() >= mostFolders_) {
    abandoned_ = TextureNotice{TextureNotice::TooManyFolders,
                               "Stopped the search at the folder " + ShownFolder(folder) + ": it had already looked in " +
                                   std::to_string(mostFolders_) +
                                   " folders, the most it looks in. Choose a folder with fewer folders below it."};
    return false;
  }
  entered_.insert({status.st_dev, status.st_ino});
  return true;
}

bool DirWalk::ReadEntries(const Folder& folder, DIR* dir, Listing& listing) {
  // The folder is read with readdir: std::filesystem's iterator builds and parses a path for
  // every entry, which was half of the walk's work. The entry's type comes from readdir; only a
  // link, or a file system that does not say, costs a stat.
  std::error_code ec;
  while (true) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) {
      if (errno != 0) ec.assign(errno, std::generic_category());
      break;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isFolder = entry->d_type == DT_DIR, isFile = entry->d_type == DT_REG;
    if (isFile && !EndsWithNoCase(name, ".wal")) continue;  // most of a folder: no stat, no copy
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      fs::file_status status = fs::status(folder.host / name, ec);
      // A link to nothing, or one that leads back to itself through links alone, is neither a
      // folder nor a file: the rest of the folder is listed.
      if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory ||
          ec == std::errc::too_many_symbolic_link_levels) {
        ec.clear();
        continue;
      }
      if (ec) break;
      isFolder = fs::is_directory(status);
      isFile = fs::is_regular_file(status);
    }
    if (isFolder) {
      listing.folders.emplace_back(name);
    } else if (isFile && EndsWithNoCase(name, ".wal")) {
      listing.files.emplace_back(listing.fileText.size(), name.size());
      listing.fileText.append(name);
    }
  }
  if (ec) {
    abandoned_ = TextureNotice{TextureNotice::FolderUnreadable,
                               "Cannot read the folder " + ShownFolder(folder) + ": " + ec.message()};
    return false;
  }
  std::sort(listing.folders.begin(), listing.folders.end());
  std::sort(listing.files.begin(), listing.files.end(),
            [&listing](const auto& a, const auto& b) {
              const std::string_view text = listing.fileText;
              return text.substr(a.first, a.second) < text.substr(b.first, b.second);
            });
  return true;
}

std::string DirWalk::ShownFolder(const Folder& folder) const {
  // A walk of a host folder names its folders as the user's file manager does, with "/".
  if (DosDriveView::IsDosPath(rootText_)) return folder.text;
  return folder.host.lexically_normal().string();
}

bool DirWalk::AddName(std::string name) {
  if (names_.size() >= kMostTextureNames) {
    abandoned_ = TextureNotice{TextureNotice::ListFull, {}};
    return false;
  }
  names_.push_back(std::move(name));
  return true;
}

}  // namespace yfe
