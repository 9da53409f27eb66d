// A Run as one plan: everything it will write and start, computed from plain inputs before
// anything is written. The Launch panel's preview shows the plan; StartRun carries it out.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/DosDriveView.h"
#include "data/DosBoxRunSettings.h"
#include "launch/Backups.h"
#include "launch/BatchFile.h"
#include "launch/CfgPaths.h"
#include "launch/RunDrives.h"

namespace yfe {

// What the window and the application state give for a Run.
struct RunInputs {
  BatchSource batch;             // the editor, the video driver, the maps
  DosDriveView::Table drives;    // the drive table
  std::string currentDirectory;  // relative map paths are taken from here
  CfgPathsToCheck cfgPaths;      // the settings' paths that the editor opens itself
  BackupSettings backups;
  DosBoxSettings dosBox;         // the DOSBox program, the extra configuration, the run settings
  std::string videoMode;         // the editor's video mode ("800x600"), for the window's size
  std::string tempDir;           // TempDir: the runs' folders go below it
};

struct RunPlan {
  BatchPlan batch;
  std::string editorLine;  // the editor's command and maps, as DOS reads them
  std::vector<UnopenablePath> unopenablePaths;
  DosDriveView::Table mounts;  // every folder mounted by letter, the run's own drive aside
  char runLetter = 0;          // the run's own drive
  std::vector<RunLink> links;  // the short names in the run's own drive
  std::string dosBoxSettings;  // DOSBox's own sections, before the [autoexec]
  std::string program;         // the DOSBox program
  std::string extraConf;       // the panel's extra configuration file, read last
  BackupPlan backups;
  std::string tempDir;
};

// Why Run would stop before writing anything.
struct RunStop {
  enum class Kind { Batch, NoRunLetter, Unmountable };
  Kind kind = Kind::Batch;
  // Batch: the reason in words. Unmountable: the drive and its folder ("D: /home/ann/100%").
  std::string detail;
};

struct [[nodiscard]] RunPlanning {
  std::optional<RunPlan> plan;
  RunStop stop;  // when there is no plan
};

RunPlanning PlanRun(const RunInputs& inputs);

// The names inside a run's folder: its DOSBox configuration and its own DOS drive.
inline constexpr const char* kRunConfName = "dosbox.conf";
inline constexpr const char* kRunDriveName = "drive";

// What a run in one folder writes and starts, as texts.
struct RunTexts {
  std::string batch;  // Yelto_fe.bat, in the editor's folder and on the run's own drive
  std::string program;
  std::vector<std::string> arguments;
  std::string confPath;
  std::string conf;
};

// The texts of `plan` for a run in `folder`. nullopt when the configuration cannot carry the
// folder of the run's own drive; `refused` then names the drive and the folder.
std::optional<RunTexts> RunTextsIn(const RunPlan& plan, const std::string& folder, std::string* refused = nullptr);

}  // namespace yfe
