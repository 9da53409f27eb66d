/*
 * Reads a compile step's output and files for signs of failure. LeakFiles records the write times
 * of the map's .pts and .lin files, so WrittenSince can tell whether a step wrote one. The line
 * tests classify single output lines as a leak, an error banner, a failing line or a warning. They
 * compare lower-cased text, and Framed strips the stars, dashes, equals signs and blanks at both
 * ends first.
 */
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

// Whether `word` occurs in `text` at a word's start, not inside a path or a file name.
bool HasWordStart(const std::string& text, std::string_view word) {
  // The character before a hit must not be a lower-case letter, a digit or one of -_/\. — callers
  // pass lower-cased text, so capitals need no check. For example, "fatal error" matches, while
  // "/tmp/error.log" and "noerror" do not.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const char before = at == 0 ? ' ' : text[at - 1];
    if (!(before >= 'a' && before <= 'z') && !(before >= '0' && before <= '9') &&
        std::string_view("-_/\\.").find(before) == std::string_view::npos)
      return true;
  }
  return false;
}

// The line in lower case without the stars, dashes and blanks that frame it.
std::string Framed(std::string_view line) {
  const std::string lower = ToLower(line);
  const std::size_t start = lower.find_first_not_of("*-= \t");
  if (start == std::string::npos) return "";
  const std::size_t end = lower.find_last_not_of("*-= \t");
  // For example, "*** ERROR ***" gives "error".
  return lower.substr(start, end - start + 1);
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

}  // namespace

LeakFiles::LeakFiles(const std::string& mapHostPath) {
  // Both letter cases of each extension are watched.
  for (const char* extension : {".pts", ".lin", ".PTS", ".LIN"}) {
    std::filesystem::path path = std::filesystem::path(mapHostPath).replace_extension(extension);
    seen_.push_back({path, WriteTime(path)});
  }
}

std::optional<std::string> LeakFiles::WrittenSince() const {
  for (const auto& seen : seen_) {
    const auto now = WriteTime(seen.path);
    // The first file found new or rewritten is reported, by its name only.
    if (now && (!seen.written || *now != *seen.written)) return seen.path.filename().string();
  }
  return std::nullopt;
}

bool SaysLeak(std::string_view line) {
  const std::string framed = Framed(line);
  if (framed.find("leak file written") != std::string::npos) return true;
  // These forms must open the framed line: "**** Leaked ****" gives "leaked" and matches, while
  // "leakage" matches none.
  return framed == "leaked" || StartsWith(framed, "leaked ") || StartsWith(framed, "map leaked") ||
         StartsWith(framed, "leak:");
}

bool IsErrorBanner(std::string_view line) {
  // A bare "Error" is 5 characters once trimmed and is no banner; "*** ERROR ***" is one.
  return Framed(line) == "error" && Trim(line).size() > 5;
}

bool IsFailingLine(std::string_view line) {
  if (SaysLeak(line)) return true;
  if (IsErrorBanner(line)) return false;
  const std::string lower = ToLower(line);
  // " 0 error" spares "built with 0 errors", but not "10 errors", where a digit, not a blank,
  // stands before the 0.
  if (lower.find("no error") != std::string::npos || lower.find(" 0 error") != std::string::npos) return false;
  return HasWordStart(lower, "error") || HasWordStart(lower, "fatal");
}

// The word must open the framed line, so "** Warning: ..." counts, but a warning named mid-line
// does not.
bool IsWarningLine(std::string_view line) { return StartsWith(Framed(line), "warning"); }

}  // namespace yfe
