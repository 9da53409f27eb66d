#include "ListFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

namespace yfe::companion {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// Opens a new file beside the target that did not exist before ("x": exclusive creation).
std::FILE* OpenFreshSibling(const std::string& target, std::string& name) {
  std::mt19937_64 random(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                         reinterpret_cast<std::uintptr_t>(&name));
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = target + ".~" + std::to_string(random() % 1000000000ULL);
    if (std::FILE* file = std::fopen(name.c_str(), "wbx")) return file;
  }
  return nullptr;
}

// The file a write to `target` replaces: the end of its chain of links, so that a link is
// written through to its file instead of being replaced by one.
std::string FinalTarget(const std::string& target) {
  namespace fs = std::filesystem;
  fs::path path = target;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) break;
    fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path.string();
}

}  // namespace

bool ReplaceFileWith(const char* given, Links links, const std::function<bool(std::FILE*)>& write) {
  if (!given || !*given) return false;
  const bool through = links == Links::WriteThrough;
  const std::string target = through ? FinalTarget(given) : given;
  struct stat old {};
  const bool exists = through && ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (exists && ::access(target.c_str(), W_OK) != 0) return false;  // errno says why
  std::string temp;
  // A buffer larger than the default page: a WAD is written in many small pieces.
  const auto buffer = std::make_unique<char[]>(kBufferSize);
  std::FILE* file = OpenFreshSibling(target, temp);
  if (!file) return false;
  if (exists) ::fchmod(::fileno(file), old.st_mode & 07777);
  std::setvbuf(file, buffer.get(), _IOFBF, kBufferSize);
  bool written = write(file);
  written = std::fclose(file) == 0 && written;
  std::error_code ec;
  if (written) std::filesystem::rename(temp, target, ec);
  if (!written || ec) {
    const int reason = ec ? ec.value() : errno;  // the removal must not hide why the write failed
    std::filesystem::remove(temp, ec);
    errno = reason;
    return false;
  }
  return true;
}

bool ReplaceListFile(const char* listFile, const std::string& text) {
  return ReplaceFileWith(listFile, Links::Replace, [&](std::FILE* file) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
  });
}

}  // namespace yfe::companion
