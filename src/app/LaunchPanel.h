// The Launch panel: the list of maps that Run opens, the recent maps and the preview of the run.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace yfe {

class App;

// The Launch panel's index among the categories.
inline constexpr std::size_t kLaunchPanel = 6;

// Fills the list and the recent maps from the store.
void LoadLaunchPanel(App& app);
// Shows the recent maps of the store, greying those whose file is missing.
void ShowRecentMaps(App& app);

// The list's reactions.
void AddMaps(App& app);                                              // a file dialog on *.map
void DropMaps(App& app, const std::vector<std::string>& hostPaths);  // files from a file manager
void RemoveMap(App& app);                                            // the selected map
void MoveMap(App& app, int step);                                    // the selected map, -1 up, 1 down
void ChooseRecentMap(App& app);                                      // the chosen recent map joins the list
void CopyRunPreview(App& app);                                       // the preview to the clipboard

// Puts the maps of a launch that started DOSBox in front of the recent maps.
void RememberLaunchedMaps(App& app, const std::vector<std::string>& maps);

// What Run would write and start now for a run in `folder`, planned from the same inputs as
// Run; when Run would stop, the reason it would give.
std::string RunPreview(const App& app, const std::string& folder);

// Brings the preview up to date when the panel shows, and asks for it again when the panel
// next shows otherwise.
void UpdateRunPreview(App& app);

// Asks for the preview to be brought up to date once the settings are still for a moment.
void ScheduleRunPreview(App& app);

}  // namespace yfe
