// The command line's compile: yelto_fe --compile MAP [--play] runs the chain of the profile the
// map uses without a window, prints every step's output as it comes and ends with the failing
// step's status (0 on success).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace yfe {

class CompileChain;
class Environment;
class SettingsStore;
class StepProcesses;

inline constexpr const char* kCompileOption = "--compile";
inline constexpr const char* kPlayOption = "--play";

class CompileCommand {
 public:
  CompileCommand(StepProcesses& processes, std::ostream& out, std::ostream& err);
  ~CompileCommand();
  CompileCommand(const CompileCommand&) = delete;
  CompileCommand& operator=(const CompileCommand&) = delete;

  // Plans and starts the chain on `map` (a host path, or a DOS path of the drive table).
  // Returns the exit status when it ended at once; otherwise `ended` comes with it later.
  std::optional<int> Start(const std::string& map, bool play, const SettingsStore& store, const Environment& env);
  std::function<void(int status)> ended;

 private:
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<CompileChain> chain_;
  std::optional<int> status_;
  std::string lastFailing_;  // the output's last marked line: at the end, why the chain stopped
};

}  // namespace yfe
