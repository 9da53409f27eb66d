/*
 * Decides, for each path the editor's settings hand it, whether DOS could open it on the mounted
 * drives, and words advice for those it could not. WhyDosCannotOpen gives the reason and
 * WhatLetsDosOpen the matching remedy for the same path. SettingsPathsDosCannotOpen runs the first
 * over texture sources, model PAKs and the game entities' folder, in that order.
 */
#include "launch/CfgPaths.h"

#include "common/TextProcs.h"
#include "launch/DosNames.h"

namespace yfe {

namespace {

// Splits on both separators and drops empty pieces, "." and "..": "quake\..\maps\x.map" gives
// quake, maps and x.map, each later checked as a DOS name on its own.
std::vector<std::string> Names(std::string_view text) {
  std::vector<std::string> names;
  std::string current;
  for (char c : text) {
    if (c == '\\' || c == '/') {
      if (!current.empty() && current != "." && current != "..") names.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty() && current != "." && current != "..") names.push_back(current);
  return names;
}

// The folder part of the game entities' pattern ("c:/quake/class/*.*"), with its separator.
std::string PatternFolder(std::string pattern) {
  std::string name;
  SplitPath(pattern, name);
  return pattern;
}

}  // namespace

std::string WhyDosCannotOpen(const std::string& path, const DosDriveView::Table& table) {
  if (path.empty()) return {};
  std::string_view names = path;
  if (DosDriveView::IsDosPath(path)) {
    const char letter = ToUpper(path.substr(0, 1))[0];
    // For "D:\maps\x.map" the letter D must be in the table; the two-character prefix is then
    // removed, so only the names are checked.
    if (!table.count(letter)) return std::string("no folder is mounted on drive ") + letter + ":";
    names.remove_prefix(2);
  } else if (path.front() == '/' || path.front() == '\\') {
    std::string host = path;
    for (char& c : host)
      if (c == '\\') c = '/';
    // A path starting with either separator is a host path. It is refused even when a drive covers
    // it; the message then gives the DOS form to use instead.
    if (auto dos = DosDriveView(table).ToDos(host)) return "it is a host path; DOS knows it as " + *dos;
    return "it lies outside every drive";
  }
  // A bare name (no drive, no separator) is no path: the list's first entry before any CFG file
  // gave one, say.
  if (!DosDriveView::IsDosPath(path) && names.find_first_of("\\/") == std::string_view::npos) return {};
  for (const auto& name : Names(names)) {
    const DosNameProblem problem = CheckDosName(name);
    if (problem != DosNameProblem::None) return DescribeDosNameProblem(problem, name);
  }
  return {};
}

std::string WhatLetsDosOpen(const std::string& path, const DosDriveView::Table& table) {
  if (DosDriveView::IsDosPath(path)) {
    const char letter = ToUpper(path.substr(0, 1))[0];
    // A drive path whose letter is mounted falls through to the advice about names below.
    if (!table.count(letter))
      return std::string("Map drive ") + letter + ": to the folder that holds it, on the DOSBox panel.";
  } else if (!path.empty() && (path.front() == '/' || path.front() == '\\')) {
    std::string host = path;
    for (char& c : host)
      if (c == '\\') c = '/';
    if (auto dos = DosDriveView(table).ToDos(host)) return "Add it as " + *dos + ", the name DOS knows it by.";
    return "Map a drive to a folder that holds it, on the DOSBox panel, and add it from that drive.";
  }
  return "Give the file and its folders names that DOS can open (at most eight characters, a dot and three "
         "more, without blanks), or choose another file.";
}

std::vector<UnopenablePath> SettingsPathsDosCannotOpen(const CfgPathsToCheck& paths, const DosDriveView::Table& table) {
  std::vector<UnopenablePath> found;
  auto check = [&](const char* setting, const std::string& path) {
    std::string reason = WhyDosCannotOpen(path, table);
    if (!reason.empty()) found.push_back({setting, path, std::move(reason)});
  };
  for (const auto& source : paths.textureSources) check("Texture source", source);
  for (const auto& pak : paths.modelPaks) check("Model PAK", pak);
  check("Game entities", PatternFolder(paths.classPattern));
  return found;
}

}  // namespace yfe
