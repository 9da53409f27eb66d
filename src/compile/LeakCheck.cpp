#include "compile/LeakCheck.h"

#include "common/TextProcs.h"

namespace yfe {

namespace {

std::optional<std::filesystem::file_time_type> WriteTime(const std::filesystem::path& path) {
  std::error_code error;
  auto time = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return time;
}

// Whether `word` occurs in `text` at a word's start.
bool HasWordStart(const std::string& text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const char before = at == 0 ? ' ' : text[at - 1];
    if (!(before >= 'a' && before <= 'z') && before != '-' && before != '_') return true;
  }
  return false;
}

}  // namespace

LeakFiles::LeakFiles(const std::string& mapHostPath) {
  for (const char* extension : {".pts", ".lin", ".PTS", ".LIN"}) {
    std::filesystem::path path = std::filesystem::path(mapHostPath).replace_extension(extension);
    seen_.push_back({path, WriteTime(path)});
  }
}

std::optional<std::string> LeakFiles::WrittenSince() const {
  for (const auto& seen : seen_) {
    const auto now = WriteTime(seen.path);
    if (now && (!seen.written || *now != *seen.written)) return seen.path.filename().string();
  }
  return std::nullopt;
}

bool SaysLeak(std::string_view line) {
  const std::string lower = ToLower(line);
  if (!HasWordStart(lower, "leak")) return false;
  for (const char* denial : {"no leak", "leaktest", "leak test", "leaks: 0", "0 leaks"})
    if (lower.find(denial) != std::string::npos) return false;
  return true;
}

bool IsFailingLine(std::string_view line) {
  if (SaysLeak(line)) return true;
  const std::string lower = ToLower(line);
  if (lower.find("no error") != std::string::npos || lower.find(" 0 error") != std::string::npos) return false;
  return HasWordStart(lower, "error") || HasWordStart(lower, "fatal");
}

}  // namespace yfe
