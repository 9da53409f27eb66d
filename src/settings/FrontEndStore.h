// The front end's own settings in the store's section "Init": one load and one save.
#pragma once
#include "data/FrontEndSettings.h"
#include "data/SettingsStore.h"

namespace yfe {

// Every key of the section, each read by its type; a missing key gives its default, and the
// texts whose default depends on other settings give nothing.
FrontEndSettings LoadFrontEndSettings(const SettingsStore& store);

// Writes the settings the user sets, as one batch: "CreateBackups", "BackupsDir",
// "BackupIncrement", "CommandLine", "YeltoDir", "LoadDriver", "Driver", "UseProfiles" and
// "MAPFiles". Never "Yelto_feDir", which nothing in the front end writes, nor the window's
// position, which the closing keeps.
void SaveFrontEndSettings(SettingsStore& store, const FrontEndSettings& settings);

// True when the store says the .map association was made: "MAPFiles" read as 0 when missing.
bool AssociationStored(const SettingsStore& store);

}  // namespace yfe
