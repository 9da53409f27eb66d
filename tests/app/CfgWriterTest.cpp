#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "app/CfgFiles.h"
#include "cfg/CfgProfileText.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
namespace fs = std::filesystem;

struct CfgHarness : Harness {
  CfgHarness() {
    state().EditorDir = "C:\\Yelto\\";
    fs::create_directories(driveC / "Yelto");
  }
  std::string ReadC(const std::string& relative) const { return home.Read("dos/" + relative); }
};

TEST(CfgWriter, WritesEveryKeyInOrderThenTheOtherSettings) {
  CfgHarness h;
  auto& m = h.main();
  h.state().ProfileDisplayName = "Speed map";
  h.state().CfgName = "p3";
  m.GameEngine.setListIndex(1);
  m.vid_mode.setListIndex(0);
  m.txtClass_Dir.setText("c:/q/*.qc");
  m.txtGamma.setText("");
  m.TextureName.setText("sky4");
  m.DrawModels.setValue(1);
  m.popmenu.setSelected(2);
  m.SortTextures.setSelected(1);
  // The inner empty entry is kept and the trailing ones are dropped, giving "mdlpaks a;;b".
  m.MDLPakList.SetEntries({"a", "", "b", "", ""});
  // "y;" loses its trailing semicolon and is written as "x.wad;y".
  m.TextureSourceList.SetEntries({"x.wad", "y;"});
  m.OtherSettingsList.AddRow("my key", "v");
  // An all-empty row is still written, as " \r\n": the key, a blank and the value.
  m.OtherSettingsList.AddRow("", "");
  // Set first, so the check after the save shows that the save cleared it.
  h.state().SettingsChanged = 1;

  EXPECT_EQ(SaveCFGFile(*h.app, "p3"), 0);
  EXPECT_EQ(h.state().SettingsChanged, 0);
  // vid_mode index 0 is written as 1. An empty text box still writes its key and a blank, as in
  // "gamma ". Lines end in CRLF. The header carries ProfileDisplayName and the profile line
  // carries CfgName. The other-settings rows come after wadfilename.
  EXPECT_EQ(h.ReadC("Yelto/p3.cfg"),
            "# Profile CFG for Speed map\r\nprofile p3\r\nquake2 1\r\nuse_vbe2 0\r\nclass_dir c:/q/*.qc\r\n"
            "vid_mode 1\r\nsnap_size 1\r\nangle_snap_size \r\npan_speed \r\ngamma \r\ntexturename sky4\r\n"
            "mouse_sens_x \r\nmouse_sens_y \r\nturn_frames \r\ndepth_clip \r\nflip_mouse 0\r\nmenu_limit \r\n"
            "map2 0\r\ndraw_models 1\r\nsnap_to_int 0\r\npop_menu 2\r\nsort_tex_size_x 1\r\nmdlpaks a;;b\r\n"
            "wadfilename x.wad;y\r\nmy key v\r\n \r\n");
}

TEST(CfgWriter, WithoutProfilesOrSelectionsOrRows) {
  CfgHarness h;
  auto& m = h.main();
  // With profiles off, no "profile" line is written.
  m.UseProfiles.setValue(0);
  m.SortTextures.setSelected(0);
  m.TextureSourceList.Clear();
  // Without a name, the main file Yelto.cfg is written.
  EXPECT_EQ(SaveCFGFile(*h.app), 0);
  std::string text = h.ReadC("Yelto/Yelto.cfg");
  // The header keeps its trailing blank when the display name is empty. No engine selected writes
  // "quake2 -1".
  EXPECT_EQ(text.substr(0, 30), "# Profile CFG for \r\nquake2 -1\r") << "no profile line; nothing selected is -1";
  EXPECT_NE(text.find("\r\nvid_mode 0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nsort_tex_size_x 0\r\n"), std::string::npos);
  // With the source list cleared and no rows, wadfilename is the last line and is written empty.
  EXPECT_TRUE(text.ends_with("\r\nwadfilename \r\n")) << "the file ends with the last list line";
}

// The texture source and texture name that the window starts with are placeholders: a file that
// lacks those keys is written back with them empty. A name the file or the user gives is written,
// even the placeholder's own word; a source that is the list's placeholder (as earlier versions
// wrote it) is no source.
TEST(CfgWriter, TheWindowsStartingTextureTextsAreNoSettings) {
  // Each case loads in.cfg, runs its edit if any, saves out.cfg and checks both texture lines.
  struct Case {
    std::string file;
    std::function<void(FrmMain&)> edit;
    std::string texturename, wadfilename;
  };
  // Covers, in turn: a file lacking both keys, the placeholder word read from a file, a typed
  // name, the placeholder word typed, and a source added by hand.
  const std::vector<Case> cases = {
      {"gamma .5\r\n", nullptr, "", ""},
      {"texturename texturename\r\nwadfilename TextureSourceList;c:/q/a.wad\r\n", nullptr, "texturename", "c:/q/a.wad"},
      {"gamma .5\r\n", [](FrmMain& m) { m.TextureName.setText("sky4"); }, "sky4", ""},
      {"gamma .5\r\n", [](FrmMain& m) { m.TextureName.setText("texturename"); }, "texturename", ""},
      {"gamma .5\r\n", [](FrmMain& m) { m.TextureSourceList.AddItem("c:/q/a.wad"); }, "", "c:/q/a.wad"},
  };
  for (const Case& c : cases) {
    CfgHarness h;
    h.WriteC("Yelto/in.cfg", c.file);
    ASSERT_EQ(LoadCFGFile(*h.app, "in"), 0);
    if (c.edit) c.edit(h.main());
    ASSERT_EQ(SaveCFGFile(*h.app, "out"), 0);
    const std::string text = h.ReadC("Yelto/out.cfg");
    // Matching the whole line from CRLF to CRLF pins the value; for an empty value, only
    // "texturename " directly followed by the line end matches.
    EXPECT_NE(text.find("\r\ntexturename " + c.texturename + "\r\n"), std::string::npos) << c.file << text;
    EXPECT_NE(text.find("\r\nwadfilename " + c.wadfilename + "\r\n"), std::string::npos) << c.file << text;
  }
}

TEST(CfgWriter, JoinsEntriesAndDropsTrailingSemicolons) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"a", "b"}, "a;b"}, {{"a", "", "b"}, "a;;b"}, {{"a", "b", ""}, "a;b"}, {{}, ""},
      {{"", ""}, ""},      {{"a;", "b;;"}, "a;;b"},  {{"a;"}, "a"},
  };
  // Every case fits joining on ";" and then stripping trailing semicolons. For example, {"a;",
  // "b;;"} gives "a;;b;;", which becomes "a;;b", and {"", ""} gives ";", which becomes "".
  for (const auto& [entries, joined] : cases) EXPECT_EQ(JoinCfgEntries(entries), joined);
}

TEST(CfgWriter, TheMainFileIsOneFileWhateverItsCase) {
  CfgHarness h;
  // An existing file named with capitals; the save below names it "yelto".
  h.WriteC("Yelto/Yelto.cfg", "old");
  h.main().txtGamma.setText(".7");
  EXPECT_EQ(SaveCFGFile(*h.app, "yelto"), 0);
  // Exactly one file in the folder: the save overwrote Yelto.cfg rather than adding yelto.cfg.
  EXPECT_EQ(std::distance(fs::directory_iterator(h.driveC / "Yelto"), fs::directory_iterator()), 1);
  EXPECT_NE(h.ReadC("Yelto/Yelto.cfg").find("gamma .7\r\n"), std::string::npos);
}

TEST(CfgWriter, AFailedWriteIsReportedAndKeepsTheChanges) {
  CfgHarness h;
  // This folder is never created, so the write fails.
  h.state().EditorDir = "C:\\Missing\\";
  h.state().SettingsChanged = 0;
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  // The failed save returns -1 and sets SettingsChanged, which was 0 before, so the changes still
  // count as unsaved.
  EXPECT_EQ(SaveCFGFile(*h.app, "p0"), -1);
  EXPECT_EQ(h.state().SettingsChanged, 1);
  const auto& shown = h.dialogs.shown.back();
  EXPECT_EQ(shown.icon, MsgIcon::Warning);
  EXPECT_TRUE(shown.text.starts_with("Could not save\r\nC:\\Missing\\p0.cfg\r\n")) << shown.text;
  // The message must hold text after the path.
  EXPECT_GT(shown.text.size(), std::string("Could not save\r\nC:\\Missing\\p0.cfg\r\n").size()) << "with a reason";

  // A write-protected file: the old file stays whole.
  h.state().EditorDir = "C:\\Yelto\\";
  h.WriteC("Yelto/p1.cfg", "kept");
  fs::permissions(h.driveC / "Yelto", fs::perms::owner_write, fs::perm_options::remove);
  // access() is checked because a root process can write despite the removed permission; in that
  // case this part is skipped.
  if (::access((h.driveC / "Yelto").c_str(), W_OK) != 0) {  // not when running as root
    h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
    h.state().CfgName = "p1";
    EXPECT_EQ(SaveProfile(*h.app), -1);
    // The failed save neither truncated nor replaced the existing file.
    EXPECT_EQ(h.ReadC("Yelto/p1.cfg"), "kept");
  }
  // Gives the owner back the rights removed above.
  fs::permissions(h.driveC / "Yelto", fs::perms::owner_all, fs::perm_options::add);
}

TEST(CfgWriter, SaveProfileWritesTheCurrentProfilesFile) {
  CfgHarness h;
  h.state().CfgName = "p2";
  h.state().SettingsChanged = 1;
  // SaveProfile writes the file named by CfgName, here p2.cfg, and clears SettingsChanged.
  EXPECT_EQ(SaveProfile(*h.app), 0);
  EXPECT_TRUE(fs::exists(h.driveC / "Yelto" / "p2.cfg"));
  EXPECT_EQ(h.state().SettingsChanged, 0);

  // A profile without a file name never overwrites the editor's main file.
  h.WriteC("Yelto/Yelto.cfg", "main");
  h.state().CfgName = "";
  // With an empty CfgName it returns 0 and leaves Yelto.cfg untouched.
  EXPECT_EQ(SaveProfile(*h.app), 0);
  EXPECT_EQ(h.ReadC("Yelto/Yelto.cfg"), "main");
}

}  // namespace
}  // namespace yfe
