/*
 * Tests QtStepProcesses on real /bin/sh processes run through a Qt event loop. Start passes a
 * step's merged output and exit status to Events callbacks, and Stop ends a running step and the
 * child it started. StartEngine watches an engine for kEngineWatchMilliseconds before reporting it
 * as running. StepFixture owns the QCoreApplication, a temporary working folder and the captured
 * output and status. RunUntil pumps events so those callbacks can fire.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/QtStepProcesses.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;

// Whether the process has ended: gone, or a zombie that nobody has reaped yet.
bool Ended(pid_t pid) {
  // The stat text is "pid (command) state ...". Text with no ')' counts as ended, as does a state
  // field of Z.
  const std::string stat = test::FileText("/proc/" + std::to_string(pid) + "/stat");
  // Uses the last ')' because the command name between the parentheses may itself hold one.
  const auto close = stat.rfind(')');
  return close == std::string::npos || stat.compare(close + 1, 3, " Z ") == 0;
}

// Members are built in declaration order, so argc and argv exist before the application that
// refers to them. The application is built before processes and destroyed after it.
struct StepFixture : ::testing::Test {
  int argc = 1;
  // A writable array, since argv needs char* and a string literal is const.
  char name[8] = "test";
  char* argv[2] = {name, nullptr};
  QCoreApplication application{argc, argv};
  test::TempFolder folder;
  QtStepProcesses processes;
  std::string output;
  std::optional<int> status;

  // Both callbacks capture this, so the fixture must outlive any step started with them.
  StepProcesses::Events Events() {
    return {[this](std::string_view text) { output += text; }, [this](int s) { status = s; }};
  }
  // "x y" becomes the script's $0, which checks that an argument with a space arrives whole. The
  // step runs in the temporary folder.
  PlannedCommand Shell(const std::string& script) { return {"step", "/bin/sh", {"-c", script, "x y"}, folder.path().string(), ""}; }
  // Runs the event loop until `done` holds, at most a minute.
  template <typename Done>
  bool RunUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Asked once more so a timeout still returns the final state.
    return done();
  }
};

TEST_F(StepFixture, HandsOnTheOutputAsItComesInTheWorkingFolderWithItsArguments) {
  // read returns at once only if input is closed, so the go file shows it was. The loop then keeps
  // the step alive until the test writes done.
  ASSERT_TRUE(processes.Start(Shell("printf 'first '; pwd; echo \"$0\" >&2; read line; touch go; "
                                    "while [ ! -e done ]; do sleep 0.05; done; exit 4"),
                              Events()));
  ASSERT_TRUE(RunUntil([&] { return output.find("\n") != std::string::npos && fs::exists(folder.path() / "go"); }));
  EXPECT_EQ(output.substr(0, 6), "first ");
  EXPECT_FALSE(status) << "the step still runs while its first output is shown";
  folder.Write("done", "");
  ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
  EXPECT_EQ(*status, 4);
  // Expected text is "first " + pwd's folder + "\n" + "x y\n": the echo to standard error arrives
  // in the same text.
  EXPECT_EQ(output, "first " + folder.path().string() + "\nx y\n") << "standard error merged; input is closed";
}

TEST_F(StepFixture, StopEndsTheStepAndItsChildren) {
  // The shell starts sleep in the background, writes its pid to child and waits on it.
  ASSERT_TRUE(processes.Start(Shell("sleep 300 & echo $! > child; wait"), Events()));
  ASSERT_TRUE(RunUntil([&] { return !folder.Read("child").empty(); }));
  const pid_t child = std::stoi(folder.Read("child"));
  processes.Stop();
  ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
  // A step ended by a signal reports 128 plus the signal number, as shells do.
  EXPECT_EQ(*status, 128 + SIGTERM);
  // A zombie counts as ended because nothing in this test reaps the child.
  EXPECT_TRUE(RunUntil([&] { return Ended(child); })) << "the step's child has ended too";
}

TEST_F(StepFixture, SaysWhyAProgramCannotStart) {
  const fs::path plain = folder.Write("plain", "#!/bin/sh\n");
  Outcome started = processes.Start({"step", plain.string(), {}, folder.path().string(), ""}, Events());
  EXPECT_FALSE(started);
  EXPECT_EQ(started.what(), plain.string());
  // StartEngine fails on the same file. Its empty EngineEvents are never needed.
  EXPECT_FALSE(processes.StartEngine({"engine", plain.string(), {}, folder.path().string(), ""}, {}));
}

// An engine is watched as a run's DOSBox is: one that ends within the watch reports its status
// and its own words; one that runs on is let go, its output never reaching the front end's
// streams.
TEST_F(StepFixture, AnEngineIsWatchedForItsFirstMoments) {
  std::optional<int> ended;
  std::string said;
  bool running = false;
  const StepProcesses::EngineEvents events{[&](int s, std::string_view text) {
                                             ended = s;
                                             said = text;
                                           },
                                           [&] { running = true; }};
  ASSERT_TRUE(processes.StartEngine(Shell("pwd; echo \"QUAKE ERROR: $0\" >&2; exit 3"), events));
  ASSERT_TRUE(RunUntil([&] { return ended.has_value(); }));
  EXPECT_EQ(*ended, 3);
  EXPECT_EQ(said, folder.path().string() + "\nQUAKE ERROR: x y\n");
  EXPECT_FALSE(running);

  // The same events object serves all three engines, so the earlier result is cleared.
  ended.reset();
  QElapsedTimer watch;
  watch.start();
  // The 5-second sleep lasts past the watch, so the running callback fires instead of the ended
  // one.
  ASSERT_TRUE(processes.StartEngine(Shell("echo started; touch started; sleep 5; touch lived"), events));
  ASSERT_TRUE(RunUntil([&] { return running; }));
  EXPECT_GE(watch.elapsed(), StepProcesses::kEngineWatchMilliseconds);
  EXPECT_TRUE(fs::exists(folder.path() / "started"));
  EXPECT_FALSE(ended);
  // lived appears only if the engine was not ended when the watch finished.
  EXPECT_TRUE(RunUntil([&] { return fs::exists(folder.path() / "lived"); })) << "it runs on after the watch";

  ended.reset();
  ASSERT_TRUE(processes.StartEngine(Shell("touch begun; sleep 300"), events));
  ASSERT_TRUE(RunUntil([&] { return fs::exists(folder.path() / "begun"); }));
  processes.Stop();
  ASSERT_TRUE(RunUntil([&] { return ended.has_value(); }));
  EXPECT_EQ(*ended, 128 + SIGTERM) << "Stop ends a watched engine";
}

}  // namespace
}  // namespace yfe
