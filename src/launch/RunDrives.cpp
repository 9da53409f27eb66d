#include "launch/RunDrives.h"

#include <algorithm>

namespace yfe {

namespace fs = std::filesystem;

RunDrives::RunDrives(const DosDriveView& drives, std::string currentDirectory)
    : mounts_(drives.table()), currentDirectory_(std::move(currentDirectory)) {}

std::optional<std::string> RunDrives::DosForm(const std::string& path, bool relative) {
  if (path.empty() || DosDriveView::IsDosPath(path)) return path;
  bool absolute = path.front() == '/' || path.front() == '\\';
  if (!absolute && !relative) return path;

  std::string text = path;
  std::replace(text.begin(), text.end(), '\\', '/');
  bool isFolder = text.back() == '/';
  fs::path host = absolute ? fs::path(text) : fs::path(currentDirectory_) / text;
  host = host.lexically_normal();
  if (auto dos = mounts_.ToDos(host)) return isFolder && dos->back() != '\\' ? *dos + "\\" : *dos;

  fs::path folder = isFolder ? host : host.parent_path();
  auto table = mounts_.table();
  for (char letter = 'C'; letter <= 'Y'; ++letter) {
    if (table.count(letter)) continue;
    table[letter] = folder;
    mounts_.setTable(table);
    auto dos = mounts_.ToDos(host);
    if (dos && isFolder && dos->back() != '\\') *dos += "\\";
    return dos;
  }
  return std::nullopt;
}

}  // namespace yfe
