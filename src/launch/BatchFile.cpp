#include "launch/BatchFile.h"

#include "model/App.h"
#include "common/FileExists.h"
#include "common/TextProcs.h"
#include "launch/RunDrives.h"

namespace yfe {

namespace {

constexpr const char* kBatchName = "Yelto_fe.bat";
constexpr const char* kPifName = "yelto_fe.pif";

// The characters with which DOS would read a text as (part of) a command.
std::optional<std::string> CommandCharacter(const std::string& text) {
  auto at = text.find_first_of("|<>%\r\n");
  if (at == std::string::npos) return std::nullopt;
  char found = text[at];
  if (found == '\r' || found == '\n') return std::string("a line break");
  return "\"" + std::string(1, found) + "\"";
}

// Tells the user, or keeps the text in `problem` when the caller shows it itself.
void Tell(App& app, const std::string& text, std::string* problem) {
  if (problem) *problem = text;
  else app.dialogs().MessageBox(text, "Yelto_fe", MsgIcon::Error, MsgButtons::OK);
}

bool Refuse(App& app, const std::string& what, const std::string& text, std::string* problem) {
  auto found = CommandCharacter(text);
  if (!found) return false;
  Tell(app,
       what + " holds " + *found + ", which DOS would read as part of a command:\r\n" + text + "\r\n\r\n" +
           kBatchName + " was not written.",
       problem);
  return true;
}

std::optional<std::string> DosOrTell(App& app, RunDrives& drives, const std::string& path, DosPathKind kind,
                                     std::string* problem) {
  auto dos = drives.DosForm(path, kind);
  if (!dos) Tell(app, "No DOS drive letter is left for the folder of\r\n" + path, problem);
  return dos;
}

}  // namespace

std::string EditorLine(const BatchInputs& inputs) {
  std::string line = inputs.command;
  if (inputs.mapFileCount > 0)
    for (const auto& map : inputs.mapFiles) line += " " + map;
  return line;
}

std::string CommandTail(const std::string& editorLine) {
  const auto program = editorLine.find_first_not_of(' ');
  if (program == std::string::npos) return {};
  const auto blank = editorLine.find(' ', program);
  return blank == std::string::npos ? std::string() : editorLine.substr(blank);
}

std::string BatchFileText(const BatchInputs& inputs) {
  std::vector<std::string> lines{"@echo OFF"};
  if (inputs.loadDriver) {
    std::string tail = inputs.driver.size() >= 3 ? inputs.driver.substr(inputs.driver.size() - 3) : inputs.driver;
    lines.push_back((ToUpper(Trim(tail)) == "BAT" ? "CALL " : "") + inputs.driver);
  }
  lines.push_back(inputs.editorDir.substr(0, 2));
  lines.push_back("cd " + inputs.editorDir);
  lines.push_back(EditorLine(inputs));
  return JoinCrLf(lines) + "\r\n";
}

std::optional<BatchInputs> CollectBatchInputs(App& app, RunDrives& drives, std::string* problem) {
  const auto& main = app.frmMain;
  const auto& state = app.state;
  BatchInputs inputs;
  inputs.loadDriver = main.LoadDriver.value() == 1;
  inputs.mapFileCount = state.MapFileCount;

  auto editorDir = DosOrTell(app, drives, state.EditorDir, DosPathKind::Folder, problem);
  if (!editorDir || Refuse(app, "The editor's folder", *editorDir, problem)) return std::nullopt;
  inputs.editorDir = *editorDir;
  auto command = DosOrTell(app, drives, main.txtCommandline.text(), DosPathKind::Program, problem);
  if (!command || Refuse(app, "The command line", *command, problem)) return std::nullopt;
  inputs.command = *command;
  if (inputs.loadDriver) {
    auto driver = DosOrTell(app, drives, main.txtDriver.text(), DosPathKind::Program, problem);
    if (!driver || Refuse(app, "The video driver", *driver, problem)) return std::nullopt;
    inputs.driver = *driver;
  } else {
    inputs.driver = main.txtDriver.text();
  }
  if (state.MapFileCount > 0) {
    for (const auto& map : state.MapFiles) {
      auto dos = DosOrTell(app, drives, map, DosPathKind::Map, problem);
      if (!dos || Refuse(app, "The map path", *dos, problem)) return std::nullopt;
      inputs.mapFiles.push_back(*dos);
    }
  }
  return inputs;
}

int WriteBatchFile(App& app, const BatchInputs& inputs) {
  const std::string target = app.state.EditorDir + kBatchName;
  auto written = app.drives().WriteFile(target, BatchFileText(inputs));
  if (!written) {
    app.dialogs().MessageBox("The batch file that starts Yelto could not be written:\r\n" + target + "\r\n" +
                                 written.reason(),
                             "Yelto_fe", MsgIcon::Error, MsgButtons::OK);
    return -1;
  }
  // DOSBox does not need the program information file; it is kept beside the batch file for
  // the DOS systems that read it. A failed copy changes nothing for the launch.
  const std::string pif = app.state.EditorDir + kPifName;
  if (!FileExists(app.drives(), pif))
    IgnoreOutcome(app.drives().CopyFile(app.state.FrontEndDir + kPifName, pif), "DOSBox does not read it");
  return 0;
}

int SaveBatchFile(App& app) {
  RunDrives drives(app.drives(), app.ports.env.CurrentDirectory());
  auto inputs = CollectBatchInputs(app, drives);
  if (!inputs) return -1;
  return WriteBatchFile(app, *inputs);
}

}  // namespace yfe
