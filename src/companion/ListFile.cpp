#include "ListFile.h"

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

}  // namespace

bool ReplaceFileWith(const char* target, const std::function<bool(std::FILE*)>& write) {
  if (!target || !*target) return false;
  std::string temp;
  // A buffer larger than the default page: a WAD is written in many small pieces.
  const auto buffer = std::make_unique<char[]>(kBufferSize);
  std::FILE* file = OpenFreshSibling(target, temp);
  if (!file) return false;
  std::setvbuf(file, buffer.get(), _IOFBF, kBufferSize);
  bool written = write(file);
  written = std::fclose(file) == 0 && written;
  std::error_code ec;
  if (written) std::filesystem::rename(temp, target, ec);
  if (!written || ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

bool ReplaceListFile(const char* listFile, const std::string& text) {
  return ReplaceFileWith(listFile, [&](std::FILE* file) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
  });
}

}  // namespace yfe::companion
