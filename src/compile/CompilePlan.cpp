/*
 * Turns compile settings and a map path into a CompilePlan, or into an error that says why nothing
 * can start. PlanCompile checks the map first, then the game folder. It then builds one
 * PlannedCommand per enabled step, with arguments expanded from VariablesFor, followed by the copy
 * targets and, when playing, the engine command. A step program that cannot be found does not stop
 * planning: it keeps its problem text. A missing engine does stop planning, with an error.
 */
#include "compile/CompilePlan.h"

#include <filesystem>

#include "compile/CompileArguments.h"
#include "compile/CompileDefaults.h"
#include "launch/ProgramLookup.h"

namespace yfe {

namespace {

// The message follows how the program was given: empty, a bare name looked up on the PATH, a path
// that exists but is not runnable, or a path with nothing there.
std::string NotFound(const std::string& program) {
  if (program.empty()) return "no program is set.";
  if (program.find('/') == std::string::npos) return "no program " + program + " is on the PATH.";
  std::error_code error;
  if (std::filesystem::exists(program, error)) return program + " is not an executable program.";
  return "there is no program file " + program + ".";
}

PlannedCommand Command(const std::string& name, const std::string& program, std::vector<std::string> arguments,
                       const std::string& folder, const std::string& searchPath) {
  PlannedCommand command{name, FindProgram(program, searchPath), std::move(arguments), folder, ""};
  // When FindProgram finds nothing, the program is kept as set so the output can name it, and
  // problem holds a whole sentence beginning with the step's name.
  if (command.program.empty()) {
    command.program = program;
    command.problem = name + " cannot start: " + NotFound(program) + " Choose its program in the Compile panel.";
  }
  return command;
}

std::string GameFolderError(const CompileSettings& settings, bool play) {
  const std::string holds = "Choose the folder that holds " + BaseMod(settings.game) + " in the Compile panel.";
  // Only playing needs a game folder. A compile alone gets no error here, and the plan carries
  // noCopy instead.
  if (settings.gameDir.empty()) return play ? "No game folder is set, so the map cannot be played. " + holds : "";
  std::error_code error;
  if (!std::filesystem::is_directory(settings.gameDir, error))
    return "The game folder " + settings.gameDir + " does not exist. " + holds;
  // The mod is checked only once the folder exists.
  if (settings.mod.empty()) return "No mod is set. Type the mod folder (" + BaseMod(settings.game) + ") in the Compile panel.";
  return "";
}

}  // namespace

CompilePlanning PlanCompile(const CompileSettings& settings, const std::string& mapHostPath, bool play,
                            const std::string& searchPath) {
  CompilePlanning planning;
  std::error_code error;
  if (mapHostPath.empty() || !std::filesystem::is_regular_file(mapHostPath, error)) {
    planning.error = mapHostPath.empty() ? "No map to compile. Add one to the list of the Launch panel."
                                         : "The map " + mapHostPath + " does not exist.";
    return planning;
  }
  planning.error = GameFolderError(settings, play);
  if (!planning.error.empty()) return planning;

  CompileVariables variables = VariablesFor(mapHostPath, settings.gameDir, settings.mod);
  // Every step works in the map's own folder.
  const std::string folder = std::filesystem::path(mapHostPath).parent_path().string();
  CompilePlan plan;
  plan.map = mapHostPath;
  plan.game = settings.game;
  for (const auto& step : settings.steps)
    if (step.enabled)
      plan.steps.push_back(Command(step.name, step.program, ExpandArguments(step.arguments, variables), folder, searchPath));
  plan.bsp = variables.bsp;
  // Both light files are listed whether or not the steps make them; CopyProducts copies only those
  // written during the run. For example, /m/a.map gives /m/a.lit and /m/a.lux.
  for (const char* extension : {".lit", ".lux"})
    plan.lights.push_back(std::filesystem::path(mapHostPath).replace_extension(extension).string());
  plan.gameName = ConsoleSafeName(variables.mapName);
  if (!settings.gameDir.empty())
    plan.mapsFolder = (std::filesystem::path(settings.gameDir) / settings.mod / "maps").string();
  else
    plan.noCopy = "Nothing was copied into a game folder: none is set. Choose the folder that holds " +
                  BaseMod(settings.game) + " in the Compile panel to play the map.";
  if (play) {
    // The engine's ${MAP_NAME} becomes the console-safe name, which is also the name the map is
    // copied under.
    variables.mapName = plan.gameName;
    PlannedCommand engine =
        Command("engine", settings.engine,
                ExpandEngineArguments(settings.engineArguments, variables, IsBaseMod(settings.mod, settings.game)),
                settings.gameDir, searchPath);
    if (!engine.problem.empty()) {
      // The problem reads "engine cannot start: ..."; dropping the name and its space (6 + 1
      // characters) leaves "cannot start: ...", so the error reads "The engine cannot start: ...".
      planning.error = "The engine " + engine.problem.substr(engine.name.size() + 1);
      return planning;
    }
    plan.engine = std::move(engine);
  }
  planning.plan = std::move(plan);
  return planning;
}

}  // namespace yfe
