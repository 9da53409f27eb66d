/*
 * Runs one piece of work at a time on a worker thread that the first Start creates, and keeps its
 * Done for the caller of Finish to run. Each Start bumps started_. A result is kept only if no
 * later Start came while the work ran, so a stale result is dropped and pending stays true until
 * the newest work ends.
 */
#include "model/BackgroundJob.h"

#include <utility>

namespace yfe {

BackgroundJob::~BackgroundJob() {
  if (!worker_.joinable()) return;
  // The stop request ends Loop's wait; work already running is not interrupted, and join waits for
  // it to finish.
  worker_.request_stop();
  changed_.notify_all();
  worker_.join();
}

void BackgroundJob::Start(Work work) {
  {
    std::lock_guard lock(mutex_);
    next_ = std::move(work);
    ++started_;
    result_ = nullptr;
  }
  if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { Loop(stop); });
  changed_.notify_all();
}

bool BackgroundJob::pending() const {
  std::lock_guard lock(mutex_);
  return finished_ != started_ || result_ != nullptr;
}

bool BackgroundJob::Finish() {
  Done done;
  {
    std::lock_guard lock(mutex_);
    done = std::exchange(result_, nullptr);
  }
  if (!done) return false;
  done();
  return true;
}

void BackgroundJob::Wait() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return finished_ == started_; });
}

void BackgroundJob::Loop(std::stop_token stop) {
  for (;;) {
    Work work;
    std::uint64_t generation = 0;
    {
      std::unique_lock lock(mutex_);
      if (!changed_.wait(lock, stop, [this] { return next_ != nullptr; })) return;
      work = std::exchange(next_, nullptr);
      generation = started_;
    }
    Done done;
    try {
      done = work();
    } catch (...) {
      done = nullptr;  // the work's owner learns nothing; it shows no result
    }
    std::lock_guard lock(mutex_);
    if (generation == started_) {
      result_ = std::move(done);
      finished_ = generation;
    }
    changed_.notify_all();
  }
}

}  // namespace yfe
