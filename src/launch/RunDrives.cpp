/*
 * Turns each path a run needs into a DOS form that DOS opens as written, growing a copy of the
 * drive table when it must. DosForm sorts the path first: empty, DOS text, relative or host.
 * DosTextForm and Place then test the existing mounts through Opens. Failing that, the file gets a
 * short link name on the run letter through Link, or its folder is mounted on a new letter through
 * Mount. mounts_, links_ and taken_ grow over the object's life, so later calls reuse the letters
 * and names given before.
 */
#include "launch/RunDrives.h"

#include <algorithm>

#include "common/TextProcs.h"
#include "launch/DosNames.h"

namespace yfe {

namespace fs = std::filesystem;

namespace {

constexpr char kFirstLetter = 'C';
constexpr char kLastLetter = 'Y';  // Z: is DOSBox's own


bool AllOpen(const std::vector<std::string>& names) {
  return std::all_of(names.begin(), names.end(),
                     [](const std::string& name) { return CheckDosName(name) == DosNameProblem::None; });
}

std::string WithBackslash(std::string dos) {
  if (dos.empty() || dos.back() != '\\') dos += '\\';
  return dos;
}

// A host path without the separator that ends a folder's text.
fs::path Normal(fs::path host) {
  host = host.lexically_normal();
  // lexically_normal keeps a trailing separator as an empty filename. Dropping it makes "/maps/"
  // compare and mount like "/maps", while "/" stays the root.
  if (!host.has_filename() && host.has_parent_path() && host != host.root_path()) host = host.parent_path();
  return host;
}

}  // namespace

RunDrives::RunDrives(const DosDriveView& drives, std::string currentDirectory)
    : drives_(drives.table()), mounts_(drives.table()), currentDirectory_(std::move(currentDirectory)) {
  // The run letter is taken from Y: downward, while Mount hands out letters from C: upward.
  for (char letter = kLastLetter; letter >= kFirstLetter && runLetter_ == 0; --letter)
    if (!drives.table().count(letter)) runLetter_ = letter;
  // The batch copy and the ready mark live in the run's drive, so link names must avoid them.
  // Their upper-case forms match the upper-case candidates that ShortNameFor makes.
  taken_ = {ToUpper(kRunBatchName), ToUpper(kRunReadyName)};
}

std::optional<std::string> RunDrives::DosForm(const std::string& path, DosPathKind kind) {
  if (path.empty()) return path;
  if (DosDriveView::IsDosPath(path)) return DosTextForm(path, kind);
  const bool absolute = path.front() == '/' || path.front() == '\\';
  // A relative folder or program keeps its text for DOS to resolve. Only a map is taken from the
  // front end's current directory.
  if (!absolute && kind != DosPathKind::Map) return path;

  std::string text = path;
  std::replace(text.begin(), text.end(), '\\', '/');
  // A trailing separator marks a folder, whatever kind the caller gave.
  if (text.back() == '/') kind = DosPathKind::Folder;
  return Place(Normal(absolute ? fs::path(text) : fs::path(currentDirectory_) / text), kind);
}

std::optional<std::string> RunDrives::DosTextForm(const std::string& path, DosPathKind kind) {
  // A letter that the table does not map leaves the text as it is.
  if (!drives_.DriveFolder(path[0])) return path;
  // A path to nothing keeps its text: there is no file to give a name of the front end's own.
  auto host = drives_.Resolve(path);
  if (!host || Opens(path, *host)) return path;
  if (path.back() == '\\' || path.back() == '/') kind = DosPathKind::Folder;
  return Place(Normal(*host), kind);
}

std::optional<std::string> RunDrives::Place(const fs::path& host, DosPathKind kind) {
  const bool folder = kind == DosPathKind::Folder;
  // The first choice is an existing or earlier mount that already shows the host under names DOS
  // opens.
  if (auto dos = mounts_.ToDos(host); dos && Opens(*dos, host)) return folder ? WithBackslash(*dos) : *dos;

  const std::string name = host.filename().string();
  // Only a file that resolves gets a link. Any other file falls through, and its folder is mounted
  // with its name left as it is.
  if (!folder && (CheckDosName(name) != DosNameProblem::None || HasCaseTwin(host)) && drives_.Resolve(host.string()))
    return Link(host);

  const fs::path dir = folder ? host : host.parent_path();
  auto dirDos = mounts_.ToDos(dir);
  if (!dirDos || !Opens(*dirDos, dir)) dirDos = Mount(dir);
  if (!dirDos) return std::nullopt;
  return folder ? WithBackslash(*dirDos) : WithBackslash(*dirDos) + name;
}

bool RunDrives::Opens(const std::string& dos, const fs::path& host) const {
  // PathComponents gives the names below the drive's root.
  const auto names = PathComponents(dos.substr(2));  // after "C:"
  if (!AllOpen(names)) return false;
  fs::path at = host;
  // The loop walks up from host once per DOS name, so each level that the DOS path names is tested
  // for a case twin.
  for (std::size_t i = 0; i < names.size(); ++i, at = at.parent_path())
    if (HasCaseTwin(at)) return false;
  return true;
}

bool RunDrives::HasCaseTwin(const fs::path& host) const {
  const std::string name = host.filename().string();
  if (name.empty()) return false;
  for (const auto& entry : drives_.List(host.parent_path().string()))
    if (entry.name != name && EqualsNoCase(entry.name, name)) return true;
  return false;
}

std::optional<std::string> RunDrives::Mount(const fs::path& folder) {
  auto table = mounts_.table();
  for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
    if (table.count(letter) || letter == runLetter_) continue;
    table[letter] = folder;
    mounts_.setTable(table);
    return std::string{letter, ':', '\\'};
  }
  return std::nullopt;
}

std::optional<std::string> RunDrives::Link(const fs::path& target) {
  if (runLetter_ == 0) return std::nullopt;
  const std::string drive{runLetter_, ':', '\\'};
  // The same target always gets the name it was given first.
  for (const auto& link : links_)
    if (link.target == target) return drive + link.name;
  std::string name = ShortNameFor(target.filename().string(), taken_);
  taken_.insert(name);
  links_.push_back({name, target});
  return drive + name;
}

}  // namespace yfe
