// The .map association on Windows: reg.reg in FrontEndDir is kept up to date and imported
// silently by regedit.exe; unreg.reg undoes it.
#pragma once
#include <string>
#include <vector>

#include "model/AppState.h"
#include "model/Ports.h"
#include "common/DosDriveView.h"

namespace yfe {

// The open command and icon values that reg.reg carries, in the import format's escaping.
std::string RegCommandValue(const std::string& frontEndDir);
std::string RegIconValue(const std::string& frontEndDir);
// The command line that imports `fileName` from FrontEndDir: regedit.exe /s "<dir><file>".
std::string RegeditCommandLine(const std::string& frontEndDir, const std::string& fileName);

class RegeditAssociation : public Association {
 public:
  RegeditAssociation(const AppState& state, const DosDriveView& drives, Launcher& launcher)
      : state_(state), drives_(drives), launcher_(launcher) {}
  Outcome AssociateMapFiles() override;
  Outcome UnassociateMapFiles() override;

 private:
  Outcome Import(const std::string& fileName);
  const AppState& state_;
  const DosDriveView& drives_;
  Launcher& launcher_;
};

}  // namespace yfe
