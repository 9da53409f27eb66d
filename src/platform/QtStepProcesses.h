// The compile steps as QProcess children: each in a process group of its own (so that Stop
// ends its children too), its standard output and error merged and handed on as they come.
// What a step leaves in its group when it ends is ended with it.
#pragma once
#include <QObject>
#include <memory>
#include <string>

#include "compile/StepProcesses.h"
#include "platform/EngineWatch.h"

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
  Outcome StartEngine(const PlannedCommand& command, EngineEvents events) override;
  // The mark is a lock on a hidden file beside the map (".NAME.compile-lock"), removed again
  // when the compile ends; a copy that dies releases it with its process.
  bool ClaimMap(const std::string& map) override;
  void ReleaseMap() override;

  // From now on SIGINT, SIGTERM and SIGHUP first end every running step's group (SIGTERM, then
  // SIGKILL after the grace), then end this process as the signal asks. A step runs in a group
  // of its own, so without this it would outlive the program that started it.
  static void EndStepsOnSignals();

  // How long a stopped step has to end after SIGTERM before its group gets SIGKILL.
  static constexpr int kStopGraceMilliseconds = 2000;

 private:
  std::unique_ptr<QProcess> process_;
  bool stopping_ = false;
  long long group_ = 0;
  int mapLock_ = -1;
  std::string mapLockPath_;
  EngineWatch engine_;
};

}  // namespace yfe
