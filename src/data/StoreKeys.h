// Every section and key of the settings store, with the type of its value and the default a
// read gives when the key is missing. Keys of the numbered profile sections ("Profiles\3") take
// the section from ProfileSection. New settings get a new key here, never a new meaning for an
// old one.
#pragma once
#include <string>

#include "data/DosBoxRunSettings.h"

namespace yfe {

// How a stored text is read as a value. The store holds texts; numbers are their decimal text.
enum class StoreType {
  Text,         // the text as it stands
  Flag,         // a check box's state (0 or 1): the text's leading number, rounded into 16 bits;
                // a text without one reads as 0
  WholeNumber,  // the whole text as a 16-bit integer; a text that is none reads as the default
  Number,       // the text's leading number rounded to a whole number (twips); none reads as 0
};

struct StoreKey {
  const char* section;
  const char* key;
  const char* defaultValue;  // the text a read gives when the key is missing
  StoreType type = StoreType::Text;
};

namespace keys {
// The front end's own settings (data/FrontEndSettings.h).
inline constexpr StoreKey CommandLine{"Init", "CommandLine", "C:\\Yelto\\Yelto.exe", StoreType::Text};
inline constexpr StoreKey FrontEndDir{"Init", "Yelto_feDir", "", StoreType::Text};  // default: the program's folder
inline constexpr StoreKey EditorDir{"Init", "YeltoDir", "", StoreType::Text};
inline constexpr StoreKey CreateBackups{"Init", "CreateBackups", "", StoreType::Flag};
inline constexpr StoreKey BackupIncrement{"Init", "BackupIncrement", "", StoreType::Flag};
inline constexpr StoreKey BackupsDir{"Init", "BackupsDir", "", StoreType::Text};  // default: the editor's Maps\Backups\ .
inline constexpr StoreKey LoadDriver{"Init", "LoadDriver", "", StoreType::Flag};
inline constexpr StoreKey Driver{"Init", "Driver", "", StoreType::Text};
inline constexpr StoreKey UseProfiles{"Init", "UseProfiles", "1", StoreType::WholeNumber};
// Read as 1 at start-up (associate unless told otherwise) and as 0 when saving (remove the
// association only when it was made).
inline constexpr StoreKey MapFiles{"Init", "MAPFiles", "1", StoreType::Flag};
inline constexpr StoreKey WindowTop{"Init", "Int_Y", "870", StoreType::Number};
inline constexpr StoreKey WindowLeft{"Init", "Int_X", "2625", StoreType::Number};
// Whether Run leaves the main window open while the editor runs.
inline constexpr StoreKey KeepWindowOpen{"Init", "KeepWindowOpen", "0", StoreType::Flag};
// The main window's outer size in twips as the user left it, and whether it was maximised (its
// size then is the one it returns to). A size below the default is raised to it.
inline constexpr StoreKey WindowWidth{"Init", "Int_Width", "6540", StoreType::Number};
inline constexpr StoreKey WindowHeight{"Init", "Int_Height", "4725", StoreType::Number};
inline constexpr StoreKey WindowMaximized{"Init", "Int_Maximized", "0", StoreType::Flag};
// The texture browser's size in twips (inside its frame) and whether it was maximised; 0 is its
// default size.
inline constexpr StoreKey BrowserWidth{"Init", "Browser_Width", "0", StoreType::Number};
inline constexpr StoreKey BrowserHeight{"Init", "Browser_Height", "0", StoreType::Number};
inline constexpr StoreKey BrowserMaximized{"Init", "Browser_Maximized", "0", StoreType::Flag};

// Paths of a profile's settings that DOS cannot open and that the user launches with all the same,
// without being asked again: one key per profile, named by its CFG file, the paths joined by ";".
inline constexpr const char* AcceptedPathsSection = "AcceptedPaths";

// Profiles: the count and the default, and in each "Profiles\N" section the display name and
// the CFG file's base name.
inline constexpr StoreKey ProfileCount{"Profiles", "Count", "0"};
inline constexpr StoreKey DefaultProfile{"Profiles", "Default", ""};
inline constexpr const char* ProfileDisplayName = "DisplayName";
inline constexpr const char* ProfileCfgFile = "CFGFile";
// The store section of the profile with index `index`: "Profiles\" + index.
inline std::string ProfileSection(int index) { return std::string("Profiles\\") + std::to_string(index); }

// DOSBox: the program and the user's extra configuration file.
inline constexpr StoreKey DosBoxProgram{"DOSBox", "Program", kDefaultDosBoxProgram};
inline constexpr StoreKey DosBoxConf{"DOSBox", "Conf", ""};
// DOSBox: how it runs the editor. Each default leaves DOSBox's own setting alone, so nothing is
// written to the run's configuration for it.
inline constexpr StoreKey DosBoxCore{"DOSBox", "Core", kDefaultDosBoxCore};
inline constexpr StoreKey DosBoxCycles{"DOSBox", "Cycles", kDefaultDosBoxCycles};
inline constexpr StoreKey DosBoxMachine{"DOSBox", "Machine", kDefaultDosBoxMachine};
inline constexpr StoreKey DosBoxMemory{"DOSBox", "Memory", kDefaultDosBoxMemory};
inline constexpr StoreKey DosBoxFullScreen{"DOSBox", "FullScreen", "0"};
inline constexpr StoreKey DosBoxWindowFromVideoMode{"DOSBox", "WindowFromVideoMode", "0"};
inline constexpr StoreKey DosBoxCaptureMouseOnClick{"DOSBox", "CaptureMouseOnClick", "1"};

// Launch: the maps that Run opens ("Map0", "Map1", ... up to MapCount) and the maps opened
// last by any launch ("Recent0" the newest, up to RecentCount), as path texts in UTF-8.
inline constexpr StoreKey LaunchMapCount{"Launch", "MapCount", "0"};
inline constexpr StoreKey LaunchRecentCount{"Launch", "RecentCount", "0"};
inline constexpr const char* LaunchSection = "Launch";
inline std::string LaunchMapKey(int index) { return "Map" + std::to_string(index); }
inline std::string LaunchRecentKey(int index) { return "Recent" + std::to_string(index); }

// The maps whose textures held by no source the user chose not to be asked about again before
// a launch ("Map0", "Map1", ... up to Count), as the Launch panel's list writes them.
inline constexpr const char* MissingTexturesNotAskedSection = "MissingTexturesNotAsked";
inline constexpr StoreKey MissingTexturesNotAskedCount{"MissingTexturesNotAsked", "Count", "0"};

// Compile: how each profile compiles and plays its maps (data/CompileSettings.h), in the section
// "Compile\<CFG base name>" ("Compile\Yelto" without profiles): Game, GameDir, Mod, Engine,
// EngineArguments, StepCount and per step "Step<N>Name", "Step<N>On", "Step<N>Program",
// "Step<N>Arguments".
inline std::string CompileSection(const std::string& cfgName) {
  return std::string("Compile\\") + (cfgName.empty() ? "Yelto" : cfgName);
}
// What the profile last held for each game, so that a switch of game and back restores it:
// "CompileForGame\<CFG base name>\Quake" and "...\Quake 2", with the same keys.
inline std::string CompileGameSection(const std::string& cfgName, const std::string& game) {
  return std::string("CompileForGame\\") + (cfgName.empty() ? "Yelto" : cfgName) + "\\" + game;
}
inline constexpr const char* CompileGame = "Game";
inline constexpr const char* CompileGameDir = "GameDir";
inline constexpr const char* CompileMod = "Mod";
inline constexpr const char* CompileEngine = "Engine";
inline constexpr const char* CompileEngineArguments = "EngineArguments";
inline constexpr const char* CompileStepCount = "StepCount";
inline std::string CompileStepKey(int index, const char* part) { return "Step" + std::to_string(index) + part; }

// The host folder in which the user last chose a file of each kind, where the next file dialog
// of that kind opens: maps, texture sources (WAD, PAK, .WAL, model PAK files), programs (the
// editor, the video driver, DOSBox, compilers, engines), configuration files (CFG, DOSBox).
inline constexpr StoreKey MapsFolder{"Folders", "Maps", ""};
inline constexpr StoreKey TextureSourcesFolder{"Folders", "TextureSources", ""};
inline constexpr StoreKey ProgramsFolder{"Folders", "Programs", ""};
inline constexpr StoreKey ConfigurationsFolder{"Folders", "Configurations", ""};

// The drive table: one key per letter ("C" = "/home/ann/dos"), host folders in UTF-8.
inline constexpr const char* DrivesSection = "Drives";
}  // namespace keys

}  // namespace yfe
