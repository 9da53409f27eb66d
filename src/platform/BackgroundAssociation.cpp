#include "platform/BackgroundAssociation.h"

#include <QMetaObject>

namespace yfe {

BackgroundAssociation::BackgroundAssociation(Association& inner) : inner_(inner), receiver_(std::make_unique<QObject>()) {}

BackgroundAssociation::~BackgroundAssociation() {
  if (worker_.joinable()) worker_.join();
  // The last wish must land even when the program ends before its turn came.
  if (waiting_) {
    IgnoreOutcome(waiting_->associate ? inner_.AssociateMapFiles() : inner_.UnassociateMapFiles(),
                  "no window is left to tell");
  }
  receiver_.reset();  // drops a result still on its way
}

// The direct calls wait for any job first, so that the two never run side by side.
Outcome BackgroundAssociation::AssociateMapFiles() {
  if (worker_.joinable()) worker_.join();
  return inner_.AssociateMapFiles();
}

Outcome BackgroundAssociation::UnassociateMapFiles() {
  if (worker_.joinable()) worker_.join();
  return inner_.UnassociateMapFiles();
}

void BackgroundAssociation::ApplyInBackground(bool associate, std::function<void(Outcome)> done) {
  Job job{associate, std::move(done)};
  if (running_) {
    waiting_ = std::move(job);  // replaces an older wish, which no longer matters
    return;
  }
  Start(std::move(job));
}

void BackgroundAssociation::Start(Job job) {
  if (worker_.joinable()) worker_.join();  // finished already: its result has come back
  running_ = true;
  done_ = std::move(job.done);
  // The receiver lives until the worker has been joined: the destructor joins first.
  QObject* receiver = receiver_.get();
  Association& inner = inner_;
  worker_ = std::thread([this, receiver, &inner, associate = job.associate] {
    Outcome outcome = associate ? inner.AssociateMapFiles() : inner.UnassociateMapFiles();
    // Runs on the receiver's thread; dropped when the receiver is deleted before its turn.
    QMetaObject::invokeMethod(receiver, [this, outcome] { Finished(outcome); }, Qt::QueuedConnection);
  });
}

void BackgroundAssociation::Finished(Outcome outcome) {
  running_ = false;
  auto done = std::move(done_);
  done_ = nullptr;
  if (waiting_) {
    Job next = std::move(*waiting_);
    waiting_.reset();
    Start(std::move(next));
  }
  if (done) done(std::move(outcome));
}

}  // namespace yfe
