#include "settings/LaunchSettings.h"

#include <algorithm>

#include "common/TextProcs.h"
#include "model/App.h"

namespace yfe {

namespace {

bool IsDosPath(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::vector<std::string> ReadList(const SettingsStore& store, const StoreKey& count, std::string (*key)(int)) {
  std::vector<std::string> entries;
  const int stored = WholeInt16(ReadSetting(store, count), 0);
  for (int i = 0; i < stored; ++i) {
    std::string entry = ReadSetting(store, keys::LaunchSection, key(i));
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

void WriteList(SettingsStore& store, const StoreKey& count, std::string (*key)(int),
               const std::vector<std::string>& entries) {
  WriteSetting(store, count, static_cast<long>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i)
    WriteSetting(store, keys::LaunchSection, key(static_cast<int>(i)), entries[i]);
}

void SelectEntry(ListBox& list, const std::string& text) {
  const auto& entries = list.entries();
  auto at = std::find(entries.begin(), entries.end(), text);
  if (at != entries.end()) list.setListIndex(static_cast<int>(at - entries.begin()));
}

}  // namespace

LaunchLists LoadLaunchLists(const SettingsStore& store) {
  LaunchLists lists;
  lists.maps = ReadList(store, keys::LaunchMapCount, keys::LaunchMapKey);
  lists.recent = WithRecentMaps({}, ReadList(store, keys::LaunchRecentCount, keys::LaunchRecentKey));
  return lists;
}

void StoreLaunchLists(SettingsStore& store, const LaunchLists& lists) {
  store.RemoveSection(keys::LaunchSection);
  WriteList(store, keys::LaunchMapCount, keys::LaunchMapKey, lists.maps);
  WriteList(store, keys::LaunchRecentCount, keys::LaunchRecentKey, lists.recent);
}

bool SameMap(const std::string& a, const std::string& b) {
  if (IsDosPath(a) && IsDosPath(b)) return EqualsNoCase(a, b);
  return a == b;
}

std::vector<std::string> WithRecentMaps(const std::vector<std::string>& recent,
                                        const std::vector<std::string>& opened) {
  std::vector<std::string> result;
  auto add = [&result](const std::string& map) {
    if (map.empty() || result.size() >= kRecentMapCount) return;
    for (const auto& kept : result)
      if (SameMap(kept, map)) return;
    result.push_back(map);
  };
  for (const auto& map : opened) add(map);
  for (const auto& map : recent) add(map);
  return result;
}

void LoadDosBoxRunSettings(App& app) {
  auto& main = app.frmMain;
  const auto& store = app.store();
  SelectEntry(main.DosBoxCore, ReadSetting(store, keys::DosBoxCore));
  const std::string cycles = ReadSetting(store, keys::DosBoxCycles);
  SelectEntry(main.DosBoxCycles, cycles);
  main.DosBoxCycles.setText(cycles);
  SelectEntry(main.DosBoxMachine, ReadSetting(store, keys::DosBoxMachine));
  main.txtDosBoxMemory.setText(ReadSetting(store, keys::DosBoxMemory));
  main.DosBoxFullScreen.setValue(WholeInt16(ReadSetting(store, keys::DosBoxFullScreen), 0));
  main.DosBoxWindowFromVideoMode.setValue(WholeInt16(ReadSetting(store, keys::DosBoxWindowFromVideoMode), 0));
  main.DosBoxCaptureMouse.setValue(WholeInt16(ReadSetting(store, keys::DosBoxCaptureMouseOnClick), 1));
}

void SaveDosBoxRunSettings(App& app) {
  const auto& main = app.frmMain;
  auto& store = app.store();
  WriteSetting(store, keys::DosBoxCore, main.DosBoxCore.text());
  WriteSetting(store, keys::DosBoxCycles, main.DosBoxCycles.text());
  WriteSetting(store, keys::DosBoxMachine, main.DosBoxMachine.text());
  WriteSetting(store, keys::DosBoxMemory, main.txtDosBoxMemory.text());
  WriteSetting(store, keys::DosBoxFullScreen, main.DosBoxFullScreen.value());
  WriteSetting(store, keys::DosBoxWindowFromVideoMode, main.DosBoxWindowFromVideoMode.value());
  WriteSetting(store, keys::DosBoxCaptureMouseOnClick, main.DosBoxCaptureMouse.value());
}

}  // namespace yfe
