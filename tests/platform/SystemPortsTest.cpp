// The real process launcher.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/SystemPorts.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

// A detached program outlives the front end, so none of its standard streams may be the front
// end's own (a pipe its starter closes would kill it at its next write). The program reports
// where its three streams lead.
TEST(QtLauncher, DetachedProgramGetsTheNullDeviceForItsStreams) {
  TempFolder folder;
  const fs::path report = folder.path() / "streams";
  QtLauncher launcher;
  const std::string script =
      "s=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2); echo \"$s\" > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"";
  Outcome started = launcher.StartDetached("/bin/sh", {"-c", script, "sh", report.string()}, "");
  ASSERT_TRUE(started.ok()) << started.Describe();
  for (int i = 0; i < 100 && !fs::exists(report); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(folder.Read("streams"), "/dev/null\n/dev/null\n/dev/null\n");
}

}  // namespace
}  // namespace yfe::test
