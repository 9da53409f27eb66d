/*
 * Builds and edits the text of a freedesktop association for map files: the Exec value of a
 * desktop entry, and reading or removing a default application in a mimeapps.list text. The two
 * list functions scan sections the same way. They act only on the mimeType line inside [Default
 * Applications].
 */
#include "launch/DesktopEntry.h"

#include <vector>

#include "common/TextProcs.h"

namespace yfe {

std::string DesktopExecValue(const std::string& programPath) {
  // Inside a quoted argument ", `, $ and \ take a backslash; % is doubled as in any field.
  std::string quoted = "\"";
  // For "/opt/y$x" this quoting gives "/opt/y\$x" inside quotes, and the second pass below doubles
  // that backslash; "50%" becomes "50%%".
  for (char c : programPath) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  // The string escapes of the file format come on top of that.
  std::string value;
  for (char c : quoted) {
    switch (c) {
      case '\\': value += "\\\\"; break;
      case '\n': value += "\\n"; break;
      case '\t': value += "\\t"; break;
      case '\r': value += "\\r"; break;
      default: value += c;
    }
  }
  // "--": a map whose name starts with "-" is still a map, never an option.
  return value + " -- %F";
}

std::string RemoveDefaultApplication(std::string_view text, const std::string& mimeType, const std::string& desktopId) {
  std::string out;
  bool inDefaults = false;
  const std::string prefix = mimeType + "=";
  for (auto line : SplitLines(text)) {
    std::string kept(line);
    std::string trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      inDefaults = trimmed == "[Default Applications]";
    } else if (inDefaults && trimmed.rfind(prefix, 0) == 0) {
      std::string rest = trimmed.substr(prefix.size()), ids;
      bool listed = false;
      std::size_t from = 0;
      // Ids are trimmed and every copy of desktopId is dropped: "a.desktop; yelto_fe.desktop;"
      // leaves "a.desktop;", rebuilt with a trailing semicolon. A line that does not name
      // desktopId is kept exactly as read.
      while (from <= rest.size()) {
        auto cut = rest.find(';', from);
        std::string id = Trim(rest.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (id == desktopId) listed = true;
        else if (!id.empty()) ids += id + ";";
        if (cut == std::string::npos) break;
        from = cut + 1;
      }
      if (listed && ids.empty()) continue;
      if (listed) kept = prefix + ids;
    }
    out += kept + "\n";
  }
  return out;
}

std::string DefaultApplication(std::string_view text, const std::string& mimeType) {
  bool inDefaults = false;
  const std::string prefix = mimeType + "=";
  for (auto line : SplitLines(text)) {
    std::string trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      inDefaults = trimmed == "[Default Applications]";
    } else if (inDefaults && trimmed.rfind(prefix, 0) == 0) {
      std::string rest = trimmed.substr(prefix.size());
      // Only the first matching line counts, and only its first id before a semicolon.
      return Trim(rest.substr(0, rest.find(';')));
    }
  }
  return {};
}

}  // namespace yfe
