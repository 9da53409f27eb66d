// The DOS drives of one run: the drive table plus a letter for each host folder that the
// run needs but no drive holds (a map opened from a file manager, say).
#pragma once
#include <optional>
#include <string>

#include "common/DosDriveView.h"

namespace yfe {

class RunDrives {
 public:
  RunDrives(const DosDriveView& drives, std::string currentDirectory);

  // The DOS form of a path. A DOS path and any text that is not a host path stay as they are;
  // a host path ("/..." or "\...") on a mounted folder becomes its DOS path; any other host
  // path gets its folder mounted on the first free letter from C: on. With `relative`, a
  // path that is neither DOS nor absolute is taken from the current directory first (map
  // paths given on the command line). nullopt when no letter is left.
  std::optional<std::string> DosForm(const std::string& path, bool relative = false);

  // Every folder DOSBox mounts for the run, by letter.
  const DosDriveView::Table& Mounts() const { return mounts_.table(); }

 private:
  DosDriveView mounts_;
  std::string currentDirectory_;
};

}  // namespace yfe
