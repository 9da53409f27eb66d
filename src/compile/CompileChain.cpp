/*
 * Runs a compile plan step by step, driven by process callbacks. Start claims the map and starts
 * the first step. Each OnFinished either ends the chain or advances next_ and calls NextStep, and
 * after the last step CopyAndPlay copies the products and starts the engine. Output arrives in
 * chunks and goes through terminal_ into lines; EndLine marks each line and remembers the failure
 * text and whether a leak was reported. Every ending path goes through Finish, which releases the
 * map claim and tells the listener.
 */
#include "compile/CompileChain.h"

#include <filesystem>

#include "common/TextProcs.h"
#include "compile/CompileArguments.h"
#include "compile/EngineWords.h"

namespace yfe {

namespace {

// The names of the signals that end programs, as people know them.
std::string SignalName(int signal) {
  // A number not listed gives an empty name, and FailedReason then shows the number alone.
  switch (signal) {
    case 1: return "hangup";
    case 2: return "interrupt";
    case 3: return "quit";
    case 4: return "illegal instruction";
    case 5: return "trace trap";
    case 6: return "abort";
    case 7: return "bus error";
    case 8: return "floating-point exception";
    case 9: return "kill";
    case 11: return "segmentation fault";
    case 13: return "broken pipe";
    case 14: return "alarm clock";
    case 15: return "termination";
    case 24: return "CPU time limit exceeded";
    case 25: return "file size limit exceeded";
    default: return "";
  }
}

// The highest signal number: a status above 128 + this is a program's own exit status.
constexpr int kLastSignal = 64;

std::string Sentence(const std::string& text) {
  // Empty text ends in '.' by this choice and comes back unchanged.
  const char last = text.empty() ? '.' : text.back();
  return last == '.' || last == '!' || last == '?' ? text : text + ".";
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

CompileChain::CompileChain(StepProcesses& processes, Listener listener)
    : processes_(processes), listener_(std::move(listener)) {}

// The flags are reset before the claim so that a Finish from a refused claim reports with copied_
// false.
void CompileChain::Start(CompilePlan plan) {
  plan_ = std::move(plan);
  next_ = 0;
  running_ = true;
  stopping_ = false;
  copied_ = false;
  // Two compiles of one map would write one .bsp at once, and the first would copy it torn.
  if (!processes_.ClaimMap(plan_.map)) {
    Finish({kFailedStatus, false, "This map is being compiled by another copy: " + NameOf(plan_.map) + "."});
    return;
  }
  // The snapshot of plan_.lights is taken before any step runs and is handed to CopyProducts after
  // the last one.
  before_.emplace(plan_.lights);
  NextStep();
}

void CompileChain::Stop() {
  // Stop only asks processes_ to stop; the chain ends when OnFinished or OnEngineEnded sees
  // stopping_.
  if (!running_ || stopping_) return;
  stopping_ = true;
  processes_.Stop();
}

void CompileChain::Say(const std::string& line, Kind kind) {
  if (listener_.text) listener_.text(line + "\n", kind);
}

void CompileChain::NextStep() {
  if (next_ >= plan_.steps.size()) {
    CopyAndPlay();
    return;
  }
  const PlannedCommand& step = plan_.steps[next_];
  Say("> " + ShowCommand(step.program, step.arguments), Kind::Note);
  // A step with a problem is shown but not run. A problem containing "not an executable" ends with
  // kCannotRunStatus, any other with kMissingStatus.
  if (!step.problem.empty()) {
    const bool present = step.problem.find("not an executable") != std::string::npos;
    Finish({present ? kCannotRunStatus : kMissingStatus, false, step.problem});
    return;
  }
  // Per-step state is cleared so that a previous step's open line, failure text or leak cannot
  // carry over.
  terminal_.Reset();
  shown_.clear();
  leakSaid_ = afterBanner_ = failureAfterBanner_ = false;
  failure_.clear();
  // Made anew for each step, so WrittenSince counts from this step's start.
  leakFiles_.emplace(plan_.map);
  Outcome started = processes_.Start(step, {[this](std::string_view chunk) { OnOutput(chunk); },
                                            [this](int status) { OnFinished(status); }});
  if (!started) Finish({kCannotRunStatus, false, step.name + " cannot start: " + started.Describe()});
}

void CompileChain::OnOutput(std::string_view chunk) {
  terminal_.Read(chunk, [this](const TerminalLine& line) { EndLine(line); });
  ShowOpenLine();
}

// Shows the line that has not ended as it stands after this piece of output: what was added,
// or the whole line again when it was drawn over. The redraws within a piece are never shown.
void CompileChain::ShowOpenLine() {
  const std::string& text = terminal_.open().text;
  if (text == shown_ || !listener_.text) return;
  // If "50%" is shown and the line now reads "50%..60%", only "..60%" is sent. If it was redrawn
  // to "60%", "\r60%" is sent.
  if (text.compare(0, shown_.size(), shown_) == 0) listener_.text(std::string_view(text).substr(shown_.size()), Kind::Output);
  else listener_.text("\r" + text, Kind::Output);
  shown_ = text;
}

// Judges a line that has ended and passes its end on, marked.
void CompileChain::EndLine(const TerminalLine& line) {
  const std::string& text = line.text;
  const bool blank = text.find_first_not_of(" \t") == std::string::npos;
  const bool banner = IsErrorBanner(text);
  // A banner itself is never failing, and neither is a blank line, even in red or after a banner.
  const bool failing = !banner && ((afterBanner_ && !blank) || (line.red && !blank) || IsFailingLine(text));
  // What failed: the line after a banner, else the last failing line.
  if (failing && (afterBanner_ || !failureAfterBanner_) && !SaysLeak(text)) {
    failure_ = Trim(text);
    failureAfterBanner_ = afterBanner_;
  }
  // Blank lines leave afterBanner_ as it is, so the first non-blank line after a banner counts.
  if (!blank) afterBanner_ = banner;
  leakSaid_ = leakSaid_ || SaysLeak(text);
  const Kind kind = failing ? Kind::Failing : (line.yellow || IsWarningLine(text)) ? Kind::Warning : Kind::Output;
  if (listener_.text) {
    if (text.compare(0, shown_.size(), shown_) == 0) listener_.text(text.substr(shown_.size()) + "\n", kind);
    else listener_.text("\r" + text + "\n", kind);
  }
  shown_.clear();
}

// A status from 129 to 192 is read as a signal: 139 gives "signal 11 (segmentation fault)", while
// 200 is an exit status.
std::string CompileChain::FailedReason(int status) const {
  const std::string& name = plan_.steps[next_].name;
  const int signal = status - 128;
  if (signal > 0 && signal <= kLastSignal) {
    const std::string signalName = SignalName(signal);
    return name + " was ended by signal " + std::to_string(signal) + (signalName.empty() ? "" : " (" + signalName + ")") + ".";
  }
  const std::string failed = name + " failed with exit status " + std::to_string(status);
  return failure_.empty() ? failed + "." : Sentence(failed + ": " + failure_);
}

void CompileChain::OnFinished(int status) {
  // Ends a last line that has no line break. The "\r" erases what was drawn of it before the final
  // text.
  if (!shown_.empty() || !terminal_.open().text.empty()) {
    terminal_.Finish([this](const TerminalLine& line) { EndLine(line); });
    if (!shown_.empty() && listener_.text) listener_.text("\r", Kind::Output);  // erased before the end
    shown_.clear();
  }
  const std::string& name = plan_.steps[next_].name;
  if (stopping_) {
    // A stopped step that still exits with 0 is reported as 130.
    Finish({status == 0 ? 130 : status, true, "Stopped: " + name + " was ended before it finished."});
    return;
  }
  // The leak test comes before the exit status. A leaking map is reported as a leak with its own
  // status, or with kLeakStatus when it exited 0.
  const auto leakFile = leakFiles_ ? leakFiles_->WrittenSince() : std::nullopt;
  if (leakFile || leakSaid_) {
    const std::string why = leakFile ? "the compiler wrote " + *leakFile : name + " reports a leak";
    Finish({status != 0 ? status : kLeakStatus, false, "The map leaks: " + why + "."});
    return;
  }
  if (status != 0) {
    Finish({status, false, FailedReason(status)});
    return;
  }
  ++next_;
  NextStep();
}

void CompileChain::CopyAndPlay() {
  // Copying happens only when the plan names a maps folder; otherwise plan_.noCopy, when set,
  // explains why.
  if (!plan_.mapsFolder.empty()) {
    const CopyReport report = CopyProducts(plan_, *before_);
    if (!report.failure.empty()) {
      Finish({kFailedStatus, false, report.failure});
      return;
    }
    for (const auto& note : report.notes) Say(note, Kind::Note);
    // Set only after a successful copy, so Finish stops adding "Nothing was copied" once products
    // are in place.
    copied_ = true;
  } else if (!plan_.noCopy.empty()) {
    Say(plan_.noCopy, Kind::Note);
  }
  if (!plan_.engine) {
    Finish({});
    return;
  }
  const PlannedCommand& engine = *plan_.engine;
  Say("> " + ShowCommand(engine.program, engine.arguments), Kind::Note);
  Outcome started = processes_.StartEngine(
      engine, {[this](int status, std::string_view output) { OnEngineEnded(status, output); }, [this] { Finish({}); }});
  if (!started) Finish({kFailedStatus, false, "The engine could not start: " + started.Describe()});
}

void CompileChain::OnEngineEnded(int status, std::string_view output) {
  if (!output.empty() && listener_.text) {
    listener_.text(output, Kind::Output);
    if (output.back() != '\n') listener_.text("\n", Kind::Output);
  }
  const std::string name = NameOf(plan_.engine->program);
  if (stopping_) {
    Finish({status == 0 ? 130 : status, true, "Stopped: " + name + " was ended."});
    return;
  }
  // Any end reported here counts as a failed start unless a stop was asked for.
  const std::string words = EngineWords(output);
  std::string reason = "The engine " + name + " ended at once";
  if (status != 0) reason += " with exit status " + std::to_string(status);
  Finish({kFailedStatus, false, reason + (words.empty() ? ", saying nothing." : ": " + words)});
}

void CompileChain::Finish(End end) {
  running_ = false;
  stopping_ = false;
  // The claim is released whichever way the run ended, before the listener hears of it.
  processes_.ReleaseMap();
  if (!end.reason.empty()) {
    // The note is left off after a stop and after a copy.
    const bool nothingDone = !end.stopped && !copied_;
    Say(end.reason + (nothingDone ? " Nothing was copied and no engine was started." : ""), Kind::Failing);
  } else {
    Say(plan_.engine ? "Done: the game is running." : "Done.", Kind::Note);
  }
  if (listener_.ended) listener_.ended(end);
}

}  // namespace yfe
