// The window's CFG file commands: reading a profile's file into the controls and writing the
// controls into a file, telling the user what failed.
#pragma once
#include <optional>
#include <string>

namespace yfe {

class App;

// The file a profile name stands for, in the window's EditorDir (see CfgFilePath).
std::string CfgFilePath(const App& app, const std::string& svProfile);

// Reads a CFG file into the main window's controls: `svProfile` as CfgFilePath takes it.
// Empties the Other Settings list first. 0 when read, -1 when there is no such file or it
// cannot be read. SettingsChanged is 0 afterwards.
[[nodiscard]] int LoadCFGFile(App& app, const std::string& svProfile);

// Writes the controls as a CFG file, EditorDir + name + ".cfg", replaced whole or not at all;
// without a name, the editor's main file "Yelto". A name that is given is used as it is, even
// an empty one, so that a profile without a file name never overwrites the main file. 0 when
// written and SettingsChanged is 0; -1 after telling the user why not, with SettingsChanged 1.
[[nodiscard]] int SaveCFGFile(App& app, const std::optional<std::string>& profileFileName = std::nullopt);

// Where the free file name goes that SaveProfile gives a profile whose entry names no file.
enum class FreeNameGoes {
  ToItsEntry,  // "CFGFile" of the current profile's section (ProfileIndex)
  Nowhere,     // the profile's entry is being deleted
};

// Writes the current profile's own file (CfgName); a profile without a file name gets a free
// one first. Same result as SaveCFGFile.
[[nodiscard]] int SaveProfile(App& app, FreeNameGoes freeName = FreeNameGoes::ToItsEntry);

// The first base name "p0", "p1", ... whose CFG file does not exist in EditorDir yet.
std::string NextFreeCfgName(App& app);

// Tells the user that a CFG file could not be written.
void ReportCfgWriteFailure(App& app, const std::string& path, const std::string& reason);

}  // namespace yfe
