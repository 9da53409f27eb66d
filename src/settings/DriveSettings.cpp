/*
 * Reads and writes the drive table as one key per drive letter in the Drives section, falling back
 * to the default table when nothing usable is stored.
 */
#include "settings/DriveSettings.h"

#include <cctype>

namespace yfe {

DosDriveView::Table LoadDriveTable(const SettingsStore& store, const std::filesystem::path& home) {
  DosDriveView::Table table;
  for (const auto& key : store.Keys(keys::DrivesSection)) {
    auto folder = store.Get(keys::DrivesSection, key);
    // Only single-letter keys with a non-empty folder count. The letter is upper-cased, so a key
    // "c" gives drive C.
    if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0])) && folder && !folder->empty())
      table[static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))] = *folder;
  }
  // An empty result gives the default table.
  return table.empty() ? DosDriveView::DefaultTable(home) : table;
}

void SaveDriveTable(SettingsStore& store, const DosDriveView::Table& table) {
  StoreBatch batch(store);
  // Clearing the section first removes the letters the new table no longer has.
  store.RemoveSection(keys::DrivesSection);
  for (const auto& [letter, folder] : table) store.Set(keys::DrivesSection, std::string(1, letter), folder.string());
}

}  // namespace yfe
