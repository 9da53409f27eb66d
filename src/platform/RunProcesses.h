// The runs of one front end process on a POSIX system. A run's folder holds the file that takes
// the program's standard output and error; a lock on that file marks the folder in use, held by
// the front end from the folder's making and then by the program (which inherits the file as
// its streams) until it ends. A folder whose lock nobody holds is left over and removed.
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

 private:
  std::map<std::string, int> claims_;  // a folder made by this process -> its locked output file
};

}  // namespace yfe
