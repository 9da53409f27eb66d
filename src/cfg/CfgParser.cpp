/*
 * Splits CFG text into key/value entries: ParseCfgText cuts the text into lines with NextLine and
 * hands each setting line to SplitCfgLine, while SplitCfgEntries splits a list value at
 * semicolons.
 */
#include "cfg/CfgParser.h"

#include "common/TextProcs.h"

namespace yfe {

std::vector<CfgEntry> ParseCfgText(std::string_view text) {
  std::vector<CfgEntry> entries;
  while (!text.empty()) {
    std::string_view line = NextLine(text);
    if (line.empty() || line.front() == '#' || line.find(' ') == std::string_view::npos) continue;
    CfgEntry& entry = entries.emplace_back();
    SplitCfgLine(line, entry.key, entry.value);
  }
  return entries;
}

void SplitCfgLine(std::string_view line, std::string& key, std::string& value) {
  auto blank = line.find(' ');
  if (blank == std::string_view::npos) {
    key.assign(line);
    value.clear();
    return;
  }
  key.assign(line.substr(0, blank));
  // Only the first blank splits: "a b c" gives key "a" and value "b c"; "a " gives an empty value.
  value.assign(line.substr(blank + 1));
}

std::vector<std::string> SplitCfgEntries(std::string_view value, std::size_t limit) {
  std::vector<std::string> entries;
  while (entries.size() < limit) {
    auto semicolon = value.find(';');
    // Example: "x;;y" with limit 2 gives "x" and ""; the loop stops before "y". An empty value
    // gives one empty entry.
    entries.emplace_back(value.substr(0, semicolon));
    if (semicolon == std::string_view::npos) break;
    value.remove_prefix(semicolon + 1);
  }
  return entries;
}

}  // namespace yfe
