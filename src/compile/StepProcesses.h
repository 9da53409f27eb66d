// The port through which a compile chain runs its programs: one step at a time with its output
// read as it comes, and the engine detached. The real adapter lives in src/platform.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "common/Outcome.h"
#include "compile/CompilePlan.h"

namespace yfe {

class StepProcesses {
 public:
  // What a running step reports, on the thread of the caller's event loop. `status`: the exit
  // status, or 128 + the signal's number when a signal ended the step.
  struct Events {
    std::function<void(std::string_view output)> output;
    std::function<void(int status)> finished;
  };

  virtual ~StepProcesses() = default;
  // Starts the command in a process group of its own, its standard output and error merged;
  // the failure when it could not start (then no event follows).
  virtual Outcome Start(const PlannedCommand& command, Events events) = 0;
  // Ends the running step and every process of its group; its finished event follows.
  virtual void Stop() = 0;
  // Starts the command on its own, not waited for.
  virtual Outcome StartDetached(const PlannedCommand& command) = 0;
  // Takes, without waiting, the mark that one compile of the map `map` is going on, held until
  // ReleaseMap; false when another process holds it. A mark that cannot be made is no refusal:
  // the compile's own steps then tell what is wrong with the folder.
  virtual bool ClaimMap(const std::string& map) {
    (void)map;
    return true;
  }
  virtual void ReleaseMap() {}
};

}  // namespace yfe
