/*
 * Turns the run's inputs into either a plan or a reason to stop, and the plan into the texts that
 * start DOSBox. PlanRun checks, in order, the batch plan, the batch folder, a free run letter, and
 * the mounted folders. The first failure fills planning.stop and returns with no plan. RunTextsIn
 * puts the conf file and the run drive under one folder that the caller gives.
 */
#include "launch/RunPlan.h"

#include "launch/DosBoxConf.h"
#include "launch/DosBoxRunConf.h"

namespace yfe {

namespace {

// The first mounted folder that the configuration cannot carry, as "D: folder".
std::optional<std::string> Unmountable(const DosDriveView::Table& mounts) {
  for (const auto& [letter, folder] : mounts)
    if (!CanMount(folder.string())) return std::string(1, letter) + ": " + folder.string();
  return std::nullopt;
}

// Why the batch file cannot be written where the plan puts it, as Run tells it; nothing when its
// folder exists on a mapped drive.
std::optional<std::string> BatchFolderProblem(const DosDriveView::Table& table, const BatchPlan& batch) {
  // Resolving for a write needs only the folder to exist, not the file.
  if (DosDriveView(table).ResolveForWrite(batch.path)) return std::nullopt;
  return "The batch file that starts Yelto could not be written:\r\n" + batch.path +
         "\r\nThe folder does not exist or its drive is not mapped";
}

}  // namespace

RunPlanning PlanRun(const RunInputs& inputs) {
  RunPlanning planning;
  RunDrives drives(DosDriveView(inputs.drives), inputs.currentDirectory);
  // A failed batch plan returns with only what PlanBatch wrote into stop.detail.
  auto batch = PlanBatch(inputs.batch, drives, planning.stop.detail);
  if (!batch) return planning;
  if (auto problem = BatchFolderProblem(inputs.drives, *batch)) {
    planning.stop = {RunStop::Kind::Batch, std::move(*problem)};
    return planning;
  }
  // The run letter is fixed when `drives` is built, but it is checked only once the batch and its
  // folder are known to be usable.
  if (drives.RunLetter() == 0) {
    planning.stop = {RunStop::Kind::NoRunLetter, {}};
    return planning;
  }
  // The mounts are read after PlanBatch, because its DosForm calls may have added letters.
  if (auto refused = Unmountable(drives.Mounts())) {
    planning.stop = {RunStop::Kind::Unmountable, *refused};
    return planning;
  }

  RunPlan plan;
  // The editor line is built from batch->dos before the batch is moved out.
  plan.editorLine = EditorLine(batch->dos);
  plan.batch = std::move(*batch);
  plan.unopenablePaths = SettingsPathsDosCannotOpen(inputs.cfgPaths, inputs.drives);
  plan.mounts = drives.Mounts();
  plan.runLetter = drives.RunLetter();
  plan.links = drives.Links();
  plan.dosBoxSettings = DosBoxSettingsText(inputs.dosBox.run, inputs.videoMode);
  plan.program = DosBoxProgram(inputs.dosBox.program);
  plan.extraConf = inputs.dosBox.extraConf;
  plan.backups = PlanBackups(inputs.backups, inputs.batch.maps);
  plan.tempDir = inputs.tempDir;
  planning.plan = std::move(plan);
  return planning;
}

std::optional<RunTexts> RunTextsIn(const RunPlan& plan, const std::string& folder, std::string* refused) {
  RunTexts texts;
  texts.batch = plan.batch.text;
  texts.confPath = folder + "/" + kRunConfName;
  auto conf = DosBoxConfText(plan.mounts, plan.runLetter, folder + "/" + kRunDriveName, refused, plan.dosBoxSettings);
  // When the conf text cannot be made, `refused` carries the reason and no texts come back.
  if (!conf) return std::nullopt;
  texts.conf = std::move(*conf);
  texts.program = plan.program;
  texts.arguments = DosBoxArguments(texts.confPath, plan.extraConf);
  return texts;
}

}  // namespace yfe
