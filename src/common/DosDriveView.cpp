#include "common/DosDriveView.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "common/TextProcs.h"


namespace fs = std::filesystem;

namespace yfe {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }


// The stored name in `folder` that matches `name`: the exact name first, then any case.
std::optional<std::string> MatchInFolder(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  // The exact name is tried first, as a link (even a dangling one) or as any existing entry, so it
  // wins over entries that differ only in case. Only then is the folder scanned, and the first
  // entry that EqualsNoCase accepts, in iteration order, is returned.
  if (fs::exists(fs::symlink_status(folder / name, ec)) || fs::exists(folder / name, ec)) return name;
  fs::directory_iterator it(folder, ec), end;
  // A folder that cannot be read ends the scan with no match.
  for (; !ec && it != end; it.increment(ec)) {
    std::string stored = it->path().filename().string();
    if (EqualsNoCase(stored, name)) return stored;
  }
  return std::nullopt;
}

std::string SystemReason(const std::error_code& ec) { return ec ? ec.message() : std::string("unknown error"); }

}  // namespace

DosDriveView::DosDriveView(Table table) { setTable(std::move(table)); }

// Keys are stored upper-cased so that DriveFolder can upper-case its lookups too. Non-letter keys
// are dropped; if both 'C' and 'c' are given, 'c' comes later in map order and its folder wins.
void DosDriveView::setTable(Table table) {
  table_.clear();
  for (auto& [letter, folder] : table)
    if (std::isalpha(static_cast<unsigned char>(letter)))
      table_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = folder;
}

DosDriveView::Table DosDriveView::DefaultTable(const fs::path& home) {
  std::error_code ec;
  fs::path dos = home / "dos";
  // The default table maps only C:.
  return Table{{'C', fs::is_directory(dos, ec) ? dos : home}};
}

bool DosDriveView::IsDosPath(std::string_view path) {
  // Only the first two characters are checked, so "c:" alone and "c:foo" also count as DOS paths.
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::optional<fs::path> DosDriveView::DriveFolder(char letter) const {
  auto it = table_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (it == table_.end()) return std::nullopt;
  return it->second;
}

bool DosDriveView::Split(std::string_view path, fs::path& base, std::vector<std::string>& parts) const {
  // A relative host path may climb above the current folder; a DOS path or "/" stays at its root.
  bool climbs = false;
  if (IsDosPath(path)) {
    // A DOS path starts at its drive's folder, with the letter and colon removed; an unmapped
    // drive fails.
    auto folder = DriveFolder(path[0]);
    if (!folder) return false;
    base = *folder;
    path.remove_prefix(2);
  } else if (!path.empty() && IsSeparator(path[0])) {
    base = "/";
  } else {
    std::error_code ec;
    base = fs::current_path(ec);
    if (ec) return false;
    climbs = true;
  }
  parts.clear();
  for (auto& part : PathComponents(path)) {
    if (part == ".") continue;
    // ".." drops the last component. With none left, a relative path climbs to the current
    // folder's parent, while a DOS or rooted path stays at its root, so "C:\..\X" gives the C:
    // folder / X.
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      else if (climbs) base = base.parent_path();
      continue;
    }
    parts.push_back(std::move(part));
  }
  return true;
}

std::optional<fs::path> DosDriveView::Resolve(std::string_view path) const {
  if (path.empty()) return std::nullopt;
  fs::path current;
  std::vector<std::string> parts;
  if (!Split(path, current, parts)) return std::nullopt;
  std::error_code ec;
  // The starting folder itself must exist, because a mapped folder may be missing.
  if (!fs::exists(current, ec)) return std::nullopt;
  for (const auto& part : parts) {
    auto stored = MatchInFolder(current, part);
    // Any missing component fails the whole lookup.
    if (!stored) return std::nullopt;
    current /= *stored;
  }
  if (!fs::exists(current, ec)) return std::nullopt;
  return current;
}

std::optional<fs::path> DosDriveView::ResolveForWrite(std::string_view path) const {
  fs::path base;
  std::vector<std::string> parts;
  // A path that ends in a separator or has no components (e.g. "C:\") names a folder, not a file
  // to write.
  if (path.empty() || IsSeparator(path.back()) || !Split(path, base, parts) || parts.empty()) return std::nullopt;
  std::string leaf = parts.back();
  parts.pop_back();
  fs::path folder = base;
  for (const auto& part : parts) {
    auto stored = MatchInFolder(folder, part);
    if (!stored) return std::nullopt;
    folder /= *stored;
  }
  std::error_code ec;
  // Only the leaf may be new; its parent must already be a folder.
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  auto stored = MatchInFolder(folder, leaf);
  // An existing leaf keeps its stored spelling, so writing "c:\maps\A.MAP" replaces a stored
  // "a.map" instead of adding a second file.
  return folder / (stored ? *stored : leaf);
}

std::optional<fs::path> DosDriveView::HostPath(std::string_view path) const {
  fs::path current;
  std::vector<std::string> parts;
  if (!Split(path, current, parts)) return std::nullopt;
  // Once one component is missing, the rest are appended unmatched, since nothing below a missing
  // folder can exist.
  bool existing = true;
  for (const auto& part : parts) {
    std::optional<std::string> stored;
    if (existing) stored = MatchInFolder(current, part);
    existing = stored.has_value();
    current /= stored ? *stored : part;
  }
  return current;
}

std::optional<std::string> DosDriveView::ToDos(const fs::path& host) const {
  fs::path target = host.lexically_normal();
  std::optional<std::string> best;
  std::size_t bestDepth = 0;
  for (const auto& [letter, folder] : table_) {
    fs::path root = folder.lexically_normal();
    auto rel = target.lexically_relative(root);
    // An empty result (different roots) or one starting with ".." means the path lies outside this
    // drive's folder.
    if (rel.empty() || *rel.begin() == "..") continue;
    std::size_t depth = std::distance(root.begin(), root.end());
    // The root with the most components wins, and on a tie the first letter in map order stays.
    // With C: at /home/u and D: at /home/u/dos, /home/u/dos/X gives "D:\X".
    if (best && depth <= bestDepth) continue;
    std::string dos{letter, ':', '\\'};
    // The drive's own folder gives just "C:\".
    std::string tail = rel == "." ? std::string() : rel.generic_string();
    std::replace(tail.begin(), tail.end(), '/', '\\');
    best = dos + tail;
    bestDepth = depth;
  }
  return best;
}

std::optional<std::string> DosDriveView::StoredForm(std::string_view dosPath) const {
  if (!IsDosPath(dosPath)) return std::nullopt;
  auto host = Resolve(dosPath);
  auto folder = DriveFolder(dosPath[0]);
  if (!host || !folder) return std::nullopt;
  // The letter is upper-cased, and each name comes from the resolved host path, so the names are
  // spelled as stored.
  std::string form{static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath[0]))), ':', '\\'};
  auto rel = host->lexically_relative(*folder);
  if (rel.empty() || rel == ".") return form;
  std::string tail = rel.generic_string();
  std::replace(tail.begin(), tail.end(), '/', '\\');
  return form + tail;
}

bool DosDriveView::IsFile(std::string_view path) const {
  auto host = Resolve(path);
  std::error_code ec;
  return host && fs::is_regular_file(*host, ec);
}

bool DosDriveView::IsDirectory(std::string_view path) const {
  auto host = Resolve(path);
  std::error_code ec;
  return host && fs::is_directory(*host, ec);
}

std::optional<std::string> DosDriveView::ReadFile(std::string_view path) const {
  return ReadFileStart(path, std::string().max_size());
}

std::optional<std::string> DosDriveView::ReadFileStart(std::string_view path, std::size_t maxBytes) const {
  auto host = Resolve(path);
  std::error_code ec;
  if (!host || !fs::is_regular_file(*host, ec)) return std::nullopt;
  std::ifstream in(*host, std::ios::binary);
  if (!in) return std::nullopt;
  std::string contents;
  in.seekg(0, std::ios::end);
  const auto size = in.tellg();
  // The size is read first so the string is sized once, capped at maxBytes; gcount trims it if the
  // read stopped short. An empty file gives an empty string, not nullopt.
  if (size > 0) {
    contents.resize(std::min(static_cast<std::size_t>(size), maxBytes));
    in.seekg(0);
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    contents.resize(static_cast<std::size_t>(in.gcount()));
  }
  return contents;
}

Outcome DosDriveView::WriteFile(std::string_view path, std::string_view contents, Flush flush) const {
  auto host = ResolveForWrite(path);
  // Failures are reported under the path as the caller wrote it, not under the host path.
  if (!host) return Outcome::Failure(std::string(path), "The folder does not exist or its drive is not mapped");
  auto written = WriteFileAtomic(*host, contents, flush);
  if (!written) return Outcome::Failure(std::string(path), written.reason());
  return written;
}

Outcome DosDriveView::CopyFile(std::string_view from, std::string_view to) const {
  // The whole source is read into memory and then written atomically with the default flush to the
  // disk.
  auto contents = ReadFile(from);
  if (!contents) return Outcome::Failure(std::string(from), "The file cannot be read");
  return WriteFile(to, *contents);
}

Outcome DosDriveView::CreateFolders(std::string_view path) const {
  // HostPath is used so that missing folders along the way are created under the names as given.
  auto host = HostPath(path);
  if (!host) return Outcome::Failure(std::string(path), "The drive is not mapped");
  std::error_code ec;
  fs::create_directories(*host, ec);
  if (ec) return Outcome::Failure(std::string(path), SystemReason(ec));
  return Outcome::Success();
}

std::vector<DirEntry> DosDriveView::List(std::string_view folder) const {
  std::vector<DirEntry> entries;
  auto host = Resolve(folder);
  if (!host) return entries;
  std::error_code ec;
  fs::directory_iterator it(*host, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    // An entry whose type cannot be read counts as not a folder.
    entries.push_back({it->path().filename().string(), it->is_directory(typeError)});
  }
  // Sorted by byte order, so upper-case names come before lower-case ones.
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace yfe
