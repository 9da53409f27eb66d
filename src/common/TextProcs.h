// Small text and path procedures shared by every subsystem.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yfe {

// Cuts `path` into its directory part (kept in `path`, with its final separator) and the
// name after the last "\" or "/" (put into `name`). An empty path leaves both alone. A path
// without any separator has no directory part: `path` becomes empty and `name` the whole text.
void SplitPath(std::string& path, std::string& name);

// The names between the "\" and "/" separators of a path, empty names (doubled or leading
// separators) left out.
std::vector<std::string> PathComponents(std::string_view path);

// Cuts a file name at its last ".": `name` keeps what stands before it and `extension` gets
// what follows. Returns 0 when a "." was found; -1 otherwise, with `name` empty and
// `extension` the whole former name.
int SplitExtension(std::string& name, std::string& extension);

// Replaces every occurrence of `find` in `text`, left to right, never searching inserted text
// again. An empty `find` leaves the text unchanged. Always returns 0.
int ReplaceAll(std::string& text, std::string_view find, std::string_view replacement);

// Leading and trailing blanks (spaces and tabs) removed.
std::string Trim(std::string_view text);

// ASCII upper and lower case, as DOS compares names.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool EndsWithNoCase(std::string_view text, std::string_view tail);

// Takes the next line off the front of `rest`, without its line end: CR LF, a lone LF or a lone
// CR. The one line splitter of CFG files, map headers, list files and sectioned files.
std::string_view NextLine(std::string_view& rest);
// Splits a text into lines the same way. A final line end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Joins lines with CR LF between them, as message texts and written files use.
std::string JoinCrLf(const std::vector<std::string>& lines);

}  // namespace yfe
