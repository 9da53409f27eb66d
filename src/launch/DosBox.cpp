/*
 * Starts one DOSBox run for a launch. It checks that a run letter is free and that the drive
 * folders can be mounted, finds the temporary folder once, makes the run's folder, writes its
 * files and starts DOSBox under a watch. Each failing step tells the user in a message box and
 * returns -1. Once the run folder exists, every failure ends it before returning, and Report turns
 * the watched start into the result.
 */
#include "launch/DosBox.h"

#include "common/HostLink.h"
#include "common/TextProcs.h"
#include "launch/DosBoxConf.h"
#include "launch/RunDrives.h"
#include "launch/RunPreview.h"
#include "model/App.h"
#include "common/TempDir.h"

namespace yfe {

namespace {

constexpr std::size_t kShownOutputLines = 12;

void Tell(App& app, const std::string& text) {
  app.dialogs().MessageBox(text, "Yelto_fe", MsgIcon::Error, MsgButtons::OK);
}

// The run's files in `folder`: its drive with the batch file's copy and the links, and the
// configuration.
Outcome WriteRunFiles(App& app, const std::string& folder, const RunDrives& drives, const RunTexts& texts) {
  const std::string drive = folder + "/" + kRunDriveName;
  Outcome made = app.drives().CreateFolders(drive);
  if (!made) return made;
  const std::string batch = drive + "/" + kRunBatchName;
  Outcome outcome = app.drives().WriteFile(batch, texts.batch, Flush::Scratch);
  // The outcome is checked before each link, so the first failed write or link stops the run's
  // files. The configuration is written only after everything else succeeded.
  for (const auto& link : drives.Links()) {
    if (!outcome) return outcome;
    outcome = MakeLink(link.target, drive + "/" + link.name);
  }
  if (!outcome) return outcome;
  return app.drives().WriteFile(texts.confPath, texts.conf, Flush::Scratch);
}

// The last lines DOSBox wrote, for a message.
std::string OutputTail(const std::string& output) {
  std::vector<std::string> lines;
  for (auto line : SplitLines(output))
    if (!Trim(line).empty()) lines.emplace_back(line);
  // Blank lines are dropped first, then only the last twelve are kept; when no lines remain the
  // message shows "(nothing)".
  if (lines.size() > kShownOutputLines) lines.erase(lines.begin(), lines.end() - kShownOutputLines);
  return lines.empty() ? "(nothing)" : JoinCrLf(lines);
}

int Report(App& app, const RunStart& start, const std::string& folder, const std::string& program) {
  auto& launcher = app.ports.launcher;
  switch (start.state) {
    case RunStart::State::Running:
      return 0;
    case RunStart::State::NotStarted:
      launcher.EndRunFolder(folder);
      Tell(app, "DOSBox could not be started:\r\n" + program + "\r\n" + start.reason +
                    "\r\n\r\nChoose the DOSBox program in the DOSBox panel.");
      return -1;
    case RunStart::State::Ended:
      launcher.EndRunFolder(folder);
      // A run that ended at once counts as success only when it was ready and its exit status is
      // 0. The folder is ended here either way.
      if (start.ready && start.exitStatus == 0) return 0;
      Tell(app, (start.ready ? "DOSBox ended at once with the exit status " + std::to_string(start.exitStatus) + "."
                             : "DOSBox ended at once, before it started Yelto.") +
                    " What DOSBox said:\r\n" + OutputTail(start.output) +
                    "\r\n\r\nCheck the DOSBox program and the extra configuration file in the DOSBox panel.");
      return -1;
  }
  // Reached only for a state outside the three above.
  return -1;
}

}  // namespace

int StartDosBox(App& app, const RunDrives& drives, const std::string& batchText) {
  auto& launcher = app.ports.launcher;
  if (drives.RunLetter() == 0) {
    Tell(app, "No DOS drive letter is left for the run's own drive, as the drive table takes every letter from C: "
              "to Y:. Yelto was not started.");
    return -1;
  }
  std::string refused;
  // An empty run folder is passed here just to test the drive table's folders before anything is
  // made. MakeRunTexts checks again below with the real folder.
  if (!DosBoxConfText(drives.Mounts(), drives.RunLetter(), "", &refused)) {
    Tell(app, "DOSBox cannot mount the folder of drive " + refused +
                  "\r\nbecause it holds a double quote, a \"%\" or a line break. Yelto was not started.");
    return -1;
  }
  // The temporary folder is looked up only while the state holds none, and the one found is kept
  // in the state for later launches.
  if (app.state.TempDir.empty()) {
    Outcome temp = FindTempDir(app.ports.env, app.state.TempDir);
    if (!temp) {
      Tell(app, "There is no folder for the files of the run:\r\n" + temp.Describe() + "\r\n\r\nYelto was not started.");
      return -1;
    }
  }

  std::string folder;
  Outcome made = launcher.NewRunFolder(app.state.TempDir, folder);
  if (!made) {
    Tell(app, "The folder for the files of the run could not be made:\r\n" + made.Describe() +
                  "\r\n\r\nYelto was not started.");
    return -1;
  }
  auto texts = MakeRunTexts(app, drives, batchText, folder, &refused);
  Outcome written = texts ? WriteRunFiles(app, folder, drives, *texts)
                         : Outcome::Failure(refused, "DOSBox cannot mount a folder that holds a double quote, a \"%\" "
                                                     "or a line break");
  if (!written) {
    launcher.EndRunFolder(folder);
    Tell(app, "The files of the run could not be written:\r\n" + written.Describe() + "\r\n\r\nYelto was not started.");
    return -1;
  }

  RunStart start = launcher.StartRun(texts->program, texts->arguments, folder,
                                     folder + "/" + kRunDriveName + "/" + kRunReadyName, kDosBoxWatchMilliseconds);
  return Report(app, start, folder, texts->program);
}

}  // namespace yfe
