// The main window's "Compile" panel (OptionBox(7)): the game folder and mod, the steps of the
// profile's game, the engine, the buttons that compile and play, and the output of a run. Its
// reactions are connected in app/Wiring.cpp.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "compile/CompileChain.h"
#include "data/CompileSettings.h"
#include "model/Controls.h"

namespace yfe {

// The output of the compile runs, appended as it comes, kept in lines: the last kLimit bytes of
// whole lines, the oldest going one at a time from the front as new ones come. A piece that starts
// with "\r" redraws the line that has not ended (what follows replaces it). A piece appended
// marked ends a line that tells of a failure or warns: the whole line is marked, also the part of
// it that came before.
class OutputLog {
 public:
  enum class Mark { None, Failing, Warning };
  static constexpr std::size_t kLimit = 4 * 1024 * 1024;
  std::function<void(std::string_view text, Mark mark)> onAppend;
  std::function<void()> onClear;

  void Append(std::string_view text, Mark mark = Mark::None);
  void Clear();
  // The text kept, and its failing lines.
  std::string text() const;
  std::string failing() const;
  std::size_t lineCount() const { return lines_.size(); }
  // Hands the text kept to `line` a line at a time with its mark, so that a view made later draws
  // and marks it as one that watched throughout.
  void ForEachLine(const std::function<void(std::string_view text, Mark mark)>& line) const;

 private:
  struct Line {
    std::string text;  // ends with "\n" once the line has ended
    Mark mark = Mark::None;
  };
  bool OpenLine() const { return !lines_.empty() && (lines_.back().text.empty() || lines_.back().text.back() != '\n'); }
  void KeepTail();

  std::deque<Line> lines_;
  std::size_t bytes_ = 0;  // the size of the text kept
};

struct FrmMainCompile {
  FrmMainCompile();

  // The map that F7 and F9 act on, and why that one.
  Label lblCompileMap{"lblCompileMap", "Map:", {90, 150, 1005, 255}};
  Label txtCompileMap{"txtCompileMap", "", {1170, 150, 3585, 255}};

  Label lblGameDir{"lblGameDir", "&Game folder:", {90, 480, 1005, 255}};
  TextBox txtGameDir{"txtGameDir", {1170, 450, 1935, 285},
                     "The folder that holds id1 (baseq2 for Quake 2): the compiled map goes into the maps "
                     "folder of its mod"};
  Button cmdBrowseGameDir{"cmdBrowseGameDir", "...", {3120, 435, 315, 315}, "Choose the game folder"};
  Label lblMod{"lblMod", "M&od:", {3450, 480, 480, 255}};
  TextBox txtMod{"txtMod", {3975, 450, 780, 285}, "The mod folder that receives the map and that the engine plays"};

  // The steps, each with a check box: an unticked step is skipped.
  Label lblSteps{"lblSteps", "S&teps:", {90, 810, 1005, 255}};
  ListBox StepList{"StepList", {1170, 780, 2865, 510},
                   "The steps that compile the map, in this order; an unticked step is skipped"};
  Button cmdStepUp{"cmdStepUp", "&Up", {4080, 780, 675, 255}, "Move the selected step up"};
  Button cmdStepDown{"cmdStepDown", "Do&wn", {4080, 1035, 675, 255}, "Move the selected step down"};
  Label lblStepProgram{"lblStepProgram", "Progra&m:", {90, 1365, 1005, 255}};
  TextBox txtStepProgram{"txtStepProgram", {1170, 1335, 1200, 285},
                         "The selected step's program: a name looked for on the PATH, or its file"};
  Button cmdBrowseStepProgram{"cmdBrowseStepProgram", "...", {2385, 1320, 315, 315}, "Choose the step's program"};
  Label lblStepArguments{"lblStepArguments", "wit&h:", {2760, 1365, 480, 255}};
  TextBox txtStepArguments{"txtStepArguments", {3300, 1335, 1455, 285},
                           "The step's arguments: ${MAP} the map, ${BSP} the .bsp, ${MAP_NAME} the map's name, "
                           "${GAME_DIR} the game folder, ${MOD} the mod; \"...\" keeps blanks in one argument"};

  Label lblEngine{"lblEngine", "E&ngine:", {90, 1695, 1005, 255}};
  TextBox txtEngine{"txtEngine", {1170, 1665, 1200, 285}, "The game engine that plays the map"};
  // Shown at the end of the engine's field while its program is not found.
  Label lblEngineMissing{"lblEngineMissing", "(missing)", {0, 0, 0, 0}};
  Button cmdBrowseEngine{"cmdBrowseEngine", "...", {2385, 1650, 315, 315}, "Choose the engine's program"};
  Label lblEngineArguments{"lblEngineArguments", "w&ith:", {2760, 1695, 480, 255}};
  TextBox txtEngineArguments{"txtEngineArguments", {3300, 1665, 1455, 285},
                             "The engine's arguments, with the same variables as the steps"};

  Button cmdCompile{"cmdCompile", "&Compile", {90, 2010, 1050, 315},
                    "Compile the selected map of the Launch panel (F7)"};
  Button cmdCompilePlay{"cmdCompilePlay", "Compile and &play", {1215, 2010, 1650, 315},
                        "Compile the selected map of the Launch panel and start the engine on it (F9)"};
  Button cmdStop{"cmdStop", "&Stop", {2940, 2010, 900, 315}, "Stop the running step"};

  // Beside each other below: what F9 will run, as it will run it, and the output of a run.
  Label lblCompilePreview{"lblCompilePreview", "What F9 wi&ll do:", {90, 2400, 2265, 255}};
  TextBox txtCompilePreview{"txtCompilePreview", {90, 2655, 2265, 600},
                            "Each command that F9 runs, in order, with its arguments as the program gets them"};
  Label lblCompileOutput{"lblCompileOutput", "Output:", {2445, 2400, 2310, 255}};
  TextBox txtCompileOutput{"txtCompileOutput", {2445, 2655, 2310, 600},
                           "What the steps print, as they print it; the lines that tell of a failure are marked"};
  OutputLog compileOutput;

  // The profile's settings as the panel shows them, and which game and profile they are for.
  CompileSettings compileSettings;
  std::string compileProfile;
  bool compileLoaded = false;
  // Set while the panel is filled from data, so that its controls' reactions store nothing.
  bool compileShowing = false;

  // The processes of the chain (set by the window) and the chain of the running compile.
  StepProcesses* stepProcesses = nullptr;
  std::unique_ptr<CompileChain> compileChain;
  bool CompileRunning() const { return compileChain && compileChain->Running(); }
};

}  // namespace yfe
