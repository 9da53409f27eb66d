/*
 * Exercises the main settings form through the harness. Each test changes a control the way a user
 * would, then checks which other controls become enabled, visible or recoloured, what text the
 * boxes show, and what lands in the shared state or the settings store. Several reactions write to
 * the same state object, so tests reset SettingsChanged before an action to see whether that
 * action alone marks the settings as changed. Dialogs the form opens, such as the folder picker,
 * file open and message boxes, are answered by callbacks queued on the harness before the click
 * that shows them.
 */
#include <gtest/gtest.h>

#include "model/FrmMain.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;

TEST(FrmMain, ChoosingACategoryShowsOnlyItsPanel) {
  Harness h;
  auto& m = h.main();
  m.listView.setListIndex(3);
  // List index i shows OptionBox[i] and hides the other four boxes checked here.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m.OptionBox[i].visible(), i == 3) << i;
  m.listView.setListIndex(0);
  EXPECT_TRUE(m.OptionBox[0].visible());
  EXPECT_FALSE(m.OptionBox[3].visible());
}

TEST(FrmMain, BackupControlsFollowCreateBackupsAndIncrement) {
  Harness h;
  auto& m = h.main();
  auto enabledSet = [&] {
    return std::vector<bool>{m.BackupIncrement.enabled(), m.txtBackupExtension.enabled(),
                             m.txtBackupLocation.enabled(), m.cmdBrowseBackups.enabled()};
  };
  EXPECT_EQ(enabledSet(), (std::vector<bool>{false, false, false, false}));
  m.CreateBackups.setValue(1);
  EXPECT_EQ(enabledSet(), (std::vector<bool>{true, true, true, true}));
  // Enabled text boxes take the Window background and disabled ones the ButtonFace one, as the
  // later checks show.
  EXPECT_EQ(m.txtBackupExtension.background(), ColourRole::Window);
  // With incremental backups on, the extension box is disabled and greyed while the other three
  // controls stay enabled.
  m.BackupIncrement.setValue(1);
  EXPECT_FALSE(m.txtBackupExtension.enabled());
  EXPECT_EQ(m.txtBackupExtension.background(), ColourRole::ButtonFace);

  h.state().SettingsChanged = 0;
  m.CreateBackups.setValue(0);
  // Unticking CreateBackups also clears BackupIncrement, so ticking it again enables the extension
  // box once more.
  EXPECT_EQ(m.BackupIncrement.value(), 0) << "clearing backups clears the increment";
  EXPECT_EQ(enabledSet(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(m.txtBackupLocation.background(), ColourRole::ButtonFace);
  EXPECT_EQ(h.state().SettingsChanged, 1);

  m.CreateBackups.setValue(1);
  EXPECT_EQ(enabledSet(), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(m.BackupIncrement.value(), 0);
}

TEST(FrmMain, DriverModelsAndPopupMenuEnabling) {
  Harness h;
  auto& m = h.main();
  m.LoadDriver.setValue(1);
  EXPECT_TRUE(m.txtDriver.enabled() && m.cmdBrowseDriver.enabled());
  m.LoadDriver.setValue(0);
  EXPECT_FALSE(m.txtDriver.enabled() || m.cmdBrowseDriver.enabled());
  m.DrawModels.setValue(1);
  EXPECT_TRUE(m.MDLPakList.enabled() && m.cmdAddMDLPak.enabled() && m.cmdDelMDLPak.enabled());
  EXPECT_EQ(m.MDLPakList.background(), ColourRole::Window);

  EXPECT_TRUE(m.txtMenuLimit.enabled()) << "enabled at first";
  // Style 1 comes last so the loop first shows that styles 0 and 2 disable the menu limit box and
  // its spin buttons, which start enabled; each choice is also stored as PopMenuStyle.
  for (int style : {0, 2, 1}) {
    m.popmenu.setSelected(style);
    EXPECT_EQ(h.state().PopMenuStyle, style);
    EXPECT_EQ(m.txtMenuLimit.enabled(), style == 1);
    EXPECT_EQ(m.UpDown8.enabled(), style == 1);
  }
}

TEST(FrmMain, DecimalSpinButtonsStepAndClampAtTheirOwnBound) {
  Harness h;
  auto& m = h.main();
  struct Case {
    TextBox& box;
    SpinButtons& spin;
    std::string start;
    bool up;
    std::vector<std::string> shown;  // every text the box shows, in order
  } cases[] = {
      {m.txtGamma, m.UpDown1, ".2", true, {"0.22"}},
      {m.txtGamma, m.UpDown1, "0.8", true, {"0.82", "0.8"}},
      {m.txtGamma, m.UpDown1, "0.2", false, {"0.18", "0.2"}},
      {m.txtGamma, m.UpDown1, "", true, {"0.02"}},
      {m.txtGamma, m.UpDown1, "1.5", false, {"1.48"}},
      {m.txtGamma, m.UpDown1, "0.3", false, {"0.28"}},
      {m.txtSensitivity_X, m.UpDown5, "3.95", true, {"4.05", "4"}},
      {m.txtSensitivity_X, m.UpDown5, "0.1", false, {"0", "0.1"}},
      {m.txtSensitivity_Y, m.UpDown9, "1", false, {"0.9"}},
      {m.txtSensitivity_Y, m.UpDown9, "abc", true, {"0.1"}},
  };
  // Each button clamps only at the bound it walks toward: gamma up from 0.8 shows 0.82 then 0.8,
  // and down from 0.2 shows 0.18 then 0.2, yet down from 1.5 gives 1.48 with no clamp. Empty or
  // non-numeric text steps from 0, so "" gives 0.02 and "abc" on the Y sensitivity gives 0.1.
  for (auto& c : cases) {
    c.box.setText(c.start);
    std::vector<std::string> shown;
    // The box's own reaction is kept and chained behind a recorder, so every text the spin click
    // writes is captured, including a second write when the step overshoots and is pulled back;
    // the original handler is put back afterwards.
    auto reaction = c.box.onChange;
    c.box.onChange = [&] {
      shown.push_back(c.box.text());
      reaction();
    };
    h.state().SettingsChanged = 0;
    c.up ? c.spin.UpClick() : c.spin.DownClick();
    c.box.onChange = reaction;
    EXPECT_EQ(shown, c.shown) << c.box.name() << " from '" << c.start << "'";
    // One click leaves the flag at 1 even when the box is written twice.
    EXPECT_EQ(h.state().SettingsChanged, 1);
  }
}

TEST(FrmMain, GridSnapAndWholeNumberSpinButtons) {
  Harness h;
  auto& m = h.main();
  h.state().GridSnapExponent = 7;
  m.txtGridSnapSize.setText("junk");
  // The grid snap text is rebuilt from GridSnapExponent, not read from the box: exponent 7 plus
  // one up gives 2^7 = 128 despite "junk" in the box.
  m.UpDown2.UpClick();
  EXPECT_EQ(m.txtGridSnapSize.text(), "128");
  h.state().GridSnapExponent = 0;
  // At exponent 0 a down click goes no lower and shows 2^0 = 1, and two ups then give 4.
  m.UpDown2.DownClick();
  EXPECT_EQ(m.txtGridSnapSize.text(), "1");
  m.UpDown2.UpClick();
  m.UpDown2.UpClick();
  EXPECT_EQ(m.txtGridSnapSize.text(), "4");

  // Popup style 1 enables the menu limit box and its spin buttons, which the txtMenuLimit cases
  // need.
  m.popmenu.setSelected(1);
  struct Case {
    TextBox& box;
    SpinButtons& spin;
    std::string start;
    bool up;
    std::string result;
  } cases[] = {
      {m.txtAngleSnapSize, m.UpDown3, "90", true, "90"},   {m.txtAngleSnapSize, m.UpDown3, "5", false, "5"},
      {m.txtPanSpeed, m.UpDown4, "3", false, "2"},         {m.txtPanSpeed, m.UpDown4, "2", false, "2"},
      {m.txtDepthClip, m.UpDown6, "200", false, "200"},    {m.txtDepthClip, m.UpDown6, "9999", true, "10000"},
      {m.txtTurnFrames, m.UpDown7, "60", true, "60"},      {m.txtMenuLimit, m.UpDown8, "2", true, "4"},
      {m.txtMenuLimit, m.UpDown8, "50", true, "50"},       {m.txtMenuLimit, m.UpDown8, "", true, "4"},
      {m.txtAngleSnapSize, m.UpDown3, "500", false, "89"},  // out of bounds starts from the bound
  };
  // Whole-number boxes stop at their bounds without showing an overshoot: angle snap stays at 90
  // and 5, pan speed at 2, depth clip at 200, turn frames at 60 and menu limit at 50. Depth clip
  // 9999 up reaches 10000, and menu limit goes from 2 to 4, as it also does from empty text.
  for (auto& c : cases) {
    c.box.setText(c.start);
    c.up ? c.spin.UpClick() : c.spin.DownClick();
    EXPECT_EQ(c.box.text(), c.result) << c.box.name() << " from " << c.start;
  }
}

TEST(FrmMain, BackupExtensionAndLocationTexts) {
  Harness h;
  auto& m = h.main();
  for (auto [typed, result] : std::vector<std::pair<std::string, std::string>>{
           {"bak", ".bak"}, {".bak", ".bak"}, {"b.ak", ".b.ak"}, {"", "."}}) {
    m.txtBackupExtension.setText(typed);
    // The dot is added when focus leaves: "bak" becomes ".bak", a leading dot is kept, a dot
    // elsewhere still gets one in front, and empty text becomes ".".
    m.txtBackupExtension.LostFocus();
    EXPECT_EQ(m.txtBackupExtension.text(), result);
  }
  h.state().BackupDir = "C:\\MAPS\\BACKUPS";
  // Setting the box's text writes it back into BackupDir with a trailing backslash appended, and
  // the box shows the same form.
  m.txtBackupLocation.setText(h.state().BackupDir);
  EXPECT_EQ(h.state().BackupDir, "C:\\MAPS\\BACKUPS\\");
  EXPECT_EQ(m.txtBackupLocation.text(), "C:\\MAPS\\BACKUPS\\");
}

TEST(FrmMain, BrowseButtons) {
  Harness h;
  auto& m = h.main();
  h.dialogs.ExpectFileOpen([](const FileOpenRequest& r) {
    EXPECT_EQ(r.title, "Yelto Commandline");
    EXPECT_EQ(r.filter, "Executable files (*.BAT, *.EXE)|*.bat;*.exe|All Files (*.*)|*.*");
    EXPECT_EQ(r.flags, 4100);
    return std::string("C:\\YELTO2\\YELTO.EXE");
  });
  m.cmdBrowseCmdline.Click();
  EXPECT_EQ(m.txtCommandline.text(), "C:\\YELTO2\\YELTO.EXE");
  // The editor folder is taken from the chosen file, up to and including its last backslash.
  EXPECT_EQ(h.state().EditorDir, "C:\\YELTO2\\");

  m.LoadDriver.setValue(1);
  m.txtDriver.setText("C:\\OLD.BAT");
  // The stub stands for Cancel by returning the initial name unchanged; like the failed dialog
  // below, this leaves the driver text as it was.
  h.dialogs.ExpectFileOpen([](const FileOpenRequest& r) { return r.initialName; });  // Cancel
  m.cmdBrowseDriver.Click();
  EXPECT_EQ(m.txtDriver.text(), "C:\\OLD.BAT");
  h.dialogs.ExpectFileOpen([](const FileOpenRequest&) { return std::nullopt; });  // the dialog failed
  m.cmdBrowseDriver.Click();
  EXPECT_EQ(m.txtDriver.text(), "C:\\OLD.BAT");

  std::filesystem::create_directories(h.driveC / "Quake" / "Src");
  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    auto& picker = static_cast<FrmDirSelect&>(form);
    EXPECT_EQ(picker.Msg2.caption(), "Usually these are the Quake C source files for the progs.dat or game DLL.");
    picker.OpenFolder("C:\\Quake\\Src");
    picker.cmdOK.Click();
  });
  m.cmdBrowseGame.Click();
  EXPECT_EQ(m.txtClass_Dir.text(), "c:/quake/src/*.*");
  EXPECT_EQ(h.state().ClassDir, "C:/Quake/Src");

  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    static_cast<FrmDirSelect&>(form).OpenFolder("C:\\");
    static_cast<FrmDirSelect&>(form).cmdOK.Click();
  });
  m.cmdBrowseGame.Click();
  EXPECT_EQ(m.txtClass_Dir.text(), "c://*.*");
}

TEST(FrmMain, BackupFolderPickerOkAndCancel) {
  Harness h;
  auto& m = h.main();
  std::filesystem::create_directories(h.driveC / "Maps" / "Old");
  h.state().BackupDir = "C:\\MAPS\\";
  m.txtBackupLocation.setText("C:\\MAPS\\");
  h.state().SettingsChanged = 0;
  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    auto& picker = static_cast<FrmDirSelect&>(form);
    picker.OpenSubfolder("Old");
    // Cancel after moving to Old leaves BackupDir and the changed flag untouched.
    picker.cmdCancel.Click();
  });
  m.cmdBrowseBackups.Click();
  EXPECT_EQ(h.state().BackupDir, "C:\\MAPS\\");
  EXPECT_EQ(h.state().SettingsChanged, 0);

  h.dialogs.ExpectModal("frmDirSelect", [](FormModel& form) {
    auto& picker = static_cast<FrmDirSelect&>(form);
    // The picker opens at the backup folder in its on-disk case, "C:\Maps", without the trailing
    // backslash of "C:\MAPS\".
    EXPECT_EQ(picker.dirPath(), "C:\\Maps");
    picker.OpenSubfolder("Old");
    picker.cmdOK.Click();
  });
  m.cmdBrowseBackups.Click();
  // OK stores the picked folder with a trailing backslash in both the state and the box, and marks
  // the settings changed.
  EXPECT_EQ(h.state().BackupDir, "C:\\Maps\\Old\\");
  EXPECT_EQ(m.txtBackupLocation.text(), "C:\\Maps\\Old\\");
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

TEST(FrmMain, ProfileButtonMenuAndTimer) {
  Harness h;
  auto& m = h.main();
  m.ProfileName.AddItem("Only");
  // With one profile the menu opens, the button stays pressed and Delete is disabled; Timer1
  // starts so the button can be released once the menu is gone.
  m.cmdProfiles.Click();
  EXPECT_EQ(h.state().ProfileMenuOpen, 1);
  EXPECT_TRUE(m.cmdProfiles.pressed());
  EXPECT_TRUE(m.menuProfiles.visible());
  EXPECT_FALSE(m.menuDelete.enabled()) << "one profile cannot be deleted";
  EXPECT_EQ(m.menuProfiles.x(), 3720 + 255);
  EXPECT_EQ(m.menuProfiles.y(), 90);
  EXPECT_TRUE(m.Timer1.enabled());
  // A tick while the menu is still visible changes nothing.
  m.Timer1.Tick();
  EXPECT_TRUE(m.cmdProfiles.pressed()) << "the menu still shows";

  m.menuProfiles.Hide();  // dismissed by the user
  // Once the menu is hidden, the next tick releases the button, clears ProfileMenuOpen and stops
  // the timer.
  m.Timer1.Tick();
  EXPECT_FALSE(m.cmdProfiles.pressed());
  EXPECT_EQ(h.state().ProfileMenuOpen, 0);
  EXPECT_FALSE(m.Timer1.enabled()) << "the timer stops once there is nothing to restore";

  m.ProfileName.AddItem("Second");
  m.cmdProfiles.Click();
  EXPECT_TRUE(m.menuDelete.enabled());
  // A click while the menu is open closes it instead of reopening it.
  m.cmdProfiles.Click();
  EXPECT_FALSE(m.menuProfiles.visible());
  EXPECT_FALSE(m.cmdProfiles.pressed());
  m.cmdProfiles.Click();
  // Losing focus also closes an open menu.
  m.LostFocus();
  EXPECT_EQ(h.state().ProfileMenuOpen, 0);
  EXPECT_FALSE(m.menuProfiles.visible());
}

TEST(FrmMain, WindowRescueMovesOnlyTheTop) {
  Harness h;
  auto& m = h.main();
  h.state().ScreenHeight = 11520;
  struct Case {
    int top;
    bool ctrl, alt, shift;
    int result;
  } cases[] = {
      {9000, true, true, false, 11520 - 4725 - 480},
      {-300, true, true, false, 0},
      {1000, true, true, false, 1000},
      {9000, true, true, true, 9000},
      {9000, true, false, false, 9000},
  };
  for (const auto& c : cases) {
    m.SetGeometry(2625, c.top, 6540, 4725);
    m.MouseDown(c.ctrl, c.alt, c.shift);
    EXPECT_EQ(m.top, c.result) << c.top;
    EXPECT_EQ(m.left, 2625);
  }
}

TEST(FrmMain, ClosingSequence) {
  Harness h;
  auto& m = h.main();
  m.Show();
  m.SetGeometry(100, 200, 6540, 4725);
  h.state().SettingsChanged = 0;
  // With nothing changed, Close hides the form at once without asking and stores the window
  // position.
  EXPECT_TRUE(m.Close());
  EXPECT_FALSE(m.visible());
  EXPECT_EQ(ReadSetting(*h.store, "Init", "Int_X"), "100");

  m.Show();
  m.SetGeometry(300, 400, 6540, 4725);
  // Ticking UseVBE marks the settings as changed, so the next Close asks Yes/No/Cancel.
  m.UseVBE.setValue(1);
  h.dialogs.ExpectMessage("Exit", MsgResult::Cancel, "Save settings before quiting?");
  EXPECT_FALSE(m.Close());
  EXPECT_TRUE(m.visible());
  // The position is stored even though Cancel keeps the form open.
  EXPECT_EQ(ReadSetting(*h.store, "Init", "Int_X"), "300");
  EXPECT_EQ(ReadSetting(*h.store, "Init", "Int_Y"), "400");
  EXPECT_EQ(h.dialogs.shown.back().icon, MsgIcon::Query);
  EXPECT_EQ(h.dialogs.shown.back().buttons, MsgButtons::YesNoCancel);

  h.dialogs.ExpectMessage("Exit", MsgResult::No);
  // The Cancel button asks the same Exit question, and No hides the form while writing no
  // settings.
  m.cmdCancel.Click();
  EXPECT_FALSE(m.visible());
  EXPECT_EQ(ReadSetting(*h.store, "Init", "UseProfiles", "none"), "none") << "No saves nothing";

  m.Show();
  h.dialogs.ExpectMessage("Exit", MsgResult::Yes);
  EXPECT_TRUE(m.Close());
  // Only Yes writes the settings, seen here through UseProfiles.
  EXPECT_EQ(ReadSetting(*h.store, "Init", "UseProfiles", "none"), "1") << "Yes saves the settings";
}

}  // namespace
}  // namespace yfe
