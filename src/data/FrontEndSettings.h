// The front end's own settings, as the store's section "Init" keeps them (their keys and
// defaults: data/StoreKeys.h). Check boxes are 0 or 1, positions are twips. A text whose
// default depends on other settings holds nothing when the store lacks it.
#pragma once
#include <optional>
#include <string>

namespace yfe {

struct FrontEndSettings {
  std::string CommandLine;                           // EditorPath: the editor's executable
  std::optional<std::string> FrontEndDir;            // nothing: the program's own folder
  std::string EditorDir;                             // written for other tools; never read back
  int CreateBackups = 0;
  int BackupIncrement = 0;
  std::optional<std::string> BackupsDir;             // nothing: the editor's Maps\Backups\ folder
  int LoadDriver = 0;
  std::string Driver;
  int UseProfiles = 0;
  int MapFiles = 0;                                  // AssociateFiles: .map files open the front end
  int WindowLeft = 0, WindowTop = 0;
  int KeepWindowOpen = 0;                            // Run leaves the window open
};

}  // namespace yfe
