/*
 * Carries out a run's plan in two halves. PrepareRun writes the batch file, makes the backups,
 * asking whether to go on when some fail, and finds the parent folder for the runs.
 * StartPreparedRun waits, makes a new run folder, writes the run's drive and configuration there,
 * then starts DOSBox and watches it. Once the run folder exists, a failure ends it before
 * returning, and so does a DOSBox that is no longer running.
 */
#include "launch/StartRun.h"

#include "common/HostLink.h"

namespace yfe {

namespace {

// Only step and failure are set; start and folder keep their defaults.
RunOutcome Failed(RunOutcome::Step step, Outcome failure) {
  RunOutcome outcome;
  outcome.step = step;
  outcome.failure = std::move(failure);
  return outcome;
}

// The run's files in `folder`: its drive with the batch file's copy and the links, and the
// configuration.
Outcome WriteRunFiles(const DosDriveView& files, const std::string& folder, const RunPlan& plan,
                      const RunTexts& texts) {
  const std::string drive = folder + "/" + kRunDriveName;
  Outcome made = files.CreateFolders(drive);
  if (!made) return made;
  const std::string batch = drive + "/" + kRunBatchName;
  Outcome outcome = files.WriteFile(batch, texts.batch, Flush::Scratch);
  for (const auto& link : plan.links) {
    // Checked at the top of each pass, so the first failure, of the batch copy or of a link, stops
    // before the next link is made.
    if (!outcome) return outcome;
    outcome = MakeLink(link.target, drive + "/" + link.name);
  }
  if (!outcome) return outcome;
  // The configuration is written last, only after the whole drive is in place.
  return files.WriteFile(texts.confPath, texts.conf, Flush::Scratch);
}

RunOutcome Watched(const RunStart& start, const std::string& folder, Launcher& launcher) {
  RunOutcome outcome;
  outcome.start = start;
  // A DOSBox still running keeps its folder, which is reported in the outcome and left for a later
  // launch to remove.
  if (start.state == RunStart::State::Running) {
    outcome.folder = folder;
    return outcome;
  }
  launcher.EndRunFolder(folder);
  // Only an end within the watch with the ready mark seen and exit status 0 counts as Started; any
  // other end becomes a DosBox failure.
  if (start.state == RunStart::State::Ended && start.ready && start.exitStatus == 0) return outcome;
  outcome.step = RunOutcome::Step::DosBox;
  return outcome;
}

}  // namespace

RunOutcome StartRun(const RunPlan& plan, const RunPorts& ports) {
  std::string parent;
  RunOutcome prepared = PrepareRun(plan, ports, parent);
  if (!prepared.ok()) return prepared;
  return StartPreparedRun(plan, parent, ports.files, ports.launcher, ports.waiter);
}

RunOutcome PrepareRun(const RunPlan& plan, const RunPorts& ports, std::string& parent) {
  Outcome written = WriteBatchFile(ports.files, plan.batch);
  if (!written) return Failed(RunOutcome::Step::BatchFile, std::move(written));
  auto failures = BackupMapFiles(ports.files, plan.backups);
  // With no callback, any backup failure stops the run; the Outcome is a success because the
  // failures go to the callback, not into the result.
  if (!failures.empty() && !(ports.goOnDespiteBackups && ports.goOnDespiteBackups(failures)))
    return Failed(RunOutcome::Step::StoppedAtBackups, Outcome::Success());
  parent = plan.tempDir;
  if (parent.empty()) {
    // An empty plan folder is filled in by tempFolder through `parent`; without that callback the
    // run stops at TempFolder.
    Outcome temp = ports.tempFolder ? ports.tempFolder(parent)
                                    : Outcome::Failure("the folder for temporary files", "no folder was given");
    if (!temp) return Failed(RunOutcome::Step::TempFolder, std::move(temp));
  }
  // A default RunOutcome has step Started, so ok() is true.
  return {};
}

RunOutcome StartPreparedRun(const RunPlan& plan, const std::string& parent, const DosDriveView& files,
                            Launcher& launcher, Waiter& waiter) {
  waiter.Wait(kLaunchWaitMilliseconds);
  std::string folder;
  Outcome made = launcher.NewRunFolder(parent, folder);
  if (!made) return Failed(RunOutcome::Step::RunFolder, std::move(made));
  std::string refused;
  // The texts are made for the folder just created, so the configuration's paths name this run's
  // own drive.
  auto texts = RunTextsIn(plan, folder, &refused);
  Outcome written = texts ? WriteRunFiles(files, folder, plan, *texts)
                          : Outcome::Failure(refused, "DOSBox cannot mount a folder that holds a double quote, a \"%\" "
                                                      "or a line break");
  // A refused folder and a failed write both end the new folder, so no half-written run stays
  // behind.
  if (!written) {
    launcher.EndRunFolder(folder);
    return Failed(RunOutcome::Step::RunFiles, std::move(written));
  }
  RunStart start = launcher.StartRun(texts->program, texts->arguments, folder,
                                     folder + "/" + kRunDriveName + "/" + kRunReadyName, kDosBoxWatchMilliseconds);
  return Watched(start, folder, launcher);
}

}  // namespace yfe
