/*
 * Writes the open command and icon of .map files into reg.reg and has regedit.exe import it
 * silently. Unassociating only imports unreg.reg. The value builders double every backslash, since
 * the import format escapes backslashes inside quoted strings.
 */
#include "launch/RegeditAssociation.h"

#include "common/TextProcs.h"
#include "launch/IniFile.h"

namespace yfe {

namespace {
std::string Doubled(const std::string& dir) {
  std::string doubled = dir;
  ReplaceAll(doubled, "\\", "\\\\");
  return doubled;
}
}  // namespace

std::string RegCommandValue(const std::string& frontEndDir) {
  // For the folder "C:\Y\", this gives "C:\\Y\\yelto_fe.exe \"%1\"" in outer quotes. The quotes
  // around %1 are escaped so that they stay inside the value.
  return "\"" + Doubled(frontEndDir) + "yelto_fe.exe \\\"%1\\\"\"";
}

std::string RegIconValue(const std::string& frontEndDir) { return "\"" + Doubled(frontEndDir) + "yelto_fe.dll,0\""; }

std::string RegeditCommandLine(const std::string& frontEndDir, const std::string& fileName) {
  // The folder is not doubled here, since this is a plain command line rather than import text.
  return "regedit.exe /s \"" + frontEndDir + fileName + "\"";
}

Outcome RegeditAssociation::AssociateMapFiles() {
  const std::string& dir = frontEndDir_;
  const std::string regFile = dir + "reg.reg";
  std::string reason;
  // A missing reg.reg writes nothing; the import is started all the same.
  if (WriteIniValue(drives_, regFile, "HKEY_CLASSES_ROOT\\YELTO_MAPfile\\shell\\open\\command", "@",
                    RegCommandValue(dir), "\r\n", &reason) == -2 ||
      WriteIniValue(drives_, regFile, "HKEY_CLASSES_ROOT\\YELTO_MAPfile\\DefaultIcon", "@", RegIconValue(dir),
                    "\r\n", &reason) == -2)
    return Outcome::Failure("The association of .MAP files could not be written to", regFile + "\r\n" + reason);
  return Import("reg.reg");
}

Outcome RegeditAssociation::UnassociateMapFiles() { return Import("unreg.reg"); }

Outcome RegeditAssociation::Import(const std::string& fileName) {
  Outcome started = launcher_.StartDetached("regedit.exe", {"/s", frontEndDir_ + fileName}, "");
  if (started) return started;
  return Outcome::Failure("regedit.exe could not be started to import",
                          frontEndDir_ + fileName + "\r\n" + started.reason());
}

}  // namespace yfe
