// Carrying out a run's plan: the batch file beside the editor, the backups, and DOSBox started
// on the run's own files. Each run has a folder of its own in the user's private temporary
// folder: the run's DOSBox configuration, what DOSBox writes to its standard streams, and the
// run's own DOS drive (a copy of the batch file, the ready mark and the short names that stand
// for the user's files). Two launches therefore never read each other's files. The folder is
// removed at once when DOSBox did not start or ended within the watch, and otherwise by a later
// launch once its DOSBox has ended.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/DosDriveView.h"
#include "common/Outcome.h"
#include "common/SystemPorts.h"
#include "launch/RunPlan.h"

namespace yfe {

// How long DOSBox is watched after its start, at most: an error that ends it at once (a bad
// extra configuration, no display) is shown to the user.
inline constexpr int kDosBoxWatchMilliseconds = 5000;

// How long the launch waits between the backups and the start.
inline constexpr int kLaunchWaitMilliseconds = 1000;

struct RunPorts {
  const DosDriveView& files;
  Launcher& launcher;
  Waiter& waiter;
  // Asked when backups failed, with one line per failed copy: whether to start all the same.
  std::function<bool(const std::vector<std::string>&)> goOnDespiteBackups;
  // Gives the folder for the runs when the plan has none, making it when missing.
  std::function<Outcome(std::string&)> tempFolder;
};

// What became of a run.
struct [[nodiscard]] RunOutcome {
  enum class Step {
    Started,           // DOSBox runs the batch file, or ran it and ended well
    BatchFile,         // the batch file could not be written
    StoppedAtBackups,  // backups failed and the start was called off
    TempFolder,        // there is no folder for the runs
    RunFolder,         // the run's folder could not be made
    RunFiles,          // the run's files could not be written
    DosBox,            // DOSBox did not start, or ended at once before the batch file or with an error
  };
  Step step = Step::Started;
  Outcome failure;  // BatchFile, TempFolder, RunFolder, RunFiles: what failed and why
  RunStart start;   // DosBox: what became of it
  std::string folder;  // Started: the run's folder, in use while its DOSBox runs
  bool ok() const { return step == Step::Started; }
};

// Writes the batch file, makes the backups, waits, makes the run's folder, writes the run's
// files there and starts DOSBox on them, watching it.
RunOutcome StartRun(const RunPlan& plan, const RunPorts& ports);

// StartRun in two halves, for a caller that must not wait. The first asks its questions: the
// batch file, the backups and the folder for the runs, which it puts in `parent`.
RunOutcome PrepareRun(const RunPlan& plan, const RunPorts& ports, std::string& parent);
// The second asks nothing and may run on a thread of its own: the wait, the run's folder and
// files under `parent`, and DOSBox started and watched.
RunOutcome StartPreparedRun(const RunPlan& plan, const std::string& parent, const DosDriveView& files,
                            Launcher& launcher, Waiter& waiter);

}  // namespace yfe
