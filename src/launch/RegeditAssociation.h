// The .map association on Windows: reg.reg in FrontEndDir is kept up to date and imported
// silently by regedit.exe; unreg.reg undoes it.
#pragma once
#include <string>
#include <vector>

#include "common/DosDriveView.h"
#include "common/SystemPorts.h"

namespace yfe {

// The open command and icon values that reg.reg carries, in the import format's escaping.
std::string RegCommandValue(const std::string& frontEndDir);
std::string RegIconValue(const std::string& frontEndDir);
// The command line that imports `fileName` from FrontEndDir: regedit.exe /s "<dir><file>".
std::string RegeditCommandLine(const std::string& frontEndDir, const std::string& fileName);

class RegeditAssociation : public Association {
 public:
  // `frontEndDir` is the front end's folder (FrontEndDir), read at each call.
  RegeditAssociation(const std::string& frontEndDir, const DosDriveView& drives, Launcher& launcher)
      : frontEndDir_(frontEndDir), drives_(drives), launcher_(launcher) {}
  Outcome AssociateMapFiles() override;
  Outcome UnassociateMapFiles() override;

 private:
  Outcome Import(const std::string& fileName);
  const std::string& frontEndDir_;
  const DosDriveView& drives_;
  Launcher& launcher_;
};

}  // namespace yfe
