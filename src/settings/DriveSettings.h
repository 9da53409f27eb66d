// The drive table of the DOS drive view, kept in the store's section "Drives".
#pragma once
#include <filesystem>

#include "common/DosDriveView.h"
#include "data/SettingsStore.h"

namespace yfe {

// The stored table, or the default table (C: on ~/dos or the home folder) when none is stored.
DosDriveView::Table LoadDriveTable(const SettingsStore& store, const std::filesystem::path& home);
void SaveDriveTable(SettingsStore& store, const DosDriveView::Table& table);

}  // namespace yfe
