// Application state held for the whole run and shared by the subsystems.
#pragma once
#include <string>
#include <vector>

namespace yfe {

struct AppState {
  std::string EditorPath;   // full path of the editor executable
  std::string EditorDir;    // its folder, ending with a separator
  std::string FrontEndDir;  // the front end's own support folder, ending with a backslash
  std::string TempDir;      // the system's temporary folder, ending with a separator

  std::vector<std::string> MapFiles;  // map paths from the command line, in order
  int MapFileCount = -1;              // -1 when the command line is empty

  std::string CfgName;  // base name of the current profile's CFG file
  std::string ProfileDisplayName;
  int ProfileIndex = 0;
  int DefaultProfileIndex = 0;
  int LastProfileIndex = 0;
  // The store index of each ProfileName entry, in list order (settings/ProfileIndexes).
  std::vector<int> ProfileStoreIndexes;

  std::string BackupDir;  // ending with a backslash
  std::string ClassDir;   // folder part of the entity-source pattern
  int PopMenuStyle = 0;
  int GridSnapExponent = 0;
  int ProfileMenuOpen = 0;
  int ScreenHeight = 0;  // twips
  const std::string QuoteChar = "\"";

  bool RefreshingTextures = false;  // while a texture list is read; a second refresh is refused

  int SettingsChanged = 0;  // 1 while the controls hold unsaved changes
  int DialogResult = 0;     // 0 after OK, -1 after Cancel in the picker and edit dialog
};

}  // namespace yfe
