// Makes or removes the .map association on a worker thread, so that a save returns at once
// while the desktop's tools run. One job runs at a time; a request made meanwhile waits, and only
// the last one waiting runs. Results come back on the user-interface thread through its event
// loop. At the end every job still wanted is finished before the object goes.
#pragma once
#include <QObject>
#include <memory>
#include <optional>
#include <thread>

#include "model/Ports.h"

namespace yfe {

class BackgroundAssociation : public Association {
 public:
  // `inner` does the work; it must not touch the user interface.
  explicit BackgroundAssociation(Association& inner);
  ~BackgroundAssociation() override;
  BackgroundAssociation(const BackgroundAssociation&) = delete;
  BackgroundAssociation& operator=(const BackgroundAssociation&) = delete;

  Outcome AssociateMapFiles() override;
  Outcome UnassociateMapFiles() override;
  void ApplyInBackground(bool associate, std::function<void(Outcome)> done) override;

  // True while a job runs or waits.
  bool busy() const { return running_ || waiting_.has_value(); }

 private:
  struct Job {
    bool associate;
    std::function<void(Outcome)> done;
  };
  void Start(Job job);
  void Finished(Outcome outcome);

  Association& inner_;
  std::unique_ptr<QObject> receiver_;  // lives on the user-interface thread; its deletion drops late results
  std::thread worker_;
  bool running_ = false;
  std::function<void(Outcome)> done_;
  std::optional<Job> waiting_;
};

}  // namespace yfe
