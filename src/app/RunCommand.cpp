#include "app/RunCommand.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "app/LaunchPanel.h"
#include "app/MapInfo.h"
#include "app/RunWatch.h"
#include "app/RunInputs.h"
#include "common/TextProcs.h"
#include "app/CfgFiles.h"
#include "launch/RunDrives.h"
#include "launch/StartRun.h"
#include "settings/AcceptedPaths.h"
#include "model/App.h"
#include "common/TempDir.h"
#include "app/SaveAllSettings.h"

namespace yfe {

namespace {

// DOS keeps at most this many characters of a command tail.
constexpr std::size_t kDosTailLimit = 126;

void Tell(App& app, const std::string& text) {
  app.dialogs().MessageBox(text, "Yelto_fe", MsgIcon::Error, MsgButtons::OK);
}

bool Ask(App& app, const std::string& text) {
  return app.dialogs().MessageBox(text, "Yelto_fe", MsgIcon::Warning, MsgButtons::YesNo) == MsgResult::Yes;
}

std::string StopMessage(const RunStop& stop) {
  switch (stop.kind) {
    case RunStop::Kind::Batch:
      return stop.detail;
    case RunStop::Kind::NoRunLetter:
      return "No DOS drive letter is left for the run's own drive, as the drive table takes every letter from C: "
             "to Y:. Yelto was not started.";
    case RunStop::Kind::Unmountable:
      return "DOSBox cannot mount the folder of drive " + stop.detail +
             "\r\nbecause it holds a double quote, a \"%\" or a line break. Yelto was not started.";
  }
  return {};
}

// The plan of a run of `maps`, or nullopt after telling the user why Run would stop.
std::optional<RunPlan> PlanOrTell(App& app, const std::vector<std::string>& maps) {
  RunPlanning planning = PlanRun(RunInputsOf(app, maps));
  if (!planning.plan) Tell(app, StopMessage(planning.stop));
  return std::move(planning.plan);
}

bool WriteBatchOrTell(App& app, const BatchPlan& batch) {
  Outcome written = WriteBatchFile(app.drives(), batch);
  if (!written)
    Tell(app, "The batch file that starts Yelto could not be written:\r\n" + written.what() + "\r\n" +
                  written.reason());
  return written.ok();
}

// Names the paths of the settings that DOS cannot open in one message that asks whether to
// start Yelto all the same, leaving out those the user chose not to be asked about again for
// this profile. True when there are none or the user goes on; a tick in the box's check box
// with Yes keeps the named paths from being asked about again for this profile.
bool GoOnDespiteSettingsPaths(App& app, std::vector<UnopenablePath> found) {
  const std::string& profile = app.state.CfgName;
  const std::vector<std::string> accepted = LoadAcceptedPaths(app.store(), profile);
  std::erase_if(found, [&accepted](const UnopenablePath& path) {
    return std::find(accepted.begin(), accepted.end(), path.path) != accepted.end();
  });
  if (found.empty()) return true;
  std::string text = "DOS cannot open these paths of Yelto's settings, so Yelto will not find them:\r\n";
  for (const auto& path : found) text += "\r\n" + path.setting + " " + path.path + ": " + path.reason;
  text += "\r\n\r\nStart Yelto anyway?";
  bool notAgain = false;
  MsgKeys keys;
  if (!profile.empty()) {
    keys.checkBoxText = "Do not ask again for these paths";
    keys.ticked = &notAgain;
  }
  if (app.dialogs().MessageBox(text, "Yelto_fe", MsgIcon::Warning, MsgButtons::YesNo, keys) != MsgResult::Yes)
    return false;
  if (notAgain) {
    std::vector<std::string> paths;
    for (const auto& path : found) paths.push_back(path.path);
    AddAcceptedPaths(app.store(), profile, paths);
  }
  return true;
}

bool GoOnDespiteLength(App& app, const std::string& editorLine) {
  const std::size_t tail = CommandTail(editorLine).size();
  if (tail <= kDosTailLimit) return true;
  return Ask(app, "The maps and arguments that Yelto gets are " + std::to_string(tail) +
                      " characters long, but DOS cuts them after " + std::to_string(kDosTailLimit) +
                      ", so Yelto would not get every map:\r\n" + editorLine + "\r\n\r\nStart Yelto anyway?");
}

bool GoOnDespiteBackups(App& app, const std::vector<std::string>& failures) {
  std::string text = "These maps could not be backed up:";
  for (const auto& failure : failures) text += "\r\n" + failure;
  text += "\r\n\r\nStart Yelto anyway?";
  return Ask(app, text);
}

constexpr std::size_t kShownOutputLines = 12;

// The last lines DOSBox wrote, for a message.
std::string OutputTail(const std::string& output) {
  std::vector<std::string> lines;
  for (auto line : SplitLines(output))
    if (!Trim(line).empty()) lines.emplace_back(line);
  if (lines.size() > kShownOutputLines) lines.erase(lines.begin(), lines.end() - kShownOutputLines);
  return lines.empty() ? "(nothing)" : JoinCrLf(lines);
}

std::string DosBoxMessage(const RunStart& start, const std::string& program) {
  if (start.state == RunStart::State::NotStarted)
    return "DOSBox could not be started:\r\n" + program + "\r\n" + start.reason +
           "\r\n\r\nChoose the DOSBox program in the DOSBox panel.";
  return (start.ready ? "DOSBox ended at once with the exit status " + std::to_string(start.exitStatus) + "."
                      : "DOSBox ended at once, before it started Yelto.") +
         " What DOSBox said:\r\n" + OutputTail(start.output) +
         "\r\n\r\nCheck the DOSBox program and the extra configuration file in the DOSBox panel.";
}

// Tells the user why the run did not start; nothing when the user called it off.
void TellRunFailure(App& app, const RunOutcome& outcome, const RunPlan& plan) {
  using Step = RunOutcome::Step;
  const std::string why = outcome.failure.Describe();
  switch (outcome.step) {
    case Step::Started:
    case Step::StoppedAtBackups:
      return;
    case Step::BatchFile:
      Tell(app, "The batch file that starts Yelto could not be written:\r\n" + outcome.failure.what() + "\r\n" +
                    outcome.failure.reason());
      return;
    case Step::TempFolder:
      Tell(app, "There is no folder for the files of the run:\r\n" + why + "\r\n\r\nYelto was not started.");
      return;
    case Step::RunFolder:
      Tell(app, "The folder for the files of the run could not be made:\r\n" + why + "\r\n\r\nYelto was not started.");
      return;
    case Step::RunFiles:
      Tell(app, "The files of the run could not be written:\r\n" + why + "\r\n\r\nYelto was not started.");
      return;
    case Step::DosBox:
      Tell(app, DosBoxMessage(outcome.start, plan.program));
      return;
  }
}

// Asks what the plan raises and saves the profile; false when the launch stops here.
bool ReadyToLaunch(App& app, const RunPlan& plan, const std::vector<std::string>& maps) {
  if (!GoOnDespiteSettingsPaths(app, plan.unopenablePaths)) return false;
  if (!GoOnDespiteMissingTextures(app, maps)) return false;
  if (!GoOnDespiteLength(app, plan.editorLine)) return false;
  if (SaveProfile(app) != 0) return false;
  if (app.frmMain.CreateBackups.value() == 1) app.state.BackupDir = plan.backups.folder;
  return true;
}

RunPorts RunPortsOf(App& app) {
  return {app.drives(), app.ports.launcher, app.ports.waiter,
          [&app](const std::vector<std::string>& failures) { return GoOnDespiteBackups(app, failures); },
          [&app](std::string& folder) {
            Outcome made = FindTempDir(app.ports.env, app.state.TempDir);
            folder = app.state.TempDir;
            return made;
          }};
}

// After the start: tells the user why it failed, or remembers the run and its maps.
int Launched(App& app, const RunOutcome& outcome, const RunPlan& plan, const std::vector<std::string>& maps) {
  if (!outcome.ok()) {
    TellRunFailure(app, outcome, plan);
    return -1;
  }
  app.frmMain.watchedRunFolder = outcome.folder;
  RememberLaunchedMaps(app, maps);
  return 0;
}

// Asks what the plan raises, saves the profile and starts the plan; then remembers its maps.
int Launch(App& app, const RunPlan& plan, const std::vector<std::string>& maps) {
  if (!ReadyToLaunch(app, plan, maps)) return -1;
  return Launched(app, StartRun(plan, RunPortsOf(app)), plan, maps);
}

// Launch for the window: the wait before the start and the watch of DOSBox run on a thread of
// their own, and `then` gets Launch's result on the window's thread, from tmrRunStart. Run is
// greyed meanwhile.
void LaunchFromWindow(App& app, const RunPlan& plan, const std::vector<std::string>& maps,
                      std::function<void(int)> then) {
  if (!ReadyToLaunch(app, plan, maps)) return;
  std::string parent;
  RunOutcome prepared = PrepareRun(plan, RunPortsOf(app), parent);
  if (!prepared.ok()) {
    TellRunFailure(app, prepared, plan);
    return;
  }
  FrmMain& m = app.frmMain;
  m.cmdRun.setEnabled(false);
  m.runStartJob.Start([&app, plan, maps, parent, then = std::move(then), &files = app.drives(),
                       &launcher = app.ports.launcher, &waiter = app.ports.waiter]() -> BackgroundJob::Done {
    RunOutcome outcome = StartPreparedRun(plan, parent, files, launcher, waiter);
    return [&app, outcome = std::move(outcome), plan, maps, then] {
      app.frmMain.cmdRun.setEnabled(true);
      then(Launched(app, outcome, plan, maps));
    };
  });
  m.tmrRunStart.setEnabled(true);
}

}  // namespace

int SaveBatchFile(App& app) {
  const RunInputs inputs = RunInputsOf(app, CommandLineMaps(app));
  RunDrives drives(app.drives(), inputs.currentDirectory);
  std::string problem;
  auto batch = PlanBatch(inputs.batch, drives, problem);
  if (!batch) {
    Tell(app, problem);
    return -1;
  }
  return WriteBatchOrTell(app, *batch) ? 0 : -1;
}

int LaunchYelto(App& app) {
  const auto maps = CommandLineMaps(app);
  auto plan = PlanOrTell(app, maps);
  if (!plan) return -1;
  return Launch(app, *plan, maps);
}

// Everything is saved, the editor started and the window closed, from one plan. A save or a
// launch that failed has told the user why and leaves the window open.
void RunYelto(App& app) {
  if (app.frmMain.runStartJob.pending()) return;  // the last Run is still starting
  const auto maps = RunMaps(app);
  // Settings the store could not keep have been reported; the editor still starts, and the
  // closing query then asks to save them again instead of closing them away.
  bool stored = SaveAllSettings(app);
  auto plan = PlanOrTell(app, maps);
  if (!plan || !WriteBatchOrTell(app, plan->batch)) return;
  if (SaveCFGFile(app) != 0) return;
  if (SaveProfile(app) != 0) return;
  const bool keepOpen = app.frmMain.KeepWindowOpen.value() == 1;
  LaunchFromWindow(app, *plan, maps, [&app, stored, keepOpen](int launched) {
    if (launched != 0) return;
    if (!stored) app.state.SettingsChanged = 1;
    // Asked to stay, the window waits with Run greyed until that DOSBox ends.
    if (keepOpen) {
      WatchRun(app);
      return;
    }
    app.frmMain.Close();
  });
}

void FinishRunStart(App& app) {
  FrmMain& m = app.frmMain;
  m.runStartJob.Finish();
  if (!m.runStartJob.pending()) m.tmrRunStart.setEnabled(false);
}

}  // namespace yfe
