// The one result of everything that can fail: success, or what failed (a file or a thing the
// user knows by name) and the system's reason. It cannot be dropped without the compiler
// saying so; a result ignored on purpose goes through IgnoreOutcome with the reason why.
#pragma once
#include <string>
#include <utility>

namespace yfe {

class [[nodiscard]] Outcome {
 public:
  // Success.
  Outcome() = default;
  static Outcome Success() { return {}; }
  // A failure: `what` names the file (a host or DOS path) or the thing that failed; `reason` is
  // the system's reason ("Permission denied"), or the front end's own when the system gave none.
  static Outcome Failure(std::string what, std::string reason) {
    Outcome outcome;
    outcome.failed_ = true;
    outcome.what_ = std::move(what);
    outcome.reason_ = std::move(reason);
    return outcome;
  }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& what() const { return what_; }
  const std::string& reason() const { return reason_; }
  // "what: reason", or the part that is given; empty on success.
  std::string Describe() const {
    if (!failed_) return {};
    if (what_.empty()) return reason_;
    if (reason_.empty()) return what_;
    return what_ + ": " + reason_;
  }

 private:
  bool failed_ = false;
  std::string what_, reason_;
};

// Drops an outcome on purpose; `why` says in the code why nothing needs to follow a failure.
inline void IgnoreOutcome(const Outcome& outcome, const char* why) {
  (void)outcome;
  (void)why;
}

}  // namespace yfe
