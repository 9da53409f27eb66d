// The association made on a worker thread: the call returns at once, the result comes back on
// the calling thread through its event loop, one job runs at a time and only the last wish
// waiting runs, and the end finishes what is still wanted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/BackgroundAssociation.h"

namespace yfe {
namespace {

// An association whose every call waits until the test opens its gate, and notes what ran where.
class GatedAssociation : public Association {
 public:
  Outcome AssociateMapFiles() override { return Run("Associate"); }
  Outcome UnassociateMapFiles() override { return Run("Unassociate"); }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    gate_.notify_all();
  }
  std::vector<std::string> calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::vector<std::thread::id> threads;
  std::string failure;

 private:
  Outcome Run(const char* what) {
    std::unique_lock lock(mutex_);
    gate_.wait(lock, [this] { return open_; });
    calls_.push_back(what);
    threads.push_back(std::this_thread::get_id());
    return failure.empty() ? Outcome() : Outcome::Failure(failure, "failed");
  }
  std::mutex mutex_;
  std::condition_variable gate_;
  bool open_ = false;
  std::vector<std::string> calls_;
};

struct EventLoop {
  int argc = 1;
  char name[8] = "test";
  char* argv[1] = {name};
  QCoreApplication application{argc, argv};
};

TEST(BackgroundAssociation, ReturnsAtOnceAndTellsTheResultOnTheCallersThread) {
  EventLoop loop;
  GatedAssociation inner;
  inner.failure = "xdg-mime";
  BackgroundAssociation association(inner);
  std::vector<std::string> told;
  std::thread::id toldOn;
  association.ApplyInBackground(true, [&](Outcome outcome) {
    told.push_back(outcome.Describe());
    toldOn = std::this_thread::get_id();
  });
  EXPECT_TRUE(association.busy()) << "the call returned while the work waits";
  EXPECT_TRUE(told.empty());
  inner.Open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 5000));
  EXPECT_EQ(told, std::vector<std::string>{"xdg-mime: failed"});
  EXPECT_EQ(toldOn, std::this_thread::get_id());
  ASSERT_EQ(inner.threads.size(), 1u);
  EXPECT_NE(inner.threads[0], std::this_thread::get_id()) << "the tools ran on a worker";
  EXPECT_FALSE(association.busy());
}

TEST(BackgroundAssociation, OneJobAtATimeAndOnlyTheLastWishWaiting) {
  EventLoop loop;
  GatedAssociation inner;
  BackgroundAssociation association(inner);
  std::vector<std::string> told;
  association.ApplyInBackground(true, [&](Outcome) { told.push_back("first"); });
  association.ApplyInBackground(true, [&](Outcome) { told.push_back("dropped"); });
  association.ApplyInBackground(false, [&](Outcome) { told.push_back("last"); });
  inner.Open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return told.size() == 2; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(told, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(inner.calls(), (std::vector<std::string>{"Associate", "Unassociate"}));
}

TEST(BackgroundAssociation, TheEndFinishesTheRunningJobAndTheOneWaiting) {
  EventLoop loop;
  GatedAssociation inner;
  bool told = false;
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    inner.Open();
  });
  {
    BackgroundAssociation association(inner);
    association.ApplyInBackground(true, [&](Outcome) { told = true; });
    association.ApplyInBackground(false, [&](Outcome) { told = true; });
  }  // no event loop ran: nothing is told, but both jobs are done
  opener.join();
  EXPECT_EQ(inner.calls(), (std::vector<std::string>{"Associate", "Unassociate"}));
  QCoreApplication::processEvents();
  EXPECT_FALSE(told) << "a result after the end reaches no one";
}

}  // namespace
}  // namespace yfe
