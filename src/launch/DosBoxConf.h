// What DOSBox is given for one run, as texts: its configuration and its arguments. Pure, so a
// view can show exactly what a launch would write and start.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/DosDriveView.h"

namespace yfe {

// The DOSBox configuration of one run. Its [autoexec], silent, mounts `runDriveFolder` on
// `runLetter` and then every folder of `mounts` on its letter (host folders quoted; each letter unmounted first,
// as the user's own DOSBox configuration, read before it, may have taken it), writes the ready
// mark on the run's own drive, calls the run's copy of the batch file there and exits. nullopt
// when a folder holds a character that the configuration cannot carry (a double quote, "%" or a
// line break); `refused` then names the drive and its folder. `settings` (DOSBox's own sections,
// see DosBoxSettingsText) stands before the [autoexec].
std::optional<std::string> DosBoxConfText(const DosDriveView::Table& mounts, char runLetter,
                                          const std::string& runDriveFolder, std::string* refused = nullptr,
                                          const std::string& settings = {});

// DOSBox's arguments: the user's own DOSBox configuration (~/.dosbox), then the run's, then the
// extra configuration file of the DOSBox panel when `extraConf` is not blank. Settings of a
// later file win; the run's [autoexec] ends DOSBox, so the extra file's never runs.
std::vector<std::string> DosBoxArguments(const std::string& runConf, const std::string& extraConf);

// The DOSBox program the panel names, or "dosbox" from the PATH when `programText` is blank.
std::string DosBoxProgram(const std::string& programText);

// Whether the configuration can carry `folder` in a mount line: it holds no double quote, "%"
// or line break.
bool CanMount(const std::string& folder);

}  // namespace yfe
