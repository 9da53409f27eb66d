#include "gui/MainWindowGrowth.h"

#include <initializer_list>

namespace yfe::gui {

namespace {

constexpr Stretch kGrowsRight{0, 0, 1, 0};
constexpr Stretch kFollowsRight{1, 0, 1, 0};
constexpr Stretch kGrowsDown{0, 0, 0, 1};
constexpr Stretch kFills{0, 0, 1, 1};
constexpr Stretch kFollowsBottom{0, 1, 0, 1};
constexpr Stretch kFollowsCorner{1, 1, 1, 1};
// Two lists one above the other share the extra height: the upper one takes the first half,
// the lower one the second, and what lies between them moves down by half.
constexpr Stretch kUpperHalfGrows{0, 0, 1, 0.5};
constexpr Stretch kMiddle{0, 0.5, 0, 0.5};
constexpr Stretch kMiddleGrowsRight{0, 0.5, 1, 0.5};
constexpr Stretch kMiddleFollowsRight{1, 0.5, 1, 0.5};
constexpr Stretch kLowerHalfGrows{0, 0.5, 1, 1};

void Set(FormLayout& layout, Stretch stretch, std::initializer_list<const Control*> controls) {
  for (const Control* control : controls) layout.SetStretch(control, stretch);
}

}  // namespace

void SetMainWindowStretches(FormLayout& layout, FrmMain& m) {
  // The window: the profile bar stays, the category list grows down, the panels fill the rest,
  // and the buttons keep to the bottom and its corners.
  Set(layout, kGrowsDown, {&m.listView});
  for (const Frame& panel : m.OptionBox) Set(layout, kFills, {&panel});
  Set(layout, kFollowsBottom, {&m.cmdAbout});
  Set(layout, kFollowsCorner, {&m.cmdRun, &m.cmdCancel});

  // Profile: the texture sources above, the model PAK files below.
  Set(layout, kGrowsRight, {&m.txtClass_Dir});
  Set(layout, kFollowsRight, {&m.cmdBrowseGame, &m.cmdAddWad, &m.cmdDelWad, &m.cmdMakeWad, &m.cmdMakeWalFolder});
  Set(layout, kUpperHalfGrows, {&m.TextureSourceList});
  Set(layout, kMiddleGrowsRight, {&m.TextureName});
  Set(layout, kMiddleFollowsRight, {&m.cmdBrowseTextures, &m.cmdAddMDLPak, &m.cmdDelMDLPak});
  Set(layout, kMiddle, {&m.DrawModels});
  Set(layout, kLowerHalfGrows, {&m.MDLPakList});

  // Video, File Options and DOSBox: the path boxes grow and their "..." buttons follow.
  Set(layout, kGrowsRight, {&m.txtDriver, &m.txtCommandline, &m.txtBackupLocation, &m.txtDosBoxProgram, &m.txtDosBoxConf});
  Set(layout, kFollowsRight, {&m.cmdBrowseDriver, &m.cmdBrowseCmdline, &m.cmdBrowseBackups, &m.cmdBrowseDosBox,
                              &m.cmdBrowseDosBoxConf});

  // Other Settings: the list fills its panel.
  Set(layout, kFills, {&m.OtherSettingsList});

  // DOSBox: the drive table fills the middle, the run settings keep to the bottom.
  Set(layout, kFills, {&m.DriveList});
  Set(layout, kFollowsRight, {&m.cmdAddDrive, &m.cmdChangeDrive, &m.cmdRemoveDrive});
  Set(layout, kFollowsBottom, {&m.DosBoxCore, &m.DosBoxCycles, &m.DosBoxMachine, &m.txtDosBoxMemory,
                               &m.DosBoxFullScreen, &m.DosBoxCaptureMouse, &m.DosBoxWindowFromVideoMode});

  // Launch: the map list above, the preview below.
  // The map list and the map's outline share the upper half's width.
  Set(layout, Stretch{0, 0, 0.5, 0.5}, {&m.MapList});
  Set(layout, Stretch{0.5, 0, 1, 0.5}, {&m.picMapOutline});
  Set(layout, kFollowsRight, {&m.cmdAddMap, &m.cmdRemoveMap, &m.cmdMapUp, &m.cmdMapDown});
  Set(layout, kMiddle, {&m.lblMapInfo});
  Set(layout, kMiddleGrowsRight, {&m.txtMapInfo});
  Set(layout, kMiddleGrowsRight, {&m.RecentMaps});
  Set(layout, kMiddle, {&m.lblRunPreview});
  Set(layout, kMiddleFollowsRight, {&m.cmdCopyPreview});
  Set(layout, kLowerHalfGrows, {&m.txtRunPreview});
  Set(layout, kFollowsBottom, {&m.KeepWindowOpen, &m.lblRunState});

  // Compile: the map line and the fields grow to the right (a program's field by a third, its
  // arguments by the rest), their buttons follow; what F9 will do and the output share the
  // room below, side by side.
  constexpr double kThird = 1.0 / 3;
  Set(layout, kGrowsRight, {&m.txtCompileMap, &m.txtGameDir, &m.StepList});
  Set(layout, kFollowsRight, {&m.cmdBrowseGameDir, &m.lblMod, &m.txtMod, &m.cmdStepUp, &m.cmdStepDown});
  Set(layout, Stretch{0, 0, kThird, 0}, {&m.txtStepProgram, &m.txtEngine});
  Set(layout, Stretch{kThird, 0, kThird, 0},
      {&m.cmdBrowseStepProgram, &m.lblStepArguments, &m.cmdBrowseEngine, &m.lblEngineArguments});
  Set(layout, Stretch{kThird, 0, 1, 0}, {&m.txtStepArguments, &m.txtEngineArguments});
  Set(layout, Stretch{0, 0, 0.5, 1}, {&m.txtCompilePreview});
  Set(layout, Stretch{0.5, 0, 0.5, 0}, {&m.lblCompileOutput});
  Set(layout, Stretch{0.5, 0, 1, 1}, {&m.txtCompileOutput});
}

}  // namespace yfe::gui
