// Backup copies of the map files before the editor starts.
#pragma once
#include <string>
#include <vector>

namespace yfe {

class App;

// Puts "0" in front of the digits until they are at least three characters long.
void PadExt(std::string& fileExt);

// Copies every map of MapFiles into BackupDir (created when missing): numbered when
// "Auto-Increment" is ticked (the first free number, base.001 and on), else with the fixed
// extension. Each copy is atomic, so a failed copy leaves an older backup of that name whole.
// Returns one line per copy that failed ("path: reason"); empty when all were made.
[[nodiscard]] std::vector<std::string> BackupMapFiles(App& app);

}  // namespace yfe
