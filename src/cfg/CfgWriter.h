#pragma once
#include <string>

namespace yfe {

class App;

// Writes the controls as a CFG file: the editor's main file without a name, else
// EditorDir + name + ".cfg". 0 when written; -1 after telling the user why not.
int SaveCFGFile(App& app, const std::string& profileFileName = "");

}  // namespace yfe
