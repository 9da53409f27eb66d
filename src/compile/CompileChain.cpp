#include "compile/CompileChain.h"

#include <filesystem>

#include "compile/CompileArguments.h"
#include "compile/EngineWords.h"

namespace yfe {

namespace {

// How much of one line is looked at for a leak or an error: a tool printing without line breaks
// does not grow the chain's memory.
constexpr std::size_t kLineLimit = 64 * 1024;

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

CompileChain::CompileChain(StepProcesses& processes, Listener listener)
    : processes_(processes), listener_(std::move(listener)) {}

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
  before_.emplace(plan_.lights);
  NextStep();
}

void CompileChain::Stop() {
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
  if (!step.problem.empty()) {
    const bool present = step.problem.find("not an executable") != std::string::npos;
    Finish({present ? kCannotRunStatus : kMissingStatus, false, step.problem});
    return;
  }
  partial_.clear();
  leakLine_.clear();
  leakFiles_.emplace(plan_.map);
  Outcome started = processes_.Start(step, {[this](std::string_view chunk) { OnOutput(chunk); },
                                            [this](int status) { OnFinished(status); }});
  if (!started) Finish({kCannotRunStatus, false, step.name + " cannot start: " + started.Describe()});
}

void CompileChain::OnOutput(std::string_view chunk) {
  while (!chunk.empty()) {
    const std::size_t end = chunk.find('\n');
    const std::string_view piece = chunk.substr(0, end == std::string_view::npos ? chunk.size() : end + 1);
    chunk.remove_prefix(piece.size());
    if (partial_.size() < kLineLimit) partial_.append(piece.substr(0, kLineLimit - partial_.size()));
    if (end == std::string_view::npos) {  // shown now (a progress line), judged when it ends
      if (listener_.text) listener_.text(piece, Kind::Output);
      break;
    }
    const bool failing = IsFailingLine(partial_);
    if (leakLine_.empty() && SaysLeak(partial_)) leakLine_ = partial_;
    if (listener_.text) listener_.text(piece, failing ? Kind::Failing : Kind::Output);
    partial_.clear();
  }
}

void CompileChain::OnFinished(int status) {
  if (!partial_.empty()) {
    if (listener_.text) listener_.text("\n", Kind::Output);
    if (leakLine_.empty() && SaysLeak(partial_)) leakLine_ = partial_;
    partial_.clear();
  }
  const std::string& name = plan_.steps[next_].name;
  if (stopping_) {
    Finish({status == 0 ? 130 : status, true, "Stopped: " + name + " was ended before it finished."});
    return;
  }
  const auto leakFile = leakFiles_ ? leakFiles_->WrittenSince() : std::nullopt;
  if (leakFile || !leakLine_.empty()) {
    const std::string why = leakFile ? "the compiler wrote " + *leakFile : name + " reports a leak";
    Finish({status != 0 ? status : kLeakStatus, false, "The map leaks: " + why + "."});
    return;
  }
  if (status != 0) {
    Finish({status, false, name + " failed with exit status " + std::to_string(status) + "."});
    return;
  }
  ++next_;
  NextStep();
}

void CompileChain::CopyAndPlay() {
  if (!plan_.mapsFolder.empty()) {
    const CopyReport report = CopyProducts(plan_, *before_);
    if (!report.failure.empty()) {
      Finish({kFailedStatus, false, report.failure});
      return;
    }
    for (const auto& note : report.notes) Say(note, Kind::Note);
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
  const std::string words = EngineWords(output);
  std::string reason = "The engine " + name + " ended at once";
  if (status != 0) reason += " with exit status " + std::to_string(status);
  Finish({kFailedStatus, false, reason + (words.empty() ? ", saying nothing." : ": " + words)});
}

void CompileChain::Finish(End end) {
  running_ = false;
  stopping_ = false;
  processes_.ReleaseMap();
  if (!end.reason.empty()) {
    const bool nothingDone = !end.stopped && !copied_;
    Say(end.reason + (nothingDone ? " Nothing was copied and no engine was started." : ""), Kind::Failing);
  } else {
    Say(plan_.engine ? "Done: the game is running." : "Done.", Kind::Note);
  }
  if (listener_.ended) listener_.ended(end);
}

}  // namespace yfe
