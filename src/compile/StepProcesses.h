// The port through which a compile chain runs its programs: one step at a time with its output
// read as it comes, and the engine on its own, watched for its first moments. The real adapter
// lives in src/platform.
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
  // What a started engine reports, on the thread of the caller's event loop: exactly one of
  // the two. `ended`: it ended within the watch, with its exit status (128 + the signal's
  // number for a signal) and what it wrote to its standard output and error; `running`: it
  // still runs when the watch is over, and lives on without the front end.
  struct EngineEvents {
    std::function<void(int status, std::string_view output)> ended;
    std::function<void()> running;
  };
  // How long an engine is watched after its start: an engine that cannot play (no game data, a
  // registered game needed, no display) ends within it.
  static constexpr int kEngineWatchMilliseconds = 3000;
  // Starts the engine in a session of its own, its output kept from the front end's own
  // streams; the failure when it could not start (then no event follows). Stop ends it while
  // it is watched.
  virtual Outcome StartEngine(const PlannedCommand& command, EngineEvents events) = 0;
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
