/*
 * Finds the profile that a map file names in its leading comment lines, reading only a bounded
 * start of the file. MapFileProfile reads one byte past kMapHeaderBytes, and WholeLinesOf drops a
 * last line that the bound may have cut. ReadMapHeaderProfile then scans what remains, and
 * IsPlainCfgName refuses any name that could point outside the editor's folder.
 */
#include "launch/MapHeader.h"

#include "common/DosDriveView.h"
#include "common/TextProcs.h"

namespace yfe {

namespace {
// The name that a header line gives, when it is a profile line.
std::optional<std::string> ProfileOfLine(std::string_view line) {
  if (line.substr(0, 2) != "//") return std::nullopt;
  // The word may stand anywhere in the comment, so "// uses profile X.cfg" gives "X.cfg".
  constexpr std::string_view kWord = "profile ";
  auto at = line.find(kWord);
  if (at == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(at + kWord.size()));
}
}  // namespace

std::optional<std::string> ReadMapHeaderProfile(std::string_view text) {
  while (!text.empty()) {
    std::string_view line = NextLine(text);
    // Only a '{' in the first column ends the header.
    if (!line.empty() && line.front() == '{') return std::nullopt;
    if (auto name = ProfileOfLine(line)) return name;
  }
  return std::nullopt;
}

bool IsPlainCfgName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (unsigned char c : name)
    if (c == '\\' || c == '/' || c == ':' || c < 0x20 || c == 0x7F) return false;
  return true;
}

std::string_view WholeLinesOf(std::string_view start, bool fileEnded) {
  if (fileEnded) return start;
  // With fileEnded false, "a\r\nb\r\npar" gives "a\r\nb\r\n", and a start with no line end at all
  // gives nothing.
  const std::size_t lastEnd = start.find_last_of("\r\n");
  return lastEnd == std::string_view::npos ? std::string_view() : start.substr(0, lastEnd + 1);
}

std::optional<std::string> MapFileProfile(const DosDriveView& drives, std::string_view mapPath) {
  // One byte past the bound tells whether the file goes on.
  auto start = drives.ReadFileStart(mapPath, kMapHeaderBytes + 1);
  if (!start) return std::nullopt;
  // Getting the extra byte means the file goes on past the bound.
  const bool ended = start->size() <= kMapHeaderBytes;
  auto name = ReadMapHeaderProfile(WholeLinesOf(std::string_view(*start).substr(0, kMapHeaderBytes), ended));
  if (!name || !IsPlainCfgName(*name)) return std::nullopt;
  return name;
}

}  // namespace yfe
