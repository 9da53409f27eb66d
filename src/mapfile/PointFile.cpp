/*
 * Reads a leak point file into points, one "x y z" line at a time, within kMaxPointFileBytes of
 * text and kMaxPointFilePoints points. The first bad line, or one point too many, fails the whole
 * read and returns no points.
 */
#include "mapfile/PointFile.h"

#include "mapfile/BoundedFile.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace yfe {

namespace {

// '\r' counts as a blank, so CR LF files read the same as LF ones.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// "x y z" and nothing else but blanks; nothing when the line is not that.
std::optional<MapPoint> PointOf(std::string_view line) {
  double numbers[3];
  const char* at = line.data();
  const char* end = line.data() + line.size();
  for (double& number : numbers) {
    while (at < end && IsBlank(*at)) ++at;
    // from_chars reads "." whatever the locale; isfinite refuses the "inf" and "nan" it also
    // accepts. Each number must be followed by a blank or the line's end, so "1,2" fails.
    auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
    at = next;
    if (at < end && !IsBlank(*at)) return std::nullopt;
  }
  while (at < end && IsBlank(*at)) ++at;
  if (at != end) return std::nullopt;
  return MapPoint{numbers[0], numbers[1], numbers[2]};
}

bool IsBlankLine(std::string_view line) {
  for (char c : line)
    if (!IsBlank(c)) return false;
  return true;
}

}  // namespace

PointFileRead ReadPointFile(const std::filesystem::path& file) {
  std::string text;
  if (Outcome outcome = ReadBoundedFile(file, kMaxPointFileBytes, "a point file", text); !outcome)
    return {{}, std::move(outcome)};
  const std::string name = file.string();
  PointFileRead read;
  std::string_view rest = text;
  // number counts every line, blank ones too, so a failure names the line as an editor shows it.
  for (int number = 1; !rest.empty(); ++number) {
    const std::size_t cut = rest.find('\n');
    const std::string_view line = rest.substr(0, cut);
    rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
    if (IsBlankLine(line)) continue;
    std::optional<MapPoint> point = PointOf(line);
    if (!point) {
      return {{}, Outcome::Failure(name, "line " + std::to_string(number) + ": a point needs three numbers \"x y z\"")};
    }
    // The check comes before the push, so exactly kMaxPointFilePoints points are accepted.
    if (read.points.size() >= kMaxPointFilePoints) {
      return {{}, Outcome::Failure(name, "more than " + std::to_string(kMaxPointFilePoints) +
                                             " points, too many for a point file")};
    }
    read.points.push_back(*point);
  }
  return read;
}

}  // namespace yfe
