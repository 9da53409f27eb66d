/*
 * Exercises the Profiles menu commands of the main window (New, Delete, Save and Default) against
 * a settings store and against CFG files on a simulated C: drive. Each test writes the store
 * sections and files, runs start-up, then scripts every expected message box or dialog on
 * h.dialogs before clicking the menu item that raises it. Results are read back from the
 * Profiles\N sections, from the files and from the window, where the gamma field shows which
 * profile's file is loaded. The Profiles Count key holds the highest index, not the number of
 * profiles, and several tests check that gaps, damaged counts and failed writes keep each entry on
 * its own section.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "model/FrmNewProfile.h"
#include "app/CfgFiles.h"
#include "app/Startup.h"
#include "app/ProfileCommands.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
namespace fs = std::filesystem;

// An editor on C:\YELTO with one CFG file per profile; each file sets its own gamma so the test
// can see which one the window holds.
class Profiles : public ::testing::Test {
 protected:
  // Writes the program path, a base Yelto.cfg, the Count and Default keys, and one section and CFG
  // file for each name that is not empty. It then requires start-up to reach the interactive
  // window. Each file's gamma is a dot followed by 3 plus the index, so Red, Green and Blue read
  // .3, .4 and .5.
  void SetUpProfiles(const std::vector<std::string>& names, int defaultIndex) {
    h.WriteC("YELTO/YELTO.EXE", "");
    h.WriteC("YELTO/Yelto.cfg", "gamma .2\r\n");
    WriteSetting(*h.store, "Init", "CommandLine", "C:\\YELTO\\YELTO.EXE");
    // Count is stored as the highest index: three names give 2, and a single name gives 0.
    WriteSetting(*h.store, "Profiles", "Count", static_cast<long>(names.size()) - 1);
    WriteSetting(*h.store, "Profiles", "Default", defaultIndex);
    for (std::size_t i = 0; i < names.size(); ++i) {
      // An empty name leaves the index without a profile, which start-up warns about.
      if (names[i].empty()) {
        // The warning has to be scripted before RunStartup below, because start-up is what raises
        // it.
        h.dialogs.ExpectMessage("Initialization Error", MsgResult::OK,
                                "There was an error while loading the profiles!\r\n"
                                "You may need to reset your profile settings.");
        continue;
      }
      std::string section = "Profiles\\" + std::to_string(i);
      WriteSetting(*h.store, section, "DisplayName", names[i]);
      WriteSetting(*h.store, section, "CFGFile", names[i]);
      // For i = 2 this writes "gamma .5", which lets a test tell from txtGamma which profile was
      // loaded.
      h.WriteC("YELTO/" + names[i] + ".cfg", "gamma ." + std::to_string(3 + i) + "\r\n");
    }
    // ASSERT stops the test here on any other outcome, since there would be no window to drive.
    ASSERT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
    ASSERT_TRUE(h.main().visible());
  }
  std::string Stored(const std::string& section, const std::string& key) {
    return ReadSetting(*h.store, section, key, "<none>");
  }
  // Each command is reached by first clicking cmdProfiles, which shows the menu that the item
  // belongs to.
  void OpenMenuAnd(MenuItem& item) {
    h.main().cmdProfiles.Click();
    item.Click();
  }
  Harness h;
};

// Start-up lists every section the store holds. One that Delete could not remove is emptied and
// told of, and the next start shows no copy of the profile before it.
TEST_F(Profiles, ASectionThatDeleteCannotRemoveDoesNotComeBack) {
  // Swaps in a new store and builds a fresh App on it; the old App is reset before the store it
  // was given is replaced.
  const auto startOn = [&](std::unique_ptr<QtSettingsStore> store) {
    h.app.reset();
    h.store = std::move(store);
    h.app = std::make_unique<App>(Ports{*h.store, h.drives, h.dialogs, h.launcher, h.waiter, h.events, h.env, h.association});
  };
  // The stubborn store is given the one section that the message below says could not be removed.
  startOn(std::make_unique<test::StubbornStore>("Profiles\\2"));
  SetUpProfiles({"Red", "Green", "Blue"}, 0);
  // Deleting Green at index 1 moves Blue from section 2 down to 1, which leaves section 2 to be
  // removed.
  h.main().ProfileName.setListIndex(1);
  h.dialogs.ExpectMessage("Confirm Delete", MsgResult::Yes);
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK,
                          "Deleting the profile left a section in the settings:\r\n"
                          "Profiles\\2: the section could not be removed from the settings; it was emptied");
  OpenMenuAnd(h.main().menuDelete);
  EXPECT_EQ(h.main().ProfileName.entries(), (std::vector<std::string>{"Red", "Blue"}));

  // The second start reads what the first one left, this time through a store that removes
  // sections normally.
  startOn(std::make_unique<QtSettingsStore>());
  h.dialogs.ExpectMessage("Initialization Error", MsgResult::OK);  // the count leaves out the emptied section
  ASSERT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
  EXPECT_EQ(h.main().ProfileName.entries(), (std::vector<std::string>{"Red", "Blue"}));
}

TEST_F(Profiles, DeletingAProfileBeforeTheDefaultShiftsTheStore) {
  SetUpProfiles({"Red", "Green", "Blue"}, 2);
  h.main().ProfileName.setListIndex(1);  // Green
  h.dialogs.ExpectMessage("Confirm Delete", MsgResult::Yes, "Delete the profile \"Green\"?");
  OpenMenuAnd(h.main().menuDelete);
  EXPECT_EQ(Stored("Profiles", "Count"), "1");
  // Blue moved from index 2 to 1, so Default follows it from 2 to 1, while Count also drops to 1.
  EXPECT_EQ(Stored("Profiles", "Default"), "1");
  EXPECT_EQ(Stored("Profiles\\0", "DisplayName"), "Red");
  EXPECT_EQ(Stored("Profiles\\1", "DisplayName"), "Blue");
  EXPECT_EQ(Stored("Profiles\\1", "CFGFile"), "Blue");
  EXPECT_EQ(Stored("Profiles\\2", "DisplayName"), "<none>");
  EXPECT_EQ(h.main().ProfileName.entries(), (std::vector<std::string>{"Red", "Blue"}));
  // The selection falls on entry 0, so Red's file is loaded into the window.
  EXPECT_EQ(h.main().ProfileName.listIndex(), 0);
  EXPECT_EQ(h.main().txtGamma.text(), ".3") << "Red is loaded";
  EXPECT_TRUE(fs::exists(h.driveC / "YELTO" / "Green.cfg")) << "the deleted profile's file stays";
  // Delete hides the Profiles menu itself, unlike Default in DefaultMarksTheSelectedProfile.
  EXPECT_FALSE(h.main().menuProfiles.visible());
}

// Blue, at index 2, is both the selected profile and the default. After it is deleted the
// selection goes to Green at index 1, which becomes the default and loads gamma .4.
TEST_F(Profiles, DeletingTheDefaultMakesTheNextSelectedOneTheDefault) {
  SetUpProfiles({"Red", "Green", "Blue"}, 2);
  ASSERT_EQ(h.main().ProfileName.listIndex(), 2);
  h.dialogs.ExpectMessage("Confirm Delete", MsgResult::Yes);
  h.dialogs.ExpectMessage("Delete Profile", MsgResult::OK,
                          "You have chosen to delete the default profile.\r\n"
                          "The new default has been set to \"Green\"");
  OpenMenuAnd(h.main().menuDelete);
  EXPECT_EQ(Stored("Profiles", "Default"), "1");
  EXPECT_EQ(Stored("Profiles", "Count"), "1");
  // The check mark follows the new default, which is also the selected entry.
  EXPECT_TRUE(h.main().menuDefault.checked());
  EXPECT_EQ(h.main().txtGamma.text(), ".4") << "Green is loaded";
}

TEST_F(Profiles, DeletingEntryZeroSelectsTheOneAfterIt) {
  SetUpProfiles({"Red", "Green", "Blue"}, 2);
  h.main().ProfileName.setListIndex(0);
  h.dialogs.ExpectMessage("Confirm Delete", MsgResult::Yes);
  OpenMenuAnd(h.main().menuDelete);
  // There is no entry before index 0, so the following entry, Green, is selected, and it now sits
  // at index 0.
  EXPECT_EQ(h.main().ProfileName.text(), "Green");
  EXPECT_EQ(h.state().ProfileIndex, 0);
  EXPECT_EQ(Stored("Profiles", "Default"), "1") << "Blue stays the default";

  // A second Delete is refused at the confirmation, so both remaining entries stay.
  h.dialogs.ExpectMessage("Confirm Delete", MsgResult::No);
  OpenMenuAnd(h.main().menuDelete);
  EXPECT_EQ(h.main().ProfileName.count(), 2) << "No changes nothing";
  EXPECT_EQ(h.dialogs.shown.back().keys.defaultButton, MsgResult::No) << "Enter must not delete";
}

TEST_F(Profiles, NewTakesTheFirstFreeFileNameAndKeepsCountAtTheHighestIndex) {
  SetUpProfiles({"Red"}, 0);
  // Only P1.CFG, in upper case, exists for index 1, yet p1 is still skipped along with p0. The
  // first free name is therefore p2, which shows that names are compared without regard to case.
  h.WriteC("YELTO/p0.cfg", "");
  h.WriteC("YELTO/P1.CFG", "");
  h.dialogs.ExpectModal("frmNewProfile", [](FormModel& form) {
    auto& dialog = static_cast<FrmNewProfile&>(form);
    EXPECT_EQ(dialog.NewProfileName.text(), "New Profile");
    // The whole 11-character default name "New Profile" starts out selected.
    EXPECT_EQ(dialog.NewProfileName.selection(), (std::pair<int, int>{0, 11}));
    EXPECT_FALSE(dialog.txtCfgFile.enabled());
    dialog.NewProfileName.setText("   ");
    EXPECT_FALSE(dialog.cmdOK.enabled()) << "a blank name is refused";
    dialog.NewProfileName.setText("Speed");
    // Setting SetDefaultProfile to 1 is what makes the new profile the default checked below.
    dialog.SetDefaultProfile.setValue(1);
    dialog.cmdOK.Click();
  });
  OpenMenuAnd(h.main().menuNew);
  EXPECT_EQ(Stored("Profiles\\1", "CFGFile"), "p2");
  EXPECT_EQ(Stored("Profiles\\1", "DisplayName"), "Speed");
  // Red is at index 0 and the new profile at 1, so Count becomes 1, again the highest index.
  EXPECT_EQ(Stored("Profiles", "Count"), "1");
  EXPECT_EQ(Stored("Profiles", "Default"), "1");
  EXPECT_TRUE(fs::exists(h.driveC / "YELTO" / "p2.cfg"));
  EXPECT_EQ(h.main().ProfileName.text(), "Speed");
}

// No Count is written and Default is -1, so start-up finds no profile and the list stays empty.
TEST_F(Profiles, FirstNewOnAListWithoutProfilesStoresCountZero) {
  h.WriteC("YELTO/YELTO.EXE", "");
  h.WriteC("YELTO/Yelto.cfg", "gamma .2\r\n");
  WriteSetting(*h.store, "Init", "CommandLine", "C:\\YELTO\\YELTO.EXE");
  WriteSetting(*h.store, "Profiles", "Default", -1);  // a list whose profiles were all removed
  h.dialogs.ExpectMessage("Initialization Error", MsgResult::OK);  // no profile at index 0
  ASSERT_EQ(RunStartup(*h.app), StartupOutcome::Interactive);
  ASSERT_EQ(h.main().ProfileName.count(), 0);

  h.main().cmdProfiles.Click();
  h.main().menuSave.Click();
  h.main().cmdProfiles.Click();
  h.main().menuDefault.Click();
  EXPECT_EQ(Stored("Profiles", "Default"), "-1") << "Save and Default do nothing without a profile";

  h.dialogs.ExpectModal("frmNewProfile", [](FormModel& form) { static_cast<FrmNewProfile&>(form).cmdOK.Click(); });
  OpenMenuAnd(h.main().menuNew);
  // The first profile takes index 0, so Count is 0 rather than 1.
  EXPECT_EQ(Stored("Profiles", "Count"), "0");
  EXPECT_EQ(Stored("Profiles\\0", "DisplayName"), "New Profile");
}

TEST_F(Profiles, NewWithUnsavedChangesAnsweredNoTwiceCarriesThemIntoTheNewFile) {
  SetUpProfiles({"Red"}, 0);
  // The file is read back under dos/ in the home folder, which is where the C: drive's files are
  // found.
  std::string redBefore = h.home.Read("dos/YELTO/Red.cfg");
  h.main().txtGamma.setText(".7");
  // The unsaved gamma .7 meets two Save? prompts, one for Red before the dialog and one for the
  // new profile after it. Answering No to both leaves Red.cfg as it was and carries .7 into the
  // new p0.cfg.
  h.dialogs.ExpectMessage("Save?", MsgResult::No,
                          "The profile Red has changed.\r\nSave profile before continuing?");
  h.dialogs.ExpectModal("frmNewProfile", [](FormModel& form) { static_cast<FrmNewProfile&>(form).cmdOK.Click(); });
  h.dialogs.ExpectMessage("Save?", MsgResult::No, "This profile has changed.\r\nSave profile before continuing?");
  OpenMenuAnd(h.main().menuNew);
  EXPECT_EQ(h.home.Read("dos/YELTO/Red.cfg"), redBefore);
  EXPECT_NE(h.home.Read("dos/YELTO/p0.cfg").find("gamma .7\r\n"), std::string::npos);
  // Once the new file is written nothing is left unsaved, so the counter is back to 0.
  EXPECT_EQ(h.state().SettingsChanged, 0);
}

TEST_F(Profiles, NewFromAChosenCfgFileLaysItsSettingsOverTheWindow) {
  SetUpProfiles({"Red"}, 0);
  // UseVBE is set only in the window and not in Other.cfg, to show which side supplies a key that
  // the file lacks.
  h.main().UseVBE.setValue(1);
  h.state().SettingsChanged = 0;
  h.WriteC("import/Other.cfg", "gamma .6\r\nfoo bar\r\n");
  h.dialogs.ExpectModal("frmNewProfile", [&](FormModel& form) {
    auto& dialog = static_cast<FrmNewProfile&>(form);
    dialog.UseCFG.setValue(1);
    EXPECT_TRUE(dialog.txtCfgFile.enabled() && dialog.cmdBrowseCFG.enabled());
    // The file-open request is scripted inside the dialog script, because cmdBrowseCFG raises it
    // while frmNewProfile is open.
    h.dialogs.ExpectFileOpen([](const FileOpenRequest& r) {
      EXPECT_EQ(r.title, "Select CFG File");
      EXPECT_EQ(r.filter, "CFG files (*.CFG)|*.cfg|All Files (*.*)|*.*");
      EXPECT_EQ(r.flags, 4100);
      // This upper-case DOS path has to resolve to the import/Other.cfg written above for the
      // gamma .6 check to pass.
      return std::string("C:\\IMPORT\\OTHER.CFG");
    });
    dialog.cmdBrowseCFG.Click();
    dialog.cmdOK.Click();
  });
  OpenMenuAnd(h.main().menuNew);
  std::string written = h.home.Read("dos/YELTO/p0.cfg");
  EXPECT_NE(written.find("gamma .6\r\n"), std::string::npos) << "the chosen file's value";
  EXPECT_NE(written.find("use_vbe2 1\r\n"), std::string::npos) << "the window's value for a key it lacks";
  // Lines outside the key table, such as foo bar, are carried into the new file as well.
  EXPECT_NE(written.find("foo bar\r\n"), std::string::npos);
}

TEST_F(Profiles, SaveRewritesTheFileOrMakesANewOneWhenItIsGone) {
  SetUpProfiles({"Red", "Green"}, 0);
  h.main().txtGamma.setText(".5");
  OpenMenuAnd(h.main().menuSave);
  EXPECT_NE(h.home.Read("dos/YELTO/Red.cfg").find("gamma .5\r\n"), std::string::npos);
  EXPECT_EQ(Stored("Profiles\\0", "CFGFile"), "Red");
  // Save clears the unsaved-change counter.
  EXPECT_EQ(h.state().SettingsChanged, 0);

  // With Red.cfg removed, Save writes a fresh file under the first free name, p0, and points
  // section 0 at it.
  fs::remove(h.driveC / "YELTO" / "Red.cfg");
  OpenMenuAnd(h.main().menuSave);
  EXPECT_EQ(Stored("Profiles\\0", "CFGFile"), "p0");
  EXPECT_TRUE(fs::exists(h.driveC / "YELTO" / "p0.cfg"));
}

// Start-up leaves out an index without a display name; every command still acts on the profile
// that the entry shows, in its own store section, and New never writes over another profile.
TEST_F(Profiles, AGapInTheStoreKeepsEachEntryOnItsOwnIndex) {
  // The empty middle name leaves index 1 without a section, so the list holds two entries while
  // the store's indexes run from 0 to 2.
  SetUpProfiles({"Red", "", "Blue"}, 2);
  auto& m = h.main();
  EXPECT_EQ(m.ProfileName.entries(), (std::vector<std::string>{"Red", "Blue"}));
  EXPECT_EQ(m.ProfileName.text(), "Blue") << "the default is the profile stored at index 2";
  EXPECT_EQ(m.txtGamma.text(), ".5");
  EXPECT_TRUE(m.menuDefault.checked());

  m.vid_mode.setListIndex(0);  // so that the files saved below read back without a warning
  m.txtGamma.setText(".8");
  OpenMenuAnd(m.menuSave);
  EXPECT_EQ(Stored("Profiles\\1", "DisplayName"), "<none>") << "Save writes Blue's own section";
  EXPECT_EQ(Stored("Profiles\\2", "DisplayName"), "Blue");
  EXPECT_EQ(Stored("Profiles", "Default"), "2");

  h.dialogs.ExpectModal("frmNewProfile", [](FormModel& form) {
    auto& dialog = static_cast<FrmNewProfile&>(form);
    dialog.NewProfileName.setText("Green");
    dialog.cmdOK.Click();
  });
  // Count is 2 and index 2 holds Blue, so Green must go to index 3 rather than to the list
  // position 2.
  OpenMenuAnd(m.menuNew);
  EXPECT_EQ(Stored("Profiles\\2", "DisplayName"), "Blue") << "New keeps Blue";
  EXPECT_EQ(Stored("Profiles\\2", "CFGFile"), "Blue");
  EXPECT_EQ(Stored("Profiles\\3", "DisplayName"), "Green");
  // Count moves to 3, the new highest index.
  EXPECT_EQ(Stored("Profiles", "Count"), "3");
  EXPECT_EQ(m.ProfileName.entries(), (std::vector<std::string>{"Red", "Blue", "Green"}));
  OpenMenuAnd(m.menuDefault);
  EXPECT_EQ(Stored("Profiles", "Default"), "3");

  // Deleting Red moves the sections after it down by one, the gap too; each entry follows its own.
  m.ProfileName.setListIndex(0);
  h.dialogs.ExpectMessage("Confirm Delete", MsgResult::Yes, "Delete the profile \"Red\"?");
  OpenMenuAnd(m.menuDelete);
  EXPECT_EQ(Stored("Profiles\\0", "DisplayName"), "");
  EXPECT_EQ(Stored("Profiles\\1", "DisplayName"), "Blue");
  EXPECT_EQ(Stored("Profiles\\2", "DisplayName"), "Green");
  EXPECT_EQ(Stored("Profiles\\3", "DisplayName"), "<none>");
  EXPECT_EQ(Stored("Profiles", "Count"), "2");
  EXPECT_EQ(Stored("Profiles", "Default"), "2") << "Green stays the default";
  EXPECT_EQ(m.ProfileName.text(), "Blue");
  EXPECT_EQ(m.txtGamma.text(), ".8") << "Blue is loaded, as saved";
  // Blue is selected but is not the default, so Default is unchecked.
  EXPECT_FALSE(m.menuDefault.checked());
  m.ProfileName.setListIndex(1);
  EXPECT_TRUE(m.menuDefault.checked()) << "Green, the default";
}

// A Count that is no number, or that leaves out sections the store holds, hides no profile: the
// window lists every section, says once that the count was wrong, and New writes past all of
// them. Another copy's section added on disk since the start is not written over either.
TEST(ProfilesDamagedCount, EverySectionIsShownAndNewWritesPastAllOfThem) {
  // Each value is a Count that cannot describe the four sections 0 to 3: too large, hexadecimal,
  // followed by text, negative, or too small.
  for (const std::string count : {"2147483648", "0x3", " 3abc", "-1", "1"}) {
    Harness h;
    h.WriteC("YELTO/YELTO.EXE", "");
    WriteSetting(*h.store, "Init", "CommandLine", "C:\\YELTO\\YELTO.EXE");
    WriteSetting(*h.store, "Profiles", "Count", count);
    WriteSetting(*h.store, "Profiles", "Default", 0);
    const std::vector<std::string> names = {"Alpha", "Bravo", "Charlie", "Delta"};
    for (std::size_t i = 0; i < names.size(); ++i) {
      WriteSetting(*h.store, "Profiles\\" + std::to_string(i), "DisplayName", names[i]);
      WriteSetting(*h.store, "Profiles\\" + std::to_string(i), "CFGFile", names[i]);
      h.WriteC("YELTO/" + names[i] + ".cfg", "gamma .3\r\n");
    }
    // The same single message is expected for every damaged value.
    h.dialogs.ExpectMessage("Initialization Error", MsgResult::OK,
                            "The stored list of profiles was damaged: its count did not match the profiles stored.\r\n"
                            "All of them are shown; the count is put right when a profile is next made or deleted.");
    ASSERT_EQ(RunStartup(*h.app), StartupOutcome::Interactive) << count;
    EXPECT_EQ(h.main().ProfileName.entries(), names) << count;

    // Another copy of the program adds a profile at index 4 meanwhile, on disk.
    std::string file = h.StoreFileText();
    const auto section = file.find("[Profiles]\n");
    ASSERT_NE(section, std::string::npos) << file;
    // Adding 11, the length of "[Profiles]\n", puts the two keys just after the header line.
    file.insert(section + 11, "4\\CFGFile=echo\n4\\DisplayName=Echo\n");
    // The edited text is written over the store's file directly, so h.store is never told of
    // section 4.
    std::ofstream(h.home.path() / "config" / "Yelto_fe" / "Yelto_fe.ini", std::ios::binary) << file;
    h.dialogs.ExpectModal("frmNewProfile", [](FormModel& form) {
      auto& dialog = static_cast<FrmNewProfile&>(form);
      dialog.NewProfileName.setText("Foxtrot");
      dialog.cmdOK.Click();
    });
    h.main().cmdProfiles.Click();
    h.main().menuNew.Click();
    // New has to notice section 4 on disk and put Foxtrot at 5, which makes Count 5.
    EXPECT_EQ(ReadSetting(*h.store, "Profiles\\4", "DisplayName"), "Echo") << count;
    EXPECT_EQ(ReadSetting(*h.store, "Profiles\\5", "DisplayName"), "Foxtrot") << count;
    EXPECT_EQ(ReadSetting(*h.store, "Profiles", "Count"), "5") << count;
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(ReadSetting(*h.store, "Profiles\\" + std::to_string(i), "DisplayName"), names[i]) << count;
  }
}

TEST_F(Profiles, DefaultMarksTheSelectedProfile) {
  SetUpProfiles({"Red", "Green"}, 0);
  // Green is selected while Red stays the default.
  h.main().ProfileName.setListIndex(1);
  EXPECT_FALSE(h.main().menuDefault.checked());
  EXPECT_TRUE(h.main().ProfileName.bold());
  h.main().ProfileName.DropDown();
  EXPECT_FALSE(h.main().ProfileName.bold());
  OpenMenuAnd(h.main().menuDefault);
  EXPECT_TRUE(h.main().menuDefault.checked());
  EXPECT_EQ(Stored("Profiles", "Default"), "1");
  EXPECT_TRUE(h.main().menuProfiles.visible()) << "Default leaves the menu to the timer";
}

// What New must leave as it was when it is called off: the current profile, its window and the
// store.
struct Untouched {
  std::vector<std::string> entries;
  int listIndex, settingsChanged;
  // storeFile is the whole text of the store file, so any write to the store shows up, not only a
  // change to Count.
  std::string displayName, cfgName, gamma, count, storeFile;
  std::vector<std::pair<std::string, std::string>> rows;
  bool defaultChecked;
  // The defaulted comparison compares every member, so a single == covers all of them.
  bool operator==(const Untouched&) const = default;
};

class ProfilesCalledOff : public Profiles {
 protected:
  // Red, the default, holds a setting outside the key table and unsaved changes.
  void SetUp() override {
    // Red.cfg is rewritten with an extra line and loaded again, so the window holds foo bar as an
    // other setting. Gamma .7 then leaves a change unsaved.
    SetUpProfiles({"Red", "Green"}, 0);
    h.WriteC("YELTO/Red.cfg", "gamma .3\r\nfoo bar\r\n");
    ASSERT_EQ(LoadCFGFile(*h.app, "Red"), 0);
    h.main().txtGamma.setText(".7");
  }
  Untouched Now() {
    auto& m = h.main();
    // The initialisers follow the member order of Untouched; rows starts empty and is filled
    // below.
    Untouched u{m.ProfileName.entries(), m.ProfileName.listIndex(), h.state().SettingsChanged,
                h.state().ProfileDisplayName, h.state().CfgName, m.txtGamma.text(), Stored("Profiles", "Count"),
                h.StoreFileText(), {}, m.menuDefault.checked()};
    for (const auto& row : m.OtherSettingsList.rows()) u.rows.emplace_back(row.key, row.value);
    return u;
  }
  // Scripts New with unsaved changes kept (No twice), from the CFG file `chosen`.
  void ExpectNewFrom(const std::string& chosen) {
    // The first Save? is for Red, and answering No keeps its changes unsaved.
    h.dialogs.ExpectMessage("Save?", MsgResult::No);
    h.dialogs.ExpectModal("frmNewProfile", [chosen](FormModel& form) {
      auto& dialog = static_cast<FrmNewProfile&>(form);
      dialog.UseCFG.setValue(1);
      // The path is typed directly instead of browsed for, so no file-open request is expected.
      dialog.txtCfgFile.setText(chosen);
      dialog.cmdOK.Click();
    });
    h.dialogs.ExpectMessage("Save?", MsgResult::No, "This profile has changed.\r\nSave profile before continuing?");
  }
};

TEST_F(ProfilesCalledOff, NewFromAFileThatCannotBeReadChangesNothing) {
  const Untouched before = Now();
  ASSERT_EQ(before.rows, (std::vector<std::pair<std::string, std::string>>{{"foo", "bar"}}));
  ASSERT_TRUE(before.defaultChecked);
  ExpectNewFrom("C:\\IMPORT\\MISSING.CFG");
  // The missing file brings up a Profile Error that names the path, and New stops there.
  h.dialogs.ExpectMessage("Profile Error", MsgResult::OK,
                          "Could not find the profile file!\r\nFile not found:\r\nC:\\IMPORT\\MISSING.CFG");
  OpenMenuAnd(h.main().menuNew);
  EXPECT_TRUE(Now() == before);
  EXPECT_EQ(Now().rows, before.rows) << "Red's unknown settings stay in the window";
  EXPECT_EQ(h.state().SettingsChanged, 1) << "Quit still asks";
  // No p0.cfg is created when New is called off.
  EXPECT_FALSE(fs::exists(h.driveC / "YELTO" / "p0.cfg"));
}

TEST_F(ProfilesCalledOff, NewWhoseFileCannotBeWrittenChangesNothing) {
  h.WriteC("import/Other.cfg", "gamma .6\r\nbaz qux\r\n");
  fs::create_directories(h.driveC / "YELTO" / "p0.cfg");  // a folder where the new file would go
  const Untouched before = Now();
  ExpectNewFrom("C:\\IMPORT\\OTHER.CFG");
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);  // could not save
  OpenMenuAnd(h.main().menuNew);
  EXPECT_TRUE(Now() == before);
  EXPECT_EQ(h.main().txtGamma.text(), ".7") << "the chosen file's settings are not shown";
  // rfind at position 0 checks only that the message starts with the target path under C:\YELTO.
  EXPECT_EQ(h.dialogs.shown.back().text.rfind("Could not save\r\nC:\\YELTO\\p0.cfg", 0), 0u);
}

// A profile whose entry names no file gets a free name when its changes are saved on the way out;
// the name is kept by that profile's own entry, never by another one's.
TEST_F(Profiles, DeletingAProfileWithoutAFileSavesItWithoutNamingTheSurvivor) {
  SetUpProfiles({"Red", "Green", "Blue"}, 0);
  // Green's CFGFile is blanked after start-up, so Green has no file to load or save to.
  WriteSetting(*h.store, "Profiles\\1", "CFGFile", "");
  h.main().ProfileName.setListIndex(1);  // Green, nothing to load
  h.main().txtGamma.setText(".9");
  h.dialogs.ExpectMessage("Confirm Delete", MsgResult::Yes);
  // Yes saves Green's changes under the free name p0 before Green's section is removed.
  h.dialogs.ExpectMessage("Save?", MsgResult::Yes, "This profile has changed.\r\nSave profile before continuing?");
  OpenMenuAnd(h.main().menuDelete);
  EXPECT_NE(h.home.Read("dos/YELTO/p0.cfg").find("gamma .9\r\n"), std::string::npos) << "the changes are saved";
  // Neither remaining entry takes p0: Red keeps Red, and Blue, moved down to index 1, keeps Blue.
  EXPECT_EQ(Stored("Profiles\\0", "CFGFile"), "Red");
  EXPECT_EQ(Stored("Profiles\\1", "CFGFile"), "Blue");
  EXPECT_EQ(Stored("Profiles\\1", "DisplayName"), "Blue");
  EXPECT_EQ(h.main().ProfileName.text(), "Red");
  EXPECT_EQ(h.main().txtGamma.text(), ".3") << "Red is loaded";
}

TEST_F(Profiles, NewLeavingAProfileWithoutAFileGivesTheNameToThatProfile) {
  SetUpProfiles({"Red", "Green"}, 0);
  WriteSetting(*h.store, "Profiles\\1", "CFGFile", "");
  h.main().ProfileName.setListIndex(1);
  h.main().txtGamma.setText(".9");
  h.dialogs.ExpectMessage("Save?", MsgResult::No, "The profile Green has changed.\r\nSave profile before continuing?");
  h.dialogs.ExpectModal("frmNewProfile", [](FormModel& form) { static_cast<FrmNewProfile&>(form).cmdOK.Click(); });
  // Yes here saves Green's changes to p0, which is recorded in Green's own section 1. The new
  // profile at index 2 then takes the next free name, p1.
  h.dialogs.ExpectMessage("Save?", MsgResult::Yes, "This profile has changed.\r\nSave profile before continuing?");
  OpenMenuAnd(h.main().menuNew);
  EXPECT_EQ(Stored("Profiles\\1", "CFGFile"), "p0") << "Green keeps the file its changes went to";
  EXPECT_EQ(Stored("Profiles\\2", "CFGFile"), "p1");
  EXPECT_EQ(Stored("Profiles\\2", "DisplayName"), "New Profile");
  EXPECT_NE(h.home.Read("dos/YELTO/p0.cfg").find("gamma .9\r\n"), std::string::npos);
}

}  // namespace
}  // namespace yfe
