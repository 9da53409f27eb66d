// The compile chain of one planned run: each step in turn through the StepProcesses port, its
// output read as a terminal shows it and passed on as it comes; a step that fails, cannot start or reports a leak stops the
// chain. After the last step the .bsp (and the light files the run made) go into the game's
// maps folder and the engine starts; an engine that ends while it is watched is a failure told
// in its own words. Driven by the port's events, so the caller's event loop never waits.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "compile/CompilePlan.h"
#include "compile/CopyProducts.h"
#include "compile/LeakCheck.h"
#include "compile/StepProcesses.h"
#include "compile/TerminalText.h"

namespace yfe {

class CompileChain {
 public:
  // The listener's text comes in pieces that end lines ("\n") or show a line that has not ended
  // yet. A piece that starts with "\r" redraws the line being shown: what follows replaces it
  // (progress redrawn in place). A piece's kind, other than Output, marks the whole line it ends.
  // Colour sequences are read and never passed on.
  enum class Kind {
    Output,   // a program's output
    Failing,  // a line of output that tells of a failure, or the reason the chain stopped
    Note,     // the chain's own lines: the command of each step, the copy, the engine
    Warning,  // a line of output that warns
  };
  struct End {
    int status = 0;        // 0 on success, else the failing step's status (see StatusOf below)
    bool stopped = false;  // Stop ended it
    std::string reason;    // why it stopped; empty on success
  };
  struct Listener {
    std::function<void(std::string_view text, Kind kind)> text;
    std::function<void(const End& end)> ended;
  };

  // Statuses of a stop that is no program's own exit status.
  static constexpr int kLeakStatus = 1;         // a leak in a step that exited with 0
  static constexpr int kCannotRunStatus = 126;  // a program that is not executable or would not start
  static constexpr int kMissingStatus = 127;    // a program that is not there
  static constexpr int kFailedStatus = 1;       // the copy failed, or the engine ended at once

  CompileChain(StepProcesses& processes, Listener listener);
  CompileChain(const CompileChain&) = delete;
  CompileChain& operator=(const CompileChain&) = delete;

  // Starts the chain; the listener's `ended` may come before this returns (a missing program).
  void Start(CompilePlan plan);
  // Ends the running step; the chain ends as stopped.
  void Stop();
  bool Running() const { return running_; }

 private:
  void NextStep();
  void OnOutput(std::string_view chunk);
  void ShowOpenLine();
  void EndLine(const TerminalLine& line);
  std::string FailedReason(int status) const;
  void OnFinished(int status);
  void CopyAndPlay();
  void OnEngineEnded(int status, std::string_view output);
  void Finish(End end);
  void Say(const std::string& line, Kind kind);

  StepProcesses& processes_;
  Listener listener_;
  CompilePlan plan_;
  std::size_t next_ = 0;
  bool running_ = false, stopping_ = false;
  bool copied_ = false;                   // the map went into the game folder
  std::optional<FilesBefore> before_;     // the light files beside the map before the run
  TerminalText terminal_;  // the running step's output as a terminal shows it
  std::string shown_;      // what the listener shows of the line that has not ended
  bool leakSaid_ = false;  // the step reported a leak in its own words
  bool afterBanner_ = false;  // the last line with text was an error banner
  std::string failure_;    // the line of the step's output that says what failed
  bool failureAfterBanner_ = false;  // it followed a banner: later failing lines do not replace it
  std::optional<LeakFiles> leakFiles_;
};

}  // namespace yfe
