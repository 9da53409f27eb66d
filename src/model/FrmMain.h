// The main window's presentation model: every control of the profile bar, the five option
// panels and the working controls, with the reactions of the window itself.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "data/CfgProfile.h"
#include "model/Controls.h"
#include "model/FormModel.h"
#include "model/FrmMainCompile.h"
#include "model/FrmMainLaunch.h"

namespace yfe {

class App;

class FrmMain : public FormModel, public FrmMainLaunch, public FrmMainCompile {
 public:
  explicit FrmMain(App& app);

  // Window geometry in twips (outer size). The default size is also the least: the window grows
  // from it, and its controls take the room that it gains.
  static constexpr int kDefaultWidth = 6540, kDefaultHeight = 4725;
  int left = 0, top = 0, width = kDefaultWidth, height = kDefaultHeight;
  // Shown maximised; width and height stay the size that it returns to.
  bool maximized = false;
  std::function<void()> onGeometryChanged;
  void SetGeometry(int left, int top, int width, int height);

  // Profile bar.
  Label Label18{"Label18", "Profile Name:", {300, 120, 1245, 255}};
  ListBox ProfileName{"ProfileName", {1530, 60, 2145, 315}, "Switch between profiles here"};
  ImageButton cmdProfiles{"cmdProfiles", "", {3720, 90, 255, 255}, "Click here for profiles management options"};
  CheckBox UseProfiles{"UseProfiles", "Use Profiles", {4200, 60, 1215, 315},
                       "Some Versions of Yelto do not directly support profiles.  Uncheck this box to prevent "
                       "errors caused by profiles in older versions of Yelto"};

  // Category list and panels.
  ListBox listView{"listView", {90, 570, 1365, 3180}};
  std::array<Frame, 8> OptionBox{Frame{"OptionBox(0)", "Profile", {0, 0, 4845, 3285}},
                                 Frame{"OptionBox(1)", "Video", {0, 0, 4845, 3285}},
                                 Frame{"OptionBox(2)", "File Options", {0, 0, 4845, 3285}},
                                 Frame{"OptionBox(3)", "Interface", {0, 0, 4845, 3285}},
                                 Frame{"OptionBox(4)", "Other Settings", {0, 0, 4845, 3285}},
                                 Frame{"OptionBox(5)", "DOSBox", {0, 0, 4845, 3285}},
                                 Frame{"OptionBox(6)", "Launch", {0, 0, 4845, 3285}},
                                 Frame{"OptionBox(7)", "Compile", {0, 0, 4845, 3285}}};

  Button cmdAbout{"cmdAbout", "&About", {90, 3960, 1095, 315}};
  Button cmdRun{"cmdRun", "&Run Yelto", {4110, 3960, 1095, 315}};
  Button cmdCancel{"cmdCancel", "&Quit", {5280, 3960, 1095, 315}};

  // Panel 0, "Profile".
  Label Label1{"Label1", "&Game Engine:", {90, 240, 1185, 255}};
  ListBox GameEngine{"GameEngine", {1290, 180, 1785, 315}, "Which game you are making levels for"};
  Label Label2{"Label2", "Game &Entities:", {90, 630, 1185, 255}};
  TextBox txtClass_Dir{"txtClass_Dir", {1290, 570, 1785, 285},
                       "What files Yelto should parse to find valid classnames"};
  Button cmdBrowseGame{"cmdBrowseGame", "...", {3090, 540, 315, 315}};
  Label Label5{"Label5", "&Texture Source:", {90, 930, 1185, 255}};
  ListBox TextureSourceList{"TextureSourceList", {90, 1170, 2805, 645},
                            "List of files and directories Yelto should search for textures to be used in your maps"};
  Button cmdAddWad{"cmdAddWad", "Add", {2910, 1170, 495, 225}};
  Button cmdDelWad{"cmdDelWad", "Del", {2910, 1410, 495, 225}};
  // A WAD of the game's own textures (Quake), or a folder of its .WAL files (Quake 2), made and
  // added as a texture source; one of the two shows, after the game.
  Button cmdMakeWad{"cmdMakeWad", "Make a texture WAD...", {2910, 885, 1860, 255},
                    "Make a WAD of the textures of a game folder, maps, PAK and WAD files or pictures, and add it"};
  Button cmdMakeWalFolder{"cmdMakeWalFolder", "Make a texture folder...", {2910, 885, 1860, 255},
                          "Copy the .WAL textures out of the game's PAK files into a folder DOS opens, and add it"};
  Label Label6{"Label6", "Default Te&xture:", {90, 1920, 1185, 255}};
  ListBox TextureName{"TextureName", {1290, 1860, 1845, 315},
                      "Sets the default texture name that you want Yelto to use", true};
  // What TextureSourceList and TextureName show greyed while empty: no entry and no text, so
  // never written to a CFG file.
  static constexpr const char* kTextureSourcePlaceholder = "TextureSourceList";
  static constexpr const char* kTextureNamePlaceholder = "texturename";
  Button cmdBrowseTextures{"cmdBrowseTextures", "...", {3150, 1860, 315, 315},
                           "Pick the default texture from pictures of the selected source's textures"};
  CheckBox DrawModels{"DrawModels", "Draw &Models", {90, 2250, 2295, 255}, "Yelto will draw models for items in the map"};
  ListBox MDLPakList{"MDLPakList", {90, 2550, 2805, 645}, "List of PAK files Yelto should search for models to draw"};
  Button cmdAddMDLPak{"cmdAddMDLPak", "Add", {2910, 2550, 495, 225}};
  Button cmdDelMDLPak{"cmdDelMDLPak", "Del", {2910, 2790, 495, 225}};

  // Panel 1, "Video".
  CheckBox UseVBE{"UseVBE", "&Use VBE2", {90, 210, 1155, 255},
                  "Allows Yelto to use VBE2.0 and flat linear buffer. Requires a good graphics card and probably a "
                  "new version of UNIVBE, but should speed up drawing"};
  Label Label3{"Label3", "&Video Mode:", {90, 570, 945, 255}};
  ListBox vid_mode{"vid_mode", {1050, 510, 1575, 315},
                   "Resolution at which Yelto will run.  Should be set as high as is comfortably possible for your "
                   "system"};
  Label Label4{"Label4", "&Gamma:", {90, 990, 945, 255}};
  TextBox txtGamma{"txtGamma", {1050, 960, 480, 285},
                   "Sets the amount of gamma correction you want.  .6 is pretty bright and .4 is pretty dark", CfgProfile::kGammaDefault};
  SpinButtons UpDown1{"UpDown1", "", {1530, 960, 195, 285}};
  static constexpr const char* kDriverTooltip =
      "Allows you to specify a video driver that should be loaded before running Yelto.  This can be a \"BAT\" "
      "file or executable.";
  CheckBox LoadDriver{"LoadDriver", "&Load video driver before running", {90, 1350, 2715, 255}, kDriverTooltip};
  TextBox txtDriver{"txtDriver", {360, 1710, 2325, 285}, kDriverTooltip};
  Button cmdBrowseDriver{"cmdBrowseDriver", "...", {2700, 1680, 315, 315}};

  // Panel 2, "File Options".
  // Right-aligned labels end 75 twips before their boxes, so that their texts do not touch them.
  Label Label7{"Label7", "&Commandline:", {90, 240, 1005, 255}};
  // The two path boxes reach to the "..." buttons at the panel's right side, so that a path fits.
  TextBox txtCommandline{"txtCommandline", {1170, 210, 3225, 285},
                         "The fully qualified path to the executable file for the version of Yelto you wish to run"};
  Button cmdBrowseCmdline{"cmdBrowseCmdline", "...", {4410, 180, 315, 315}};
  CheckBox AssociateFiles{"AssociateFiles", "A&ssociate .MAP files with Yelto", {120, 540, 2535, 255},
                          "Allows you to start up maps in Yelto by simply double-clicking their icons"};
  CheckBox UseMap2{"UseMap2", "&Use MAP2 format", {120, 840, 2535, 255}, "Yelto will use the new map format"};
  CheckBox CreateBackups{"CreateBackups", "Create &backups of map files before starting Yelto", {120, 1125, 3825, 255},
                         "Allows you to specify whether or not Yelto should make backup copies of your map files"};
  Label Label16{"Label16", "Backup E&xtension:", {390, 1455, 1425, 255}};
  TextBox txtBackupExtension{"txtBackupExtension", {1830, 1425, 615, 285},
                             "The file extension that should be used to create backup files", ".bak"};
  CheckBox BackupIncrement{"BackupIncrement", "Auto-&Increment", {2520, 1395, 1425, 255},
                           "Automatically generates a new backup file for each map with a 3 digit file extension "
                           "such as MyMap.001 every time you run Yelto "};
  Label Label14{"Label14", "Backup &Location:", {390, 1785, 1425, 255}};
  TextBox txtBackupLocation{"txtBackupLocation", {1830, 1725, 2565, 285},
                            "The folder where you want Yelto to keep backup copies of your maps"};
  Button cmdBrowseBackups{"cmdBrowseBackups", "...", {4410, 1695, 315, 315}};
  CheckBox BrushLock{"BrushLock", "Snap brushes o&n save", {120, 2070, 2295, 255},
                     "Yelto will snap all vertices to integer values upon save to prevent vertex drifting  (For "
                     "Testing)"};

  // Panel 3, "Interface".
  Control SortTexName{"SortTexName", "Sort textures by &name", {90, 240, 2685, 255},
                      "Sort textures in full screen texture picker by name and width or only by name"};
  Control SortTexWidth{"SortTexWidth", "Sort textures by &width and name", {90, 540, 2685, 255},
                       "Sort textures in full screen texture picker by name and width or only by name"};
  OptionGroup SortTextures{{&SortTexName, &SortTexWidth}};
  Label lblGridSnapSize{"lblGridSnapSize", "&Grid snap size", {120, 1710, 1500, 255}};
  Label lblAngleSnapSize{"lblAngleSnapSize", "Ang&le snap size", {120, 2010, 1500, 255}};
  Label lblPanSpeed{"lblPanSpeed", "&Pan speed", {120, 2310, 1500, 255}};
  Label lblDepthClip{"lblDepthClip", "&Depth clip distance", {120, 2610, 1500, 255}};
  Label lblTurnFrames{"lblTurnFrames", "&Turn frames", {120, 2910, 1500, 255}};
  TextBox txtGridSnapSize{"txtGridSnapSize", {1650, 1710, 600, 255},
                          "Sets the size of the grid to which all vertex movement is \"snapped\"", CfgProfile::kSnapSizeDefault};
  TextBox txtAngleSnapSize{"txtAngleSnapSize", {1650, 2010, 600, 255},
                           "Sets the snap size when rotating entities, in whole degrees"};
  TextBox txtPanSpeed{"txtPanSpeed", {1650, 2310, 600, 255},
                      "Sets the speed at which the camera is panned around the level.  32 is fastest, 1 is slowest"};
  TextBox txtDepthClip{"txtDepthClip", {1650, 2610, 600, 255},
                       "Sets the distance at which objects begin to disappear from view in the viewport"};
  TextBox txtTurnFrames{"txtTurnFrames", {1650, 2910, 600, 255},
                        "Sets the number of frames Yelto draws when rotating the camera.  The higher the value, the "
                        "smoother turning will appear to be"};
  SpinButtons UpDown2{"UpDown2", "", {2250, 1710, 195, 255}};
  SpinButtons UpDown3{"UpDown3", "", {2250, 2010, 195, 255}};
  SpinButtons UpDown4{"UpDown4", "", {2250, 2310, 195, 255}};
  SpinButtons UpDown6{"UpDown6", "", {2250, 2610, 195, 255}};
  SpinButtons UpDown7{"UpDown7", "", {2250, 2910, 195, 255}};

  Frame Frame3{"Frame3", "Mouse", {2760, 120, 1995, 1245}};
  static constexpr const char* kSensitivityTooltip =
      "Sets sensitivity of the mouse.  A value of 1.0 is the standard sensitivity, 2.0 doubles the sensitivity, .5 "
      "halves the sensitivity, and so on.";
  // Right-aligned, ending 75 twips before their boxes.
  Label lblSensitivityX{"lblSensitivityX", "Senitivity(&X)", {90, 240, 885, 255}};
  Label lblSensitivityY{"lblSensitivityY", "Senitivity(&Y)", {90, 570, 885, 255}};
  TextBox txtSensitivity_X{"txtSensitivity_X", {1050, 210, 480, 255}, kSensitivityTooltip};
  TextBox txtSensitivity_Y{"txtSensitivity_Y", {1050, 540, 480, 255}, kSensitivityTooltip};
  SpinButtons UpDown5{"UpDown5", "", {1530, 210, 195, 255}};
  SpinButtons UpDown9{"UpDown9", "", {1530, 540, 195, 255}};
  CheckBox FlipMouse{"FlipMouse", "&Flip mouse", {180, 900, 1695, 255}, "Reverses mouse viewport movement directions"};

  Frame Frame2{"Frame2", "Popup Menu", {2760, 1650, 1995, 1545}};
  Control popmenu0{"popmenu(0)", "Always &Visible", {120, 240, 1755, 255}};
  Control popmenu1{"popmenu(1)", "&Side Popup", {120, 585, 1755, 255}};
  Control popmenu2{"popmenu(2)", "Right-&Click", {120, 1230, 1755, 255}};
  OptionGroup popmenu{{&popmenu0, &popmenu1, &popmenu2}};
  Label lblMenuLimit{"lblMenuLimit", "&Menu limit", {390, 900, 735, 255}};
  TextBox txtMenuLimit{"txtMenuLimit", {1140, 870, 600, 285},
                       "Number of pixels from the right side of the screen where the menu will pop up (if enabled)"};
  SpinButtons UpDown8{"UpDown8", "", {1740, 870, 195, 285}};

  // Panel 4, "Other Settings".
  SettingsListView OtherSettingsList{"OtherSettingsList", "", {120, 210, 4635, 2985}};

  // Pop-up menus.
  MenuItem menuNew{"menuNew", "New"};
  MenuItem menuSave{"menuSave", "Save"};
  MenuItem menuDelete{"menuDelete", "Delete"};
  MenuItem menuDefault{"menuDefault", "Default"};
  PopupMenu menuProfiles{"menuProfiles", {&menuNew, &menuSave, &menuDelete, &menuDefault}};
  MenuItem menuOtherNew{"menuOtherNew", "New"};
  MenuItem menuOtherDelete{"menuOtherDelete", "Delete"};
  MenuItem menuOtherChange{"menuOtherChange", "Change"};
  PopupMenu menuOtherSettings{"menuOtherSettings", {&menuOtherNew, &menuOtherDelete, &menuOtherChange}};

  Timer Timer1{"Timer1", 10};

  // Panel 5, "DOSBox": the program that runs the editor and the DOS drives it mounts.
  // Its reactions are wired by WireLaunch.
  Label lblDosBoxProgram{"lblDosBoxProgram", "DOSBox &program:", {90, 240, 1545, 255}};
  TextBox txtDosBoxProgram{"txtDosBoxProgram", {1650, 210, 2385, 285},
                           "The DOSBox program that runs Yelto: a name found on the PATH or a full path", "dosbox"};
  Button cmdBrowseDosBox{"cmdBrowseDosBox", "...", {4050, 180, 315, 315}};
  Label lblDosBoxConf{"lblDosBoxConf", "E&xtra configuration:", {90, 600, 1545, 255}};
  TextBox txtDosBoxConf{"txtDosBoxConf", {1650, 570, 2385, 285},
                        "An optional DOSBox configuration file of your own, read after the one Yelto_fe writes"};
  Button cmdBrowseDosBoxConf{"cmdBrowseDosBoxConf", "...", {4050, 540, 315, 315}};
  Label lblDrives{"lblDrives", "DOS dri&ves:", {90, 960, 1545, 255}};
  SettingsListView DriveList{"DriveList", "", {90, 1230, 3945, 690},
                             "The host folders that DOSBox mounts as DOS drives; edit a letter in place"};
  Button cmdAddDrive{"cmdAddDrive", "A&dd", {4050, 1230, 705, 225}};
  Button cmdChangeDrive{"cmdChangeDrive", "&Change", {4050, 1462, 705, 225}};
  Button cmdRemoveDrive{"cmdRemoveDrive", "R&emove", {4050, 1695, 705, 225}};

  // Hidden text buffer written whole to a file: the texture list file and WriteIniValue.
  TextBox txtFileContents{"txtFileContents", {}};

  // Events that views and code deliver.
  void LostFocus();  // the window lost the focus
  void MouseDown(bool ctrl, bool alt, bool shift);
  // Closing: runs the closing sequence (onClose); true when the window closed, false when
  // called off.
  bool Close();
  std::function<bool()> onClose;
  // Ctrl+Tab and Ctrl+PgDown (step 1), Ctrl+Shift+Tab and Ctrl+PgUp (step -1): the next or the
  // previous category, from the last back to the first.
  void StepCategory(int step);
  // F1: opens the manual (onHelp).
  void Help() {
    if (onHelp) onHelp();
  }
  std::function<void()> onHelp;

  // The window's own reactions, connected in app/Wiring.cpp.
  void ClickProfileButton();  // the Click of cmdProfiles, also run by the profile commands
  void Changed();
  void ShowCategory();
  void SetBoxEnabled(TextBox& box, bool enabled);
  void SetBoxEnabled(ListBox& box, bool enabled);
  void CreateBackupsClick();
  void BackupIncrementClick();
  void LoadDriverClick();
  void DrawModelsClick();
  void PopMenuClick(int index);
  void BackupLocationChange();
  void BackupExtensionLostFocus();
  void StepDecimal(TextBox& box, const SpinRule& rule, bool up);
  void StepGridSnap(int delta);
  void StepWhole(TextBox& box, const SpinRule& rule, bool up);
  void BrowseCmdline();
  void BrowseDriver();
  void BrowseBackups();
  void BrowseGame();
  void TimerTick();

 private:
  App& app_;
};

}  // namespace yfe
