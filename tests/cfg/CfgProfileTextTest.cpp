// CFG bytes <-> CfgProfile without any window: what each key's value becomes, what the writer
// writes, and reading and writing files on the drive view.
#include <gtest/gtest.h>

#include "cfg/CfgFile.h"
#include "cfg/CfgKeys.h"
#include "cfg/CfgProfileText.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using Entries = std::vector<std::string>;

// Every line ends in CRLF, and each key appears once except quake2.
TEST(CfgProfileText, EachKeyTakesOnlyWhatItsFieldHolds) {
  // One line per case; the field read back, or nullopt when the value was refused.
  CfgProfile p = ParseCfgProfile(
      "quake2 1\r\nquake2 2\r\nuse_vbe2 1\r\nflip_mouse 0.4\r\nmap2 2\r\ndraw_models  1 \r\n"
      "pop_menu 2.5\r\nsort_tex_size_x 2\r\ngamma  .4\r\nsnap_size \r\nwadfilename a;;b;\r\nmdlpaks \r\n");
  EXPECT_EQ(p.gameEngine, 1) << "a later value that no entry has leaves the earlier one";
  EXPECT_EQ(p.useVbe2, true);
  EXPECT_EQ(p.flipMouse, false) << "0.4 rounds to 0";
  EXPECT_EQ(p.map2, std::nullopt) << "2 is no check box value";
  EXPECT_EQ(p.drawModels, true) << "blanks around a number are allowed";
  EXPECT_EQ(p.popMenu, 2) << "2.5 rounds to the even neighbour";
  EXPECT_EQ(p.sortTexByWidth, false);
  // gamma keeps its text as written. Only the one blank after the key is dropped, so "gamma  .4"
  // gives " .4".
  EXPECT_EQ(p.gamma, " .4");
  EXPECT_EQ(p.snapSize, "");
  // wadfilename splits on ';' and keeps empty pieces, so "a;;b;" gives a, "", b and a final "".
  EXPECT_EQ(p.wadFileNames, (Entries{"a", "", "b", ""}));
  // An empty mdlpaks value reads as one empty entry, not as an empty list.
  EXPECT_EQ(p.mdlPaks, (Entries{""}));
  EXPECT_EQ(p.classDir, std::nullopt) << "a key the file lacks stays unset";
  EXPECT_TRUE(p.rejectedVidModes.empty());
}

TEST(CfgProfileText, VideoModesBelowOneAreRejectedButTheWritersZeroIsTaken) {
  struct Case {
    const char* value;
    std::optional<int> mode;
    bool rejected;
  } cases[] = {{"3", 3, false}, {"0", 0, false}, {" 0", 0, false}, {"0.4", 0, true}, {"1.4", 1, false}, {"7", std::nullopt, true},
               {"abc", std::nullopt, true}, {"-1", std::nullopt, true}};
  // Each value is parsed alone, so rejections from other cases never pile up. "0.4" reads as mode
  // 0 yet is still listed as rejected; "7" and "-1" leave the mode unset.
  for (const auto& c : cases) {
    CfgProfile p = ParseCfgProfile(std::string("vid_mode ") + c.value + "\r\n");
    EXPECT_EQ(p.vidMode, c.mode) << c.value;
    EXPECT_EQ(p.rejectedVidModes, c.rejected ? Entries{c.value} : Entries{}) << c.value;
  }
}

TEST(CfgProfileText, UnknownKeysBecomeRowsInFileOrderAndProfileIsIgnored) {
  CfgProfile p = ParseCfgProfile("# gamma .9\r\nprofile p7\r\nQuake2 1\r\n #x y\r\nQuake2 2\r\nalone\r\n");
  // Keys match case, so Quake2 becomes a row rather than gameEngine. " #x y" becomes a row with an
  // empty key, while "# gamma .9" gives neither a row nor gamma. "alone" has no value and gives no
  // row.
  EXPECT_EQ(p.otherSettings,
            (std::vector<CfgSetting>{{"Quake2", "1"}, {"", "#x y"}, {"Quake2", "2"}}));
  EXPECT_EQ(p.gameEngine, std::nullopt);
  EXPECT_EQ(p.gamma, std::nullopt);
}

// Every field is set, with values that exercise the writer's formats: a negative engine, mode 0,
// empty text, an empty list, and empty list entries and rows.
CfgProfile FullProfile() {
  CfgProfile p;
  p.gameEngine = -1;
  p.useVbe2 = true;
  p.classDir = "c:/q/*.qc";
  p.vidMode = 0;
  p.snapSize = "8";
  p.angleSnapSize = "15";
  p.panSpeed = "";
  p.gamma = ".2";
  p.textureName = "sky 4";
  p.mouseSensX = "1.5";
  p.mouseSensY = "1";
  p.turnFrames = "20";
  p.depthClip = "4000";
  p.flipMouse = false;
  p.menuLimit = "10";
  p.map2 = true;
  p.drawModels = false;
  p.snapToInt = true;
  p.popMenu = 2;
  p.sortTexByWidth = true;
  p.mdlPaks = Entries{};
  p.wadFileNames = Entries{"a", "", "b", ""};
  p.otherSettings = {{"x", "1 2"}, {"", ""}};
  return p;
}

// The exact bytes written for FullProfile under "Speed map" and p3. The trailing empty wad name is
// dropped, the empty mdlpaks list writes an empty value, and the empty row writes a lone blank.
const char* const kFullText =
    "# Profile CFG for Speed map\r\nprofile p3\r\nquake2 -1\r\nuse_vbe2 1\r\nclass_dir c:/q/*.qc\r\n"
    "vid_mode 0\r\nsnap_size 8\r\nangle_snap_size 15\r\npan_speed \r\ngamma .2\r\ntexturename sky 4\r\n"
    "mouse_sens_x 1.5\r\nmouse_sens_y 1\r\nturn_frames 20\r\ndepth_clip 4000\r\nflip_mouse 0\r\n"
    "menu_limit 10\r\nmap2 1\r\ndraw_models 0\r\nsnap_to_int 1\r\npop_menu 2\r\nsort_tex_size_x 1\r\n"
    "mdlpaks \r\nwadfilename a;;b\r\nx 1 2\r\n \r\n";

TEST(CfgProfileText, WritesTheHeaderEveryKeyInOrderThenTheRows) {
  EXPECT_EQ(CfgText(FullProfile(), {"Speed map", "p3"}), kFullText);
  std::string withoutProfile = CfgText(FullProfile(), {"Speed map", std::nullopt});
  // Without a profile name, no profile line comes between the header and the first key.
  EXPECT_EQ(withoutProfile.substr(0, withoutProfile.find("use_vbe2")), "# Profile CFG for Speed map\r\nquake2 -1\r\n");
  std::string text = CfgText(CfgProfile{}, {"", std::nullopt});
  // Even an empty profile writes every key of the table, each followed by a blank.
  for (std::string_view key : CfgKeyTable()) EXPECT_NE(text.find("\n" + std::string(key) + " "), std::string::npos) << key;
}

TEST(CfgProfileText, AWrittenProfileReadsBackWithTheFormatsDifferences) {
  CfgProfile read = ParseCfgProfile(kFullText);
  CfgProfile expected = FullProfile();
  // Read back, the empty list becomes one empty entry and the trailing empty wad name is gone.
  expected.mdlPaks = Entries{""};
  expected.wadFileNames = Entries{"a", "", "b"};
  expected.otherSettings = {{"x", "1 2"}, {"", ""}};
  EXPECT_EQ(read, expected);
}

// Halved until 1 without a cap (the spin buttons bound the exponent only when stepping), and
// never for ever: a value that is no power of two stops below 1.
TEST(CfgProfileText, GridSnapExponent) {
  // Halved while above 1 and counting the halvings: "3" goes 1.5, then 0.75, giving 2; "1000"
  // falls below 1 after 10. Empty, "x" and "-4" give 0.
  std::pair<const char*, int> cases[] = {{"", 0},    {"1", 0},   {"8", 3},    {"128", 7}, {"16", 4},
                                         {"256", 8}, {"1000", 10}, {"x", 0}, {"3", 2},   {"-4", 0}};
  for (auto [value, exponent] : cases) EXPECT_EQ(GridSnapExponentOf(value), exponent) << value;
}

TEST(CfgFile, ReadsWritesAndNamesItsFiles) {
  test::Harness h;
  DosDriveView& drives = h.drives;
  std::filesystem::create_directories(h.driveC / "Yelto");
  // A bare name becomes a .cfg file in the folder, while a DOS or host path is kept as given.
  EXPECT_EQ(CfgFilePath("C:\\Yelto\\", "p1"), "C:\\Yelto\\p1.cfg");
  EXPECT_EQ(CfgFilePath("C:\\Yelto\\", "C:\\maps\\x.cfg"), "C:\\maps\\x.cfg");
  EXPECT_EQ(CfgFilePath("C:\\Yelto\\", "/home/x.cfg"), "/home/x.cfg");

  ASSERT_TRUE(WriteCfgFile(drives, "C:\\Yelto\\p0.cfg", FullProfile(), {"Speed map", "p3"}).ok());
  EXPECT_EQ(h.home.Read("dos/Yelto/p0.cfg"), kFullText);
  // A path of another case finds the file just written.
  CfgFileRead read = ReadCfgFile(drives, "c:\\yelto\\P0.CFG");
  ASSERT_TRUE(read.outcome.ok());
  EXPECT_EQ(read.profile.textureName, "sky 4");
  // With p0.cfg present, the next free name is p1.
  EXPECT_EQ(NextFreeCfgName(drives, "C:\\Yelto\\"), "p1");

  CfgFileRead missing = ReadCfgFile(drives, "C:\\Yelto\\absent.cfg");
  EXPECT_FALSE(missing.outcome.ok());
  // A failed read reports the path as it was asked for.
  EXPECT_EQ(missing.outcome.what(), "C:\\Yelto\\absent.cfg");
  Outcome refused = WriteCfgFile(drives, "C:\\NoSuchDir\\p0.cfg", FullProfile(), {});
  EXPECT_FALSE(refused.ok());
  EXPECT_FALSE(refused.reason().empty());
}

}  // namespace
}  // namespace yfe
