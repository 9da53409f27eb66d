/*
 * Fills the DOSBox panel's lists from the fixed choice tables and converts between the panel's
 * controls and a DosBoxRunSettings value. RunSettings reads each control into a settings value.
 * ShowRunSettings writes one back, selecting list entries by exact text and setting check boxes to
 * 0 or 1.
 */
#include "model/FrmMainLaunch.h"

#include <algorithm>

namespace yfe {

namespace {

// Selects the first entry equal to `text`; with entries {"auto", "dynamic"} and "dynamic" the
// index becomes 1. When nothing matches, the list's index stays as it was.
void SelectEntry(ListBox& list, const std::string& text) {
  const auto& entries = list.entries();
  auto at = std::find(entries.begin(), entries.end(), text);
  if (at != entries.end()) list.setListIndex(static_cast<int>(at - entries.begin()));
}

}  // namespace

FrmMainLaunch::FrmMainLaunch() {
  for (const char* core : kDosBoxCores) DosBoxCore.AddItem(core);
  for (const char* cycles : kDosBoxCycleChoices) DosBoxCycles.AddItem(cycles);
  for (const char* machine : kDosBoxMachines) DosBoxMachine.AddItem(machine);
  // Must follow the AddItem loops, since SelectEntry can only select entries that are already
  // listed.
  ShowRunSettings(DosBoxRunSettings{});
  txtRunPreview.setReadOnly(true);
  for (Control* host : std::initializer_list<Control*>{&MapList, &RecentMaps, &txtRunPreview, &DosBoxCycles, &txtMapInfo})
    host->setTextCoding(TextCoding::Host);
}

DosBoxRunSettings FrmMainLaunch::RunSettings() const {
  DosBoxRunSettings settings;
  settings.core = DosBoxCore.text();
  settings.cycles = DosBoxCycles.text();
  settings.machine = DosBoxMachine.text();
  settings.memory = txtDosBoxMemory.text();
  // Only a value of exactly 1 reads as ticked.
  settings.fullScreen = DosBoxFullScreen.value() == 1;
  settings.windowFromVideoMode = DosBoxWindowFromVideoMode.value() == 1;
  settings.captureMouseOnClick = DosBoxCaptureMouse.value() == 1;
  return settings;
}

void FrmMainLaunch::ShowRunSettings(const DosBoxRunSettings& settings) {
  SelectEntry(DosBoxCore, settings.core);
  SelectEntry(DosBoxCycles, settings.cycles);
  // The text is set as well, so that a number of cycles that is not one of the choices still
  // shows.
  DosBoxCycles.setText(settings.cycles);
  SelectEntry(DosBoxMachine, settings.machine);
  txtDosBoxMemory.setText(settings.memory);
  DosBoxFullScreen.setValue(settings.fullScreen ? 1 : 0);
  DosBoxWindowFromVideoMode.setValue(settings.windowFromVideoMode ? 1 : 0);
  DosBoxCaptureMouse.setValue(settings.captureMouseOnClick ? 1 : 0);
}

}  // namespace yfe
