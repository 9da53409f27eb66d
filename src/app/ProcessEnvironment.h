// The environment port from the process itself, without Qt, for the command line: the same
// folders that QtEnvironment gives (QDir::homePath, QDir::tempPath) read from the same variables.
#pragma once
#include "model/Ports.h"

namespace yfe {

class ProcessEnvironment : public Environment {
 public:
  explicit ProcessEnvironment(std::vector<std::string> arguments = {}) : arguments_(std::move(arguments)) {}
  std::vector<std::string> Arguments() const override { return arguments_; }
  std::string CurrentDirectory() const override;
  std::string TempDirectory() const override;    // $TMPDIR, else /tmp
  std::string HomeDirectory() const override;    // $HOME, else /
  std::string ProgramPath() const override;      // /proc/self/exe
  int ScreenHeightTwips() const override { return 11520; }
  // $XDG_CONFIG_HOME, or empty.
  std::string ConfigHome() const;

 private:
  std::vector<std::string> arguments_;
};

// Unsets each XDG base directory variable ($XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_CACHE_HOME,
// $XDG_STATE_HOME, $XDG_RUNTIME_DIR) whose value is not an absolute path: such a value is invalid
// and to be ignored, and unset, every reader of the process (the store, Qt, xdg-mime) takes the
// same default instead of a folder below wherever the program was started.
void ForgetRelativeBaseDirectories();

}  // namespace yfe
