// The texture browser's model and reactions: which textures a source lists, their pictures and
// palette, the filter, choosing and cancelling.
#include <fstream>
#include <iterator>

#include "TextureFixture.h"
#include "support/BspFixtures.h"
#include "app/CfgWindow.h"
#include "app/TextureBrowsing.h"

namespace yfe::test {
namespace {

// Roots of the test data and the fixture files, from the YFE_TESTDATA and YFE_FIXTURES macros.
const fs::path kTestData = YFE_TESTDATA;
const fs::path kFixtures = YFE_FIXTURES;
// Paths as the drive view reports the places it looked in: without "..".
const fs::path kTestDataNormal = kTestData.lexically_normal();

// Adds to the texture fixture a way to open the browser on one source and helpers that draw a
// listed row.
class TextureBrowserTest : public TextureTest {
 protected:
  FrmTextureBrowser& b() { return h.app->frmTextureBrowser; }
  // Selects `source` as the only texture source and opens the browser on it; `script` runs
  // while it shows.
  void Browse(const std::string& source, std::function<void(FrmTextureBrowser&)> script) {
    SetSources({source});
    Select(0);
    // Cleared so each script can check that only OK on a chosen texture counts a settings change.
    h.state().SettingsChanged = 0;
    // The modal handler runs while the browser is shown; a script that leaves it open gets Cancel
    // clicked so the modal call can return.
    h.dialogs.ExpectModal("frmTextureBrowser", [script](FormModel& form) {
      auto& browser = static_cast<FrmTextureBrowser&>(form);
      script(browser);
      if (browser.visible()) browser.cmdCancel.Click();
    });
    m().cmdBrowseTextures.Click();
  }
  // A list row is turned into its catalogue entry through EntryOf, since after filtering or
  // sorting a row number is no entry index; 96 is the tile size asked for.
  static Outcome Thumbnail(FrmTextureBrowser& browser, int row, Picture& picture) {
    return browser.pictures()->Thumbnail(browser.EntryOf(row), 96, picture);
  }
  // Records a failure when the row cannot be drawn and then returns 0, so a failed row never
  // yields a pixel.
  static std::uint32_t FirstPixel(FrmTextureBrowser& browser, int row) {
    Picture picture;
    Outcome shown = Thumbnail(browser, row, picture);
    EXPECT_TRUE(shown) << shown.Describe();
    return picture.argb.empty() ? 0 : picture.argb.front();
  }
};

TEST_F(TextureBrowserTest, ARealWad2ShowsItsTexturesAndTheChosenOneBecomesTheDefaultTextureOfTheCfgFile) {
  Game("Quake");
  m().TextureName.setText("hint");
  const std::string wad = (kTestData / "wad/hintskip.wad").string();
  Browse(wad, [&](FrmTextureBrowser& browser) {
    EXPECT_EQ(browser.lstTextures.entries(), (Names{"*waterskip", "hint", "hintskip", "skip"}));
    EXPECT_EQ(browser.Chosen(), "hint") << "the browser opens at the default texture";
    EXPECT_EQ(browser.lblSource.caption(), "4 textures in " + wad);
    Picture picture;
    ASSERT_TRUE(Thumbnail(browser, 1, picture));
    EXPECT_EQ(picture.fullWidth, 64);
    EXPECT_EQ(picture.width, 64) << "a 64 x 64 texture is shown at its first level for a 96-pixel tile";

    // The filter matches case-insensitively anywhere in a name: "SKIP" keeps the three names
    // holding "skip" and drops "hint".
    browser.txtFilter.setText("SKIP");
    EXPECT_EQ(browser.lstTextures.entries(), (Names{"*waterskip", "hintskip", "skip"}));
    EXPECT_EQ(browser.lblSource.caption(), "3 of 4 textures in " + wad);
    EXPECT_EQ(browser.Chosen(), "*waterskip") << "the chosen one was filtered away: the first is chosen";
    browser.lstTextures.setListIndex(2);
    // The same filter in another case lists the same names, so the choice made at row 2 survives
    // the refiltering.
    browser.txtFilter.setText("Skip");
    EXPECT_EQ(browser.Chosen(), "skip") << "a choice still listed stays chosen";
    EXPECT_EQ(browser.lblPalette.caption(),
              "No Quake palette (gfx/palette.lmp) was found, so the pictures are grey. Looked in: the PALETTE lump "
              "of " + (kTestDataNormal / "wad/hintskip.wad").string() + "; " + (kTestDataNormal / "wad").string());
    // Without a palette the grey ramp gives equal blue and green channels, which this compares.
    EXPECT_EQ(FirstPixel(browser, 0) & 0xFFu, (FirstPixel(browser, 0) >> 8) & 0xFFu) << "grey";
    EXPECT_EQ(h.state().SettingsChanged, 0);
    browser.cmdOK.Click();
  });
  // OK writes the chosen name into the default texture box, which then shows up as the texturename
  // line of the CFG text.
  EXPECT_EQ(m().TextureName.text(), "skip");
  EXPECT_EQ(h.state().SettingsChanged, 1) << "as if typed: the default texture's reaction ran";
  EXPECT_NE(CfgTextOfWindow(*h.app).find("texturename skip\r\n"), std::string::npos);
  EXPECT_EQ(b().lstTextures.count(), 0) << "nothing is kept once the browser has closed";
}

TEST_F(TextureBrowserTest, CancelTheCloseBoxAndAnEmptyFilterResultChooseNothing) {
  Game("Quake");
  const std::string wad = (kTestData / "wad/hintskip.wad").string();
  m().TextureName.setText("mine");
  Browse(wad, [](FrmTextureBrowser& browser) {
    EXPECT_EQ(browser.Chosen(), "*waterskip") << "without the default texture, the first";
    // No name matches, so the list is empty and OK is disabled; clicking it anyway leaves the
    // browser open.
    browser.txtFilter.setText("nothing like it");
    EXPECT_EQ(browser.lstTextures.count(), 0);
    EXPECT_FALSE(browser.cmdOK.enabled());
    browser.cmdOK.Click();
    EXPECT_TRUE(browser.visible()) << "OK without a texture does nothing";
    browser.txtFilter.setText("");
    browser.cmdCancel.Click();
  });
  Browse(wad, [](FrmTextureBrowser& browser) {
    EXPECT_EQ(browser.txtFilter.text(), "") << "each showing starts without a filter";
    // Closing the window through its close box leaves the default texture as it was, like Cancel.
    browser.CloseBox();
  });
  EXPECT_EQ(m().TextureName.text(), "mine");
  EXPECT_EQ(h.state().SettingsChanged, 0);
}

TEST_F(TextureBrowserTest, HalfLifeTexturesBringTheirOwnColours) {
  Game("Quake");
  // The default texture's list takes WAD2 files only; the browser shows WAD3 files too.
  h.dialogs.ExpectMessage("Error!", MsgResult::OK);
  Browse((kTestData / "wad/hlwad.wad").string(), [](FrmTextureBrowser& browser) {
    EXPECT_EQ(browser.lstTextures.entries(), (Names{"!liquidtest", "hltest"}));
    EXPECT_EQ(browser.lblPalette.caption(), "Half-Life textures bring their own colours.");
    Picture picture;
    EXPECT_TRUE(Thumbnail(browser, 1, picture));
    EXPECT_EQ(picture.argb.size(), 64u * 64u);
  });
}

TEST_F(TextureBrowserTest, AQuake2FolderListsItsWalTreeWithTheNamesOfTheList) {
  Game("Quake 2");
  const std::string folder = (kTestData / "wal/textures").string() + "/";
  Browse(folder, [&](FrmTextureBrowser& browser) {
    // The browser and the default texture's list are filled from the same source, so they list the
    // same names.
    EXPECT_EQ(browser.lstTextures.entries(), m().TextureName.entries()) << "the same names as the list";
    EXPECT_EQ(browser.lstTextures.entries(),
              (Names{"e1u1\\alphamask", "e1u1\\test", "long_folder_name_test\\long_texture_name_test"}));
    for (int row = 0; row < 3; ++row) {
      Picture picture;
      EXPECT_TRUE(Thumbnail(browser, row, picture));
      EXPECT_EQ(picture.fullHeight, 64);
    }
    // The game folder is the one above "textures".
    EXPECT_EQ(browser.lblPalette.caption(),
              "No Quake 2 palette (pics/colormap.pcx) was found, so the pictures are grey. Looked in: " +
                  (kTestDataNormal / "wal").string());
  });
}

TEST_F(TextureBrowserTest, TheQuake2PaletteIsFoundInAPakOfTheGameFolderAboveTextures) {
  Game("Quake 2");
  const std::string wal = FileText(kTestData / "wal/textures/e1u1/test.wal");
  // The PAK sits in baseq2, the folder above "textures" of the browsed source, and its member is
  // spelled in upper case yet is still found as the palette.
  h.WriteC("Q2/baseq2/pak0.pak", PakWith({{"maps/base1.bsp", "x"}, {"PICS/COLORMAP.PCX", SyntheticPcx()}}));
  h.WriteC("Q2/baseq2/textures/e1u1/test.wal", wal);
  Browse("C:/Q2/baseq2/textures/e1u1/", [&](FrmTextureBrowser& browser) {
    EXPECT_EQ(browser.lblPalette.caption(), "Colours from pics/colormap.pcx in C:/Q2/baseq2/pak0.pak");
    // Byte 100 of the .WAL file is its first pixel, past the 100-byte header, and the thumbnail
    // shows it through the synthetic palette.
    EXPECT_EQ(FirstPixel(browser, 0), SyntheticColour(static_cast<unsigned char>(wal[100])));
  });
}

TEST_F(TextureBrowserTest, APakListsItsTexturesAndSaysWhyAMemberIsNoPicture) {
  Game("Quake 2");
  const std::string wal = FileText(kTestData / "wal/textures/e1u1/test.wal");
  h.WriteC("Q2/pak1.pak", PakWith({{"textures/e1u1/test.wal", wal},
                                   {"textures/readme.txt", "hello"},
                                   {"maps/e1m1.bsp", "x"},
                                   {"pics/colormap.pcx", SyntheticPcx()}}));
  Browse("C:/Q2/pak1.pak", [&](FrmTextureBrowser& browser) {
    // Only members under "textures/" are listed: the .WAL loses that prefix and its extension but
    // keeps its forward slash, while readme.txt keeps its full name.
    EXPECT_EQ(browser.lstTextures.entries(), (Names{"e1u1/test", "readme.txt"}));
    EXPECT_EQ(browser.lblPalette.caption(), "Colours from pics/colormap.pcx in C:/Q2/pak1.pak");
    EXPECT_EQ(FirstPixel(browser, 0), SyntheticColour(static_cast<unsigned char>(wal[100])));
    Picture picture;
    // A listed member that is no .WAL file still has a row, but drawing it fails with this reason.
    EXPECT_EQ(Thumbnail(browser, 1, picture).Describe(), "readme.txt: not a .WAL file: textures/readme.txt");
  });
}

// Under Quake a PAK shows the textures of its compiled maps in the game's palette from the same
// PAK, each name once; a texture a map only names says why it has no picture. A map alone finds
// the palette in the game folder above its "maps" folder.
TEST_F(TextureBrowserTest, TheMapsOfAPakAndAMapAloneShowTheirTexturesInTheGamesPalette) {
  Game("Quake");
  const std::string box = FileText(kTestData / "compile/box.bsp");
  // Only the 40-byte texture header is kept and its bytes 24 to 39, the four level offsets, are
  // zeroed, so start.bsp names "clip" without carrying its pixels.
  std::string named = MipTexture("clip", 16, 16).substr(0, 40);
  named.replace(24, 16, std::string(16, '\0'));
  h.WriteC("QUAKE/ID1/pak0.pak", PakWith({{"gfx/palette.lmp", SyntheticRgb()},
                                          {"maps/start.bsp", MapWith({{named}, {MipTexture("sky4", 16, 16, 9)}})},
                                          {"maps/box.bsp", box},
                                          {"maps/e1m1.bsp", MapWith({{MipTexture("clip", 16, 16, 5)}})}}));
  Browse("C:/QUAKE/ID1/pak0.pak", [&](FrmTextureBrowser& browser) {
    EXPECT_EQ(browser.lstTextures.entries(), (Names{"brick1", "clip", "floor1", "sky4"}));
    EXPECT_EQ(browser.lblPalette.caption(), "Colours from gfx/palette.lmp in C:/QUAKE/ID1/pak0.pak");
    // In box.bsp brick1's first pixel lies 40 bytes past the start of its name, past the texture
    // header.
    EXPECT_EQ(FirstPixel(browser, 0), SyntheticColour(static_cast<unsigned char>(box[box.find("brick1") + 40])));
    // clip's picture comes from e1m1.bsp, whose pixels are 5 as the expected colour shows, since
    // start.bsp only names it.
    EXPECT_EQ(FirstPixel(browser, 1), SyntheticColour(5)) << "a map that carries it stands for one that names it";
    EXPECT_EQ(FirstPixel(browser, 3), SyntheticColour(9));
  });
  h.WriteC("QUAKE/ID1/maps/start.bsp", MapWith({{named}, {MipTexture("sky4", 16, 16, 9)}}));
  // The same map alone finds the palette in pak0.pak of ID1, the folder above its "maps" folder,
  // and now clip has no map that carries it.
  Browse("C:/QUAKE/ID1/maps/start.bsp", [&](FrmTextureBrowser& browser) {
    EXPECT_EQ(browser.lstTextures.entries(), (Names{"clip", "sky4"}));
    EXPECT_EQ(browser.lblPalette.caption(), "Colours from gfx/palette.lmp in C:/QUAKE/ID1/pak0.pak");
    Picture picture;
    EXPECT_EQ(Thumbnail(browser, 0, picture).Describe(), "clip: the map names it but does not carry its pixels");
    EXPECT_EQ(FirstPixel(browser, 1), SyntheticColour(9));
  });
}

TEST_F(TextureBrowserTest, TheQuakePaletteComesFromTheWadItselfOrFromBesideIt) {
  Game("Quake");
  // Takes 5480 bytes starting after the 12-byte WAD header of hintskip.wad and reuses them as one
  // mip texture lump.
  std::string mip = FileText(kTestData / "wad/hintskip.wad").substr(12, 5480);
  h.WriteC("QUAKE/ID1/gfx.wad", WadWith({{"PALETTE", 0x40, SyntheticRgb()}, {"hint", 0x44, mip}}));
  Browse("C:/QUAKE/ID1/gfx.wad", [&](FrmTextureBrowser& browser) {
    EXPECT_EQ(browser.lstTextures.entries(), (Names{"hint"})) << "the PALETTE lump is no texture";
    EXPECT_EQ(browser.lblPalette.caption(), "Colours from the PALETTE lump of C:/QUAKE/ID1/gfx.wad");
    // Byte 40 of the lump is its first pixel, just past the texture header.
    EXPECT_EQ(FirstPixel(browser, 0), SyntheticColour(static_cast<unsigned char>(mip[40])));
  });
  h.WriteC("QUAKE/ID1/walls.wad", WadWith({{"hint", 0x44, mip}}));
  // A WAD without a PALETTE lump finds a palette file beside it; the lower-case source still finds
  // "Gfx/Palette.lmp" and the caption shows its path as the drive spells it.
  h.WriteC("QUAKE/ID1/Gfx/Palette.lmp", SyntheticRgb());
  Browse("c:/quake/id1/walls.wad", [&](FrmTextureBrowser& browser) {
    EXPECT_EQ(browser.lblPalette.caption(), "Colours from C:/QUAKE/ID1/Gfx/Palette.lmp");
  });
}

TEST_F(TextureBrowserTest, TexturesThatCannotBeDecodedSayWhy) {
  Game("Quake");
  // The "sound" lump gets type 0x42, one below 0x43, so it is no mip texture, and "zero" takes its
  // bytes from a fixture with a zero width.
  h.WriteC("broken.wad", WadWith({{"zero", 0x44, FileText(kFixtures / "zero_size.wad").substr(12, 380)},
                                  {"sound", 0x43 - 1, "abc"}}));
  Browse("C:/broken.wad", [&](FrmTextureBrowser& browser) {
    Picture picture;
    // Rows follow the sorted names, so "sound" comes before "zero".
    EXPECT_EQ(Thumbnail(browser, 0, picture).Describe(), "sound: its lump type 0x42 is not a mip texture");
    EXPECT_EQ(Thumbnail(browser, 1, picture).Describe(), "zero: its size is zero: 0 x 16");
  });
}

TEST_F(TextureBrowserTest, WithNoSourceSelectedItShowsTheFirstAndWithNoneItSaysWhy) {
  Game("Quake");
  const std::string wad = (kTestData / "wad/hintskip.wad").string();
  // Setting the sources leaves nothing selected, so the browser falls back to the first source.
  SetSources({wad, "C:/Q2/textures/"});
  ASSERT_EQ(m().TextureSourceList.listIndex(), -1) << "as after a Del";
  h.dialogs.ExpectModal("frmTextureBrowser", [&](FormModel& form) {
    auto& browser = static_cast<FrmTextureBrowser&>(form);
    EXPECT_EQ(browser.lblSource.caption(), "4 textures in " + wad);
    EXPECT_TRUE(browser.cmdOK.enabled());
    browser.cmdCancel.Click();
  });
  m().cmdBrowseTextures.Click();
  EXPECT_EQ(m().TextureSourceList.listIndex(), -1) << "showing selects nothing in the list";

  // An empty source list gives a label that says how to add one, and OK stays disabled.
  SetSources({});
  h.dialogs.ExpectModal("frmTextureBrowser", [](FormModel& form) {
    auto& browser = static_cast<FrmTextureBrowser&>(form);
    EXPECT_EQ(browser.lblSource.caption(), "The texture source list is empty: add a source with Add.");
    EXPECT_FALSE(browser.cmdOK.enabled());
    browser.cmdCancel.Click();
  });
  m().cmdBrowseTextures.Click();
  // Under Quake a folder lists nothing, and the label says which kinds of source do.
  Browse("C:/Q2/textures/", [](FrmTextureBrowser& browser) {
    EXPECT_EQ(browser.lblSource.caption(), "Under Quake, only WAD, PAK and map (BSP) files list textures: C:/Q2/textures/");
    EXPECT_EQ(browser.lstTextures.count(), 0);
  });
  // The busy state ends off even after showings that listed nothing.
  EXPECT_EQ(h.events.busyChanges.back(), false);
}

TEST_F(TextureBrowserTest, NamesAreListedInNaturalOrderAndKeepTheirPictures) {
  Game("Quake");
  std::string mip = FileText(kTestData / "wad/hintskip.wad").substr(12, 5480);
  // The names differ in case and in numbers of differing width, and "brick1_6" has only three
  // bytes of type 0x43, so it cannot be drawn.
  h.WriteC("bricks.wad", WadWith({{"brick19_3", 0x44, mip}, {"brick1_6", 0x43, "abc"}, {"Brick2", 0x44, mip},
                                  {"brick1_10", 0x44, mip}}));
  Browse("C:\\bricks.wad", [&](FrmTextureBrowser& browser) {
    // Natural order compares runs of digits as numbers and ignores case: 6 before 10 in brick1_,
    // and 2 before 19 after "brick".
    EXPECT_EQ(browser.lstTextures.entries(), (Names{"brick1_6", "brick1_10", "Brick2", "brick19_3"}));
    Picture picture;
    EXPECT_EQ(Thumbnail(browser, 0, picture).Describe(), "brick1_6: too short for a texture header: 3 bytes")
        << "each entry shows its own picture";
    EXPECT_TRUE(Thumbnail(browser, 3, picture));
    // The filter "1" drops Brick2; row 0 is still brick1_6, whose thumbnail still fails, so
    // filtering keeps each row tied to its own entry.
    browser.txtFilter.setText("1");
    EXPECT_EQ(browser.lstTextures.entries(), (Names{"brick1_6", "brick1_10", "brick19_3"}));
    EXPECT_FALSE(Thumbnail(browser, 0, picture));
  });
}

// The source line and the palette line show the separator that the source is written with.
TEST_F(TextureBrowserTest, TheNotesUseTheSourcesOwnSeparator) {
  Game("Quake 2");
  const std::string wal = FileText(kTestData / "wal/textures/e1u1/test.wal");
  h.WriteC("Q2/pak1.pak", PakWith({{"textures/e1u1/test.wal", wal}, {"pics/colormap.pcx", SyntheticPcx()}}));
  // The same PAK addressed through its host path rather than a drive path.
  const fs::path host = h.driveC / "Q2/pak1.pak";
  struct Case {
    std::string source, shown, palette;
  } cases[] = {
      {"C:\\Q2\\pak1.pak", "C:\\Q2\\pak1.pak", "Colours from pics\\colormap.pcx in C:\\Q2\\pak1.pak"},
      {"c:/q2/pak1.pak", "c:/q2/pak1.pak", "Colours from pics/colormap.pcx in C:/Q2/pak1.pak"},
      {"C:\\Q2/pak1.pak", "C:\\Q2\\pak1.pak", "Colours from pics\\colormap.pcx in C:\\Q2\\pak1.pak"},
      {host.string(), host.string(), "Colours from pics/colormap.pcx in C:/Q2/pak1.pak"},
  };
  for (const Case& c : cases) {
    Browse(c.source, [&](FrmTextureBrowser& browser) {
      EXPECT_EQ(browser.lblSource.caption(), "1 texture in " + c.shown) << c.source;
      EXPECT_EQ(browser.lblPalette.caption(), c.palette) << c.source;
    });
  }
}

}  // namespace
}  // namespace yfe::test
