/*
 * Tests LoadCFGFile and SplitCfgLine on files placed in the harness's editor folder, C:\Yelto\.
 * Each test loads text through CfgHarness::Load, then checks the main form's controls, the state
 * fields their reactions set, the Other Settings list that collects unknown lines, and the dialogs
 * shown. Together the tests fix the line syntax, number reading and rounding, values that leave a
 * control alone, list splitting, file lookup and the return code: 0 when the file is read, -1 when
 * it is missing.
 */
#include <gtest/gtest.h>

#include "app/CfgFiles.h"
#include "cfg/CfgParser.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
using Rows = std::vector<std::pair<std::string, std::string>>;
using Entries = std::vector<std::string>;

// Flattens the rows to key/value pairs so that whole lists compare in one EXPECT.
Rows RowsOf(const SettingsListView& list) {
  Rows rows;
  for (const auto& row : list.rows()) rows.emplace_back(row.key, row.value);
  return rows;
}

// A harness whose editor lives in C:\Yelto\.
struct CfgHarness : Harness {
  CfgHarness() { state().EditorDir = "C:\\Yelto\\"; }
  // Writes name.cfg into the editor folder and loads it by bare name, so LoadCFGFile adds both the
  // folder and the .cfg suffix.
  int Load(const std::string& contents, const std::string& name = "test") {
    WriteC("Yelto/" + name + ".cfg", contents);
    return LoadCFGFile(*app, name);
  }
};

TEST(CfgReader, EveryKeyOfTheTableReachesItsControl) {
  CfgHarness h;
  auto& m = h.main();
  // Set beforehand so that the final check shows loading clears it.
  h.state().SettingsChanged = 1;
  ASSERT_EQ(h.Load("# Profile CFG for Test\r\nprofile other\r\nquake2 1\r\nuse_vbe2 1\r\n"
                   "class_dir c:/quake/src/*.qc\r\nvid_mode 3\r\nsnap_size 16\r\nangle_snap_size 15\r\n"
                   "pan_speed 8\r\ngamma .4\r\ntexturename ground1_6\r\nmouse_sens_x 1.5\r\nmouse_sens_y 0.5\r\n"
                   "turn_frames 20\r\ndepth_clip 4000\r\nflip_mouse 1\r\nmenu_limit 10\r\nmap2 1\r\n"
                   "draw_models 1\r\nsnap_to_int 1\r\npop_menu 1\r\nsort_tex_size_x 1\r\n"
                   "mdlpaks c:/quake/id1/pak0.pak\r\nwadfilename c:/quake/a.wad;c:/quake/b.wad\r\n"),
            0);
  EXPECT_EQ(m.GameEngine.listIndex(), 1);
  EXPECT_EQ(m.txtClass_Dir.text(), "c:/quake/src/*.qc");
  // State keeps only the folder part of the class_dir pattern.
  EXPECT_EQ(h.state().ClassDir, "c:/quake/src/");
  // vid_mode 3 selects list index 2, because modes count from 1.
  EXPECT_EQ(m.vid_mode.listIndex(), 2);
  EXPECT_EQ(m.txtGridSnapSize.text(), "16");
  EXPECT_EQ(h.state().GridSnapExponent, 4);
  for (auto [box, text] : {std::pair{&m.txtAngleSnapSize, "15"}, {&m.txtPanSpeed, "8"}, {&m.txtGamma, ".4"},
                           {&m.txtSensitivity_X, "1.5"}, {&m.txtSensitivity_Y, "0.5"}, {&m.txtTurnFrames, "20"},
                           {&m.txtDepthClip, "4000"}, {&m.txtMenuLimit, "10"}})
    EXPECT_EQ(box->text(), text) << box->name();
  EXPECT_EQ(m.TextureName.text(), "ground1_6");
  for (CheckBox* box : {&m.UseVBE, &m.FlipMouse, &m.UseMap2, &m.DrawModels, &m.BrushLock})
    EXPECT_EQ(box->value(), 1) << box->name();
  EXPECT_TRUE(m.MDLPakList.enabled()) << "the DrawModels reaction ran";
  EXPECT_EQ(m.popmenu.selected(), 1);
  EXPECT_EQ(h.state().PopMenuStyle, 1);
  EXPECT_TRUE(m.txtMenuLimit.enabled() && m.UpDown8.enabled());
  EXPECT_EQ(m.SortTextures.selected(), 1);
  EXPECT_EQ(m.MDLPakList.entries(), Entries{"c:/quake/id1/pak0.pak"});
  EXPECT_EQ(m.TextureSourceList.entries(), (Entries{"c:/quake/a.wad", "c:/quake/b.wad"}));
  EXPECT_EQ(m.OtherSettingsList.count(), 0) << "the profile line is no Other Settings row";
  EXPECT_EQ(h.state().CfgName, "") << "the profile line changes nothing";
  EXPECT_EQ(h.state().SettingsChanged, 0);
}

TEST(CfgReader, LineSyntax) {
  CfgHarness h;
  auto& m = h.main();
  m.txtPanSpeed.setText("5");
  // Lines end with CR LF, a lone LF or a lone CR.
  ASSERT_EQ(h.Load("gamma  .4\nangle_snap_size \rpan_speed\r\n mystery 1\n#gamma .9\n #x y\nQuake2 1\n"
                   "dup a\ndup b\n\nturn_frames 1\nturn_frames 2\nk v with blanks;and ; x\n"),
            0);
  EXPECT_EQ(m.txtGamma.text(), " .4") << "only the first blank separates";
  EXPECT_EQ(m.txtAngleSnapSize.text(), "") << "a key and one blank give an empty value";
  EXPECT_EQ(m.txtPanSpeed.text(), "5") << "a key alone carries no setting";
  EXPECT_EQ(m.txtTurnFrames.text(), "2") << "the last occurrence decides";
  EXPECT_EQ(m.GameEngine.listIndex(), -1) << "keys are case-sensitive";
  // " mystery 1" starts with a blank, so its key is empty, and "#x y" is no comment because # is
  // not first. Unknown and repeated keys each get a row; the bare key and the empty line get none.
  EXPECT_EQ(RowsOf(m.OtherSettingsList),
            (Rows{{"", "mystery 1"}, {"", "#x y"}, {"Quake2", "1"}, {"dup", "a"}, {"dup", "b"},
                  {"k", "v with blanks;and ; x"}}));
}

TEST(CfgReader, AMissingFileEmptiesOnlyTheOtherSettings) {
  CfgHarness h;
  auto& m = h.main();
  m.OtherSettingsList.AddRow("a", "b");
  m.txtGamma.setText(".5");
  // The missing file gives -1, yet the Other Settings list is still emptied.
  EXPECT_EQ(LoadCFGFile(*h.app, "absent"), -1);
  EXPECT_EQ(m.OtherSettingsList.count(), 0);
  EXPECT_EQ(m.txtGamma.text(), ".5");
  EXPECT_EQ(h.state().SettingsChanged, 0);

  // Comments and empty lines only: read, and nothing but the list changes.
  m.OtherSettingsList.AddRow("a", "b");
  EXPECT_EQ(h.Load("# only a comment\r\n\r\n"), 0);
  EXPECT_EQ(m.OtherSettingsList.count(), 0);
  EXPECT_EQ(m.txtGamma.text(), ".5");
}

TEST(CfgReader, ANameWithAColonIsAFullPathAndOtherNamesLieInEditorDir) {
  CfgHarness h;
  h.WriteC("maps/x.cfg", "gamma .3\r\n");
  EXPECT_EQ(LoadCFGFile(*h.app, "C:\\maps\\x.cfg"), 0);
  EXPECT_EQ(h.main().txtGamma.text(), ".3");
  EXPECT_EQ(LoadCFGFile(*h.app, "x.cfg"), -1) << "looked for as C:\\Yelto\\x.cfg.cfg";
  h.WriteC("Yelto/YELTO.CFG", "gamma .6\r\n");
  EXPECT_EQ(LoadCFGFile(*h.app, "yelto"), 0) << "file names match without regard to case";
  EXPECT_EQ(h.main().txtGamma.text(), ".6");
}

TEST(CfgReader, ValuesTheControlCannotHoldLeaveItAsItWas) {
  struct Case {
    std::string line;
    std::function<int(FrmMain&)> control;
  };
  auto game = [](FrmMain& m) { return m.GameEngine.listIndex(); };
  auto vbe = [](FrmMain& m) { return m.UseVBE.value(); };
  auto pop = [](FrmMain& m) { return m.popmenu.selected(); };
  auto sort = [](FrmMain& m) { return m.SortTextures.selected(); };
  // Covers out-of-range numbers, non-numbers, an empty value, exponent form, a fraction and an
  // overflowing number. Each case runs in a fresh harness, and the file still counts as read.
  const std::vector<Case> cases = {
      {"quake2 2", game},      {"quake2 abc", game},  {"quake2 ", game},      {"quake2 1e3", game},
      {"quake2 1.5", game},    {"quake2 99999999999999999999", game},       {"use_vbe2 2", vbe},
      {"use_vbe2 -1", vbe},    {"use_vbe2 1x", vbe},  {"pop_menu 3", pop},    {"pop_menu -1", pop},
      {"sort_tex_size_x x", sort}, {"sort_tex_size_x ", sort},
  };
  for (const auto& c : cases) {
    CfgHarness h;
    int before = c.control(h.main());
    EXPECT_EQ(h.Load(c.line + "\r\n"), 0) << c.line;
    EXPECT_EQ(c.control(h.main()), before) << c.line;
  }
}

// "quake2 -1" selects no game, and the list then shows no text: the texture source dialog's
// filter, which the text decides, is no longer Quake 2's.
TEST(CfgReader, NoGameSelectedLeavesNoGameText) {
  CfgHarness h;
  ASSERT_EQ(h.Load("quake2 1\r\n"), 0);
  EXPECT_EQ(h.main().GameEngine.text(), "Quake 2");
  ASSERT_EQ(h.Load("quake2 -1\r\n"), 0);
  EXPECT_EQ(h.main().GameEngine.listIndex(), -1);
  EXPECT_EQ(h.main().GameEngine.text(), "");
}

TEST(CfgReader, NumbersAreReadWholeAndRoundedHalfToEven) {
  CfgHarness h;
  auto& m = h.main();
  // 0.6 rounds to 1 and "+1" is accepted as 1.
  ASSERT_EQ(h.Load("quake2  1 \r\nuse_vbe2 0.6\r\nflip_mouse 0.5\r\nmap2 +1\r\npop_menu 2.5\r\n"
                   "sort_tex_size_x 1.0\r\n"),
            0);
  EXPECT_EQ(m.GameEngine.listIndex(), 1) << "blanks around the number are allowed";
  EXPECT_EQ(m.UseVBE.value(), 1);
  EXPECT_EQ(m.FlipMouse.value(), 0) << "0.5 rounds to the even 0";
  EXPECT_EQ(m.UseMap2.value(), 1);
  EXPECT_EQ(m.popmenu.selected(), 2) << "2.5 rounds to 2";
  EXPECT_EQ(m.SortTextures.selected(), 1) << "1.0 equals 1";
  ASSERT_EQ(h.Load("sort_tex_size_x 2\r\n"), 0);
  EXPECT_EQ(m.SortTextures.selected(), 0);
}

TEST(CfgReader, VidModeBelowOneWarnsAndSelectsNothing) {
  CfgHarness h;
  auto& m = h.main();
  m.vid_mode.setListIndex(2);
  EXPECT_EQ(h.Load("vid_mode 0\r\n"), 0);
  EXPECT_EQ(m.vid_mode.listIndex(), -1) << "0, the writer's own value for no mode, selects nothing without a word";
  EXPECT_TRUE(h.dialogs.shown.empty());

  m.vid_mode.setListIndex(2);
  // A fraction below one warns with the key and the raw value, and the selection still clears.
  h.dialogs.ExpectMessage("Error Loading Settings", MsgResult::OK,
                          "Failed to load the setting for:\r\nName = vid_mode\r\nValue = 0.4");
  EXPECT_EQ(h.Load("vid_mode 0.4\r\ngamma .3\r\n"), 0);
  EXPECT_EQ(m.vid_mode.listIndex(), -1);
  EXPECT_EQ(m.txtGamma.text(), ".3") << "reading goes on";
  EXPECT_EQ(h.dialogs.shown.back().icon, MsgIcon::Warning);

  // A value the list cannot hold is reported the same way and selects nothing new.
  m.vid_mode.setListIndex(2);
  h.dialogs.ExpectMessage("Error Loading Settings", MsgResult::OK);
  h.dialogs.ExpectMessage("Error Loading Settings", MsgResult::OK);
  // "9" and "x" each raise one warning; the last line, 5, selects index 4.
  EXPECT_EQ(h.Load("vid_mode 9\r\nvid_mode x\r\nvid_mode 5\r\n"), 0);
  EXPECT_EQ(m.vid_mode.listIndex(), 4);
}

TEST(CfgReader, GridSnapExponentAlwaysEnds) {
  // The exponent is that of the smallest power of two at or above the value: 3 gives 2 (for 4) and
  // 12 gives 4 (for 16). Zero, negatives, fractions, non-numbers and a 400-digit number give 0,
  // while the box keeps the raw text.
  const std::vector<std::pair<std::string, int>> cases = {
      {"1", 0},  {"8", 3},  {"16", 4}, {"128", 7}, {"", 0},  {"256", 8}, {"3", 2},
      {"12", 4}, {"0", 0},  {"-8", 0}, {".5", 0},  {"x", 0}, {std::string(400, '9'), 0},
  };
  for (const auto& [value, exponent] : cases) {
    CfgHarness h;
    // Preset to 5, so each case proves that the load writes the exponent.
    h.state().GridSnapExponent = 5;
    ASSERT_EQ(h.Load("snap_size " + value + "\r\n"), 0);
    EXPECT_EQ(h.main().txtGridSnapSize.text(), value);
    EXPECT_EQ(h.state().GridSnapExponent, exponent) << value;
  }
}

TEST(CfgReader, ListValuesAreSplitAtEverySemicolon) {
  // Empty pieces and surrounding blanks are kept, and an empty value gives one empty entry.
  const std::vector<std::pair<std::string, Entries>> cases = {
      {"a;b", {"a", "b"}}, {"a;;b", {"a", "", "b"}}, {"", {""}}, {"a;", {"a", ""}}, {" a ; b", {" a ", " b"}},
  };
  for (const auto& [value, entries] : cases) {
    CfgHarness h;
    ASSERT_EQ(h.Load("wadfilename " + value + "\r\nmdlpaks " + value + "\r\n"), 0);
    EXPECT_EQ(h.main().TextureSourceList.entries(), entries) << value;
    EXPECT_EQ(h.main().MDLPakList.entries(), entries) << value;
  }
  CfgHarness h;
  Entries before = h.main().TextureSourceList.entries();
  ASSERT_EQ(h.Load("gamma .2\r\n"), 0);
  EXPECT_EQ(h.main().TextureSourceList.entries(), before) << "a file without the key leaves the list";
}

TEST(CfgReader, PopMenuEffectAppliesAlsoToTheSelectedButton) {
  CfgHarness h;
  auto& m = h.main();
  ASSERT_EQ(h.Load("pop_menu 2\r\n"), 0);
  EXPECT_FALSE(m.txtMenuLimit.enabled() || m.UpDown8.enabled());
  h.state().PopMenuStyle = 0;
  // Loading the same value again still sets PopMenuStyle, so the reaction runs even when the
  // selection does not change.
  ASSERT_EQ(h.Load("pop_menu 2\r\n"), 0);
  EXPECT_EQ(h.state().PopMenuStyle, 2);
}

TEST(CfgReader, GarbageIsReadWithoutHarm) {
  CfgHarness h;
  std::string garbage;
  // Arbitrary bytes, a NUL inside a value, a 1 MiB value, 65536 semicolons and bare line ends must
  // each load with 0 and leave SettingsChanged at 0.
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919) & 0xFF));
  std::string nul("gamma .\0 7\r\n", 12);
  std::string longLine = "texturename " + std::string(1 << 20, 'x') + "\r\n";
  for (const std::string& contents : {garbage, nul, longLine, std::string(1 << 16, ';'), std::string("\r\r\n\n")}) {
    h.dialogs.shown.clear();
    EXPECT_EQ(h.Load(contents), 0);
    EXPECT_EQ(h.state().SettingsChanged, 0);
  }
  // The 1 MiB texture name from the third input arrives uncut.
  EXPECT_EQ(h.main().TextureName.text().size(), std::size_t{1} << 20);
}

TEST(CfgReader, OtherSettingsStopAtTheListCapacity) {
  CfgHarness h;
  std::string contents;
  // Ten more unknown lines than the list can hold, followed by a known key.
  for (int i = 0; i < ListBox::kCapacity + 10; ++i) contents += "k v" + std::to_string(i) + "\n";
  contents += "gamma .9\n";
  ASSERT_EQ(h.Load(contents), 0);
  EXPECT_EQ(h.main().OtherSettingsList.count(), ListBox::kCapacity);
  EXPECT_EQ(h.main().txtGamma.text(), ".9") << "known keys after the cap still apply";
}

TEST(SplitCfgLine, CutsAtTheFirstBlank) {
  std::string key, value;
  SplitCfgLine("snap_size 8", key, value);
  EXPECT_EQ(key, "snap_size");
  EXPECT_EQ(value, "8");
  // Only the first blank separates; the rest, blanks included, is the value.
  SplitCfgLine("k  a b ", key, value);
  EXPECT_EQ(key, "k");
  EXPECT_EQ(value, " a b ");
  SplitCfgLine("k ", key, value);
  EXPECT_EQ(value, "");
}

}  // namespace
}  // namespace yfe
