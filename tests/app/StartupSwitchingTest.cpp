// The switching reaction of ProfileName, which start-up runs for the default profile.
#include <gtest/gtest.h>

#include "app/Profiles.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;

// Profiles Red (red.cfg) and Blue (blue.cfg), Red current, the window shown.
struct SwitchHarness : Harness {
  // Sections 0 and 1 of the store and entries 0 and 1 of the list are written in the same order,
  // so a list index picks the profile of that section. Red reads gamma .3, and Blue reads gamma .7
  // plus one more line.
  SwitchHarness() {
    state().EditorDir = "C:\\Yelto\\";
    WriteC("Yelto/red.cfg", "gamma .3\r\n");
    WriteC("Yelto/blue.cfg", "gamma .7\r\nother 1\r\n");
    WriteSetting(*store, ProfileSection(0), "DisplayName", "Red");
    WriteSetting(*store, ProfileSection(0), "CFGFile", "red");
    WriteSetting(*store, ProfileSection(1), "DisplayName", "Blue");
    WriteSetting(*store, ProfileSection(1), "CFGFile", "blue");
    main().ProfileName.AddItem("Red");
    main().ProfileName.AddItem("Blue");
    main().ProfileName.setListIndex(0);
    main().Show();
  }
  // Drive C lives under the dos folder of the test home, so relative is a path inside drive C.
  std::string ReadC(const std::string& relative) const { return home.Read("dos/" + relative); }
};

// The save question must show exactly this text, with CRLF between its two lines.
const std::string kSaveQuery = "This profile has changed.\r\nSave profile before continuing?";

// Because DefaultProfileIndex is 1, selecting Blue ticks menuDefault and bolds the name. Reading
// Blue's file is not counted as a change. Going back to Red, which is not the default, clears the
// tick and empties OtherSettingsList.
TEST(ProfileSwitching, FollowsTheSelectedEntryAndReadsItsFile) {
  SwitchHarness h;
  auto& m = h.main();
  h.state().DefaultProfileIndex = 1;
  m.ProfileName.DropDown();
  EXPECT_FALSE(m.ProfileName.bold()) << "regular while dropped down";
  m.ProfileName.setListIndex(1);
  EXPECT_EQ(h.state().ProfileDisplayName, "Blue");
  EXPECT_EQ(h.state().ProfileIndex, 1);
  EXPECT_EQ(h.state().CfgName, "blue");
  EXPECT_TRUE(m.menuDefault.checked());
  EXPECT_TRUE(m.ProfileName.bold());
  EXPECT_EQ(m.txtGamma.text(), ".7");
  EXPECT_EQ(h.state().SettingsChanged, 0);
  m.ProfileName.setListIndex(0);
  EXPECT_FALSE(m.menuDefault.checked());
  EXPECT_EQ(m.OtherSettingsList.count(), 0);
}

// Yes saves the edited gamma into red.cfg, the profile being left, which then begins with a header
// line naming Red; No leaves red.cfg as it was. Either way Blue's .7 is shown afterwards.
TEST(ProfileSwitching, UnsavedChangesAreOfferedToTheProfileBeingLeft) {
  for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
    SwitchHarness h;
    auto& m = h.main();
    m.txtGamma.setText(".44");
    h.dialogs.ExpectMessage("Save?", answer, kSaveQuery);
    m.ProfileName.setListIndex(1);
    EXPECT_EQ(h.dialogs.shown.back().icon, MsgIcon::Query);
    EXPECT_EQ(h.dialogs.shown.back().buttons, MsgButtons::YesNo);
    bool saved = h.ReadC("Yelto/red.cfg").find("gamma .44\r\n") != std::string::npos;
    EXPECT_EQ(saved, answer == MsgResult::Yes);
    EXPECT_TRUE(h.ReadC("Yelto/red.cfg").starts_with(answer == MsgResult::Yes ? "# Profile CFG for Red\r\n" : "gamma"));
    EXPECT_EQ(m.txtGamma.text(), ".7");
  }

  // The hidden window (start-up) asks nothing.
  SwitchHarness h;
  h.main().Hide();
  h.main().txtGamma.setText(".44");
  h.main().ProfileName.setListIndex(1);
  EXPECT_EQ(h.main().txtGamma.text(), ".7");
}

// Enter picks Yes, but closing the question without a choice gives Cancel, which takes back the
// whole switch.
TEST(ProfileSwitching, ClosingTheQuestionWithoutAChoiceCallsTheSwitchOff) {
  SwitchHarness h;
  auto& m = h.main();
  m.txtGamma.setText(".44");
  h.dialogs.ExpectMessage("Save?", MsgResult::Cancel, kSaveQuery);
  m.ProfileName.setListIndex(1);
  const MsgKeys& keys = h.dialogs.shown.back().keys;
  EXPECT_EQ(keys.defaultButton, MsgResult::Yes);
  EXPECT_EQ(keys.closed, MsgResult::Cancel) << "Esc and the close box give Cancel, not No";
  EXPECT_EQ(m.ProfileName.listIndex(), 0) << "the selection goes back";
  EXPECT_EQ(h.state().ProfileIndex, 0);
  EXPECT_EQ(h.state().CfgName, "red");
  EXPECT_EQ(m.txtGamma.text(), ".44") << "nothing is lost";
  EXPECT_EQ(h.state().SettingsChanged, 1);
  EXPECT_EQ(h.ReadC("Yelto/red.cfg"), "gamma .3\r\n") << "nothing is saved";
}

// The CfgName points into a folder that does not exist, so saving after Yes fails with a
// "Yelto_fe" message, and the selection returns to Red.
TEST(ProfileSwitching, AFailedSaveKeepsTheProfileBeingLeft) {
  SwitchHarness h;
  auto& m = h.main();
  h.state().CfgName = "gone\\red";  // its folder does not exist
  m.txtGamma.setText(".44");
  h.dialogs.ExpectMessage("Save?", MsgResult::Yes);
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  m.ProfileName.setListIndex(1);
  EXPECT_EQ(m.ProfileName.listIndex(), 0);
  EXPECT_EQ(h.state().ProfileIndex, 0);
  EXPECT_EQ(m.txtGamma.text(), ".44") << "the unsaved settings stay in the window";
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

// lost.cfg does not exist. The error names the full path built from EditorDir, OtherSettingsList
// is still emptied, gamma keeps Red's .3, and CfgName already holds the failed name.
TEST(ProfileSwitching, AMissingFileOrNameLeavesTheControls) {
  SwitchHarness h;
  auto& m = h.main();
  WriteSetting(*h.store, ProfileSection(1), "CFGFile", "lost");
  m.OtherSettingsList.AddRow("k", "v");
  h.dialogs.ExpectMessage("Profile Error", MsgResult::OK,
                          "Could not find the profile file!\r\nFile not found:\r\nC:\\Yelto\\lost.cfg");
  m.ProfileName.setListIndex(1);
  EXPECT_EQ(h.dialogs.shown.back().icon, MsgIcon::Error);
  EXPECT_EQ(m.OtherSettingsList.count(), 0);
  EXPECT_EQ(m.txtGamma.text(), ".3");
  EXPECT_EQ(h.state().CfgName, "lost");

  // A profile without a CFG name: nothing is read and the changes stay unsaved.
  h.main().Hide();
  // Rewriting only DisplayName after removing the section leaves profile 0 with no CFGFile key.
  h.store->RemoveSection(ProfileSection(0));
  WriteSetting(*h.store, ProfileSection(0), "DisplayName", "Red");
  m.txtGamma.setText(".5");
  m.ProfileName.setListIndex(0);
  EXPECT_EQ(h.state().CfgName, "");
  EXPECT_EQ(m.txtGamma.text(), ".5");
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

}  // namespace
}  // namespace yfe
