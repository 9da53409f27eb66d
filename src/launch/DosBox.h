// Running the launch batch file in DOSBox.
#pragma once
#include <optional>
#include <string>

#include "common/DosDriveView.h"

namespace yfe {

class App;

// The DOSBox configuration of one run: its [autoexec] mounts every folder of `mounts` on its
// letter (host folders quoted), calls the batch file by its DOS path and exits. nullopt when
// a folder holds a character that the configuration cannot carry (a double quote, "%" or a
// line break); `refused` then names it.
std::optional<std::string> DosBoxConfText(const DosDriveView::Table& mounts, const std::string& batchDosPath,
                                          std::string* refused = nullptr);

// The file the configuration is written to: TempDir + "yelto_fe-dosbox.conf".
std::string DosBoxConfPath(const App& app);

// Writes the configuration and starts the DOSBox program of the DOSBox panel detached, with
// "-conf" on it and then on the user's extra configuration when one is set. 0 when started;
// -1 after telling the user what failed.
[[nodiscard]] int StartDosBox(App& app, const DosDriveView::Table& mounts, const std::string& batchDosPath);

}  // namespace yfe
