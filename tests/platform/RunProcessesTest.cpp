// The runs of a front end on the real system: run folders, their locks, the watched start.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "common/TextProcs.h"
#include "platform/RunProcesses.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

using State = RunStart::State;

std::string NewFolder(RunProcesses& runs, const TempFolder& parent) {
  std::string folder;
  Outcome made = runs.NewRunFolder(parent.path().string() + "/", folder);
  EXPECT_TRUE(made.ok()) << made.Describe();
  return folder;
}

// A copy stopped while it makes its run folder: the next launch goes on without sweeping, and
// its own folder is made and used.
TEST(RunProcesses, AGuardKeptByAStoppedCopyDoesNotHoldTheLaunch) {
  TempFolder parent;
  StoppedLockHolder holder(parent.path() / "runs.lock");
  RunProcesses runs;
  const std::string folder = NewFolder(runs, parent);
  ASSERT_FALSE(folder.empty());
  RunStart start = runs.StartRun("/bin/sh", {"-c", "exit 0"}, folder, folder + "/READY", 5000);
  EXPECT_EQ(start.state, State::Ended);
}

// A launcher that starts the real program in the background and returns: the run goes on while
// that program lives, and ends with it.
TEST(RunProcesses, ALauncherThatReturnsAtOnceLeavesItsRunGoing) {
  TempFolder parent;
  RunProcesses runs;
  const std::string folder = NewFolder(runs, parent);
  RunStart start = runs.StartRun("/bin/sh", {"-c", "(sleep 1; touch \"$0\"; sleep 1) & exit 0", folder + "/READY"},
                                 folder, folder + "/READY", 5000);
  EXPECT_EQ(start.state, State::Running);
  EXPECT_TRUE(start.ready);
  EXPECT_TRUE(RunProcesses::RunGoing(folder));
  for (int i = 0; i < 100 && RunProcesses::RunGoing(folder); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(RunProcesses::RunGoing(folder));
}

TEST(RunProcesses, AProgramThatEndsAtOnceGivesItsStatusAndWhatItWrote) {
  TempFolder parent;
  RunProcesses runs;
  const std::string folder = NewFolder(runs, parent);
  EXPECT_EQ(fs::path(folder).parent_path(), parent.path());
  RunStart start = runs.StartRun("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"}, folder, folder + "/READY", 5000);
  EXPECT_EQ(start.state, State::Ended);
  EXPECT_EQ(start.exitStatus, 3);
  EXPECT_FALSE(start.ready);
  EXPECT_EQ(start.output, "out\nerr\n");
}

// A detached program outlives the front end: it has a session of its own, the null device as
// its input, and the run's output file (never the front end's own streams) as its output.
TEST(RunProcesses, TheProgramHasItsOwnSessionAndNoneOfTheFrontEndsStreams) {
  TempFolder parent;
  RunProcesses runs;
  const std::string folder = NewFolder(runs, parent);
  const std::string script =
      "readlink /proc/$$/fd/0; readlink /proc/$$/fd/1; readlink /proc/$$/fd/2; "
      "echo \"$(cut -d' ' -f6 /proc/$$/stat) $$\"";
  RunStart start = runs.StartRun("/bin/sh", {"-c", script}, folder, folder + "/READY", 5000);
  ASSERT_EQ(start.state, State::Ended) << start.reason;
  const std::string log = folder + "/" + RunProcesses::kOutputName;
  auto lines = SplitLines(start.output);
  ASSERT_EQ(lines.size(), 4u) << start.output;
  EXPECT_EQ(lines[0], "/dev/null");
  EXPECT_EQ(lines[1], log);
  EXPECT_EQ(lines[2], log);
  const auto blank = lines[3].find(' ');
  EXPECT_EQ(lines[3].substr(0, blank), lines[3].substr(blank + 1)) << "session id == its own id";
}

TEST(RunProcesses, AMissingProgramIsNotStartedAndItsFolderGoes) {
  TempFolder parent;
  RunProcesses runs;
  const std::string folder = NewFolder(runs, parent);
  RunStart start = runs.StartRun("no-such-program-for-yelto_fe", {}, folder, folder + "/READY", 5000);
  EXPECT_EQ(start.state, State::NotStarted);
  EXPECT_EQ(start.reason, "No such file or directory");
  runs.EndRunFolder(folder);
  EXPECT_FALSE(fs::exists(folder));
}

// The folder of a running run stays, whoever sweeps; once its program has ended, the next new
// folder sweeps it away.
TEST(RunProcesses, ARunningRunKeepsItsFolderAndAnEndedOneLosesItToTheNextRun) {
  TempFolder parent;
  RunProcesses runs;
  const std::string first = NewFolder(runs, parent);
  const std::string ready = first + "/READY";
  RunStart start = runs.StartRun("/bin/sh", {"-c", "touch \"$1\"; sleep 1", "sh", ready}, first, ready, 5000);
  ASSERT_EQ(start.state, State::Running) << start.reason;
  EXPECT_TRUE(start.ready);

  RunProcesses other;  // another front end
  const std::string second = NewFolder(other, parent);
  EXPECT_TRUE(fs::exists(first)) << "its program still runs";
  bool swept = false;
  for (int i = 0; i < 100 && !swept; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string next = NewFolder(other, parent);
    other.EndRunFolder(next);
    swept = !fs::exists(first);
  }
  EXPECT_TRUE(swept) << "the ended run's folder was left";
  EXPECT_TRUE(fs::exists(second)) << "a folder that its front end holds stays";
}

// A wrapper script that sends the program's streams elsewhere (`exec dosbox "$@" >>log 2>&1`)
// lets go of the run's output file at once; its folder stays as long as the program runs.
TEST(RunProcesses, AWrapperThatRedirectsItsStreamsKeepsItsFolderWhileItsProgramRuns) {
  TempFolder parent;
  RunProcesses runs;
  const std::string first = NewFolder(runs, parent);
  const std::string ready = first + "/READY";
  const std::string wrapper = "exec >>\"$2/elsewhere.log\" 2>&1; touch \"$1\"; exec sh -c 'sleep 30; :'";
  RunStart start =
      runs.StartRun("/bin/sh", {"-c", wrapper, "sh", ready, parent.path().string()}, first, ready, 5000);
  ASSERT_EQ(start.state, State::Running) << start.reason;

  RunProcesses other;  // the next launch, 3 s later in a user's day
  other.EndRunFolder(NewFolder(other, parent));
  EXPECT_TRUE(fs::exists(first)) << "the wrapper's program still runs";
  EXPECT_TRUE(RunProcesses::RunGoing(first));

  std::ifstream session(first + "/session");
  pid_t sid = 0;
  ASSERT_TRUE(session >> sid);
  ASSERT_EQ(::kill(-sid, SIGKILL), 0);
  bool swept = false;
  for (int i = 0; i < 100 && !swept; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    other.EndRunFolder(NewFolder(other, parent));
    swept = !fs::exists(first);
  }
  EXPECT_TRUE(swept) << "the ended run's folder was left";
  EXPECT_FALSE(RunProcesses::RunGoing(first));
}

TEST(RunProcesses, FoldersLeftByAFrontEndThatEndedAreSwept) {
  TempFolder parent;
  std::string left;
  const fs::path usersMap = parent.path() / "maps" / "the keep.map";
  fs::create_directories(usersMap.parent_path());
  std::ofstream(usersMap) << "{";
  {
    RunProcesses ended;
    left = NewFolder(ended, parent);
    fs::create_directory(fs::path(left) / "drive");
    fs::create_symlink(usersMap, fs::path(left) / "drive" / "THEKEEP.MAP");
  }
  fs::create_directory(parent.path() / "run-without-output");
  fs::create_directory(parent.path() / "something-else");
  RunProcesses runs;
  const std::string folder = NewFolder(runs, parent);
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(fs::exists(usersMap)) << "a link goes, never the user's file it stands for";
  EXPECT_FALSE(fs::exists(parent.path() / "run-without-output"));
  EXPECT_TRUE(fs::exists(parent.path() / "something-else"));
  EXPECT_TRUE(fs::exists(folder));
}

}  // namespace
}  // namespace yfe::test
