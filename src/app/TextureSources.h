// The reactions of the texture source list, the model PAK list and their buttons.
#pragma once
#include <string>

namespace yfe {

class App;

void AddTextureSource(App& app);
// What Add does with the path its dialog gave: the refresh (which may make a file its folder),
// the new entry with slashes, the changed flag, then the removal of empty entries.
void AddTextureSourcePath(App& app, const std::string& path);
void DelTextureSource(App& app);
void SelectTextureSource(App& app);
void AddMDLPak(App& app);
void DelMDLPak(App& app);

}  // namespace yfe
