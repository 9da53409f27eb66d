/*
 * Keeps the Compile panel's controls and the profile's stored compile settings in step, and runs a
 * compile from them. LoadCompilePanel fills frmMain.compileSettings for CfgName and the engine's
 * game, ShowSettings copies them into the controls, and the edit reactions copy the controls back
 * and store each change at once. compileShowing is set while code fills controls, so the reactions
 * those fills trigger return early instead of storing half-filled values. CompileMap plans the
 * chain from the same settings and appends its output to the panel's log.
 */
#include "app/CompilePanel.h"

#include <algorithm>
#include <filesystem>

#include "app/CompilePreview.h"
#include "app/CompileProfile.h"
#include "app/StoreFailure.h"
#include "compile/CompileDefaults.h"
#include "compile/CompilePlan.h"
#include "launch/ProgramLookup.h"
#include "model/App.h"
#include "model/FileKinds.h"
#include "settings/CompileStore.h"
#include "settings/LaunchSettings.h"

namespace yfe {

namespace {

CompileGame ProfileGame(const App& app) { return GameOfText(app.frmMain.GameEngine.text()); }

// The map a compile runs on: the Launch panel's selected map, its first, or the most recent.
CompileMapChoice ChosenMapAndWhy(App& app) {
  const auto& list = app.frmMain.MapList;
  // A Launch list with maps decides alone; only an empty list falls back to the stored recent
  // maps.
  if (list.count() > 0) return ChooseCompileMap(list.entries(), list.listIndex(), {});
  return ChooseCompileMap({}, -1, LoadLaunchLists(app.store()).recent);
}

std::string ChosenMap(App& app) { return ChosenMapAndWhy(app).map; }

std::string HostPathOf(App& app, const std::string& map) {
  // Empty and non-DOS names pass unchanged; a DOS path the drive table cannot resolve is kept as
  // written.
  if (map.empty() || !DosDriveView::IsDosPath(map)) return map;
  const auto host = app.drives().Resolve(map);
  return host ? host->string() : map;
}

std::string StepEntry(const CompileStep& step, const std::string& searchPath) {
  std::string entry = step.name + ": " + step.program;
  // Each entry says whether the program is found on the search path, e.g. step "vis" with an
  // unfound "vis.exe" gives "vis: vis.exe (missing)".
  if (!ProgramFound(step.program, searchPath)) entry += " (missing)";
  return entry;
}

// The step list's entries and their ticks, the step `selected` chosen.
void ShowSteps(App& app, int selected) {
  auto& main = app.frmMain;
  const std::string searchPath = ProcessSearchPath();
  std::vector<std::string> entries;
  std::vector<bool> ticks;
  for (const auto& step : main.compileSettings.steps) {
    entries.push_back(StepEntry(step, searchPath));
    ticks.push_back(step.enabled);
  }
  main.StepList.SetEntries(std::move(entries));
  main.StepList.SetTicks(std::move(ticks));
  main.StepList.setListIndex(selected);
}

// What the panel says before a compile: the map and why that one, the engine found or not, and
// what F9 will do.
void ShowWhatF9WillDo(App& app) {
  auto& main = app.frmMain;
  const CompileMapChoice choice = ChosenMapAndWhy(app);
  main.txtCompileMap.setCaption(CompileMapLine(choice));
  main.txtCompileMap.setTooltip(choice.map);
  const std::string searchPath = ProcessSearchPath();
  // The warning label shows only when the engine program is not found.
  main.lblEngineMissing.setVisible(!ProgramFound(main.compileSettings.engine, searchPath));
  main.txtCompilePreview.setText(CompilePreviewText(main.compileSettings, HostPathOf(app, choice.map), searchPath));
}

int SelectedStep(const App& app) {
  const auto& main = app.frmMain;
  const int index = main.StepList.listIndex();
  // Gives -1 both when nothing is selected and when the index lies past the steps, so callers need
  // one check.
  return index >= 0 && index < static_cast<int>(main.compileSettings.steps.size()) ? index : -1;
}

// Fills the controls from the settings, the step `selected` chosen in the list.
void ShowSettings(App& app, int selected) {
  auto& main = app.frmMain;
  const CompileSettings& settings = main.compileSettings;
  // Set while the controls are filled, so CompileSettingEdited and TickCompileStep ignore the
  // change events this causes.
  main.compileShowing = true;
  main.txtGameDir.setText(settings.gameDir);
  main.txtMod.setText(settings.mod);
  main.txtEngine.setText(settings.engine);
  main.txtEngineArguments.setText(settings.engineArguments);
  // Clamps the wanted step into range, e.g. 5 with three steps gives 2; with no steps the
  // selection is -1.
  if (!settings.steps.empty()) selected = std::clamp(selected, 0, static_cast<int>(settings.steps.size()) - 1);
  else selected = -1;
  ShowSteps(app, selected);
  // An empty step stands in when none is selected, so the step boxes are emptied.
  const CompileStep none;
  const CompileStep& step = selected >= 0 ? settings.steps[static_cast<std::size_t>(selected)] : none;
  main.txtStepProgram.setText(step.program);
  main.txtStepArguments.setText(step.arguments);
  // The step controls are usable only while a step is chosen.
  for (Control* control : std::initializer_list<Control*>{&main.txtStepProgram, &main.txtStepArguments,
                                                           &main.cmdBrowseStepProgram, &main.cmdStepUp, &main.cmdStepDown})
    control->setEnabled(selected >= 0);
  main.compileShowing = false;
  ShowWhatF9WillDo(app);
}

void Store(App& app) {
  // The store write runs inside a StoreCommand, whose Finish ends it.
  StoreCommand command(app);
  StoreCompileSettings(app.store(), app.frmMain.compileProfile, app.frmMain.compileSettings);
  (void)command.Finish();  // a failure has been reported
}

void SetRunning(App& app, bool running) {
  auto& main = app.frmMain;
  main.cmdCompile.setEnabled(!running);
  main.cmdCompilePlay.setEnabled(!running);
  main.cmdStop.setEnabled(running);
}

void BringPanelToFront(App& app) {
  auto& main = app.frmMain;
  if (main.listView.listIndex() != kCompilePanel) main.listView.setListIndex(kCompilePanel);
  main.ShowCategory();
}

}  // namespace

void LoadCompilePanel(App& app) {
  auto& main = app.frmMain;
  const CompileGame game = ProfileGame(app);
  // Shown settings are reused only for the same profile and game; a change of either rebuilds
  // them.
  if (main.compileLoaded && main.compileProfile == app.state.CfgName && main.compileSettings.game == game) {
    ShowWhatF9WillDo(app);  // the Launch panel's map may have changed
    return;
  }
  main.compileProfile = app.state.CfgName;
  // Checked before CompileSettingsFor, since that call gives settings whether or not any were
  // stored.
  const bool stored = LoadCompileSettings(app.store(), main.compileProfile).has_value();
  main.compileSettings = CompileSettingsFor(app.store(), main.compileProfile, game,
                                            HostPathOf(app, ChosenMap(app)), ProcessSearchPath(),
                                            app.ports.env.HomeDirectory());
  main.compileLoaded = true;
  // Stores when nothing was stored yet or the stored game differs from the engine's; the second
  // LoadCompileSettings runs only when the first found settings.
  if (!stored || LoadCompileSettings(app.store(), main.compileProfile)->game != game) Store(app);
  // A fresh load always starts at the first step.
  ShowSettings(app, 0);
}

void ForgetCompilePanel(App& app) { app.frmMain.compileLoaded = false; }

void CompileSettingEdited(App& app) {
  auto& main = app.frmMain;
  // Ignores events while the panel fills itself or before any settings are loaded.
  if (main.compileShowing || !main.compileLoaded) return;
  CompileSettings& settings = main.compileSettings;
  settings.gameDir = main.txtGameDir.text();
  settings.mod = main.txtMod.text();
  settings.engine = main.txtEngine.text();
  settings.engineArguments = main.txtEngineArguments.text();
  const int selected = SelectedStep(app);
  if (selected >= 0) {
    CompileStep& step = settings.steps[static_cast<std::size_t>(selected)];
    step.program = main.txtStepProgram.text();
    step.arguments = main.txtStepArguments.text();
    // The list entry shows the program, so it is redrawn; compileShowing keeps that redraw from
    // re-entering this reaction.
    main.compileShowing = true;
    ShowSteps(app, selected);
    main.compileShowing = false;
  }
  Store(app);
  ShowWhatF9WillDo(app);
}

void TickCompileStep(App& app, int step) {
  auto& main = app.frmMain;
  if (main.compileShowing || !main.compileLoaded) return;
  auto& steps = main.compileSettings.steps;
  // Indices outside the steps are ignored.
  if (step < 0 || step >= static_cast<int>(steps.size())) return;
  steps[static_cast<std::size_t>(step)].enabled = main.StepList.ticks().at(static_cast<std::size_t>(step));
  Store(app);
  ShowWhatF9WillDo(app);
}

void SelectCompileStep(App& app) {
  if (app.frmMain.compileShowing) return;
  // ShowSettings clamps the list's index into range.
  ShowSettings(app, app.frmMain.StepList.listIndex());
}

void MoveCompileStep(App& app, int step) {
  auto& steps = app.frmMain.compileSettings.steps;
  const int selected = SelectedStep(app);
  // `step` is an offset: -1 with step 2 selected swaps steps 2 and 1, and the selection follows to
  // 1.
  const int target = selected + step;
  // A move past either end, or with nothing selected, does nothing.
  if (selected < 0 || target < 0 || target >= static_cast<int>(steps.size())) return;
  std::swap(steps[static_cast<std::size_t>(selected)], steps[static_cast<std::size_t>(target)]);
  Store(app);
  ShowSettings(app, target);
}

void BrowseGameFolder(App& app) {
  auto& main = app.frmMain;
  // The current text is the starting folder; a cancelled dialog leaves the text as it is.
  const auto chosen = app.dialogs().ChooseFolder("Game Folder", main.txtGameDir.text());
  if (chosen) main.txtGameDir.setText(*chosen);
}

namespace {

OutputLog::Mark MarkOf(CompileChain::Kind kind) {
  switch (kind) {
    case CompileChain::Kind::Failing: return OutputLog::Mark::Failing;
    case CompileChain::Kind::Warning: return OutputLog::Mark::Warning;
    // Output that is neither failing nor a warning gets no mark.
    default: return OutputLog::Mark::None;
  }
}

void BrowseProgram(App& app, TextBox& box, const std::string& title) {
  const auto chosen = FileOpenOfKind(app, FileKind::Programs, {"", title, "All Files (*.*)|*.*", 1, 4100});
  // An empty choice is treated like a cancel.
  if (chosen && !chosen->empty()) box.setText(*chosen);
}

}  // namespace

void BrowseStepProgram(App& app) { BrowseProgram(app, app.frmMain.txtStepProgram, "Program of the Step"); }

void BrowseEngine(App& app) { BrowseProgram(app, app.frmMain.txtEngine, "Engine"); }

void CompileMap(App& app, bool play) {
  auto& main = app.frmMain;
  // A second compile cannot start while one runs, nor without a process port.
  if (main.CompileRunning() || !main.stepProcesses) return;
  // Loads first so the plan uses the current profile's settings.
  LoadCompilePanel(app);
  main.compileOutput.Clear();
  const std::string map = HostPathOf(app, ChosenMap(app));
  CompilePlanning planning = PlanCompile(main.compileSettings, map, play, ProcessSearchPath());
  // A plan that cannot be made writes its error as a failing line and shows the panel; nothing
  // runs.
  if (!planning.plan) {
    main.compileOutput.Append(planning.error + "\n", OutputLog::Mark::Failing);
    BringPanelToFront(app);
    return;
  }
  // The new chain replaces main.compileChain; its listeners hold references to main and app, which
  // hold the chain.
  main.compileChain = std::make_unique<CompileChain>(
      *main.stepProcesses,
      CompileChain::Listener{[&main](std::string_view text, CompileChain::Kind kind) {
                               main.compileOutput.Append(text, MarkOf(kind));
                             },
                             [&app](const CompileChain::End& end) {
                               SetRunning(app, false);
                               // A failed end brings the panel forward unless the user stopped the
                               // chain.
                               if (end.status != 0 && !end.stopped) BringPanelToFront(app);
                             }});
  // Buttons are switched before Start, since the chain may end inside Start and its end listener
  // turns them back.
  SetRunning(app, true);
  main.compileChain->Start(std::move(*planning.plan));
}

void StopCompile(App& app) {
  if (app.frmMain.CompileRunning()) app.frmMain.compileChain->Stop();
}

bool CompileMayClose(App& app) {
  if (!app.frmMain.CompileRunning()) return true;
  const MsgResult answer = app.dialogs().MessageBox("A compile is running. Stop it and close the window?", "Yelto_fe",
                                                    MsgIcon::Query, MsgButtons::YesNo);
  // Any answer but Yes keeps the window open and the compile running.
  if (answer != MsgResult::Yes) return false;
  StopCompile(app);
  return true;
}

}  // namespace yfe
