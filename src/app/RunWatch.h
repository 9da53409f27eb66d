// A run started while the main window stays open: Run is greyed until that DOSBox ends, so that
// the next Run does not start a second editor on the same maps by mistake.
#pragma once

namespace yfe {

class App;

// Starts watching the run that the last launch started; nothing when it has ended already.
void WatchRun(App& app);

// The tick of tmrRunWatch: once the watched run has ended, its folder goes and Run is back.
void CheckWatchedRun(App& app);

}  // namespace yfe
