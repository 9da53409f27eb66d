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

  Label lblGameDir{"lblGameDir", "&Game folder:", {90, 150, 1005, 255}};
  TextBox txtGameDir{"txtGameDir", {1170, 120, 1935, 285},
                     "The folder that holds id1 (baseq2 for Quake 2): the compiled map goes into the maps "
                     "folder of its mod"};
  Button cmdBrowseGameDir{"cmdBrowseGameDir", "...", {3120, 105, 315, 315}, "Choose the game folder"};
  Label lblMod{"lblMod", "M&od:", {3450, 150, 480, 255}};
  TextBox txtMod{"txtMod", {3975, 120, 780, 285}, "The mod folder that receives the map and that the engine plays"};

  Label lblSteps{"lblSteps", "S&teps:", {90, 480, 1005, 255}};
  ListBox StepList{"StepList", {1170, 450, 2865, 555},
                   "The steps that compile the map, in this order; an unticked step is skipped"};
  Button cmdStepUp{"cmdStepUp", "&Up", {4080, 450, 675, 255}, "Move the selected step up"};
  Button cmdStepDown{"cmdStepDown", "Do&wn", {4080, 735, 675, 255}, "Move the selected step down"};
  CheckBox StepOn{"StepOn", "Run t&his step", {1170, 1050, 3585, 255}, "The chain runs the selected step"};
  Label lblStepProgram{"lblStepProgram", "Progra&m:", {90, 1380, 1005, 255}};
  TextBox txtStepProgram{"txtStepProgram", {1170, 1350, 3225, 285},
                         "The selected step's program: a name looked for on the PATH, or its file"};
  Button cmdBrowseStepProgram{"cmdBrowseStepProgram", "...", {4440, 1335, 315, 315}, "Choose the step's program"};
  Label lblStepArguments{"lblStepArguments", "Argum&ents:", {90, 1695, 1005, 255}};
  TextBox txtStepArguments{"txtStepArguments", {1170, 1665, 3585, 285},
                           "The step's arguments: ${MAP} the map, ${BSP} the .bsp, ${MAP_NAME} the map's name, "
                           "${GAME_DIR} the game folder, ${MOD} the mod; \"...\" keeps blanks in one argument"};

  Label lblEngine{"lblEngine", "E&ngine:", {90, 2010, 1005, 255}};
  TextBox txtEngine{"txtEngine", {1170, 1980, 1200, 285}, "The game engine that plays the map"};
  Button cmdBrowseEngine{"cmdBrowseEngine", "...", {2385, 1965, 315, 315}, "Choose the engine's program"};
  Label lblEngineArguments{"lblEngineArguments", "w&ith:", {2760, 2010, 480, 255}};
  TextBox txtEngineArguments{"txtEngineArguments", {3300, 1980, 1455, 285},
                             "The engine's arguments, with the same variables as the steps"};

  Button cmdCompile{"cmdCompile", "&Compile", {90, 2340, 1050, 315},
                    "Compile the selected map of the Launch panel (F7)"};
  Button cmdCompilePlay{"cmdCompilePlay", "Compile and &play", {1215, 2340, 1650, 315},
                        "Compile the selected map of the Launch panel and start the engine on it (F9)"};
  Button cmdStop{"cmdStop", "&Stop", {2940, 2340, 900, 315}, "Stop the running step"};
  Label lblCompileOutput{"lblCompileOutput", "Output:", {90, 2730, 1005, 255}};
  TextBox txtCompileOutput{"txtCompileOutput", {1170, 2700, 3585, 555},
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
