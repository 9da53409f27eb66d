// The ports through which core reaches the operating system: starting programs and runs,
// waiting, the process environment and the desktop association. Real adapters live in
// src/platform; tests use recording ones.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/Outcome.h"

namespace yfe {

// What became of a program started for a run, watched for its first moments.
struct RunStart {
  enum class State { NotStarted, Running, Ended };
  State state = State::NotStarted;
  bool ready = false;   // the run's ready file appeared before the watch ended
  int exitStatus = 0;   // Ended: its exit status; 128 + the signal's number when a signal ended it
  std::string reason;   // NotStarted: the system's reason
  std::string output;   // Ended: what it wrote to its standard output and error
};

// Starts a program detached, with an argument list and never through a shell.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // A failure names the program and gives the system's reason.
  virtual Outcome StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                                const std::string& workingDirectory) = 0;

  // Makes a new folder for one run under `parent`, in use from now on for as long as this
  // process or the program later started in it lives. First removes the folders of earlier
  // runs that nothing uses any more.
  virtual Outcome NewRunFolder(const std::string& parent, std::string& folder) {
    (void)folder;
    return Outcome::Failure(parent, "runs are not available here");
  }
  // Starts a program for the run of `folder` like StartDetached, in a session of its own, its
  // standard output and error going to a file in `folder`; it keeps the folder in use until it
  // ends. Watches it for at most `watchMilliseconds`: Running as soon as `readyFile` exists,
  // Ended when it ended before.
  virtual RunStart StartRun(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& folder, const std::string& readyFile, int watchMilliseconds) {
    (void)program, (void)arguments, (void)folder, (void)readyFile, (void)watchMilliseconds;
    RunStart start;
    start.reason = "runs are not available here";
    return start;
  }
  // Removes the folder of a run whose program did not start or has ended.
  virtual void EndRunFolder(const std::string& folder) { (void)folder; }
  // Whether the program started for the run of `folder`, or anything it started, still runs.
  virtual bool RunGoing(const std::string& folder) {
    (void)folder;
    return false;
  }
};

class Waiter {
 public:
  virtual ~Waiter() = default;
  virtual void Wait(int milliseconds) = 0;
};


class Environment {
 public:
  virtual ~Environment() = default;
  virtual std::vector<std::string> Arguments() const = 0;  // without the program's own name
  virtual std::string CurrentDirectory() const = 0;
  virtual std::string TempDirectory() const = 0;
  // The user's private folder for temporary files, made when missing: `$XDG_CACHE_HOME/yelto_fe`
  // (under the home, where a DOSBox in a sandbox can read the runs), else one under
  // `$XDG_RUNTIME_DIR` or the system's temporary folder, of mode 0700. Fails when none can be
  // made or is the user's own.
  virtual Outcome UserTempDirectory(std::string& folder) const {
    folder = TempDirectory();
    return Outcome::Success();
  }
  virtual std::string HomeDirectory() const = 0;
  virtual std::string ProgramPath() const = 0;  // the running program's own file
  virtual int ScreenHeightTwips() const = 0;
};

// Makes or removes the association of .map files with the front end. A failure's `what` is the
// headline for the user and its reason the detail (a file and the system's reason, or a tool's
// own message).
class Association {
 public:
  virtual ~Association() = default;
  virtual Outcome AssociateMapFiles() = 0;
  virtual Outcome UnassociateMapFiles() = 0;
  // Makes (`associate`) or removes the association, then runs `done` on the user-interface
  // thread with the outcome. An adapter may do the work in the background, so that a save never
  // waits for the desktop's tools; this one does it before returning.
  virtual void ApplyInBackground(bool associate, std::function<void(Outcome)> done) {
    Outcome outcome = associate ? AssociateMapFiles() : UnassociateMapFiles();
    if (done) done(std::move(outcome));
  }
};

}  // namespace yfe
