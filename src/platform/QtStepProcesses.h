// The compile steps as QProcess children: each in a process group of its own (so that Stop
// ends its children too), its standard output and error merged and handed on as they come.
#pragma once
#include <QObject>
#include <memory>

#include "compile/StepProcesses.h"

class QProcess;

namespace yfe {

class QtStepProcesses : public StepProcesses {
 public:
  QtStepProcesses();
  ~QtStepProcesses() override;
  QtStepProcesses(const QtStepProcesses&) = delete;
  QtStepProcesses& operator=(const QtStepProcesses&) = delete;

  Outcome Start(const PlannedCommand& command, Events events) override;
  void Stop() override;
  Outcome StartDetached(const PlannedCommand& command) override;

  // How long a stopped step has to end after SIGTERM before its group gets SIGKILL.
  static constexpr int kStopGraceMilliseconds = 2000;

 private:
  std::unique_ptr<QProcess> process_;
  bool stopping_ = false;
  long long group_ = 0;
};

}  // namespace yfe
