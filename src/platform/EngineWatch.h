// An engine started on its own and watched for its first moments, as a run's DOSBox is: in a
// session of its own, its standard output and error going to an unnamed temporary file (never to
// the front end's own streams, and never a pipe that fills or breaks once the front end ends).
// An engine that ends within the watch is reported with what it wrote; one that still runs is
// left to run, and reaped when it ends.
#pragma once
#include <sys/types.h>

#include <QElapsedTimer>
#include <QTimer>

#include "compile/StepProcesses.h"

namespace yfe {

class EngineWatch {
 public:
  EngineWatch();
  ~EngineWatch();  // an engine still watched runs on
  EngineWatch(const EngineWatch&) = delete;
  EngineWatch& operator=(const EngineWatch&) = delete;

  Outcome Start(const PlannedCommand& command, StepProcesses::EngineEvents events, int watchMilliseconds);
  bool Watching() const { return pid_ > 0; }
  // Ends the watched engine and every process of its session; its `ended` event follows.
  void Stop();

 private:
  void Check();
  void LetGo();

  QTimer timer_;
  QElapsedTimer since_;
  int watchMilliseconds_ = 0;
  pid_t pid_ = 0;
  int output_ = -1;
  StepProcesses::EngineEvents events_;
};

}  // namespace yfe
