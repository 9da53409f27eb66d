#include "common/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace yfe {

namespace {

std::string Reason(int error) { return std::strerror(error ? error : EIO); }

// The file that a write to `target` must replace: the end of its chain of links.
fs::path FinalTarget(const fs::path& target) {
  fs::path path = target;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    fs::path next = fs::read_symlink(path, ec);
    if (ec) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// Writes all of `contents` to `fd` and, when asked, to the disk. 0 or the system's error.
int WriteAll(int fd, std::string_view contents, Flush flush) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (flush == Flush::ToDisk && ::fsync(fd) != 0) return errno;
  return 0;
}

// Opens a new temporary file beside `target`, readable and writable by the user only until it
// takes the target's permissions.
int OpenTemporary(const fs::path& target, fs::path& temp) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = target;
    temp += ".tmp" + std::to_string(random() % 1000000000ULL);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

Outcome WriteFileAtomic(const fs::path& target, std::string_view contents, Flush flush) {
  const fs::path file = FinalTarget(target);
  struct stat old {};
  bool exists = ::stat(file.c_str(), &old) == 0;
  if (exists && ::access(file.c_str(), W_OK) != 0) return Outcome::Failure(target.string(), Reason(errno));
  mode_t mode = exists ? (old.st_mode & 07777) : static_cast<mode_t>(0666 & ~[] {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }());

  fs::path temp;
  int fd = OpenTemporary(file, temp);
  if (fd < 0) return Outcome::Failure(target.string(), Reason(errno));
  int error = WriteAll(fd, contents, flush);
  if (::fchmod(fd, mode) != 0 && !error) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temp.c_str(), file.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    return Outcome::Failure(target.string(), Reason(error));
  }
  return Outcome::Success();
}

}  // namespace yfe
