// The command-line lister: yelto_fe --list-textures SOURCE [--game "Quake"|"Quake 2"]
// prints, one per line and in the list's order, the names that the default-texture list shows
// after selecting SOURCE, through the same refresh the window runs, on a window model that is
// never shown; the readers hand the names over in memory instead of through the list file.
// "--" before a SOURCE whose name starts with "-".
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace yfe {

class Environment;
class SettingsStore;

inline constexpr const char* kListTexturesOption = "--list-textures";

// `arguments` starts with "--list-textures". The drive table comes from the store, as in the
// window. Returns the exit code: 0 when listed, 1 when the source could not be listed, 2 for a
// wrong command line.
int ListTextures(const std::vector<std::string>& arguments, SettingsStore& store, Environment& env,
                 std::ostream& out, std::ostream& err);

}  // namespace yfe
