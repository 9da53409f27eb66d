/*
 * Turns the compile settings and the chosen map into the text the Compile panel shows before F9:
 * which map and why, and what the plan would run. ChooseCompileMap picks the map, CompileMapLine
 * words the reason, and CompilePreviewText plans with play on, listing commands grouped by working
 * folder, the copy into the game's maps folder and the engine command.
 */
#include "app/CompilePreview.h"

#include <filesystem>

#include "compile/CompileArguments.h"
#include "compile/CompilePlan.h"

namespace yfe {

namespace {

// Cuts after the last slash or backslash, e.g. C:\maps\e1m1.map gives e1m1.map; a name with
// neither comes back whole.
std::string LastName(const std::string& path) {
  const auto cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// `folder` carries the last folder written across calls, so an "In ..." heading appears only when
// the folder changes and commands in one folder share it.
void AddCommand(std::string& text, const PlannedCommand& command, std::string& folder) {
  if (command.folder != folder) {
    folder = command.folder;
    text += "In " + folder + ":\n";
  }
  text += "  " + ShowCommand(command.program, command.arguments) + "\n";
  if (!command.problem.empty()) text += "  F9 would stop here: " + command.problem + "\n";
}

}  // namespace

CompileMapChoice ChooseCompileMap(const std::vector<std::string>& launchMaps, int selected,
                                  const std::vector<std::string>& recentMaps) {
  // A selected index counts only inside the list; -1 or an index past the end falls through to the
  // first map.
  if (selected >= 0 && static_cast<std::size_t>(selected) < launchMaps.size())
    return {launchMaps[static_cast<std::size_t>(selected)], CompileMapChoice::Why::Selected};
  if (!launchMaps.empty()) return {launchMaps.front(), CompileMapChoice::Why::First};
  if (!recentMaps.empty()) return {recentMaps.front(), CompileMapChoice::Why::Recent};
  // With no maps at all, a default-built choice comes back.
  return {};
}

std::string CompileMapLine(const CompileMapChoice& choice) {
  const std::string name = LastName(choice.map);
  switch (choice.why) {
    case CompileMapChoice::Why::Selected: return name + ", selected on the Launch panel";
    case CompileMapChoice::Why::First: return name + ", the first on the Launch panel (none is selected)";
    case CompileMapChoice::Why::Recent: return name + ", the most recent map (the Launch panel's list is empty)";
    // None breaks out to the line asking for a map to be added.
    case CompileMapChoice::Why::None: break;
  }
  return "None: add a map to the Launch panel's list";
}

std::string CompilePreviewText(const CompileSettings& settings, const std::string& mapHostPath,
                               const std::string& searchPath) {
  // Plans with play true, so the preview includes the engine command as F9 would run it.
  const CompilePlanning planning = PlanCompile(settings, mapHostPath, true, searchPath);
  if (!planning.plan) return "F9 would stop here: " + planning.error + "\n";
  const CompilePlan& plan = *planning.plan;
  std::string text, folder;
  if (plan.steps.empty()) text += "No step is ticked: the map is not compiled.\n";
  for (const PlannedCommand& step : plan.steps) AddCommand(text, step, folder);
  // The copy line shows only when the plan has a maps folder; otherwise noCopy, when set, says why
  // no copy is made.
  if (!plan.mapsFolder.empty())
    text += "Copy " + LastName(plan.bsp) + " (and its light files, when the steps make them) into " +
            plan.mapsFolder + " as " + plan.gameName + ".bsp\n";
  else if (!plan.noCopy.empty())
    text += plan.noCopy + "\n";
  if (plan.engine) AddCommand(text, *plan.engine, folder);
  return text;
}

}  // namespace yfe
