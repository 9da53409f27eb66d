// CFG files on the DOS drive view: where a profile's file lies, reading it into a CfgProfile and
// writing a CfgProfile into it, whole or not at all.
#pragma once
#include <string>

#include "cfg/CfgProfileText.h"
#include "common/DosDriveView.h"
#include "common/Outcome.h"
#include "data/CfgProfile.h"

namespace yfe {

// The file a profile name stands for: editorDir + name + ".cfg", or the name itself when it is
// a full path (it holds a ":", a DOS path, or begins with "/", a host path).
std::string CfgFilePath(const std::string& editorDir, const std::string& svProfile);

// What reading a CFG file gave: the profile it holds, or the file and why it could not be read.
struct [[nodiscard]] CfgFileRead {
  Outcome outcome;
  CfgProfile profile;
};

// Reads and parses the file at `path`, read whole and closed at once.
CfgFileRead ReadCfgFile(const DosDriveView& drives, const std::string& path);

// Writes the profile's text to `path`, replacing the file whole or not at all.
Outcome WriteCfgFile(const DosDriveView& drives, const std::string& path, const CfgProfile& profile,
                     const CfgHeader& header);

// The first base name "p0", "p1", ... whose CFG file does not exist in editorDir yet.
std::string NextFreeCfgName(const DosDriveView& drives, const std::string& editorDir);

}  // namespace yfe
