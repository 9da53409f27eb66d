// The DOSBox panel: the DOSBox program, an extra configuration file, the drive table and the run
// settings, and its reactions.
#pragma once

namespace yfe {

class App;

// Reads the store's section "DOSBox" into the panel, loads the drive table of section "Drives"
// into the drive view and shows it. Call it at start-up before anything resolves a DOS path.
void LoadDosBoxPanel(App& app);

// The panel's reactions: browsing, adding, changing, removing and renaming drives.
void BrowseDosBoxProgram(App& app);
void BrowseDosBoxConf(App& app);
void AddDrive(App& app);
void ChangeDrive(App& app);
void RemoveDrive(App& app);
void RenameDrive(App& app, int index);

// Fills the drive list from the drive view's table.
void ShowDriveTable(App& app);

}  // namespace yfe
