// The DOSBox panel: the DOSBox program, an extra configuration file and the drive table.
#pragma once

namespace yfe {

class App;

// Reads the store's section "DOSBox" (Program, Conf) into the panel, loads the drive table of
// section "Drives" into the drive view and shows it. Call it at start-up before anything
// resolves a DOS path. The run settings of the panel come from the same section.
void LoadDosBoxSettings(App& app);

// Writes the panel's program and configuration texts and its run settings to the store's
// section "DOSBox".
void SaveDosBoxSettings(App& app);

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
