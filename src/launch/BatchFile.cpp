/*
 * Turns the editor folder, command line, video driver and maps into the DOS text of the launch
 * batch file, and writes that file. PlanBatch converts each host path through RunDrives and stops
 * at the first one it cannot use. BatchFileText then assembles the lines from those DOS forms, and
 * WriteBatchFile stores the resulting plan.
 */
#include "launch/BatchFile.h"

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

// Returns true and fills `problem` only when `text` holds such a character; otherwise `problem` is
// left untouched.
bool Refuse(const std::string& what, const std::string& text, std::string& problem) {
  auto found = CommandCharacter(text);
  if (!found) return false;
  problem = what + " holds " + *found + ", which DOS would read as part of a command:\r\n" + text + "\r\n\r\n" +
            kBatchName + " was not written.";
  return true;
}

// The DOS form of one path of the batch file; nullopt with the problem when it has none or DOS
// would read it as a command.
std::optional<std::string> DosText(RunDrives& drives, const std::string& what, const std::string& path,
                                   DosPathKind kind, std::string& problem) {
  // An empty result from DosForm is reported as no drive letter being left for the path's folder.
  auto dos = drives.DosForm(path, kind);
  if (!dos) {
    problem = "No DOS drive letter is left for the folder of\r\n" + path;
    return std::nullopt;
  }
  if (Refuse(what, *dos, problem)) return std::nullopt;
  return dos;
}

}  // namespace

std::string EditorLine(const BatchInputs& inputs) {
  std::string line = inputs.command;
  // mapFileCount is -1 when PlanBatch got no maps, so the line is then the command alone.
  if (inputs.mapFileCount > 0)
    for (const auto& map : inputs.mapFiles) line += " " + map;
  return line;
}

std::string CommandTail(const std::string& editorLine) {
  // Leading blanks are skipped: "  EDIT.EXE a.map" gives " a.map" with its blank, and a line
  // holding only the program gives an empty tail.
  const auto program = editorLine.find_first_not_of(' ');
  if (program == std::string::npos) return {};
  const auto blank = editorLine.find(' ', program);
  return blank == std::string::npos ? std::string() : editorLine.substr(blank);
}

std::string BatchFileText(const BatchInputs& inputs) {
  std::vector<std::string> lines{"@echo OFF"};
  if (inputs.loadDriver) {
    // A driver whose last three characters read "BAT" in any case is run with CALL, so DOS returns
    // to this batch file afterwards; an .EXE driver runs as written.
    std::string tail = inputs.driver.size() >= 3 ? inputs.driver.substr(inputs.driver.size() - 3) : inputs.driver;
    lines.push_back((ToUpper(Trim(tail)) == "BAT" ? "CALL " : "") + inputs.driver);
  }
  // The first two characters ("C:" of "C:\YELTO\") switch the current drive, since cd alone does
  // not change it.
  lines.push_back(inputs.editorDir.substr(0, 2));
  lines.push_back("cd " + inputs.editorDir);
  lines.push_back(EditorLine(inputs));
  return JoinCrLf(lines) + "\r\n";
}

std::optional<BatchPlan> PlanBatch(const BatchSource& source, RunDrives& drives, std::string& problem) {
  BatchInputs inputs;
  inputs.loadDriver = source.loadDriver;
  inputs.mapFileCount = source.maps.empty() ? -1 : static_cast<int>(source.maps.size());

  // The first failure returns, so `problem` describes just one path. A driver that is not loaded
  // stays in host form and is never checked.
  auto editorDir = DosText(drives, "The editor's folder", source.editorDir, DosPathKind::Folder, problem);
  if (!editorDir) return std::nullopt;
  inputs.editorDir = *editorDir;
  auto command = DosText(drives, "The command line", source.command, DosPathKind::Program, problem);
  if (!command) return std::nullopt;
  inputs.command = *command;
  if (inputs.loadDriver) {
    auto driver = DosText(drives, "The video driver", source.driver, DosPathKind::Program, problem);
    if (!driver) return std::nullopt;
    inputs.driver = *driver;
  } else {
    inputs.driver = source.driver;
  }
  for (const auto& map : source.maps) {
    auto dos = DosText(drives, "The map path", map, DosPathKind::Map, problem);
    if (!dos) return std::nullopt;
    inputs.mapFiles.push_back(*dos);
  }

  BatchPlan plan;
  plan.text = BatchFileText(inputs);
  plan.dos = std::move(inputs);
  plan.editorDir = source.editorDir;
  plan.path = source.editorDir + kBatchName;
  plan.pif = source.editorDir + kPifName;
  plan.frontEndPif = source.frontEndDir + kPifName;
  return plan;
}

Outcome WriteBatchFile(const DosDriveView& drives, const BatchPlan& plan) {
  Outcome written = drives.WriteFile(plan.path, plan.text);
  // Only a failed batch file fails the launch. The pif is copied below only when none exists
  // there, so one already beside the editor is kept.
  if (!written) return Outcome::Failure(plan.path, written.reason());
  // DOSBox does not need the program information file; it is kept beside the batch file for
  // the DOS systems that read it. A failed copy changes nothing for the launch.
  if (!FileExists(drives, plan.pif))
    IgnoreOutcome(drives.CopyFile(plan.frontEndPif, plan.pif), "DOSBox does not read it");
  return Outcome::Success();
}

}  // namespace yfe
