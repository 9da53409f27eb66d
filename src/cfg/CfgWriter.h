#pragma once
#include <optional>
#include <string>
#include <vector>

namespace yfe {

class App;

// Writes the controls as a CFG file, EditorDir + name + ".cfg", replaced whole or not at all;
// without a name, the editor's main file "Yelto". A name that is given is used as it is, even
// an empty one, so that a profile without a file name never overwrites the main file. 0 when
// written and SettingsChanged is 0; -1 after telling the user why not, with SettingsChanged 1.
[[nodiscard]] int SaveCFGFile(App& app, const std::optional<std::string>& profileFileName = std::nullopt);

// Writes the current profile's own file (CfgName). Same result as SaveCFGFile.
[[nodiscard]] int SaveProfile(App& app);

// The first base name "p0", "p1", ... whose CFG file does not exist in EditorDir yet.
std::string NextFreeCfgName(App& app);

// The whole text of the CFG file that SaveCFGFile writes, lines ended by CR LF.
std::string BuildCfgText(App& app);

// A list's entries joined by ";", with every ";" at the end of the joined text removed.
std::string JoinCfgEntries(const std::vector<std::string>& entries);

}  // namespace yfe
