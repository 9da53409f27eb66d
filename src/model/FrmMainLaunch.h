// The main window's controls for choosing the maps a Run opens and for how DOSBox runs the
// editor: the "Launch" panel (OptionBox(6)) and the run settings of the "DOSBox" panel. Their
// reactions are connected in app/Wiring.cpp.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DosBoxRunSettings.h"
#include "model/BackgroundJob.h"
#include "model/Controls.h"
#include "model/MapOutlineBox.h"

namespace yfe {

struct MapInfoCache;  // the readings of the Launch panel's map line (app/MapInfo.cpp)

struct FrmMainLaunch {
  FrmMainLaunch();

  // The run settings of the DOSBox panel as they stand, and shown from data (each control
  // reacts as to a user's change).
  DosBoxRunSettings RunSettings() const;
  void ShowRunSettings(const DosBoxRunSettings& settings);

  // Panel 6, "Launch".
  Label lblMapList{"lblMapList", "&Maps to open:", {90, 240, 3945, 255}};
  ListBox MapList{"MapList", {90, 495, 2880, 765},
                  "The maps that Run opens in Yelto, in this order. Drop .map files onto the window to add them"};
  Button cmdAddMap{"cmdAddMap", "A&dd...", {4050, 495, 705, 255}, "Add map files to the list"};
  Button cmdRemoveMap{"cmdRemoveMap", "R&emove", {4050, 765, 705, 255}, "Remove the selected map from the list"};
  Button cmdMapUp{"cmdMapUp", "&Up", {4050, 1035, 705, 255}, "Move the selected map up"};
  Button cmdMapDown{"cmdMapDown", "Do&wn", {4050, 1305, 705, 255}, "Move the selected map down"};
  // What the selected map (else the first) holds, read in the background; the tooltip lists
  // each texture that no source holds with the sources searched.
  MapOutlineBox picMapOutline{"picMapOutline", "", {3045, 495, 990, 765},
                              "The map seen from above: world brushes grey, the brushes of entities blue, entities "
                              "as dots, and a leak the compiler found in red"};
  Label lblMapInfo{"lblMapInfo", "Map:", {90, 1320, 450, 255}};
  Label txtMapInfo{"txtMapInfo", "", {555, 1320, 3480, 255}};
  // Hands the background reading's result over, and reads the map again when its file changed.
  Timer tmrMapInfo{"tmrMapInfo", 250};
  BackgroundJob mapInfoJob;
  std::string mapInfoKey;  // what the shown or pending result was read from
  std::shared_ptr<MapInfoCache> mapInfoCache;  // the readings kept, made on first use
  Label lblRecentMaps{"lblRecentMaps", "Re&cent maps:", {90, 1725, 1275, 255}};
  ListBox RecentMaps{"RecentMaps", {1380, 1665, 3375, 315},
                     "The maps opened last, newest first: choose one to add it to the list"};
  Label lblRunPreview{"lblRunPreview", "Wha&t Run will do:", {90, 2100, 2655, 255}};
  Button cmdCopyPreview{"cmdCopyPreview", "Co&py", {4050, 2040, 705, 285},
                        "Copy the batch file, the DOSBox command line and its configuration"};
  TextBox txtRunPreview{"txtRunPreview", {90, 2355, 4665, 345},
                        "The batch file, the DOSBox command line and the DOSBox configuration that Run writes "
                        "and starts; XXXXXX stands for the letters of the run's own folder"};
  CheckBox KeepWindowOpen{"KeepWindowOpen", "&Keep this window open while Yelto runs", {90, 2730, 4665, 255},
                          "Run saves and starts Yelto as always, and this window stays, its Run button greyed "
                          "until that DOSBox ends"};
  // While a run started with the window kept open lasts: since when it runs (empty otherwise).
  Label lblRunState{"lblRunState", "", {90, 2985, 4665, 255}};
  // Watches the run started while the window stays open; Run is greyed until it ends.
  Timer tmrRunWatch{"tmrRunWatch", 1000};
  std::string watchedRunFolder;
  // Run's start of DOSBox and its first watch, on a thread of their own; the result comes with
  // the timer.
  Timer tmrRunStart{"tmrRunStart", 50};
  BackgroundJob runStartJob;
  // Entries of RecentMaps whose file is missing: shown greyed, and choosing one adds nothing.
  std::vector<bool> recentMissing;
  // Puts a text on the clipboard: set by the view, which owns the clipboard.
  std::function<void(const std::string&)> copyText;
  // Brings the preview up to date once the settings have been still for a moment.
  Timer tmrRunPreview{"tmrRunPreview", 150};

  // The run settings on panel 5, "DOSBox", below the drive table.
  Label lblDosBoxCore{"lblDosBoxCore", "CPU c&ore:", {90, 2055, 885, 255}};
  ListBox DosBoxCore{"DosBoxCore", {990, 2010, 1275, 315},
                     "How DOSBox runs the CPU: dynamic is the fastest for Yelto; auto leaves it to DOSBox"};
  Label lblDosBoxCycles{"lblDosBoxCycles", "C&ycles:", {2355, 2055, 1035, 255}};
  ListBox DosBoxCycles{"DosBoxCycles", {3405, 2010, 1350, 315},
                       "How many instructions DOSBox runs a millisecond: auto, max (as fast as the computer "
                       "allows) or a number"};
  Label lblDosBoxMachine{"lblDosBoxMachine", "Mac&hine:", {90, 2415, 885, 255}};
  ListBox DosBoxMachine{"DosBoxMachine", {990, 2370, 1275, 315},
                        "The graphics card DOSBox shows Yelto; svga_s3 has the VESA modes Yelto needs"};
  Label lblDosBoxMemory{"lblDosBoxMemory", "Memory (M&B):", {2355, 2415, 1035, 255}};
  TextBox txtDosBoxMemory{"txtDosBoxMemory", {3405, 2385, 600, 285},
                          "The memory of the DOS machine in MB, from 1 to 63", kDefaultDosBoxMemory};
  CheckBox DosBoxFullScreen{"DosBoxFullScreen", "F&ull screen", {90, 2730, 2205, 255},
                            "DOSBox starts in full screen"};
  CheckBox DosBoxCaptureMouse{"DosBoxCaptureMouse", "Capture the mouse on clic&k", {2400, 2730, 2355, 255},
                              "A click in the DOSBox window captures the mouse for Yelto"};
  CheckBox DosBoxWindowFromVideoMode{"DosBoxWindowFromVideoMode", "&Window the size of the video mode",
                                     {90, 2985, 4665, 255},
                                     "DOSBox opens a window of the video mode chosen on the Video panel"};
};

}  // namespace yfe
