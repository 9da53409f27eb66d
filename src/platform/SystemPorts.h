// The real adapters of the process ports: detached start, wait, event pump, environment.
#pragma once
#include <optional>

#include "model/Ports.h"
#include "platform/RunProcesses.h"

namespace yfe {

class QtLauncher : public Launcher {
 public:
  Outcome StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory) override;
  Outcome NewRunFolder(const std::string& parent, std::string& folder) override;
  RunStart StartRun(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
                    const std::string& readyFile, int watchMilliseconds) override;
  void EndRunFolder(const std::string& folder) override;
  bool RunGoing(const std::string& folder) override;

 private:
  RunProcesses runs_;
};

class SleepWaiter : public Waiter {
 public:
  void Wait(int milliseconds) override;
};

class QtEventPump : public EventPump {
 public:
  void ProcessEvents() override;
  void SetBusy(bool busy) override;
};

class QtEnvironment : public Environment {
 public:
  // The arguments from QCoreApplication, or the given ones (the map paths the command line
  // has read).
  QtEnvironment() = default;
  explicit QtEnvironment(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}
  std::vector<std::string> Arguments() const override;
  std::string CurrentDirectory() const override;
  std::string TempDirectory() const override;
  Outcome UserTempDirectory(std::string& folder) const override;
  std::string HomeDirectory() const override;
  std::string ProgramPath() const override;
  int ScreenHeightTwips() const override;
  // Set by the window layer once a screen is known.
  static void SetScreenHeightTwips(int twips);

 private:
  std::optional<std::vector<std::string>> arguments_;
};

}  // namespace yfe
