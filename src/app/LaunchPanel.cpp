/*
 * Runs the Launch panel: its map list, the recent maps and the run preview. Each edit of the map
 * list goes through the ListBox, and StoreMapList then writes the whole list to the store and
 * schedules the preview. Paths enter the list through ListForm, and SameMap keeps duplicates out.
 * The preview is recomputed when the timer started by ScheduleRunPreview fires UpdateRunPreview,
 * and only while the panel is visible.
 */
#include "app/LaunchPanel.h"

#include <algorithm>
#include <cstdlib>

#include "app/MapInfo.h"
#include "app/RunInputs.h"
#include "common/FileExists.h"
#include "common/TextProcs.h"
#include "launch/ProgramLookup.h"
#include "launch/RunPreview.h"
#include "model/App.h"
#include "model/FileKinds.h"
#include "settings/LaunchSettings.h"
#include "app/StoreFailure.h"

namespace yfe {

namespace {

bool IsMapName(const std::string& path) {
  // The extension is checked without case: "E1M1.MAP" and "a.map" pass, while "map" is too short.
  return path.size() >= 4 && EqualsNoCase(std::string_view(path).substr(path.size() - 4), ".map");
}

// The last name of a path or an address, for a message.
std::string NameOf(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  auto slash = trimmed.find_last_of('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

bool InList(const ListBox& list, const std::string& map) {
  return std::any_of(list.entries().begin(), list.entries().end(),
                     [&map](const std::string& entry) { return SameMap(entry, map); });
}

// Stores the list as it stands, with the stored recent maps; a failed write is reported.
void StoreMapList(App& app) {
  StoreCommand command(app);
  ReplaceMapList(app.store(), app.frmMain.MapList.entries());
  (void)command.Finish();  // a failure has been reported
  ScheduleRunPreview(app);
}

// Adds maps not yet in the list and selects the last one added.
void AddToList(App& app, const std::vector<std::string>& maps) {
  auto& list = app.frmMain.MapList;
  int added = -1;
  for (const auto& map : maps)
    if (!map.empty() && !InList(list, map)) added = list.AddItem(map);
  // When nothing new was added (only duplicates or empty paths), the selection stays and nothing
  // is stored.
  if (added < 0) return;
  list.setListIndex(added);
  StoreMapList(app);
}

// A path as the Launch panel keeps it: a DOS path on a mapped drive, else an absolute host path.
std::string ListForm(App& app, const std::string& path) {
  if (DosDriveView::IsDosPath(path)) return path;
  std::filesystem::path host(path);
  if (host.is_relative()) host = std::filesystem::path(app.ports.env.CurrentDirectory()) / host;
  host = host.lexically_normal();
  if (auto dos = app.drives().ToDos(host)) return *dos;
  return host.string();
}

}  // namespace

void LoadLaunchPanel(App& app) {
  auto& list = app.frmMain.MapList;
  list.Clear();
  for (const auto& map : LoadLaunchLists(app.store()).maps) list.AddItem(map);
  ShowRecentMaps(app);
}

void ShowRecentMaps(App& app) {
  auto& main = app.frmMain;
  auto recent = LoadLaunchLists(app.store()).recent;
  main.recentMissing.clear();
  // One flag per recent map, in the store's order, for ChooseRecentMap to look up by index.
  for (const auto& map : recent) main.recentMissing.push_back(!FileExists(app.drives(), map));
  main.RecentMaps.SetEntries(std::move(recent));
  main.RecentMaps.setListIndex(-1);
}

void AddMaps(App& app) {
  auto chosen = FileOpenManyOfKind(
      app, FileKind::Maps, {"", "Maps to Open", "Map files (*.MAP)|*.map|All Files (*.*)|*.*", 1, 4100});
  AddToList(app, chosen);
}

void DropMaps(App& app, const std::vector<std::string>& hostPaths) {
  std::vector<std::string> maps, refused;
  for (const auto& path : hostPaths) {
    std::error_code error;
    // Only existing regular files ending in .map are taken, so a folder named x.map is refused.
    // The error_code overload reports failure as false instead of throwing.
    if (IsMapName(path) && std::filesystem::is_regular_file(path, error)) maps.push_back(ListForm(app, path));
    else refused.push_back(NameOf(path));
  }
  AddToList(app, maps);
  if (refused.empty()) return;
  std::string names;
  // Refused names are joined as "a.txt, b" for a single message.
  for (const auto& name : refused) names += (names.empty() ? "" : ", ") + name;
  app.dialogs().MessageBox("Only .map files can be opened in Yelto. Not added: " + names, "Yelto_fe",
                           MsgIcon::Information, MsgButtons::OK);
}

void RemoveMap(App& app) {
  auto& list = app.frmMain.MapList;
  const int selected = list.listIndex();
  if (selected < 0) return;
  list.RemoveItem(selected);
  // The selection moves to the entry that took the removed entry's place, or to the new last
  // entry: removing index 4 of 5 selects 3.
  if (list.count() > 0) list.setListIndex(std::min(selected, list.count() - 1));
  StoreMapList(app);
}

void MoveMap(App& app, int step) {
  auto& list = app.frmMain.MapList;
  const int selected = list.listIndex();
  const int target = selected + step;
  if (selected < 0 || target < 0 || target >= list.count()) return;
  // The swap is done on a copy and installed with SetEntries, which clears the selection, so the
  // selection is set again on the target.
  auto entries = list.entries();
  std::swap(entries[static_cast<std::size_t>(selected)], entries[static_cast<std::size_t>(target)]);
  list.SetEntries(std::move(entries));
  list.setListIndex(target);
  StoreMapList(app);
}

void ChooseRecentMap(App& app) {
  auto& main = app.frmMain;
  const int chosen = main.RecentMaps.listIndex();
  if (chosen < 0 || chosen >= main.RecentMaps.count()) return;
  const std::string map = main.RecentMaps.entry(chosen);
  // A flag missing for this index counts as present.
  const bool missing = static_cast<std::size_t>(chosen) < main.recentMissing.size() &&
                       main.recentMissing[static_cast<std::size_t>(chosen)];
  // The recent list's selection is always cleared; a map whose file is missing is not added.
  main.RecentMaps.setListIndex(-1);
  if (!missing) AddToList(app, {map});
}

void CopyRunPreview(App& app) {
  auto& main = app.frmMain;
  main.txtRunPreview.setText(RunPreview(app, PreviewRunFolder(app.state.TempDir)));
  // copyText is optional; without it, the preview is only refreshed.
  if (main.copyText) main.copyText(main.txtRunPreview.text());
}

void RememberLaunchedMaps(App& app, const std::vector<std::string>& maps) {
  if (maps.empty()) return;
  std::vector<std::string> opened;
  for (const auto& map : maps) opened.push_back(ListForm(app, map));
  StoreCommand command(app);
  AddRecentMaps(app.store(), opened);
  (void)command.Finish();  // a failure has been reported
  ShowRecentMaps(app);
}

std::string RunPreview(const App& app, const std::string& folder) {
  const RunPlanning planning = PlanRun(RunInputsOf(app, RunMaps(app)));
  std::string text = RunPreviewText(planning, folder);
  // The start looks for DOSBox on the process's own PATH, as QProcess does.
  const char* searchPath = std::getenv("PATH");
  // The missing-program notice goes in front of the plan's text, and only when there is a plan.
  if (planning.plan) text = MissingProgramText(planning.plan->program, searchPath ? searchPath : "") + text;
  return text;
}

void UpdateRunPreview(App& app) {
  auto& main = app.frmMain;
  // The timer is stopped first, so each schedule refreshes the preview at most once. While the
  // panel is hidden, nothing is computed.
  main.tmrRunPreview.setEnabled(false);
  if (!main.OptionBox[kLaunchPanel].visible()) return;
  main.txtRunPreview.setText(RunPreview(app, PreviewRunFolder(app.state.TempDir)));
  UpdateMapInfo(app);
}

void ScheduleRunPreview(App& app) { app.frmMain.tmrRunPreview.setEnabled(true); }

}  // namespace yfe
