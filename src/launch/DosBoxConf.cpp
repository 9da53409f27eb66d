#include "launch/DosBoxConf.h"

#include "common/TextProcs.h"
#include "launch/RunDrives.h"

namespace yfe {

namespace {

std::string MountLines(char letter, const std::string& folder) {
  const std::string drive(1, letter);
  return "mount -u " + drive + "\nmount " + drive + " \"" + folder + "\"\n";
}

}  // namespace

std::optional<std::string> DosBoxConfText(const DosDriveView::Table& mounts, char runLetter,
                                          const std::string& runDriveFolder, std::string* refused,
                                          const std::string& settings) {
  std::string text = "# Written by Yelto_fe for one run of Yelto.\n" + settings + "[autoexec]\n";
  auto mount = [&](char letter, const std::string& folder) {
    if (!CanMount(folder)) {
      if (refused) *refused = std::string(1, letter) + ": " + folder;
      return false;
    }
    text += MountLines(letter, folder);
    return true;
  };
  for (const auto& [letter, folder] : mounts)
    if (!mount(letter, folder.string())) return std::nullopt;
  if (!mount(runLetter, runDriveFolder)) return std::nullopt;
  const std::string drive = std::string(1, runLetter) + ":\\";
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
