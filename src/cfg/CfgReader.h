#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace yfe {

class App;

// Reads a CFG file into the main window's controls: `svProfile` is a base name in EditorDir,
// or a full path when it holds a ":". Empties the Other Settings list first. 0 when read, -1
// when there is no such file or it cannot be read. SettingsChanged is 0 afterwards.
int LoadCFGFile(App& app, const std::string& svProfile);

// Applies the setting lines of a CFG text to the controls, in order. Lines end with CR LF, a
// lone LF or a lone CR.
void ReadCfgText(App& app, std::string_view text);

// Cuts a setting line at its first blank: the key before it, the value after it. A line
// without a blank is all key, with an empty value.
void SplitCfgLine(std::string_view line, std::string& key, std::string& value);

// The entries of a list value, split at every ";"; at most `limit` entries are taken.
std::vector<std::string> SplitCfgEntries(std::string_view value, std::size_t limit);

}  // namespace yfe
