#include "launch/RunPreview.h"

#include "common/TextProcs.h"
#include "launch/BatchFile.h"
#include "launch/DosBoxConf.h"
#include "launch/DosBoxRunConf.h"
#include "launch/MapList.h"
#include "launch/RunDrives.h"
#include "model/App.h"

namespace yfe {

namespace {

constexpr std::size_t kLaunchPanel = 6;

// An argument as a POSIX shell would take it back: plain, or in single quotes.
std::string ShellWord(const std::string& word) {
  const bool plain = !word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                             "0123456789_./:=@%+,-") == std::string::npos;
  if (plain) return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string WithoutCarriageReturns(std::string text) {
  ReplaceAll(text, "\r\n", "\n");
  return text;
}

}  // namespace

std::optional<RunTexts> MakeRunTexts(const App& app, const RunDrives& drives, const std::string& batchText,
                                     const std::string& folder, std::string* refused) {
  RunTexts texts;
  texts.batch = batchText;
  texts.confPath = folder + "/" + kRunConfName;
  auto conf = DosBoxConfText(drives.Mounts(), drives.RunLetter(), folder + "/" + kRunDriveName, refused,
                             DosBoxSettingsText(RunSettingsOf(app.frmMain)));
  if (!conf) return std::nullopt;
  texts.conf = *conf;
  texts.program = DosBoxProgram(app);
  texts.arguments = DosBoxArguments(texts.confPath, app.frmMain.txtDosBoxConf.text());
  return texts;
}

std::string CommandLineText(const RunTexts& texts) {
  std::string line = ShellWord(texts.program);
  for (const auto& argument : texts.arguments) line += " " + ShellWord(argument);
  return line;
}

std::string PreviewText(const RunTexts& texts, const std::string& editorDir) {
  return "Yelto_fe.bat, in " + editorDir + " and on the run's own drive:\n" + WithoutCarriageReturns(texts.batch) +
         "\nDOSBox command line:\n" + CommandLineText(texts) + "\n\n" + texts.confPath + ":\n" + texts.conf;
}

std::string PreviewRunFolder(const App& app) {
  std::string parent = app.state.TempDir;
  while (!parent.empty() && (parent.back() == '/' || parent.back() == '\\')) parent.pop_back();
  return parent + "/run-XXXXXX";
}

std::string RunPreview(App& app, const std::string& folder) {
  RunMapsFromList maps(app);
  RunDrives drives(app.drives(), app.ports.env.CurrentDirectory());
  std::string problem;
  auto inputs = CollectBatchInputs(app, drives, &problem);
  if (!inputs) return "Run would stop here:\n" + WithoutCarriageReturns(problem) + "\n";
  if (drives.RunLetter() == 0) return "Run would stop here: no DOS drive letter is left for the run's own drive.\n";
  std::string refused;
  auto texts = MakeRunTexts(app, drives, BatchFileText(*inputs), folder, &refused);
  if (!texts)
    return "Run would stop here: DOSBox cannot mount the folder of drive " + refused +
           ", as it holds a double quote, a \"%\" or a line break.\n";
  return PreviewText(*texts, app.state.EditorDir);
}

void UpdateRunPreview(App& app) {
  auto& main = app.frmMain;
  main.tmrRunPreview.setEnabled(false);
  if (!main.OptionBox[kLaunchPanel].visible()) return;
  main.txtRunPreview.setText(RunPreview(app, PreviewRunFolder(app)));
}

void ScheduleRunPreview(App& app) { app.frmMain.tmrRunPreview.setEnabled(true); }

}  // namespace yfe
