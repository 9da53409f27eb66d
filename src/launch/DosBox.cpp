#include "launch/DosBox.h"

#include "model/App.h"
#include "common/TextProcs.h"

namespace yfe {

std::optional<std::string> DosBoxConfText(const DosDriveView::Table& mounts, const std::string& batchDosPath,
                                          std::string* refused) {
  std::string text =
      "# Written by Yelto_fe for one run of Yelto, and rewritten at every launch.\n"
      "[autoexec]\n";
  for (const auto& [letter, folder] : mounts) {
    const std::string host = folder.string();
    if (host.find_first_of("\"%\r\n") != std::string::npos) {
      if (refused) *refused = std::string(1, letter) + ": " + host;
      return std::nullopt;
    }
    text += std::string("mount ") + letter + " \"" + host + "\"\n";
  }
  text += "call " + batchDosPath + "\n";
  text += "exit\n";
  return text;
}

std::string DosBoxConfPath(const App& app) {
  std::string dir = app.state.TempDir;
  if (dir.empty()) dir = app.ports.env.TempDirectory();
  if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += "/";
  return dir + "yelto_fe-dosbox.conf";
}

int StartDosBox(App& app, const DosDriveView::Table& mounts, const std::string& batchDosPath) {
  auto& dialogs = app.dialogs();
  std::string refused;
  auto conf = DosBoxConfText(mounts, batchDosPath, &refused);
  if (!conf) {
    dialogs.MessageBox("DOSBox cannot mount the folder of drive " + refused +
                           "\r\nbecause it holds a double quote, a \"%\" or a line break. Yelto was not started.",
                       "Yelto_fe", MsgIcon::Error, MsgButtons::OK);
    return -1;
  }
  const std::string confPath = DosBoxConfPath(app);
  auto written = app.drives().WriteFile(confPath, *conf);
  if (!written) {
    dialogs.MessageBox("The DOSBox configuration could not be written:\r\n" + confPath + "\r\n" + written.reason() +
                           "\r\n\r\nYelto was not started.",
                       "Yelto_fe", MsgIcon::Error, MsgButtons::OK);
    return -1;
  }

  const auto& main = app.frmMain;
  std::string program = Trim(main.txtDosBoxProgram.text());
  if (program.empty()) program = "dosbox";
  // Our configuration comes first: its [autoexec] ends DOSBox, so the user's own file adds
  // settings but never a second autoexec run.
  std::vector<std::string> arguments{"-conf", confPath};
  std::string extra = Trim(main.txtDosBoxConf.text());
  if (!extra.empty()) {
    arguments.push_back("-conf");
    arguments.push_back(extra);
  }
  Outcome started = app.ports.launcher.StartDetached(program, arguments, "");
  if (!started) {
    dialogs.MessageBox("DOSBox could not be started:\r\n" + program + "\r\n" + started.reason() +
                           "\r\n\r\nChoose the DOSBox program in the DOSBox panel.",
                       "Yelto_fe", MsgIcon::Error, MsgButtons::OK);
    return -1;
  }
  return 0;
}

}  // namespace yfe
