// The store's section "DOSBox": the DOSBox program, the extra configuration file and how DOSBox
// runs the editor (core, cycles, machine, memory, full screen, window size, mouse capture).
#pragma once
#include "data/DosBoxRunSettings.h"
#include "data/SettingsStore.h"

namespace yfe {

// The stored settings; a key that is missing, or a choice that is not offered, gives its default.
DosBoxSettings LoadDosBoxSettings(const SettingsStore& store);

void SaveDosBoxSettings(SettingsStore& store, const DosBoxSettings& settings);

}  // namespace yfe
