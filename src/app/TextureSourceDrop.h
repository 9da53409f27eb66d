// Files and folders dropped from a file manager onto the texture source list.
#pragma once
#include <string>
#include <vector>

namespace yfe {

class App;

// Host files and folders dropped onto the texture source list: each one that the game's Add
// dialog offers is added as Add adds it; the others are named in one message.
void DropTextureSources(App& app, const std::vector<std::string>& hostPaths);

}  // namespace yfe
