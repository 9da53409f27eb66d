// A first start: the profile that a store without any profile begins with, and the one message
// a start gives when the editor's main CFG file is not there yet.
#pragma once
#include <string>

namespace yfe {

class App;

// The editor's main CFG file, "Yelto" (any letter case).
bool IsMainCfgName(const std::string& cfgName);

// When the store holds no profile at all (a first run): makes profile 0, "Default" with the
// editor's main file, and makes it the default. True when it did.
bool MakeFirstProfile(App& app);

// Tells that the editor's main CFG file is missing: where it lies on this machine as well as in
// DOS, that the window shows the default settings, and what writes the file.
void TellMainCfgMissing(App& app);

}  // namespace yfe
