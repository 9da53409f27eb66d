// The inputs of a Run as the window and the application state hold them now.
#pragma once
#include <string>
#include <vector>

#include "launch/RunPlan.h"

namespace yfe {

class App;

// The maps of the command line (MapFiles); none for an empty command line.
std::vector<std::string> CommandLineMaps(const App& app);

// The maps Run opens: those of the Launch panel's list when it holds any, else the command
// line's.
std::vector<std::string> RunMaps(const App& app);

// Everything a Run of `maps` is planned from.
RunInputs RunInputsOf(const App& app, const std::vector<std::string>& maps);

}  // namespace yfe
