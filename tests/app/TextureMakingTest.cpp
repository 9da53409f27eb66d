// "Make a texture WAD..." and "Make a texture folder..." from the window's models: one step from
// a game folder to a texture source whose names fill the default texture's list, the dialog's
// refusals, and a source made again over a listed one.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>

#include "app/CompilePanel.h"
#include "app/TextureBrowsing.h"
#include "app/TextureFolder.h"
#include "app/TextureMaking.h"
#include "app/TextureWad.h"
#include "support/TestSupport.h"
#include "textures/SourceFiles.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;

// Reads a whole file as bytes. A file that cannot be opened gives an empty string, because the two
// stream iterators then meet at once.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Shared setup for these tests: the editor and two maps placed, a Quake game folder whose one PAK
// holds one map, and that folder typed into the Compile panel's game folder box.
struct WadMaking {
  test::Harness h;
  fs::path game = h.home.path() / "Quake Steam";  // a blank in its name, as Steam's have
  // The WAD path the dialog proposes when no file of that name exists yet.
  fs::path wad = h.driveC / "YELTO/TEXTURES.WAD";

  WadMaking() {
    h.PlaceEditorAndTwoMaps();
    fs::create_directories(game / "id1");
    std::ofstream(game / "id1/pak0.pak", std::ios::binary)
        << test::PakWith({{"maps/box.bsp", Bytes(fs::path(YFE_TESTDATA) / "compile/box.bsp")}});
    // The game folder as the Compile panel holds it.
    LoadCompilePanel(*h.app);
    h.main().txtGameDir.setText(game.string());
    // Cleared after setup, so a test can tell whether the making itself marked the settings
    // changed: 1 after a written WAD, 0 after a failed one.
    h.state().SettingsChanged = 0;
  }
  FrmMakeWad& dialog() { return h.app->frmMakeWad; }

  // Runs the making to its end from the progress window, as its timer would.
  void ExpectMaking() {
    // Waiting for the job before the tick means the single tick sees a finished job and shows the
    // result message that each test expects next.
    h.dialogs.ExpectModal("frmWadProgress", [this](FormModel&) {
      h.app->frmWadProgress.job.Wait();
      TextureMakingTick(*h.app);
    });
  }
};

// The lumps of a WAD2 file by name, each its directory entry's bytes.
std::map<std::string, std::string> WadLumps(const std::string& wad) {
  // Reads four bytes at an offset as an int32 in the host's byte order.
  const auto number = [&wad](std::size_t at) {
    std::int32_t value = 0;
    std::memcpy(&value, wad.data() + at, 4);
    return static_cast<std::size_t>(value);
  };
  std::map<std::string, std::string> lumps;
  // Data shorter than the 12-byte header, or without the WAD2 tag, gives an empty map instead of a
  // read past the end.
  if (wad.size() < 12 || wad.compare(0, 4, "WAD2") != 0) return lumps;
  // The lump count at offset 4 and the directory offset at 8 drive the loop. Each 32-byte entry
  // must fit inside the data, so a cut-off directory stops early; two entries at offset 100 need
  // 164 bytes.
  for (std::size_t i = 0, dir = number(8); i < number(4) && dir + 32 * (i + 1) <= wad.size(); ++i) {
    const std::size_t entry = dir + 32 * i;
    // An entry holds the lump's offset at 0, its size at 4 and a 16-byte name at 16. c_str() cuts
    // the name at its first zero byte.
    lumps[wad.substr(entry + 16, 16).c_str()] = wad.substr(number(entry), number(entry + 4));
  }
  return lumps;
}

std::vector<std::string> Entries(const ListBox& list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list.count(); ++i) entries.push_back(list.entry(i));
  return entries;
}

TEST(MakeTextureWad, OneStepFromTheGameFolderAddsASourceWhoseTexturesFillTheDefaultTextureList) {
  WadMaking s;
  // The dialog opens with the game folder as its only source and the default path, and OK starts
  // the making.
  s.h.dialogs.ExpectModal("frmMakeWad", [&s](FormModel&) {
    EXPECT_EQ(Entries(s.dialog().lstWadSources), std::vector<std::string>{s.game.string()});
    EXPECT_EQ(s.dialog().txtWadFile.text(), s.wad.string()) << "a short name in the editor's folder, on a drive";
    s.dialog().cmdMakeWadOK.Click();
  });
  s.ExpectMaking();
  s.h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::OK);
  // Every expectation is queued before this click, because the click runs the whole chain in
  // order: dialog, progress window, then result message.
  s.h.main().cmdMakeWad.Click();

  EXPECT_TRUE(fs::exists(s.wad));
  // The new WAD is listed by its DOS path with forward slashes, and its two textures become the
  // default texture list.
  EXPECT_EQ(Entries(s.h.main().TextureSourceList), std::vector<std::string>{"C:/YELTO/TEXTURES.WAD"});
  EXPECT_EQ(Entries(s.h.main().TextureName), (std::vector<std::string>{"brick1", "floor1"}));
  EXPECT_EQ(s.h.state().SettingsChanged, 1);
  const std::string& report = s.h.dialogs.shown.back().text;
  EXPECT_NE(report.find("C:/YELTO/TEXTURES.WAD"), std::string::npos) << report;
  EXPECT_NE(report.find("2 textures"), std::string::npos) << report;
}

TEST(MakeTextureWad, AWadMadeAgainIsListedOnceAndAnExistingFileIsReplacedOnlyOnYes) {
  WadMaking s;
  // With this DOS name already listed and a file of other bytes at that path, the dialog proposes
  // the next free name instead.
  s.h.main().TextureSourceList.AddItem("C:/YELTO/TEXTURES.WAD");
  s.h.WriteC("YELTO/TEXTURES.WAD", "the user's own");
  s.h.dialogs.ExpectModal("frmMakeWad", [&s](FormModel&) {
    EXPECT_EQ(s.dialog().txtWadFile.text(), (s.h.driveC / "YELTO/TEXTURE1.WAD").string()) << "the next free name";
    // The backslash path without ".WAD" still names the same file, so the replace question quotes
    // the host path.
    s.dialog().txtWadFile.setText("C:\\YELTO\\TEXTURES");  // a DOS path without its ending
    s.dialog().cmdMakeWadOK.Click();
    EXPECT_TRUE(s.dialog().visible()) << "No keeps the dialog";
    s.dialog().cmdMakeWadOK.Click();
  });
  // Replies are used in order: No to the first replace question, which leaves the dialog open,
  // then Yes to the second.
  s.h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::No, s.wad.string() + " already exists. Replace it?");
  s.h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::Yes);
  s.ExpectMaking();
  s.h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::OK);
  s.h.main().cmdMakeWad.Click();
  EXPECT_EQ(Bytes(s.wad).substr(0, 4), "WAD2");
  // Made again, the WAD stays listed once rather than being added a second time.
  EXPECT_EQ(Entries(s.h.main().TextureSourceList), std::vector<std::string>{"C:/YELTO/TEXTURES.WAD"});
  EXPECT_EQ(Entries(s.h.main().TextureName), (std::vector<std::string>{"brick1", "floor1"}));
}

TEST(MakeTextureWad, WithoutSourcesOrAFileMakeSaysWhatIsMissingAndAFailedMakingAddsNothing) {
  WadMaking s;
  s.h.dialogs.ExpectModal("frmMakeWad", [&s](FormModel&) {
    // Removing the game folder leaves no source, so the next OK is answered with "Add a source
    // first".
    s.dialog().cmdRemoveWadSource.Click();
    EXPECT_EQ(s.dialog().lstWadSources.count(), 0);
    s.dialog().cmdMakeWadOK.Click();
    // Five pictures and no palette: each skipped, for one reason said once.
    for (char n = '1'; n <= '5'; ++n) {
      std::string tga(18, '\0');
      tga[2] = 2;  // uncompressed true colour, 16 x 16, 24 bits
      tga[12] = tga[14] = 16;
      tga[16] = 24;
      // Each picture is its 18-byte header followed by 16 × 16 × 3 = 768 bytes of pixels.
      s.h.home.Write(std::string("pictures/wall") + n + ".tga", tga + std::string(16 * 16 * 3, '\x40'));
    }
    // Opens the folder picker, which is answered with the pictures folder.
    s.dialog().cmdAddWadSourceFolder.Click();
    // A blank name is refused with "Name the WAD file to write."
    s.dialog().txtWadFile.setText(" ");
    s.dialog().cmdMakeWadOK.Click();
    s.dialog().txtWadFile.setText(s.wad.string());
    s.dialog().cmdMakeWadOK.Click();
  });
  s.h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::OK, "Add a source first: a game folder, a map (.bsp), a "
                                                                 "PAK or WAD file, or a folder of pictures.");
  s.h.dialogs.ExpectFolder((s.h.home.path() / "pictures").string());
  s.h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::OK, "Name the WAD file to write.");
  s.ExpectMaking();
  s.h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::OK);
  s.h.main().cmdMakeWad.Click();
  const std::string& said = s.h.dialogs.shown.back().text;
  // An rfind at position 0 checks that the report starts with this text.
  EXPECT_EQ(said.rfind("No texture WAD was written:", 0), 0u) << said;
  const std::string pictures = (s.h.home.path() / "pictures").string();
  // Five skipped files are reported as three names and a count of the rest: "and 2 more".
  EXPECT_NE(said.find("\n" + pictures + "/wall1.tga, " + pictures + "/wall2.tga, " + pictures + "/wall3.tga and 2 more: no Quake palette"),
            std::string::npos) << said;
  // The first and last places of the reason are the same, so it appears once.
  EXPECT_EQ(said.find("no Quake palette"), said.rfind("no Quake palette")) << "the reason once";
  EXPECT_FALSE(fs::exists(s.wad));
  // A failed making adds no source and leaves SettingsChanged at 0.
  EXPECT_EQ(s.h.main().TextureSourceList.count(), 0);
  EXPECT_EQ(s.h.state().SettingsChanged, 0);
}

// Two textures selected in the browser under a filter (rows of the filtered list, not of the
// source) make a WAD of exactly those two, copied byte for byte; the browser closes first, and
// the dialog's one source is their line.
TEST(MakeTextureWad, TheTexturesSelectedInTheBrowserMakeAWadOfExactlyThose) {
  WadMaking s;
  const fs::path source = fs::path(YFE_TESTDATA) / "wad/hintskip.wad";
  // One WAD is listed and made current, so the browser shows its textures.
  s.h.main().TextureSourceList.SetEntries({source.string()});
  s.h.main().TextureSourceList.setListIndex(0);
  FrmTextureBrowser& browser = s.h.app->frmTextureBrowser;
  std::vector<std::string> selected;
  s.h.dialogs.ExpectModal("frmTextureBrowser", [&](FormModel&) {
    EXPECT_TRUE(browser.cmdMakeWadOfSelected.visible());
    EXPECT_TRUE(browser.cmdMakeWadOfSelected.enabled()) << "the current texture is selected";
    browser.txtFilter.setText("SKIP");
    // The filter "SKIP" leaves three of the source's rows.
    ASSERT_EQ(browser.lstTextures.count(), 3);
    EXPECT_EQ(browser.selTextures.rows(), std::vector<int>{browser.lstTextures.listIndex()})
        << "a filter starts the selection afresh at the current texture";
    browser.SelectRows({});
    EXPECT_FALSE(browser.cmdMakeWadOfSelected.enabled());
    // Rows 2 and 0 are rows of the filtered list. Their names are recorded so they can be compared
    // with the made WAD.
    browser.SelectRows({2, 0});
    selected = {browser.lstTextures.entry(0), browser.lstTextures.entry(2)};
    // The current texture is kept to show that the button does not make it the default texture.
    const std::string current = browser.Chosen();
    browser.cmdMakeWadOfSelected.Click();
    EXPECT_FALSE(browser.visible());
    EXPECT_EQ(s.h.main().TextureName.text(), "") << "the default texture stays as it was, not " << current;
  });
  s.h.dialogs.ExpectModal("frmMakeWad", [&s](FormModel&) {
    EXPECT_FALSE(s.h.app->frmTextureBrowser.visible()) << "the browser closed before the dialog opened";
    EXPECT_EQ(Entries(s.dialog().lstWadSources), std::vector<std::string>{"2 textures selected in the browser"});
    s.dialog().cmdMakeWadOK.Click();
  });
  s.ExpectMaking();
  s.h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::OK);
  s.h.main().cmdBrowseTextures.Click();

  // Lumps are compared by name, so rows of the filtered list must map back to the source's own
  // lumps.
  const auto from = WadLumps(Bytes(source)), made = WadLumps(Bytes(s.wad));
  ASSERT_EQ(made.size(), 2u);
  for (const std::string& name : selected) {
    ASSERT_TRUE(made.count(name)) << name;
    EXPECT_EQ(made.at(name), from.at(name)) << name << " is copied byte for byte";
  }
  // The made WAD is added after the source that was already listed.
  EXPECT_EQ(Entries(s.h.main().TextureSourceList), (std::vector<std::string>{source.string(), "C:/YELTO/TEXTURES.WAD"}));
  const std::string& report = s.h.dialogs.shown.back().text;
  EXPECT_NE(report.find("2 textures"), std::string::npos) << report;
}

// Removed from the dialog, the selection is no source: nothing is left to make of.
TEST(MakeTextureWad, TheBrowsersLineRemovedLeavesNoSource) {
  WadMaking s;
  s.h.main().TextureSourceList.SetEntries({(fs::path(YFE_TESTDATA) / "wad/hintskip.wad").string()});
  s.h.main().TextureSourceList.setListIndex(0);
  s.h.dialogs.ExpectModal("frmTextureBrowser", [&s](FormModel&) {
    // Selecting all of the source gives the four textures named in the dialog's one line.
    s.h.app->frmTextureBrowser.SelectAll();
    s.h.app->frmTextureBrowser.cmdMakeWadOfSelected.Click();
  });
  s.h.dialogs.ExpectModal("frmMakeWad", [&s](FormModel&) {
    EXPECT_EQ(Entries(s.dialog().lstWadSources), std::vector<std::string>{"4 textures selected in the browser"});
    s.dialog().cmdRemoveWadSource.Click();
    // With the browser's line removed, OK meets the "Add a source first" message. Cancel then
    // closes the dialog with nothing made.
    s.dialog().cmdMakeWadOK.Click();
    s.dialog().cmdCancel.Click();
  });
  s.h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::OK, "Add a source first: a game folder, a map (.bsp), a "
                                                                 "PAK or WAD file, or a folder of pictures.");
  s.h.main().cmdBrowseTextures.Click();
  EXPECT_FALSE(fs::exists(s.wad));
}

TEST(MakeTextureFolder, Quake2sWalFilesOfItsPaksGoIntoAFolderOnTheEditorsDriveThatListsThem) {
  WadMaking s;
  const fs::path q2 = s.h.home.path() / "Quake 2";
  const std::string wal = Bytes(fs::path(YFE_TESTDATA) / "wal/textures/e1u1/test.wal");
  fs::create_directories(q2 / "baseq2");
  std::ofstream(q2 / "baseq2/pak0.pak", std::ios::binary)
      << test::PakWith({{"textures/e1u1/test.wal", wal}, {"pics/colormap.pcx", "x"}});
  std::ofstream(q2 / "baseq2/pak1.pak", std::ios::binary) << test::PakWith({{"textures/e1u2/floor.wal", wal}});
  // Index 1 is the engine for which the main window shows the texture folder command in place of
  // the WAD command.
  s.h.main().GameEngine.setListIndex(1);
  ASSERT_TRUE(s.h.main().cmdMakeWalFolder.visible());
  ASSERT_FALSE(s.h.main().cmdMakeWad.visible());
  s.h.dialogs.ExpectFolder(q2.string());  // no Quake 2 folder is known yet
  // Yes answers the confirmation, whose text names the target folder in DOS form.
  s.h.dialogs.ExpectMessage("Make a Texture Folder", MsgResult::Yes);
  s.ExpectMaking();
  s.h.dialogs.ExpectMessage("Make a Texture Folder", MsgResult::OK);
  s.h.main().cmdMakeWalFolder.Click();

  EXPECT_NE(s.h.dialogs.shown[0].text.find("C:\\YELTO\\TEXTURES"), std::string::npos) << s.h.dialogs.shown[0].text;
  EXPECT_EQ(Bytes(s.h.driveC / "YELTO/TEXTURES/e1u2/floor.wal"), wal);
  EXPECT_EQ(Entries(s.h.main().TextureSourceList), std::vector<std::string>{"C:/YELTO/TEXTURES/"});
  // Texture names are paths inside the folder, joined by a backslash and without the .wal ending.
  EXPECT_EQ(Entries(s.h.main().TextureName), (std::vector<std::string>{"e1u1\\test", "e1u2\\floor"}));
}

}  // namespace
}  // namespace yfe
