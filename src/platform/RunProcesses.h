// The runs of one front end process on a POSIX system. A run's folder holds the file that takes
// the program's standard output and error; a lock on that file marks the folder in use from its
// making, held by the front end and then by the program (which inherits the file as its
// streams). The program runs in a session of its own, whose id the folder records: the folder
// is in use while any process of that session lives, even one that let go of its streams (a
// wrapper script's `exec dosbox >>log`). A folder that neither marks is left over and removed.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "model/Ports.h"

namespace yfe {

class RunProcesses {
 public:
  RunProcesses() = default;
  RunProcesses(const RunProcesses&) = delete;
  RunProcesses& operator=(const RunProcesses&) = delete;
  ~RunProcesses();

  // The name of the file in a run's folder that takes the program's output.
  static constexpr const char* kOutputName = "dosbox.log";

  Outcome NewRunFolder(const std::string& parent, std::string& folder);
  RunStart StartRun(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& folder, const std::string& readyFile, int watchMilliseconds);
  void EndRunFolder(const std::string& folder);
  // Whether any process of the session that the run of `folder` started in still lives.
  static bool RunGoing(const std::string& folder);

 private:
  std::map<std::string, int> claims_;  // a folder made by this process -> its locked output file
};

}  // namespace yfe
