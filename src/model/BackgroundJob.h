// Work that must not hold the window up (reading a large file), run on a thread of its own with
// its result handed back on the window's thread: the work returns what to do with its result,
// and that runs only when the owner calls Finish (from a timer), so window models are touched
// on their own thread alone. A newer Start supersedes work not yet finished: its result is
// dropped.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace yfe {

class BackgroundJob {
 public:
  using Done = std::function<void()>;
  using Work = std::function<Done()>;

  BackgroundJob() = default;
  // Waits for the work that is running; work not begun is dropped.
  ~BackgroundJob();
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Hands `work` to the thread (started on first use). `work` must not touch window models.
  void Start(Work work);
  // True from a Start until the result of the last work has been handed back by Finish.
  bool pending() const;
  // Runs what the last work returned, when it has finished; true when it ran.
  bool Finish();
  // Blocks until the last work has finished (tests and the command line).
  void Wait() const;

 private:
  void Loop(std::stop_token stop);

  mutable std::mutex mutex_;
  mutable std::condition_variable_any changed_;
  Work next_;
  Done result_;
  std::uint64_t started_ = 0, finished_ = 0;
  std::jthread worker_;  // last: stopped and joined first
};

}  // namespace yfe
