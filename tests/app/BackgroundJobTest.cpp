#include <gtest/gtest.h>

#include <future>
#include <string>

#include "model/BackgroundJob.h"

namespace yfe {
namespace {

// A newer start drops the result of work that was still running; a result is handed over only
// by Finish, on the caller's thread, once.
TEST(BackgroundJob, ANewerStartSupersedesAndResultsWaitForFinish) {
  std::string shown;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> begun;
  {
    BackgroundJob job;
    job.Start([&, released]() -> BackgroundJob::Done {
      begun.set_value();
      released.wait();
      return [&] { shown += "old"; };
    });
    begun.get_future().wait();  // the old work is running
    job.Start([&]() -> BackgroundJob::Done { return [&] { shown += "new"; }; });
    EXPECT_TRUE(job.pending());
    release.set_value();
    job.Wait();
    EXPECT_EQ(shown, "") << "nothing runs before Finish";
    EXPECT_TRUE(job.Finish());
    EXPECT_FALSE(job.Finish());
    EXPECT_FALSE(job.pending());

    // Work that is still running when the job goes is waited for, and its result dropped.
    std::promise<void> late;
    std::shared_future<void> lateReleased = late.get_future().share();
    job.Start([&, lateReleased]() -> BackgroundJob::Done {
      lateReleased.wait();
      return [&] { shown += "late"; };
    });
    late.set_value();
  }
  EXPECT_EQ(shown, "new");
}

}  // namespace
}  // namespace yfe
