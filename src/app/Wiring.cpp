// The one place that connects every reaction of every window model: what runs when a control
// changes, whoever changed it. The application object's constructor lives here so that no App
// exists without its reactions.
#include "app/CfgFiles.h"
#include "app/Closing.h"
#include "app/CompilePanel.h"
#include "app/DosBoxPanel.h"
#include "app/LaunchPanel.h"
#include "app/OtherFolder.h"
#include "app/OtherSettings.h"
#include "app/ProfileCommands.h"
#include "app/Profiles.h"
#include "app/RunCommand.h"
#include "app/RunWatch.h"
#include "app/Manual.h"
#include "app/MapInfo.h"
#include "app/TextureBrowsing.h"
#include "app/TextureSourceDrop.h"
#include "app/TextureSources.h"
#include "app/TextureFolder.h"
#include "app/TextureMaking.h"
#include "app/TextureWad.h"
#include "model/App.h"

namespace yfe {

namespace {

// The main window's own controls: the categories, the check boxes and texts that mark the
// settings changed, the spin buttons and the browse buttons.
void WireMainWindow(App& app) {
  // Each handler captures the window or the App by reference, so it stays valid only while this
  // App lives; the same holds in every wiring function below.
  FrmMain& m = app.frmMain;
  // The category panel changes first, then a preview is scheduled; WireCompilePanel later wraps
  // this handler so the Compile panel reload runs after both.
  m.listView.onClick = [&app, &m] {
    m.ShowCategory();
    ScheduleRunPreview(app);  // the Launch panel shows the preview when it comes up
  };
  m.CreateBackups.onClick = [&m] { m.CreateBackupsClick(); };
  m.BackupIncrement.onClick = [&m] { m.BackupIncrementClick(); };
  m.LoadDriver.onClick = [&m] { m.LoadDriverClick(); };
  m.DrawModels.onClick = [&m] { m.DrawModelsClick(); };
  m.popmenu.onClick = [&m](int index) { m.PopMenuClick(index); };
  // The int the control passes is ignored: any click only marks the settings changed.
  m.SortTextures.onClick = [&m](int) { m.Changed(); };

  for (CheckBox* box : {&m.UseVBE, &m.UseProfiles, &m.FlipMouse, &m.UseMap2, &m.AssociateFiles, &m.BrushLock})
    box->onClick = [&m] { m.Changed(); };
  // GameEngine's click only marks the settings changed here; WireCompilePanel wraps it with the
  // panel reload, and the maker buttons follow the game through Observe instead.
  for (ListBox* list : {&m.vid_mode, &m.GameEngine, &m.TextureName}) list->onClick = [&m] { m.Changed(); };
  // TextureName reacts to typed text as well as to a pick from its list, so a typed name also
  // marks the settings changed.
  m.TextureName.onChange = [&m] { m.Changed(); };
  for (TextBox* box : {&m.txtGamma, &m.txtDriver, &m.txtCommandline, &m.txtBackupExtension, &m.txtClass_Dir,
                       &m.txtGridSnapSize, &m.txtAngleSnapSize, &m.txtPanSpeed, &m.txtDepthClip, &m.txtTurnFrames,
                       &m.txtSensitivity_X, &m.txtSensitivity_Y, &m.txtMenuLimit})
    box->onChange = [&m] { m.Changed(); };
  // The backup location gets its own change handler instead of the loop's; the extension is in the
  // loop and is also checked when it loses focus.
  m.txtBackupLocation.onChange = [&m] { m.BackupLocationChange(); };
  m.txtBackupExtension.onLostFocus = [&m] { m.BackupExtensionLostFocus(); };

  // Pairs a spin control with the box it steps and the rule it keeps; the references point into
  // frmMain, so a copied Spin stays usable after the loop ends.
  struct Spin {
    SpinButtons& spin;
    TextBox& box;
    SpinRule rule;
  };
  using P = CfgProfile;
  // Gamma and both sensitivities step as decimals; each lambda captures its own Spin copy because
  // the loop variable goes away.
  for (auto spin : {Spin{m.UpDown1, m.txtGamma, P::kGammaSpin}, Spin{m.UpDown5, m.txtSensitivity_X, P::kSensitivitySpin},
                    Spin{m.UpDown9, m.txtSensitivity_Y, P::kSensitivitySpin}}) {
    spin.spin.onUp = [&m, spin] { m.StepDecimal(spin.box, spin.rule, true); };
    spin.spin.onDown = [&m, spin] { m.StepDecimal(spin.box, spin.rule, false); };
  }
  // Grid snap uses its own stepping, given a signed step of one rather than a SpinRule.
  m.UpDown2.onUp = [&m] { m.StepGridSnap(1); };
  m.UpDown2.onDown = [&m] { m.StepGridSnap(-1); };
  // These five boxes step by whole numbers, each under its own rule.
  for (auto spin : {Spin{m.UpDown3, m.txtAngleSnapSize, P::kAngleSnapSpin}, Spin{m.UpDown4, m.txtPanSpeed, P::kPanSpeedSpin},
                    Spin{m.UpDown6, m.txtDepthClip, P::kDepthClipSpin}, Spin{m.UpDown7, m.txtTurnFrames, P::kTurnFramesSpin},
                    Spin{m.UpDown8, m.txtMenuLimit, P::kMenuLimitSpin}}) {
    spin.spin.onUp = [&m, spin] { m.StepWhole(spin.box, spin.rule, true); };
    spin.spin.onDown = [&m, spin] { m.StepWhole(spin.box, spin.rule, false); };
  }

  m.cmdBrowseCmdline.onClick = [&m] { m.BrowseCmdline(); };
  m.cmdBrowseDriver.onClick = [&m] { m.BrowseDriver(); };
  m.cmdBrowseBackups.onClick = [&m] { m.BrowseBackups(); };
  m.cmdBrowseGame.onClick = [&m] { m.BrowseGame(); };
  m.cmdProfiles.onClick = [&m] { m.ClickProfileButton(); };
  m.Timer1.onTimer = [&m] { m.TimerTick(); };
  // Cancel closes the main window, so it takes the same onClose path as closing the window
  // directly.
  m.cmdCancel.onClick = [&m] { m.Close(); };
  // Whatever RunClosingSequence returns is handed back to the window as the close's answer.
  m.onClose = [&app] { return RunClosingSequence(app); };
  m.cmdAbout.onClick = [&app] { ShowAbout(app); };
  m.onHelp = [&app] { OpenManual(app); };
  m.cmdRun.onClick = [&app] { RunYelto(app); };
}

// The profile list and the profile menu.
void WireProfiles(App& app) {
  FrmMain& m = app.frmMain;
  // The profile switches before the preview is scheduled; WireCompilePanel appends the Compile
  // panel reload after both.
  m.ProfileName.onClick = [&app] {
    SwitchProfile(app);
    ScheduleRunPreview(app);
  };
  m.ProfileName.onDropDown = [&app] { ProfileNameDropDown(app); };
  m.menuNew.onClick = [&app] { NewProfileCommand(app); };
  m.menuSave.onClick = [&app] { SaveProfileCommand(app); };
  m.menuDelete.onClick = [&app] { DeleteProfileCommand(app); };
  m.menuDefault.onClick = [&app] { DefaultProfileCommand(app); };
}

// The Other Settings list and its pop-up menu.
void WireOtherSettings(App& app) {
  FrmMain& m = app.frmMain;
  m.OtherSettingsList.onMouseDown = [&app](int button) { OtherSettingsMouseDown(app, button); };
  m.OtherSettingsList.onAfterLabelEdit = [&app](int) { OtherSettingKeyEdited(app); };
  m.OtherSettingsList.onMenuKey = [&app] { OtherSettingsMenu(app); };
  m.OtherSettingsList.onDeleteKey = [&app] { OtherSettingDelete(app); };
  // Enter and the menu's Change run the same command, as do the Delete key and the menu's Delete.
  m.OtherSettingsList.onEnterKey = [&app] { OtherSettingChange(app); };
  m.menuOtherNew.onClick = [&app] { OtherSettingNew(app); };
  m.menuOtherChange.onClick = [&app] { OtherSettingChange(app); };
  m.menuOtherDelete.onClick = [&app] { OtherSettingDelete(app); };
}

// The texture source list, the model PAK list and their buttons.
void WireTextures(App& app) {
  FrmMain& m = app.frmMain;
  m.cmdAddWad.onClick = [&app] { AddTextureSource(app); };
  m.cmdDelWad.onClick = [&app] { DelTextureSource(app); };
  m.TextureSourceList.onClick = [&app] { SelectTextureSource(app); };
  // DropTextureSources adds only what the game's Add dialog would offer and names the rest in one
  // message.
  m.TextureSourceList.onFilesDropped = [&app](const std::vector<std::string>& files) {
    DropTextureSources(app, files);
  };
  m.cmdBrowseTextures.onClick = [&app] { BrowseTextures(app); };
  m.cmdAddMDLPak.onClick = [&app] { AddMDLPak(app); };
  m.cmdDelMDLPak.onClick = [&app] { DelMDLPak(app); };
  // Quake's editor reads WAD files, Quake 2's folders of .WAL files: the game's maker shows.
  const auto showMaker = [&m] {
    const bool quake2 = m.GameEngine.text() == "Quake 2";
    m.cmdMakeWad.setVisible(!quake2);
    m.cmdMakeWalFolder.setVisible(quake2);
  };
  // Runs once now, so the buttons match the game already chosen. Observe keeps it apart from
  // GameEngine's onClick, which WireCompilePanel replaces with a wrapper.
  showMaker();
  m.GameEngine.Observe(showMaker);
  m.cmdMakeWad.onClick = [&app] { MakeTextureWad(app); };
  m.cmdMakeWalFolder.onClick = [&app] { MakeTextureFolder(app); };

  FrmMakeWad& d = app.frmMakeWad;
  d.cmdAddWadSourceFile.onClick = [&app] { AddWadSourceFile(app); };
  d.cmdAddWadSourceFolder.onClick = [&app] { AddWadSourceFolder(app); };
  d.cmdRemoveWadSource.onClick = [&app] { RemoveWadSource(app); };
  d.cmdBrowseWadFile.onClick = [&app] { BrowseWadFile(app); };
  d.cmdBrowseWadPalette.onClick = [&app] { BrowseWadPalette(app); };
  // Make only checks the dialog and hides it with accepted set; the making starts once ShowModal
  // returns in ShowMakeWadDialog.
  d.cmdMakeWadOK.onClick = [&app] { AcceptMakeWad(app); };
  // Cancel leaves accepted false, as ShowMakeWadDialog set it, so no request is built and nothing
  // is made.
  d.cmdCancel.onClick = [&d] { d.Hide(); };
  FrmWadProgress& p = app.frmWadProgress;
  // Cancel and the timer both go through TextureMaking, which allows only one making at a time.
  p.cmdCancelWad.onClick = [&app] { CancelTextureMaking(app); };
  p.tmrWadMaking.onTimer = [&app] { TextureMakingTick(app); };
}

// The DOSBox panel: its texts, browse buttons and the drive table.
void WireDosBoxPanel(App& app) {
  FrmMain& m = app.frmMain;
  m.txtDosBoxProgram.onChange = [&m] { m.Changed(); };
  m.txtDosBoxConf.onChange = [&m] { m.Changed(); };
  m.cmdBrowseDosBox.onClick = [&app] { BrowseDosBoxProgram(app); };
  m.cmdBrowseDosBoxConf.onClick = [&app] { BrowseDosBoxConf(app); };
  m.cmdAddDrive.onClick = [&app] { AddDrive(app); };
  m.cmdChangeDrive.onClick = [&app] { ChangeDrive(app); };
  m.cmdRemoveDrive.onClick = [&app] { RemoveDrive(app); };
  // A rename passes the edited row's index; the Delete and Enter keys reuse the Remove and Change
  // buttons' actions.
  m.DriveList.onAfterLabelEdit = [&app](int index) { RenameDrive(app, index); };
  m.DriveList.onDeleteKey = [&app] { RemoveDrive(app); };
  m.DriveList.onEnterKey = [&app] { ChangeDrive(app); };
}

// The Launch panel (the maps that Run opens, the recent maps and the preview of the run) and the
// run settings of the DOSBox panel.
void WireLaunchPanel(App& app) {
  FrmMain& m = app.frmMain;
  m.cmdAddMap.onClick = [&app] { AddMaps(app); };
  m.cmdRemoveMap.onClick = [&app] { RemoveMap(app); };
  m.cmdMapUp.onClick = [&app] { MoveMap(app, -1); };
  m.cmdMapDown.onClick = [&app] { MoveMap(app, 1); };
  m.MapList.onFilesDropped = [&app](const std::vector<std::string>& files) { DropMaps(app, files); };
  m.RecentMaps.onClick = [&app] { ChooseRecentMap(app); };
  m.RecentMaps.onDropDown = [&app] { ShowRecentMaps(app); };
  m.cmdCopyPreview.onClick = [&app] { CopyRunPreview(app); };
  m.tmrRunPreview.onTimer = [&app] { UpdateRunPreview(app); };
  m.tmrRunWatch.onTimer = [&app] { CheckWatchedRun(app); };
  m.tmrRunStart.onTimer = [&app] { FinishRunStart(app); };
  m.MapList.onClick = [&app] { UpdateMapInfo(app); };
  m.tmrMapInfo.onTimer = [&app] { TickMapInfo(app); };
  // Core, cycles and machine mark the settings changed on a pick; cycles also does so on a change
  // of its text.
  for (ListBox* list : {&m.DosBoxCore, &m.DosBoxCycles, &m.DosBoxMachine}) list->onClick = [&m] { m.Changed(); };
  m.DosBoxCycles.onChange = [&m] { m.Changed(); };
  m.txtDosBoxMemory.onChange = [&m] { m.Changed(); };
  for (CheckBox* box : {&m.DosBoxFullScreen, &m.DosBoxCaptureMouse, &m.DosBoxWindowFromVideoMode})
    box->onClick = [&m] { m.Changed(); };
}

// The Compile panel: its settings, stored as they are edited, and the compile of the Launch
// panel's map. It loads when it first shows and again after a change of profile or game.
void WireCompilePanel(App& app) {
  FrmMain& m = app.frmMain;
  for (TextBox* box : {&m.txtGameDir, &m.txtMod, &m.txtStepProgram, &m.txtStepArguments, &m.txtEngine, &m.txtEngineArguments})
    box->onChange = [&app] { CompileSettingEdited(app); };
  // The ticked step's index is passed on; selecting a step is handled separately by the click
  // handler.
  m.StepList.onItemCheck = [&app](int step) { TickCompileStep(app, step); };
  m.StepList.onClick = [&app] { SelectCompileStep(app); };
  m.cmdStepUp.onClick = [&app] { MoveCompileStep(app, -1); };
  m.cmdStepDown.onClick = [&app] { MoveCompileStep(app, 1); };
  m.cmdBrowseGameDir.onClick = [&app] { BrowseGameFolder(app); };
  m.cmdBrowseStepProgram.onClick = [&app] { BrowseStepProgram(app); };
  m.cmdBrowseEngine.onClick = [&app] { BrowseEngine(app); };
  // Compile and Compile-and-play share CompileMap and are told apart only by its flag.
  m.cmdCompile.onClick = [&app] { CompileMap(app, false); };
  m.cmdCompilePlay.onClick = [&app] { CompileMap(app, true); };
  m.cmdStop.onClick = [&app] { StopCompile(app); };
  // Loaded for a panel that shows: not while start-up fills a window not yet shown.
  const auto reload = [&app, &m] {
    ForgetCompilePanel(app);
    // The panel is always forgotten, but it is reloaded only while both the main window and the
    // Compile panel show.
    if (m.visible() && m.OptionBox[kCompilePanel].visible()) LoadCompilePanel(app);
  };
  // Each wrapper copies the handler set earlier and runs it before the reload. If this were wired
  // first, the later assignments would replace the wrapper and the panel would never reload.
  for (ListBox* list : {&m.listView, &m.ProfileName, &m.GameEngine})
    list->onClick = [reload, earlier = list->onClick] {
      if (earlier) earlier();
      reload();
    };
}

// The dialogs: the folder picker, the edit-setting dialog and the New Profile dialog.
void WireDialogs(App& app) {
  FrmDirSelect& picker = app.frmDirSelect;
  picker.Drive1.onClick = [&picker] { picker.Drive1Change(); };
  picker.cmdOtherFolder.onClick = [&app] { PickOtherFolder(app); };
  // OK closes the picker with 0 and Cancel with -1; the edit-setting dialog below uses the same
  // pair.
  picker.cmdOK.onClick = [&picker] { picker.Close(0); };
  picker.cmdCancel.onClick = [&picker] { picker.Close(-1); };

  FrmEditSetting& edit = app.frmEditSetting;
  edit.cmdOK.onClick = [&edit] { edit.Close(0); };
  edit.cmdCancel.onClick = [&edit] { edit.Close(-1); };

  FrmNewProfile& profile = app.frmNewProfile;
  profile.UseCFG.onClick = [&profile] { profile.UseCfgClick(); };
  profile.cmdBrowseCFG.onClick = [&profile] { profile.BrowseCfg(); };
  profile.NewProfileName.onChange = [&profile] { profile.NameChange(); };
  // Does nothing while OK is disabled; otherwise it hides the dialog before CreateNewProfile reads
  // from it.
  profile.cmdOK.onClick = [&app, &profile] {
    if (!profile.cmdOK.enabled()) return;
    profile.Hide();
    CreateNewProfile(app, profile);
  };
  profile.cmdCancel.onClick = [&profile] { profile.Hide(); };

  FrmTextureBrowser& browser = app.frmTextureBrowser;
  browser.txtFilter.onChange = [&browser] { browser.FilterChange(); };
  browser.lstTextures.onClick = [&browser] { browser.ListClick(); };
  // OK and Make WAD of Selected are App commands; filtering and list clicks stay within the
  // browser.
  browser.cmdOK.onClick = [&app] { ChooseBrowsedTexture(app); };
  browser.cmdCancel.onClick = [&browser] { browser.Hide(); };
  browser.cmdMakeWadOfSelected.onClick = [&app] { AskWadOfSelectedTextures(app); };
}

}  // namespace

// The windows named here are built with the App still under construction; the wiring below runs
// only once every member is initialised.
App::App(Ports p)
    : ports(p), frmMain(*this), frmDirSelect(*this), frmEditSetting(*this), frmNewProfile(*this), frmAbout(*this) {
  WireMainWindow(*this);
  WireProfiles(*this);
  WireOtherSettings(*this);
  WireTextures(*this);
  WireDosBoxPanel(*this);
  WireLaunchPanel(*this);
  // Must follow WireMainWindow and WireProfiles, since it wraps the onClick handlers they set.
  WireCompilePanel(*this);
  WireDialogs(*this);
}

}  // namespace yfe
