// The launch batch file Yelto_fe.bat: its text, built from the editor, the driver and the maps as
// DOS will read them, and its writing beside the editor.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/DosDriveView.h"
#include "common/Outcome.h"

namespace yfe {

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

// What the window and the application state give for the batch file, as they hold it.
struct BatchSource {
  std::string editorDir;    // EditorDir
  std::string command;      // the txtCommandline text
  bool loadDriver = false;  // LoadDriver
  std::string driver;       // the txtDriver text
  std::vector<std::string> maps;  // the maps the editor opens; none for an empty command line
  std::string frontEndDir;  // FrontEndDir, where the front end's yelto_fe.pif lies
};

// The batch file as a launch writes it.
struct BatchPlan {
  BatchInputs dos;          // the inputs as DOS reads them
  std::string text;         // the file's text
  std::string editorDir;    // EditorDir as the state holds it
  std::string path;         // EditorDir + "Yelto_fe.bat"
  std::string pif;          // EditorDir + "yelto_fe.pif"
  std::string frontEndPif;  // FrontEndDir + "yelto_fe.pif"
};

// The batch file's text, every line ending in CR LF.
std::string BatchFileText(const BatchInputs& inputs);

// The editor line (the command and the maps), as DOS will read it.
std::string EditorLine(const BatchInputs& inputs);

// What DOS hands the program of a command line as its command tail: the text after the
// program's name, from the blank that ends it. DOS keeps 126 characters of it.
std::string CommandTail(const std::string& editorLine);

// The batch file of `source`, with host paths turned into DOS paths on `drives`. nullopt when
// the file cannot be written, with the reason in `problem`: a text that DOS would read as a
// command, or a path for which no drive letter is left.
std::optional<BatchPlan> PlanBatch(const BatchSource& source, RunDrives& drives, std::string& problem);

// Writes the batch file and copies the front end's yelto_fe.pif beside it when none is there.
// A failure names the batch file and gives the system's reason.
Outcome WriteBatchFile(const DosDriveView& drives, const BatchPlan& plan);

}  // namespace yfe
