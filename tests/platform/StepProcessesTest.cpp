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
  const std::string stat = test::FileText("/proc/" + std::to_string(pid) + "/stat");
  const auto close = stat.rfind(')');
  return close == std::string::npos || stat.compare(close + 1, 3, " Z ") == 0;
}

struct StepFixture : ::testing::Test {
  int argc = 1;
  char name[8] = "test";
  char* argv[2] = {name, nullptr};
  QCoreApplication application{argc, argv};
  test::TempFolder folder;
  QtStepProcesses processes;
  std::string output;
  std::optional<int> status;

  StepProcesses::Events Events() {
    return {[this](std::string_view text) { output += text; }, [this](int s) { status = s; }};
  }
  PlannedCommand Shell(const std::string& script) { return {"step", "/bin/sh", {"-c", script, "x y"}, folder.path().string(), ""}; }
  // Runs the event loop until `done` holds, at most a minute.
  template <typename Done>
  bool RunUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
  }
};

TEST_F(StepFixture, HandsOnTheOutputAsItComesInTheWorkingFolderWithItsArguments) {
  ASSERT_TRUE(processes.Start(Shell("printf 'first '; pwd; echo \"$0\" >&2; read line; touch go; "
                                    "while [ ! -e done ]; do sleep 0.05; done; exit 4"),
                              Events()));
  ASSERT_TRUE(RunUntil([&] { return output.find("\n") != std::string::npos && fs::exists(folder.path() / "go"); }));
  EXPECT_EQ(output.substr(0, 6), "first ");
  EXPECT_FALSE(status) << "the step still runs while its first output is shown";
  folder.Write("done", "");
  ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
  EXPECT_EQ(*status, 4);
  EXPECT_EQ(output, "first " + folder.path().string() + "\nx y\n") << "standard error merged; input is closed";
}

TEST_F(StepFixture, StopEndsTheStepAndItsChildren) {
  ASSERT_TRUE(processes.Start(Shell("sleep 300 & echo $! > child; wait"), Events()));
  ASSERT_TRUE(RunUntil([&] { return !folder.Read("child").empty(); }));
  const pid_t child = std::stoi(folder.Read("child"));
  processes.Stop();
  ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
  EXPECT_EQ(*status, 128 + SIGTERM);
  EXPECT_TRUE(RunUntil([&] { return Ended(child); })) << "the step's child has ended too";
}

TEST_F(StepFixture, SaysWhyAProgramCannotStart) {
  const fs::path plain = folder.Write("plain", "#!/bin/sh\n");
  Outcome started = processes.Start({"step", plain.string(), {}, folder.path().string(), ""}, Events());
  EXPECT_FALSE(started);
  EXPECT_EQ(started.what(), plain.string());
  EXPECT_FALSE(processes.StartDetached({"engine", plain.string(), {}, folder.path().string(), ""}));
  EXPECT_TRUE(processes.StartDetached(Shell("touch started")));
  EXPECT_TRUE(RunUntil([&] { return fs::exists(folder.path() / "started"); }));
}

}  // namespace
}  // namespace yfe
