/*
 * Resolves a profile name to its CFG file path, reads that file through the DOS drive view into a
 * parsed profile, writes a profile's text back, and finds an unused base name. Reading checks that
 * the file exists before reading, so a missing file and an unreadable one fail with different
 * reasons.
 */
#include "cfg/CfgFile.h"

#include "common/FileExists.h"

namespace yfe {

std::string CfgFilePath(const std::string& editorDir, const std::string& svProfile) {
  // Example: "x" with editorDir "E\" gives "E\x.cfg"; "C:x" or "/h/x" is returned unchanged.
  bool fullPath = svProfile.find(':') != std::string::npos || (!svProfile.empty() && svProfile.front() == '/');
  return fullPath ? svProfile : editorDir + svProfile + ".cfg";
}

CfgFileRead ReadCfgFile(const DosDriveView& drives, const std::string& path) {
  if (!FileExists(drives, path)) return {Outcome::Failure(path, "File not found"), {}};
  auto contents = drives.ReadFile(path);
  if (!contents) return {Outcome::Failure(path, "The file cannot be read"), {}};
  return {Outcome::Success(), ParseCfgProfile(*contents)};
}

Outcome WriteCfgFile(const DosDriveView& drives, const std::string& path, const CfgProfile& profile,
                     const CfgHeader& header) {
  return drives.WriteFile(path, CfgText(profile, header));
}

std::string NextFreeCfgName(const DosDriveView& drives, const std::string& editorDir) {
  for (int n = 0;; ++n) {
    std::string name = "p" + std::to_string(n);
    if (!FileExists(drives, editorDir + name + ".cfg")) return name;
  }
}

}  // namespace yfe
