/*
 * Replaces a host file whole. The new bytes go into a randomly named temporary file in the
 * target's folder, take the old file's permissions (or the umask defaults), and are renamed over
 * the real file at the end of any chain of symbolic links. WriteFileAtomic does all of this in one
 * call. StagedCopy splits it: Stage copies and flushes a source file, and a later Commit does only
 * the rename. A StagedCopy owns its temporary file through temp_, and Discard unlinks it; the
 * destructor, move assignment and each failing step call Discard, so an uncommitted copy is
 * removed by the time its object is gone.
 */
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

// A zero error is reported as EIO, so a failure never carries the text for success.
std::string Reason(int error) { return std::strerror(error ? error : EIO); }

// The file that a write to `target` must replace: the end of its chain of links.
fs::path FinalTarget(const fs::path& target) {
  fs::path path = target;
  // At most 40 links are followed, so a loop of links ends instead of spinning; the path reached
  // by then is used as it is.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    fs::path next = fs::read_symlink(path, ec);
    // A link that cannot be read is taken as the final file itself.
    if (ec) return path;
    // A relative link is read from the link's own folder: /a/b pointing to ../c gives /a/../c.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// Writes all of `contents` to `fd` and, when asked, to the disk. 0 or the system's error.
int WriteAll(int fd, std::string_view contents, Flush flush) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    // write may take fewer bytes than asked, so the loop moves past what was written and tries
    // again; an interruption by a signal (EINTR) restarts the call.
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
  // One generator per thread, seeded once, so names drawn on different threads need no lock.
  static thread_local std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = target;
    temp += ".tmp" + std::to_string(random() % 1000000000ULL);
    // O_EXCL makes the open fail rather than reuse an existing file. Only that collision (EEXIST)
    // is retried with a new name, up to 100 times; any other error returns -1 with errno set.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  // Every attempt collided, so EEXIST is reported through errno as open would report it.
  errno = EEXIST;
  return -1;
}

// The permissions a new file for `file` takes: the old file's, else those a new file gets.
mode_t NewMode(const struct stat* old) {
  // Only the permission and special bits (07777) are kept, not the file-type bits of st_mode.
  if (old) return old->st_mode & 07777;
  // umask can only be read by setting it, so it is set to 0 and put back at once; a mask of 022
  // gives 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Copies all of `from` to `to`. 0 or the system's error.
int CopyAll(int from, int to) {
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    // Chunks are written without a flush; Stage flushes once at the end.
    if (const int error = WriteAll(to, std::string_view(buffer, static_cast<std::size_t>(got)), Flush::Scratch))
      return error;
  }
}

}  // namespace

StagedCopy::~StagedCopy() { Discard(); }

// The moved-from object's temp_ is cleared so that only this object unlinks the temporary file.
StagedCopy::StagedCopy(StagedCopy&& other) noexcept
    : temp_(std::move(other.temp_)), file_(std::move(other.file_)), target_(std::move(other.target_)) {
  other.temp_.clear();
}

StagedCopy& StagedCopy::operator=(StagedCopy&& other) noexcept {
  if (this != &other) {
    // The temporary file this object already held is deleted before it takes over the other's.
    Discard();
    temp_ = std::move(other.temp_);
    file_ = std::move(other.file_);
    target_ = std::move(other.target_);
    other.temp_.clear();
  }
  return *this;
}

void StagedCopy::Discard() {
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

Outcome StagedCopy::Stage(const fs::path& source, const fs::path& target) {
  Discard();
  target_ = target;
  // file_ is the link-resolved file that Commit renames over; target_ keeps the name the caller
  // gave, for failure messages.
  file_ = FinalTarget(target);
  struct stat old {};
  const bool exists = ::stat(file_.c_str(), &old) == 0;
  // An existing target that is a folder or is not writable is refused before anything is written;
  // a missing target is allowed.
  if (exists && S_ISDIR(old.st_mode)) return Outcome::Failure(target.string(), Reason(EISDIR));
  if (exists && ::access(file_.c_str(), W_OK) != 0) return Outcome::Failure(target.string(), Reason(errno));
  const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return Outcome::Failure(source.string(), Reason(errno));
  fs::path temp;
  // The temporary file goes beside the resolved file, so the later rename stays within one folder.
  const int to = OpenTemporary(file_, temp);
  if (to < 0) {
    const int error = errno;
    ::close(from);
    return Outcome::Failure(target.string(), Reason(error));
  }
  // temp_ is set as soon as the file exists, so Discard removes it on every later failure.
  temp_ = temp;
  int error = CopyAll(from, to);
  ::close(from);
  // Each later step keeps only the first error, but fchmod and close still run, so the descriptor
  // is closed on every path.
  if (!error && ::fsync(to) != 0) error = errno;
  if (::fchmod(to, NewMode(exists ? &old : nullptr)) != 0 && !error) error = errno;
  if (::close(to) != 0 && !error) error = errno;
  if (error) {
    Discard();
    return Outcome::Failure(target.string(), Reason(error));
  }
  return Outcome::Success();
}

Outcome StagedCopy::Commit() {
  // Commit without a successful Stage, or a second Commit, fails without touching the target.
  if (temp_.empty()) return Outcome::Failure(target_.string(), "nothing was staged");
  if (::rename(temp_.c_str(), file_.c_str()) != 0) {
    const int error = errno;
    // A failed rename leaves the target as it was; the staged file is removed.
    Discard();
    return Outcome::Failure(target_.string(), Reason(error));
  }
  // After the rename the temporary name no longer exists, so it is cleared to keep the destructor
  // from unlinking a later file of that name.
  temp_.clear();
  return Outcome::Success();
}

Outcome WriteFileAtomic(const fs::path& target, std::string_view contents, Flush flush) {
  const fs::path file = FinalTarget(target);
  struct stat old {};
  bool exists = ::stat(file.c_str(), &old) == 0;
  if (exists && ::access(file.c_str(), W_OK) != 0) return Outcome::Failure(target.string(), Reason(errno));
  // The lambda reads the umask the same way NewMode does.
  mode_t mode = exists ? (old.st_mode & 07777) : static_cast<mode_t>(0666 & ~[] {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }());

  fs::path temp;
  int fd = OpenTemporary(file, temp);
  if (fd < 0) return Outcome::Failure(target.string(), Reason(errno));
  int error = WriteAll(fd, contents, flush);
  // Permissions are applied only after writing, so the file stays at 0600 while it is being
  // filled.
  if (::fchmod(fd, mode) != 0 && !error) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  // The rename happens only when writing, chmod and close all succeeded; on any failure the
  // temporary file is unlinked and the target is untouched.
  if (!error && ::rename(temp.c_str(), file.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    return Outcome::Failure(target.string(), Reason(error));
  }
  return Outcome::Success();
}

}  // namespace yfe
