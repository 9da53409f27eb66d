#include "launch/DosBoxConf.h"

#include "common/TextProcs.h"
#include "launch/RunDrives.h"

namespace yfe {

namespace {

// A mount that takes the letter back first (the user's own configuration may have used it), with
// what both commands print sent to `output` instead of the screen.
std::string MountLines(char letter, const std::string& folder, const std::string& output) {
  const std::string drive(1, letter);
  return "mount -u " + drive + " " + output + "\nmount " + drive + " \"" + folder + "\" " + output + "\n";
}

}  // namespace

// The [autoexec] runs silently: no command is echoed, the run's own drive is mounted first
// without a word, and every other mount's messages go to a log on that drive, in the run's folder.
std::optional<std::string> DosBoxConfText(const DosDriveView::Table& mounts, char runLetter,
                                          const std::string& runDriveFolder, std::string* refused,
                                          const std::string& settings) {
  std::string text = "# Written by Yelto_fe for one run of Yelto.\n" + settings + "[autoexec]\n@echo off\n";
  const std::string drive = std::string(1, runLetter) + ":\\";
  auto mount = [&](char letter, const std::string& folder, const std::string& output) {
    if (!CanMount(folder)) {
      if (refused) *refused = std::string(1, letter) + ": " + folder;
      return false;
    }
    text += MountLines(letter, folder, output);
    return true;
  };
  if (!mount(runLetter, runDriveFolder, ">NUL")) return std::nullopt;
  for (const auto& [letter, folder] : mounts)
    if (!mount(letter, folder.string(), ">>" + drive + kRunMountLogName)) return std::nullopt;
  text += "echo Yelto_fe>" + drive + kRunReadyName + "\n";
  text += "call " + drive + kRunBatchName + "\n";
  text += "exit\n";
  return text;
}

std::vector<std::string> DosBoxArguments(const std::string& runConf, const std::string& extraConf) {
  std::vector<std::string> arguments{"-userconf", "-conf", runConf};
  const std::string extra = Trim(extraConf);
  if (!extra.empty()) {
    arguments.push_back("-conf");
    arguments.push_back(extra);
  }
  return arguments;
}

bool CanMount(const std::string& folder) { return folder.find_first_of("\"%\r\n") == std::string::npos; }

std::string DosBoxProgram(const std::string& programText) {
  std::string program = Trim(programText);
  return program.empty() ? "dosbox" : program;
}

}  // namespace yfe
