#include "platform/UserTempFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

}  // namespace

Outcome MakeUserTempFolder(const char* runtimeDir, const std::string& systemTemp, std::string& folder) {
  const std::string path = OwnFolder(runtimeDir)
                               ? WithoutSeparator(runtimeDir) + "/yelto_fe"
                               : WithoutSeparator(systemTemp.empty() ? "/tmp" : systemTemp) + "/yelto_fe-" +
                                     std::to_string(::geteuid());
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return Outcome::Failure(path, std::strerror(errno));
  Outcome checked = CheckPrivate(path);
  if (checked) folder = path;
  return checked;
}

}  // namespace yfe
