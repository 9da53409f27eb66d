// Running the launch batch file in DOSBox. Each run has a folder of its own in the user's
// private temporary folder: the run's DOSBox configuration, what DOSBox writes to its standard
// streams, and the run's own DOS drive (a copy of the batch file, the ready mark and the short
// names that stand for the user's files). Two launches therefore never read each other's files.
// The folder is removed at once when DOSBox did not start or ended within the watch, and
// otherwise by a later launch once its DOSBox has ended.
#pragma once
#include <string>

namespace yfe {

class App;
class RunDrives;

// How long DOSBox is watched after its start, at most: an error that ends it at once (a bad
// extra configuration, no display) is shown to the user.
inline constexpr int kDosBoxWatchMilliseconds = 5000;

// Makes the run's folder, writes the configuration, the copy of `batchText` and the links of
// `drives` there, and starts the DOSBox program of the DOSBox panel on them, watching it. 0 when
// DOSBox runs the batch file (or ran it and ended well); -1 after telling the user what failed.
[[nodiscard]] int StartDosBox(App& app, const RunDrives& drives, const std::string& batchText);

}  // namespace yfe
