#pragma once
#include <optional>
#include <string>
#include <vector>

namespace yfe {

class App;
class RunDrives;

// What the launch batch file is made of, in DOS terms.
struct BatchInputs {
  bool loadDriver = false;
  std::string driver;
  std::string editorDir;  // ends with a backslash
  std::string command;
  std::vector<std::string> mapFiles;
  int mapFileCount = -1;
};

// The batch file's text, every line ending in CR LF.
std::string BatchFileText(const BatchInputs& inputs);

// The editor line (the command and the maps), as DOS will read it.
std::string EditorLine(const BatchInputs& inputs);

// What DOS hands the program of a command line as its command tail: the text after the
// program's name, from the blank that ends it. DOS keeps 126 characters of it.
std::string CommandTail(const std::string& editorLine);

// The batch inputs of the current controls and state, with host paths turned into DOS paths
// on `drives`. nullopt after telling the user why the file cannot be written: a text that
// DOS would read as a command, or a path for which no drive letter is left. With `problem`, the
// reason goes there instead of to the user.
std::optional<BatchInputs> CollectBatchInputs(App& app, RunDrives& drives, std::string* problem = nullptr);

// Writes the text of `inputs` to EditorDir + "Yelto_fe.bat" and copies the front end's
// yelto_fe.pif beside it when none is there. 0 when written; -1 after telling the user.
[[nodiscard]] int WriteBatchFile(App& app, const BatchInputs& inputs);

// Writes the launch batch file Yelto_fe.bat in EditorDir. 0 when written; -1 after telling
// the user why not.
[[nodiscard]] int SaveBatchFile(App& app);

}  // namespace yfe
