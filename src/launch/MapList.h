// The Launch panel's list of maps that Run opens, its recent maps, and the Run command that
// opens them: Run hands the list to the same launch that a map path on the command line takes.
#pragma once
#include <string>
#include <vector>

namespace yfe {

class App;

// While it lives, the application state holds the maps of the list as the command line's maps,
// when the list holds any; the state's own maps come back after.
class RunMapsFromList {
 public:
  explicit RunMapsFromList(App& app);
  ~RunMapsFromList();
  RunMapsFromList(const RunMapsFromList&) = delete;
  RunMapsFromList& operator=(const RunMapsFromList&) = delete;

 private:
  App& app_;
  bool used_;
  std::vector<std::string> files_;
  int count_;
};

// Fills the list and the recent maps from the store.
void LoadLaunchPanel(App& app);
// Shows the recent maps of the store, greying those whose file is missing.
void ShowRecentMaps(App& app);

// The list's reactions.
void AddMaps(App& app);                                       // a file dialog on *.map
void DropMaps(App& app, const std::vector<std::string>& hostPaths);  // files from a file manager
void RemoveMap(App& app);                                     // the selected map
void MoveMap(App& app, int step);                             // the selected map, -1 up, 1 down
void ChooseRecentMap(App& app);                               // the chosen recent map joins the list
void CopyRunPreview(App& app);                                // the preview to the clipboard

// Puts the maps of a launch that started DOSBox in front of the recent maps.
void RememberLaunchedMaps(App& app);

// The Run command with the maps of the list.
void RunWithMapList(App& app);

}  // namespace yfe
