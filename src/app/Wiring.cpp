// The one place that connects every reaction of every window model: what runs when a control
// changes, whoever changed it. The application object's constructor lives here so that no App
// exists without its reactions.
#include "app/Closing.h"
#include "app/TextureBrowsing.h"
#include "app/TextureSourceDrop.h"
#include "app/TextureSources.h"
#include "cfg/OtherSettings.h"
#include "launch/Launch.h"
#include "launch/MapList.h"
#include "launch/RunPreview.h"
#include "model/App.h"
#include "settings/DosBoxSettings.h"
#include "settings/ProfileCommands.h"
#include "settings/Profiles.h"

namespace yfe {

namespace {

// The main window's own controls: the categories, the check boxes and texts that mark the
// settings changed, the spin buttons and the browse buttons.
void WireMainWindow(App& app) {
  FrmMain& m = app.frmMain;
  m.listView.onClick = [&app, &m] {
    m.ShowCategory();
    ScheduleRunPreview(app);  // the Launch panel shows the preview when it comes up
  };
  m.CreateBackups.onClick = [&m] { m.CreateBackupsClick(); };
  m.BackupIncrement.onClick = [&m] { m.BackupIncrementClick(); };
  m.LoadDriver.onClick = [&m] { m.LoadDriverClick(); };
  m.DrawModels.onClick = [&m] { m.DrawModelsClick(); };
  m.popmenu.onClick = [&m](int index) { m.PopMenuClick(index); };
  m.SortTextures.onClick = [&m](int) { m.Changed(); };

  for (CheckBox* box : {&m.UseVBE, &m.UseProfiles, &m.FlipMouse, &m.UseMap2, &m.AssociateFiles, &m.BrushLock})
    box->onClick = [&m] { m.Changed(); };
  for (ListBox* list : {&m.vid_mode, &m.GameEngine, &m.TextureName}) list->onClick = [&m] { m.Changed(); };
  m.TextureName.onChange = [&m] { m.Changed(); };
  for (TextBox* box : {&m.txtGamma, &m.txtDriver, &m.txtCommandline, &m.txtBackupExtension, &m.txtClass_Dir,
                       &m.txtGridSnapSize, &m.txtAngleSnapSize, &m.txtPanSpeed, &m.txtDepthClip, &m.txtTurnFrames,
                       &m.txtSensitivity_X, &m.txtSensitivity_Y, &m.txtMenuLimit})
    box->onChange = [&m] { m.Changed(); };
  m.txtBackupLocation.onChange = [&m] { m.BackupLocationChange(); };
  m.txtBackupExtension.onLostFocus = [&m] { m.BackupExtensionLostFocus(); };

  m.UpDown1.onUp = [&m] { m.StepDecimal(m.txtGamma, 0.02, 0.2, 0.8, true); };
  m.UpDown1.onDown = [&m] { m.StepDecimal(m.txtGamma, 0.02, 0.2, 0.8, false); };
  m.UpDown5.onUp = [&m] { m.StepDecimal(m.txtSensitivity_X, 0.1, 0.1, 4, true); };
  m.UpDown5.onDown = [&m] { m.StepDecimal(m.txtSensitivity_X, 0.1, 0.1, 4, false); };
  m.UpDown9.onUp = [&m] { m.StepDecimal(m.txtSensitivity_Y, 0.1, 0.1, 4, true); };
  m.UpDown9.onDown = [&m] { m.StepDecimal(m.txtSensitivity_Y, 0.1, 0.1, 4, false); };
  m.UpDown2.onUp = [&m] { m.StepGridSnap(1); };
  m.UpDown2.onDown = [&m] { m.StepGridSnap(-1); };
  struct WholeSpin {
    SpinButtons& spin;
    TextBox& box;
    int least, greatest, step;
  };
  for (auto spin : {WholeSpin{m.UpDown3, m.txtAngleSnapSize, 5, 90, 1}, WholeSpin{m.UpDown4, m.txtPanSpeed, 2, 32, 1},
                    WholeSpin{m.UpDown6, m.txtDepthClip, 200, 10000, 1},
                    WholeSpin{m.UpDown7, m.txtTurnFrames, 5, 60, 1}, WholeSpin{m.UpDown8, m.txtMenuLimit, 2, 50, 2}}) {
    spin.spin.onUp = [&m, spin] { m.StepWhole(spin.box, spin.least, spin.greatest, spin.step, true); };
    spin.spin.onDown = [&m, spin] { m.StepWhole(spin.box, spin.least, spin.greatest, spin.step, false); };
  }

  m.cmdBrowseCmdline.onClick = [&m] { m.BrowseCmdline(); };
  m.cmdBrowseDriver.onClick = [&m] { m.BrowseDriver(); };
  m.cmdBrowseBackups.onClick = [&m] { m.BrowseBackups(); };
  m.cmdBrowseGame.onClick = [&m] { m.BrowseGame(); };
  m.cmdProfiles.onClick = [&m] { m.ClickProfileButton(); };
  m.Timer1.onTimer = [&m] { m.TimerTick(); };
  m.cmdCancel.onClick = [&m] { m.Close(); };
  m.onClose = [&app] { return RunClosingSequence(app); };
  m.cmdAbout.onClick = [&app] { ShowAbout(app); };
  m.cmdRun.onClick = [&app] { RunWithMapList(app); };
}

// The profile list and the profile menu.
void WireProfiles(App& app) {
  FrmMain& m = app.frmMain;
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
  m.TextureSourceList.onFilesDropped = [&app](const std::vector<std::string>& files) {
    DropTextureSources(app, files);
  };
  m.cmdBrowseTextures.onClick = [&app] { BrowseTextures(app); };
  m.cmdAddMDLPak.onClick = [&app] { AddMDLPak(app); };
  m.cmdDelMDLPak.onClick = [&app] { DelMDLPak(app); };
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
  for (ListBox* list : {&m.DosBoxCore, &m.DosBoxCycles, &m.DosBoxMachine}) list->onClick = [&m] { m.Changed(); };
  m.DosBoxCycles.onChange = [&m] { m.Changed(); };
  m.txtDosBoxMemory.onChange = [&m] { m.Changed(); };
  for (CheckBox* box : {&m.DosBoxFullScreen, &m.DosBoxCaptureMouse, &m.DosBoxWindowFromVideoMode})
    box->onClick = [&m] { m.Changed(); };
}

// The dialogs: the folder picker, the edit-setting dialog and the New Profile dialog.
void WireDialogs(App& app) {
  FrmDirSelect& picker = app.frmDirSelect;
  picker.Drive1.onClick = [&picker] { picker.Drive1Change(); };
  picker.cmdOK.onClick = [&picker] { picker.Close(0); };
  picker.cmdCancel.onClick = [&picker] { picker.Close(-1); };

  FrmEditSetting& edit = app.frmEditSetting;
  edit.cmdOK.onClick = [&edit] { edit.Close(0); };
  edit.cmdCancel.onClick = [&edit] { edit.Close(-1); };

  FrmNewProfile& profile = app.frmNewProfile;
  profile.UseCFG.onClick = [&profile] { profile.UseCfgClick(); };
  profile.cmdBrowseCFG.onClick = [&profile] { profile.BrowseCfg(); };
  profile.NewProfileName.onChange = [&profile] { profile.NameChange(); };
  profile.cmdOK.onClick = [&app, &profile] {
    if (!profile.cmdOK.enabled()) return;
    profile.Hide();
    CreateNewProfile(app, profile);
  };
  profile.cmdCancel.onClick = [&profile] { profile.Hide(); };

  FrmTextureBrowser& browser = app.frmTextureBrowser;
  browser.txtFilter.onChange = [&browser] { browser.FilterChange(); };
  browser.lstTextures.onClick = [&browser] { browser.ListClick(); };
  browser.cmdOK.onClick = [&app] { ChooseBrowsedTexture(app); };
  browser.cmdCancel.onClick = [&browser] { browser.Hide(); };
}

}  // namespace

App::App(Ports p)
    : ports(p), frmMain(*this), frmDirSelect(*this), frmEditSetting(*this), frmNewProfile(*this), frmAbout(*this) {
  WireMainWindow(*this);
  WireProfiles(*this);
  WireOtherSettings(*this);
  WireTextures(*this);
  WireDosBoxPanel(*this);
  WireLaunchPanel(*this);
  WireDialogs(*this);
}

}  // namespace yfe
