#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "cfg/CfgParser.h"

namespace yfe {

class App;

// The file a profile name stands for: a base name in EditorDir, or a full path when it holds a
// ":" (a DOS path) or begins with "/" (a host path).
std::string CfgFilePath(const App& app, const std::string& svProfile);

// Reads a CFG file into the main window's controls: `svProfile` as CfgFilePath takes it. Empties the Other Settings list first. 0 when read, -1
// when there is no such file or it cannot be read. SettingsChanged is 0 afterwards.
[[nodiscard]] int LoadCFGFile(App& app, const std::string& svProfile);

// Applies parsed setting lines to the controls, in order: a known key to its control, the
// profile key to nothing, any other key to the Other Settings list.
void ApplyCfgEntries(App& app, const std::vector<CfgEntry>& entries);

// Parses a CFG text and applies its setting lines.
void ReadCfgText(App& app, std::string_view text);

}  // namespace yfe
