#include "platform/UserTempFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace yfe {

namespace {

bool OwnFolder(const char* path) {
  struct stat st;
  return path && path[0] == '/' && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// Opens `path` without following a link and checks that it is a folder of this user's only.
Outcome CheckPrivate(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
      return Outcome::Failure(path, "it is a link, not a folder of this user's own");
    if (error == ENOTDIR) return Outcome::Failure(path, "it is not a folder");
    return Outcome::Failure(path, std::strerror(error));
  }
  struct stat st;
  Outcome outcome;
  if (::fstat(fd, &st) != 0) {
    outcome = Outcome::Failure(path, std::strerror(errno));
  } else if (st.st_uid != ::geteuid()) {
    outcome = Outcome::Failure(path, "it belongs to another user");
  } else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
    outcome = Outcome::Failure(path, std::strerror(errno));
  }
  ::close(fd);
  return outcome;
}

std::string WithoutSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Makes `path` (mode 0700) when missing and checks that it is a private folder of the user's.
Outcome MakePrivateFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return Outcome::Failure(path, std::strerror(errno));
  return CheckPrivate(path);
}

bool Absolute(const char* path) { return path && path[0] == '/'; }

// The cache folder's own parents are made as the XDG base directory rules make them.
Outcome MakeInCache(const std::string& cache, std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(cache, error);
  if (error) return Outcome::Failure(cache, error.message());
  const std::string path = WithoutSeparator(cache) + "/yelto_fe";
  Outcome made = MakePrivateFolder(path);
  if (made) folder = path;
  return made;
}

}  // namespace

Outcome MakeUserTempFolder(const UserTempPlaces& places, std::string& folder) {
  const std::string cache = Absolute(places.cacheHome) ? std::string(places.cacheHome)
                            : Absolute(places.home.c_str()) ? WithoutSeparator(places.home) + "/.cache"
                                                            : std::string();
  if (!cache.empty() && MakeInCache(cache, folder)) return Outcome::Success();
  if (OwnFolder(places.runtimeDir)) {
    const std::string path = WithoutSeparator(places.runtimeDir) + "/yelto_fe";
    if (MakePrivateFolder(path)) {
      folder = path;
      return Outcome::Success();
    }
  }
  const std::string temp = WithoutSeparator(places.systemTemp.empty() ? "/tmp" : places.systemTemp);
  const std::string own = temp + "/yelto_fe-" + std::to_string(::geteuid());
  Outcome made = MakePrivateFolder(own);
  if (made) {
    folder = own;
    return made;
  }
  // Another user (or a link) holds the usual name: a name of this start's own, never theirs.
  std::string fresh = own + "-XXXXXX";
  if (!::mkdtemp(fresh.data())) return Outcome::Failure(own, made.reason());
  folder = fresh;
  return Outcome::Success();
}

}  // namespace yfe
