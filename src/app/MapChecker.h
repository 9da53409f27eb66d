// The command-line map check: yelto_fe --check-map MAP... prints for each map one line
// "NAME: N entities, N brushes, Textures: N used, N in no source", then the names no texture
// source holds, one per line. The sources are those of the profile the map's header names, else
// of the default profile, read from its CFG file as the window reads them. "--" before a MAP
// whose name starts with "-".
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace yfe {

class Environment;
class SettingsStore;

inline constexpr const char* kCheckMapOption = "--check-map";

// `arguments` starts with "--check-map". Returns the exit code: 0 when every map's textures are
// held, 1 when a name is missing, 2 when a map cannot be read or for a wrong command line.
int CheckMaps(const std::vector<std::string>& arguments, SettingsStore& store, Environment& env, std::ostream& out,
              std::ostream& err);

}  // namespace yfe
