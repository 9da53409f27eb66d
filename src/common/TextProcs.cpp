/*
 * Byte-level text and path helpers: cutting paths at "\" or "/" and names at their last ".",
 * replacing every occurrence of a text, trimming blanks, ASCII case folding and comparison, and
 * cutting and joining lines. Both separators count on any platform. SplitLines only repeats
 * NextLine until the text is used up, so both cut lines alike.
 */
#include "common/TextProcs.h"

#include "common/Numbers.h"

#include <charconv>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace yfe {

namespace {
bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
}  // namespace

std::vector<std::string> PathComponents(std::string_view path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

void SplitPath(std::string& path, std::string& name) {
  if (path.empty()) return;
  // The reverse search finds the last separator and base() points just past it, so the separator
  // stays in `path`; with none, base() is begin() and all moves to `name` ("maps/e1.map" gives
  // "maps/" and "e1.map").
  auto cut = std::find_if(path.rbegin(), path.rend(), IsSeparator).base();
  name.assign(cut, path.end());
  path.erase(cut, path.end());
}

int SplitExtension(std::string& name, std::string& extension) {
  // The last dot decides: "a.tar.gz" gives name "a.tar" and extension "gz"; ".map" gives an empty
  // name and "map".
  auto dot = name.rfind('.');
  if (dot == std::string::npos) {
    extension = name;
    name.clear();
    return -1;
  }
  extension = name.substr(dot + 1);
  name.erase(dot);
  return 0;
}

int ReplaceAll(std::string& text, std::string_view find, std::string_view replacement) {
  // An empty `find` would match everywhere without advancing, so it counts as no match.
  std::size_t at = find.empty() ? std::string::npos : text.find(find);
  if (at == std::string::npos) return 0;  // most texts hold none
  if (replacement.size() <= find.size()) {  // shrinks or keeps the size: in place, no new text
    // `to` never passes `from`, so each piece moves left over text already consumed.
    std::size_t to = at, from = at;
    // Example: "a--b--c" with "--" replaced by "-" writes "a-" then "b-" over consumed bytes,
    // copies the tail "c" and resizes to 5, giving "a-b-c".
    for (; at != std::string::npos; at = text.find(find, from)) {
      to = std::copy(text.begin() + from, text.begin() + at, text.begin() + to) - text.begin();
      to = std::copy(replacement.begin(), replacement.end(), text.begin() + to) - text.begin();
      from = at + find.size();
    }
    to = std::copy(text.begin() + from, text.end(), text.begin() + to) - text.begin();
    text.resize(to);
    return 0;
  }
  // A longer replacement would overwrite bytes not yet read, so the result is built in a new
  // string.
  std::string result;
  std::size_t from = 0;
  for (; at != std::string::npos; at = text.find(find, from)) {
    result.append(text, from, at - from);
    result.append(replacement);
    from = at + find.size();
  }
  result.append(text, from, std::string::npos);
  text = std::move(result);
  return 0;
}

std::string Trim(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Upper);
  return out;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && EqualsNoCase(text.substr(text.size() - tail.size()), tail);
}

std::string_view NextLine(std::string_view& rest) {
  std::size_t end = rest.find_first_of("\r\n");
  std::string_view line = rest.substr(0, end);
  if (end == std::string_view::npos) {
    rest = {};
  } else {
    // A CR directly followed by LF is one two-byte line end; a CR last in the text or before
    // anything else ends the line alone.
    rest.remove_prefix(end + (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1));
  }
  return line;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) lines.push_back(NextLine(text));
  return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The separator goes only between lines.
    if (i) out += "\r\n";
    out += lines[i];
  }
  return out;
}

}  // namespace yfe
