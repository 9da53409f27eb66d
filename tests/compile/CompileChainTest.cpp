/*
 * Drives CompileChain through a whole compile-and-play run without starting any process.
 * FakeProcesses stands in for StepProcesses: it records each command and keeps the callbacks of
 * the latest step or engine. Each test then ends steps itself through Finish or the engine
 * callbacks. The fixture plants executable stubs for the three compilers and the engine, plans a
 * run for maps/E1M1.map from detected settings, and collects output text, failing text and the End
 * record.
 */
#include <gtest/gtest.h>

#include "compile/CompileChain.h"
#include "compile/CompileDefaults.h"
#include "support/ReplayingTools.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;

// Runs nothing: records each start, and the test ends the step with what it prints, and the
// engine's watch.
class FakeProcesses : public StepProcesses {
 public:
  // started holds compile steps and engines holds engine starts. Each Start overwrites events, so
  // Finish always ends the latest started step.
  std::vector<PlannedCommand> started, engines;
  Events events;
  EngineEvents engineEvents;
  bool stopped = false;
  std::string refuse;  // a start fails with this reason when set

  Outcome Start(const PlannedCommand& command, Events e) override {
    // A refused start returns before anything is recorded, so started does not grow.
    if (!refuse.empty()) return Outcome::Failure(command.program, refuse);
    started.push_back(command);
    events = std::move(e);
    return Outcome::Success();
  }
  void Stop() override { stopped = true; }
  Outcome StartEngine(const PlannedCommand& command, EngineEvents e) override {
    engines.push_back(command);
    engineEvents = std::move(e);
    return Outcome::Success();
  }
  // Ends the step, its output delivered in pieces of `piece` bytes.
  void Finish(std::string_view output, int status, std::size_t piece = 4096) {
    // The output arrives in slices of piece bytes, then finished delivers the exit status. For
    // example, 33 bytes with a piece of 7 give five output calls.
    for (std::size_t at = 0; at < output.size(); at += piece) events.output(output.substr(at, piece));
    events.finished(status);
  }
};

// A Quake map's header.
std::string Bsp() { return std::string("\x1d\0\0\0BSP", 7) + std::string(8, '\0'); }

// Member order matters. bin, map and game read folder.path(), so folder must come first. The chain
// keeps a reference to processes, so processes must be built before it.
struct ChainFixture : ::testing::Test {
  test::TempFolder folder;
  std::string bin = (folder.path() / "bin").string();
  std::string map = folder.Write("maps/E1M1.map", "{}").string();
  std::string game = (folder.path() / "game").string();
  FakeProcesses processes;
  std::string output, failing;
  std::optional<CompileChain::End> end;
  // Every piece goes into output, and pieces marked Failing are also copied into failing. The end
  // handler keeps the last End.
  CompileChain chain{processes, {[this](std::string_view text, CompileChain::Kind kind) {
                                   output += text;
                                   if (kind == CompileChain::Kind::Failing) failing += text;
                                 },
                                 [this](const CompileChain::End& e) { end = e; }}};

  CompilePlan Plan(bool play) {
    for (const char* name : {"qbsp", "vis", "light", "quakespasm"})
      fs::permissions(folder.Write(std::string("bin/") + name, "#!/bin/sh\n"), fs::perms::owner_all);
    fs::create_directories(game);
    CompileSettings settings = DetectCompileSettings(CompileGame::Quake, bin, {});
    // The game folder is moved inside the temporary folder, so the copy after the last step lands
    // where the test can see it.
    settings.gameDir = game;
    // The plan is used without a check, so planning must succeed with the stubs and folders just
    // made.
    return *PlanCompile(settings, map, play, bin).plan;
  }
};

TEST_F(ChainFixture, RunsEveryStepThenCopiesTheBspAndLitAndStartsTheEngine) {
  chain.Start(Plan(true));
  ASSERT_EQ(processes.started.size(), 1u);
  EXPECT_TRUE(chain.Running());
  processes.Finish("--- qbsp ---\nerror: texture sky4 not found\n", 0);
  // The expected output later holds "0..1..2..\n> …/light", so an unfinished line is ended before
  // the next command is echoed.
  processes.Finish("0..1..2..", 0);  // progress without a line break
  folder.Write("maps/E1M1.bsp", Bsp());
  // The map and lit files must exist before the last step finishes, because the copy comes right
  // after it.
  folder.Write("maps/E1M1.lit", "LIT");
  processes.Finish("light done\n", 0);
  ASSERT_EQ(processes.started.size(), 3u);
  EXPECT_EQ(processes.started[2].name, "light");
  ASSERT_EQ(processes.engines.size(), 1u);
  EXPECT_EQ(processes.engines[0].name, "engine");
  EXPECT_FALSE(end) << "the engine is watched";
  EXPECT_TRUE(chain.Running());
  // The run ends only once the engine reports it is running, not when it is started.
  processes.engineEvents.running();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->status, 0);
  EXPECT_FALSE(chain.Running());
  // Both files land in the game folder under the mod folder id1 that the detected settings give.
  EXPECT_EQ(test::FileText(game + "/id1/maps/E1M1.bsp"), Bsp());
  EXPECT_EQ(test::FileText(game + "/id1/maps/E1M1.lit"), "LIT");
  EXPECT_NE(output.find("Done: the game is running.\n"), std::string::npos) << output;
  EXPECT_NE(output.find("0..1..2..\n> " + bin + "/light"), std::string::npos) << output;
  EXPECT_NE(output.find("Copied E1M1.bsp into " + game + "/id1/maps\n"), std::string::npos) << output;
  // Only the "error:" line counts as failing. The banner line before it does not.
  EXPECT_EQ(failing, "error: texture sky4 not found\n") << "failing lines are marked";
}

TEST_F(ChainFixture, ShowsALineAsItComesAndMarksItWhenItEndsAsAFailure) {
  std::vector<std::pair<std::string, CompileChain::Kind>> pieces;
  CompileChain second(processes, {[&](std::string_view text, CompileChain::Kind kind) { pieces.emplace_back(text, kind); }, {}});
  second.Start(Plan(false));
  // With a piece of 7 bytes the slices are "ok\nWARN", "ING: er", "ror rea", "ding sk" and
  // "y4\n12". So the failing line is only known once "y4\n" arrives, and only that piece is
  // marked. The last "12" is given a line break before the next echoed command.
  processes.Finish("ok\nWARNING: error reading sky4\n12", 0, 7);
  std::string all;
  for (const auto& [text, kind] : pieces) all += text;
  EXPECT_EQ(all, "> " + bin + "/qbsp " + map + "\nok\nWARNING: error reading sky4\n12\n> " + bin + "/vis " +
                     (folder.path() / "maps/E1M1.bsp").string() + "\n");
  ASSERT_GE(pieces.size(), 3u);
  EXPECT_EQ(pieces[2], (std::pair<std::string, CompileChain::Kind>{"WARN", CompileChain::Kind::Output}))
      << "shown before its line ends";
  std::string marked;
  for (const auto& [text, kind] : pieces)
    if (kind == CompileChain::Kind::Failing) marked += text;
  EXPECT_EQ(marked, "y4\n") << "the piece that ends the failing line";
}

TEST_F(ChainFixture, AStepThatFailsOrLeaksStopsTheChainBeforeTheCopy) {
  const struct {
    std::string output;
    int status;
    bool writesPts;
    int endStatus;
    std::string reason;
  } cases[] = {
      {"bad brush\n", 3, false, 3, "qbsp failed with exit status 3."},
      {"**** leaked ****\n", 0, false, 1, "The map leaks: qbsp reports a leak."},
      {"leak file written", 0, false, 1, "The map leaks: qbsp reports a leak."},
      {"done\n", 0, true, 1, "The map leaks: the compiler wrote E1M1.pts."},
      {"done\n", 2, true, 2, "The map leaks: the compiler wrote E1M1.pts."},
  };
  for (const auto& c : cases) {
    fs::remove(folder.path() / "maps/E1M1.pts");
    end.reset();
    failing.clear();
    // Each case starts from a fresh fake. Assigning into the same member keeps the object the
    // chain refers to.
    processes = FakeProcesses{};
    chain.Start(Plan(true));
    // The .pts file appears after the start and before qbsp finishes, so the check for it runs
    // after the step ends.
    if (c.writesPts) folder.Write("maps/E1M1.pts", "0 0 0\n");
    processes.Finish(c.output, c.status);
    ASSERT_TRUE(end) << c.output;
    // A leak with exit status 0 ends with status 1, while a step's own non-zero status, such as 2,
    // is kept.
    EXPECT_EQ(end->status, c.endStatus) << c.output;
    EXPECT_EQ(end->reason, c.reason);
    EXPECT_NE(failing.find(c.reason + " Nothing was copied and no engine was started.\n"), std::string::npos) << failing;
    EXPECT_EQ(processes.started.size(), 1u) << "no further step";
    EXPECT_TRUE(processes.engines.empty());
    // No id1 folder exists, so no copy was even begun.
    EXPECT_FALSE(fs::exists(game + "/id1"));
  }
}

TEST_F(ChainFixture, ProgressRedrawnInPlaceIsPassedOnAsARedrawOfItsLineWithoutColours) {
  std::vector<std::pair<std::string, CompileChain::Kind>> pieces;
  CompileChain second(processes, {[&](std::string_view text, CompileChain::Kind kind) { pieces.emplace_back(text, kind); }, {}});
  second.Start(Plan(false));
  pieces.clear();
  // Colour escapes are removed. Each line redrawn after "\r" is passed on with that leading "\r".
  // The "\r" that ends the third chunk is held back and sent at the start of the next piece. The
  // last chunk splits into a progress line and a line of kind Warning.
  for (const char* chunk : {"\x1b[90m[  0%]  ...", "\r\x1b[0m\x1b[90m[ 33%]  est", "\r\x1b[0m\x1b[90m[ 66%]  est\r",
                            "\x1b[0m\x1b[90m[100%] time elapsed: 0.1\n\x1b[0m\x1b[33mWARNING: no texture\n\x1b[0m"})
    processes.events.output(chunk);
  using P = std::pair<std::string, CompileChain::Kind>;
  EXPECT_EQ(pieces, (std::vector<P>{{"[  0%]  ...", CompileChain::Kind::Output},
                                    {"\r[ 33%]  est", CompileChain::Kind::Output},
                                    {"\r[ 66%]  est", CompileChain::Kind::Output},
                                    {"\r[100%] time elapsed: 0.1\n", CompileChain::Kind::Output},
                                    {"WARNING: no texture\n", CompileChain::Kind::Warning}}));
}

TEST_F(ChainFixture, TheFailureIsTheLineThatSaysWhatFailedAfterTheBanner) {
  const struct {
    const char* recording;
    std::string reason;
  } cases[] = {
      {"qbsp-alpha8-syntax",
       "qbsp failed with exit status 1: parse_plane_def: E1M1.map[line 7]: Invalid brush plane format."},
      {"light-0.18.1", "qbsp failed with exit status 1: no backend available."},
  };
  for (const auto& c : cases) {
    end.reset();
    failing.clear();
    chain.Start(Plan(false));
    test::Replay replay = test::RealRun(c.recording);
    replay.asRunOn = map;
    test::PlaceReplayingTool(folder.path() / "replay", "qbsp", replay);
    // The step's output is the text of qbsp.replay.txt that PlaceReplayingTool wrote, ended with
    // the recorded status. Both recordings are fed to the qbsp step, so both reasons name qbsp.
    processes.Finish(test::FileText(folder.path() / "replay/qbsp.replay.txt"), replay.status);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->status, 1);
    EXPECT_EQ(end->reason, c.reason);
    const std::string message = c.reason.substr(c.reason.find(": ") + 2);
    // The failing text is the failing line itself, followed by the full reason. For "no backend
    // available." the line is "no backend available" plus a line break.
    EXPECT_EQ(failing, message.substr(0, message.size() - 1) + "\n" + c.reason +
                           " Nothing was copied and no engine was started.\n")
        << "the banner is not the failure";
  }
}

TEST_F(ChainFixture, AStepEndedByASignalNamesTheSignal) {
  const struct {
    int status;
    std::string reason;
  } cases[] = {
      {128 + 11, "qbsp was ended by signal 11 (segmentation fault)."},
      {128 + 6, "qbsp was ended by signal 6 (abort)."},
      {128 + 40, "qbsp was ended by signal 40."},
      {255, "qbsp failed with exit status 255."},
  };
  for (const auto& c : cases) {
    end.reset();
    chain.Start(Plan(false));
    processes.Finish("", c.status);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->status, c.status);
    EXPECT_EQ(end->reason, c.reason);
  }
}

TEST_F(ChainFixture, AMissingProgramOrOneThatWillNotStartStopsTheChain) {
  CompilePlan plan = Plan(true);
  // The problem sits on step 1 (vis), so qbsp runs and the chain ends when vis would start. It
  // ends with kMissingStatus and never starts vis.
  plan.steps[1].problem = "vis cannot start: no program vis is on the PATH.";
  chain.Start(plan);
  processes.Finish("", 0);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->status, CompileChain::kMissingStatus);
  EXPECT_EQ(end->reason, plan.steps[1].problem);
  EXPECT_EQ(processes.started.size(), 1u);

  end.reset();
  // The refusal makes the start fail at once, so End arrives inside chain.Start and no step is
  // ever recorded.
  processes.refuse = "Permission denied";
  chain.Start(Plan(false));
  ASSERT_TRUE(end) << "the end comes at once";
  EXPECT_EQ(end->status, CompileChain::kCannotRunStatus);
  EXPECT_EQ(end->reason, "qbsp cannot start: " + bin + "/qbsp: Permission denied");
}

TEST_F(ChainFixture, StopEndsTheRunningStepAndTheChain) {
  chain.Start(Plan(true));
  chain.Stop();
  EXPECT_TRUE(processes.stopped);
  EXPECT_TRUE(chain.Running()) << "until the step has ended";
  // 143 is 128 + 15, but because Stop came first the reason says the step was stopped instead of
  // naming the signal.
  processes.Finish("", 143);
  ASSERT_TRUE(end);
  EXPECT_TRUE(end->stopped);
  EXPECT_EQ(end->status, 143);
  EXPECT_EQ(end->reason, "Stopped: qbsp was ended before it finished.");
  EXPECT_EQ(processes.started.size(), 1u);
  EXPECT_TRUE(processes.engines.empty());
}

TEST_F(ChainFixture, NoBspMeansNothingToCopy) {
  chain.Start(Plan(false));
  // All three steps succeed, but none wrote E1M1.bsp, so the copy fails with kFailedStatus.
  for (int i = 0; i < 3; ++i) processes.Finish("", 0);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->status, CompileChain::kFailedStatus);
  EXPECT_EQ(end->reason, "The compiled map could not be copied: " + (folder.path() / "maps/E1M1.bsp").string() +
                             ": the compilers made no such file");
}

TEST_F(ChainFixture, AnEngineThatEndsAtOnceIsAFailureShownWithItsOwnWords) {
  const std::string quakespasm = test::FileText(std::string(YFE_FIXTURES) + "/quakespasm-modified-game.txt");
  chain.Start(Plan(true));
  folder.Write("maps/E1M1.bsp", Bsp());
  for (int i = 0; i < 3; ++i) processes.Finish("", 0);
  ASSERT_EQ(processes.engines.size(), 1u);
  // The engine ends with status 1 before reporting that it runs. The reason quotes its error line,
  // and its full output is shown as well.
  processes.engineEvents.ended(1, quakespasm);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->status, CompileChain::kFailedStatus);
  EXPECT_FALSE(end->stopped);
  EXPECT_EQ(end->reason,
            "The engine quakespasm ended at once with exit status 1: QUAKE ERROR: You must have the registered version "
            "to use modified games.");
  // The failing text adds no "Nothing was copied" sentence, because the copy had already been
  // done.
  EXPECT_EQ(failing, end->reason + "\n") << "the map was copied: nothing more to say";
  EXPECT_NE(output.find(quakespasm), std::string::npos) << "its output is shown: " << output;

  end.reset();
  processes = FakeProcesses{};
  chain.Start(Plan(true));
  for (int i = 0; i < 3; ++i) processes.Finish("", 0);
  // Even exit status 0 with no output is a failure when the engine ends before it reports running.
  processes.engineEvents.ended(0, "");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->reason, "The engine quakespasm ended at once, saying nothing.");
}

TEST_F(ChainFixture, StopEndsAWatchedEngine) {
  chain.Start(Plan(true));
  folder.Write("maps/E1M1.bsp", Bsp());
  for (int i = 0; i < 3; ++i) processes.Finish("", 0);
  chain.Stop();
  EXPECT_TRUE(processes.stopped);
  // Ending a watched engine after Stop gives the stopped reason, not a failure.
  processes.engineEvents.ended(128 + 15, "");
  ASSERT_TRUE(end);
  EXPECT_TRUE(end->stopped);
  EXPECT_EQ(end->reason, "Stopped: quakespasm was ended.");
}

TEST_F(ChainFixture, NoGameFolderSaysThatNothingWasCopied) {
  CompilePlan plan = Plan(false);
  // Without a maps folder the run still succeeds with status 0. The noCopy text is shown just
  // before "Done.".
  plan.mapsFolder.clear();
  plan.noCopy = "Nothing was copied into a game folder: none is set.";
  chain.Start(plan);
  folder.Write("maps/E1M1.bsp", Bsp());
  for (int i = 0; i < 3; ++i) processes.Finish("", 0);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->status, 0);
  EXPECT_NE(output.find("Nothing was copied into a game folder: none is set.\nDone.\n"), std::string::npos) << output;
}

}  // namespace
}  // namespace yfe
