#include "app/Startup.h"

#include <algorithm>

#include "model/App.h"
#include "common/TempDir.h"
#include "app/DosBoxPanel.h"
#include "app/LaunchPanel.h"
#include "app/RunCommand.h"
#include "app/CommandLine.h"
#include "launch/MapHeader.h"
#include "app/CfgFiles.h"
#include "app/FirstRun.h"
#include "common/FileExists.h"
#include "common/Numbers.h"
#include "common/TextProcs.h"
#include "app/ProfileIndexes.h"
#include "app/Profiles.h"
#include "settings/FrontEndStore.h"
#include "settings/ProfileStore.h"
#include "settings/WindowSizes.h"

namespace yfe {

namespace {

constexpr const char* kInitError = "Initialization Error";

void InitError(App& app, const std::vector<std::string>& lines, MsgIcon icon) {
  app.dialogs().MessageBox(JoinCrLf(lines), kInitError, icon, MsgButtons::OK);
}

bool EndsWithSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

std::string DirectoryPart(std::string path) {
  std::string name;
  SplitPath(path, name);
  return path;
}

void SetTempDir(App& app) {
  IgnoreOutcome(FindTempDir(app.ports.env, app.state.TempDir),
                "the launch and the texture list say why when they need the folder");
}

void SetMapFiles(App& app) {
  auto paths = MapPathsFromArguments(app.ports.env.Arguments());
  if (paths.empty()) return;
  app.state.MapFiles = std::move(paths);
  app.state.MapFileCount = static_cast<int>(app.state.MapFiles.size());
}

// The message of an editor not found: where the DOS drives are on this machine, and how the
// picker reaches a folder on none of them.
std::vector<std::string> EditorNotFoundLines(App& app) {
  std::vector<std::string> lines{"Could not find Yelto.exe!", "Please find the Yelto root directory.", ""};
  for (const auto& [letter, folder] : app.drives().table())
    lines.push_back(std::string{letter, ':'} + " is the folder " + folder.string() + " on this machine.");
  lines.push_back("\"Other folder...\" in the next window reaches any other folder.");
  return lines;
}

// Finds the editor, asking for its folder until Yelto.exe is there. False when the user
// cancelled the search.
bool FindEditor(App& app, const FrontEndSettings& stored) {
  auto& state = app.state;
  state.EditorPath = stored.CommandLine;
  app.frmMain.txtCommandline.setText(state.EditorPath);
  state.EditorDir = DirectoryPart(state.EditorPath);
  while (!FileExists(app.drives(), state.EditorPath)) {
    InitError(app, EditorNotFoundLines(app), MsgIcon::Warning);
    if (BrowseForFolder(app, state.EditorDir, "Select the directory where Yelto is located", "") != 0) return false;
    if (state.EditorDir.empty() || state.EditorDir.back() != '\\') state.EditorDir += "\\";
    state.EditorPath = state.EditorDir + "Yelto.exe";
    WriteSetting(app.store(), keys::CommandLine, state.EditorPath);
    app.frmMain.txtCommandline.setText(state.EditorPath);
  }
  return true;
}

// The front end's own folder: the stored one, else the folder of the program's own file.
void SetFrontEndDir(App& app, const FrontEndSettings& stored) {
  std::string program = app.ports.env.ProgramPath();
  std::string own = program.empty() ? app.ports.env.CurrentDirectory() : DirectoryPart(program);
  std::string dir = stored.FrontEndDir.value_or(own);
  if (!EndsWithSeparator(dir)) dir += "\\";
  app.state.FrontEndDir = dir;
}

void ShowFrontEndSettings(App& app, const FrontEndSettings& stored) {
  auto& main = app.frmMain;
  // The order matters: ticking CreateBackups enables BackupIncrement, whose tick then disables
  // the extension box again.
  main.CreateBackups.setValue(stored.CreateBackups);
  main.BackupIncrement.setValue(stored.BackupIncrement);
  app.state.BackupDir = stored.BackupsDir.value_or(app.state.EditorDir + "Maps\\Backups\\");
  main.txtBackupLocation.setText(app.state.BackupDir);
  main.txtDriver.setText(stored.Driver);
  main.LoadDriver.setValue(stored.LoadDriver);
  main.KeepWindowOpen.setValue(stored.KeepWindowOpen);
}

void FillProfileList(App& app) {
  auto& state = app.state;
  auto& list = app.frmMain.ProfileName;
  list.Clear();
  state.ProfileStoreIndexes.clear();
  // Every section the store holds is listed, also past a Count that leaves it out.
  const StoredProfiles stored = ReadStoredProfiles(app.store());
  state.LastProfileIndex = stored.Highest();
  bool missing = stored.CountDisagrees() && !stored.sections.empty();
  if (missing)
    InitError(app, {"The stored list of profiles was damaged: its count did not match the profiles stored.",
                    "All of them are shown; the count is put right when a profile is next made or deleted."},
              MsgIcon::Warning);
  for (int i = 0; i <= state.LastProfileIndex; ++i) {
    state.ProfileDisplayName = ReadSetting(app.store(), ProfileSection(i), keys::ProfileDisplayName);
    // Each entry keeps the index it was read from, so an index left out does not shift the rest.
    if (!state.ProfileDisplayName.empty()) {
      int position = list.AddItem(state.ProfileDisplayName);
      if (position >= 0) RecordProfileStoreIndex(app, position, i);
    } else if (!missing) {
      // Once per start, however many indexes lack a profile (a damaged Count can claim 32767).
      missing = true;
      InitError(app, {"There was an error while loading the profiles!", "You may need to reset your profile settings."},
                MsgIcon::Warning);
    }
  }
}

// Selects the default profile, which reads its CFG file; a default that no entry shows (beyond
// the list, or an index without a profile) falls back to the editor's main file. A negative
// default selects nothing.
void SelectDefaultProfile(App& app) {
  auto& state = app.state;
  auto& list = app.frmMain.ProfileName;
  state.DefaultProfileIndex = ToInt16(LeadingNumber(ReadSetting(app.store(), keys::DefaultProfile)));
  if (state.DefaultProfileIndex < 0) return;
  int position = ProfileListPosition(app, state.DefaultProfileIndex);
  if (position < 0) {
    InitError(app, {"Could not load default profile!", "Loading Yelto.cfg..."}, MsgIcon::Warning);
    state.CfgName = "Yelto";
  } else {
    list.setListIndex(position);
  }
}

void ChooseCfgName(App& app) {
  auto& state = app.state;
  std::string section = ProfileSection(state.DefaultProfileIndex);
  if (state.MapFileCount < 1) {
    state.CfgName = ReadSetting(app.store(), section, keys::ProfileCfgFile, "Yelto");
  } else if (FileExists(app.drives(), state.MapFiles[0])) {
    if (auto named = MapFileProfile(app.drives(), state.MapFiles[0])) state.CfgName = *named;
  } else {
    state.CfgName = ReadSetting(app.store(), section, keys::ProfileCfgFile);
  }
}

void ReadChosenCfg(App& app) {
  const auto& state = app.state;
  if (state.CfgName.empty() || LoadCFGFile(app, state.CfgName) >= 0) return;
  if (IsMainCfgName(state.CfgName)) {
    TellMainCfgMissing(app);
    return;
  }
  InitError(app, {"Could not find the profile CFG file!", "File not found:", state.EditorDir + state.CfgName + ".cfg"},
            MsgIcon::Error);
  if (EqualsNoCase(state.CfgName, "Yelto") || LoadCFGFile(app, "Yelto") >= 0) return;
  InitError(app, {"Could not find Yelto.cfg!", "File not found:", state.EditorDir + "Yelto.cfg"}, MsgIcon::Error);
}

// Closes the never-shown main window through its closing sequence, and the splash.
StartupOutcome EndWithoutWindow(App& app) {
  app.frmMain.Close();
  app.frmSplash.Hide();
  return StartupOutcome::Ended;
}

void ShowMainWindow(App& app, const FrontEndSettings& stored) {
  auto& main = app.frmMain;
  int top = stored.WindowTop;
  int left = stored.WindowLeft;
  app.state.ScreenHeight = app.ports.env.ScreenHeightTwips();
  // The size the user left, at least the default; the view keeps it within the screen.
  WindowSize size = LoadWindowSize(app.store(), kMainWindowSize);
  main.maximized = size.maximized != 0;
  main.SetGeometry(left, top, std::max(size.width, FrmMain::kDefaultWidth), std::max(size.height, FrmMain::kDefaultHeight));
  int panels = std::min(main.listView.count(), static_cast<int>(main.OptionBox.size()));
  for (int i = 0; i < panels; ++i) {
    auto& box = main.OptionBox[static_cast<std::size_t>(i)];
    Place place = box.place();
    box.setPlace({1530, 480, place.width, place.height});
  }
  main.listView.setListIndex(0);
  main.TextureSourceList.setListIndex(0);
  main.cmdProfiles.setPressed(false);
  main.AssociateFiles.setValue(stored.MapFiles);
  LoadLaunchPanel(app);
  app.frmSplash.Hide();
  main.Show();
  app.state.SettingsChanged = 0;
}

}  // namespace

StartupOutcome RunStartup(App& app) {
  auto& state = app.state;
  app.frmSplash.Show();
  // The DOS drives first: every path below is read through them.
  LoadDosBoxPanel(app);
  state.MapFileCount = -1;
  state.ProfileMenuOpen = 0;
  SetTempDir(app);
  SetMapFiles(app);
  // The front end's settings as they are now; the editor search below writes only its own key.
  const FrontEndSettings stored = LoadFrontEndSettings(app.store());
  if (!FindEditor(app, stored)) {
    state.SettingsChanged = 0;
    return EndWithoutWindow(app);
  }
  SetFrontEndDir(app, stored);
  ShowFrontEndSettings(app, stored);
  // A first run starts with one profile, made without a word.
  MakeFirstProfile(app);
  FillProfileList(app);
  SelectDefaultProfile(app);
  app.frmMain.UseProfiles.setValue(stored.UseProfiles);
  ChooseCfgName(app);
  ReadChosenCfg(app);
  if (state.MapFileCount >= 1) {
    // A failed launch has told the user why; either way the run ends here.
    (void)LaunchYelto(app);
    // The window was never shown, so there is nothing the user could want to save, even when
    // the launch failed after telling why.
    state.SettingsChanged = 0;
    return EndWithoutWindow(app);
  }
  ShowMainWindow(app, stored);
  return StartupOutcome::Interactive;
}

}  // namespace yfe
