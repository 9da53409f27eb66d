// Parsing a CFG file's text into its setting lines, without touching any control: what the
// reader applies, and what is tested and fuzzed on its own.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace yfe {

// One setting line: the key before the first blank, the value after it.
struct CfgEntry {
  std::string key, value;
  bool operator==(const CfgEntry&) const = default;
};

// The setting lines of a CFG text, in order. Lines end with CR LF, a lone LF or a lone CR; empty
// lines, comments ("#") and lines without a blank are skipped.
std::vector<CfgEntry> ParseCfgText(std::string_view text);

// Cuts a setting line at its first blank: the key before it, the value after it. A line
// without a blank is all key, with an empty value.
void SplitCfgLine(std::string_view line, std::string& key, std::string& value);

// The entries of a list value, split at every ";"; at most `limit` entries are taken.
std::vector<std::string> SplitCfgEntries(std::string_view value, std::size_t limit);

}  // namespace yfe
