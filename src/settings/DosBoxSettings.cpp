/*
 * Loads and saves the DOSBox section: the program, the extra configuration file and the run
 * settings. Choices read back are checked against the offered lists. Ticks are saved as 1 or 0 and
 * read back through Ticked, so a save followed by a load gives back the same values.
 */
#include "settings/DosBoxSettings.h"

#include <algorithm>

#include "common/Numbers.h"
#include "common/TextProcs.h"

namespace yfe {

namespace {

template <std::size_t N>
std::string Offered(std::string text, const std::array<const char*, N>& choices, const char* fallback) {
  // The comparison is exact, so a stored core or machine in another letter case, or one not
  // offered, gives the fallback.
  const bool offered = std::any_of(choices.begin(), choices.end(), [&text](const char* c) { return text == c; });
  return offered ? text : fallback;
}

bool Ticked(const SettingsStore& store, const StoreKey& key, bool fallback) {
  // Only a stored 1 counts as ticked. A value WholeIn does not accept gives the fallback's 1 or 0.
  // A stored "2" reads as unticked.
  return WholeIn(ReadSetting(store, key), -32768, 32767).value_or(fallback ? 1 : 0) == 1;
}

}  // namespace

DosBoxSettings LoadDosBoxSettings(const SettingsStore& store) {
  DosBoxSettings settings;
  settings.program = ReadSetting(store, keys::DosBoxProgram);
  settings.extraConf = ReadSetting(store, keys::DosBoxConf);
  DosBoxRunSettings& run = settings.run;
  // A default-made run supplies the tick defaults, so a missing tick key matches a fresh
  // DosBoxRunSettings.
  const DosBoxRunSettings defaults;
  run.core = Offered(ReadSetting(store, keys::DosBoxCore), kDosBoxCores, kDefaultDosBoxCore);
  // Cycles and memory are taken as stored, with no check against a list.
  run.cycles = ReadSetting(store, keys::DosBoxCycles);
  run.machine = Offered(ReadSetting(store, keys::DosBoxMachine), kDosBoxMachines, kDefaultDosBoxMachine);
  run.memory = ReadSetting(store, keys::DosBoxMemory);
  run.fullScreen = Ticked(store, keys::DosBoxFullScreen, defaults.fullScreen);
  run.windowFromVideoMode = Ticked(store, keys::DosBoxWindowFromVideoMode, defaults.windowFromVideoMode);
  run.captureMouseOnClick = Ticked(store, keys::DosBoxCaptureMouseOnClick, defaults.captureMouseOnClick);
  return settings;
}

void SaveDosBoxSettings(SettingsStore& store, const DosBoxSettings& settings) {
  const DosBoxRunSettings& run = settings.run;
  WriteSetting(store, keys::DosBoxProgram, settings.program);
  WriteSetting(store, keys::DosBoxConf, settings.extraConf);
  WriteSetting(store, keys::DosBoxCore, run.core);
  WriteSetting(store, keys::DosBoxCycles, run.cycles);
  WriteSetting(store, keys::DosBoxMachine, run.machine);
  WriteSetting(store, keys::DosBoxMemory, run.memory);
  // Ticks are written as 1 or 0, the only values Ticked tells apart.
  WriteSetting(store, keys::DosBoxFullScreen, run.fullScreen ? 1L : 0L);
  WriteSetting(store, keys::DosBoxWindowFromVideoMode, run.windowFromVideoMode ? 1L : 0L);
  WriteSetting(store, keys::DosBoxCaptureMouseOnClick, run.captureMouseOnClick ? 1L : 0L);
}

}  // namespace yfe
