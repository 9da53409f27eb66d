// Ports that do nothing, for runs without a window (the command-line lister, fuzzing): no
// program is started, nothing waits, no events run and no association is made.
#pragma once
#include <string>
#include <vector>

#include "model/Ports.h"

namespace yfe {

class NoLauncher : public Launcher {
 public:
  explicit NoLauncher(std::string why = "not available here") : why_(std::move(why)) {}
  Outcome StartDetached(const std::string& program, const std::vector<std::string>&, const std::string&) override {
    return Outcome::Failure(program, why_);
  }

 private:
  std::string why_;
};

class NoWaiter : public Waiter {
 public:
  void Wait(int) override {}
};

class NoEvents : public EventPump {
 public:
  void ProcessEvents() override {}
  void SetBusy(bool) override {}
};

class NoAssociation : public Association {
 public:
  explicit NoAssociation(std::string why = "not available here") : why_(std::move(why)) {}
  Outcome AssociateMapFiles() override { return Outcome::Failure("The .map files could not be associated", why_); }
  Outcome UnassociateMapFiles() override { return Outcome::Failure("The association could not be removed", why_); }

 private:
  std::string why_;
};

}  // namespace yfe
