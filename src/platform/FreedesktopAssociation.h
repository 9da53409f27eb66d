// The .map association on freedesktop systems: a desktop entry for the front end in
// $XDG_DATA_HOME/applications, a MIME type that knows Quake and Quake 2 maps by their content
// (other programs' .map files keep their own type) and its icon, installed with xdg-mime and
// xdg-icon-resource, and the front end made that type's default application.
#pragma once
#include <string>
#include <vector>

#include "model/Ports.h"

namespace yfe {

class FreedesktopAssociation : public Association {
 public:
  // `programPath`: the front end's own program, which the desktop entry starts.
  explicit FreedesktopAssociation(std::string programPath) : programPath_(std::move(programPath)) {}
  Outcome AssociateMapFiles() override;
  Outcome UnassociateMapFiles() override;

  // The desktop entry's path.
  static std::string DesktopFilePath();
  // Whether everything AssociateMapFiles makes is there as it would make it: then it runs no tool.
  bool InPlace() const;

 private:
  std::string programPath_;
};

}  // namespace yfe
