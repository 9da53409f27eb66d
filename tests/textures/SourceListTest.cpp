// The Add and Del buttons of the texture source list and the model PAK list, and the Click of
// the texture source list.
#include "TextureFixture.h"
#include "support/BspFixtures.h"

namespace yfe::test {
namespace {

using SourceListTest = TextureTest;

// Returns a file-open answer that ignores the request and yields `path`: the tests pass an empty
// string for a cancelled choice and nullopt for a dialog that gives nothing at all.
std::function<std::optional<std::string>(const FileOpenRequest&)> Choose(std::optional<std::string> path) {
  return [path](const FileOpenRequest&) { return path; };
}

// The chosen path keeps its case and only has its backslashes turned into forward slashes. The
// names list then shows the WAD's lumps without PALETTE, as "+0button" before "wall1" rather than
// in lump order, while the typed texture name is left alone.
TEST_F(SourceListTest, AddUnderQuakeListsAWadAndAppendsItWithSlashes) {
  Game("Quake");
  h.WriteC("QUAKE/ID1/GFX.WAD", WadBytes({"wall1", "PALETTE", "+0button"}));
  m().TextureName.setText("typed");
  // Reset here so the expected count of 1 comes from the Add alone, not from the text set just
  // above.
  h.state().SettingsChanged = 0;
  h.dialogs.ExpectFileOpen(Choose("C:\\quake\\id1\\gfx.Wad"));
  m().cmdAddWad.Click();

  const FileOpenRequest& request = h.dialogs.fileRequests.at(0);
  EXPECT_EQ(request.initialName, "");
  EXPECT_EQ(request.title, "Select a Texture Source");
  EXPECT_EQ(request.filter, "WAD2 files (*.WAD)|*.wad");
  EXPECT_EQ(request.filterIndex, 0);
  EXPECT_EQ(request.flags, 4100);
  EXPECT_EQ(m().TextureSourceList.entries(), (Names{"C:/quake/id1/gfx.Wad"}));
  EXPECT_EQ(ShownNames(), (Names{"+0button", "wall1"}));
  EXPECT_EQ(m().TextureName.text(), "typed");
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

// Although the dialog was cancelled, the three empty entries are dropped, and that removal by
// itself counts as one settings change.
TEST_F(SourceListTest, CancelledAddUnderQuakeRemovesEmptyEntriesAndMarksAChange) {
  Game("Quake");
  SetSources({"", "", "C:/a.wad", ""});  // as a CFG file may bring them
  h.dialogs.ExpectFileOpen(Choose(""));
  m().cmdAddWad.Click();
  EXPECT_EQ(m().TextureSourceList.entries(), (Names{"C:/a.wad"}));
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

// Under Quake 2 the dialog gets other filters and flags than under Quake, and a chosen .WAL file
// adds its folder, ending in a slash, rather than the file.
TEST_F(SourceListTest, AddUnderQuake2OfAWalFileAddsItsFolderAndListsNothingUntilSelected) {
  Game("Quake 2");
  Touch({"Q2/textures/e1u1/floor1_1.wal", "Q2/textures/e1u1/sky/sky1.WAL"});
  m().TextureName.SetEntries({"old"});
  h.dialogs.ExpectFileOpen(Choose("C:\\Q2\\textures\\e1u1\\floor1_1.wal"));
  m().cmdAddWad.Click();

  const FileOpenRequest& request = h.dialogs.fileRequests.at(0);
  EXPECT_EQ(request.flags, 4);
  EXPECT_EQ(request.filter,
            "Quake 2 texture files (*.WAL)|*.wal|Quake 2 Pak Files (*.PAK)|*.pak|All Files (*.*)|*.*");
  EXPECT_EQ(m().TextureSourceList.entries(), Names{"C:/Q2/textures/e1u1/"});
  // Adding does not refresh the names list: it keeps "old" until the new entry is selected.
  EXPECT_EQ(ShownNames(), (Names{"old"}));

  Select(0);
  // The folder's .WAL files are listed recursively, without their extension and with subfolders
  // joined by a backslash; the upper-case ".WAL" matches too.
  EXPECT_EQ(ShownNames(), (Names{"floor1_1", "sky\\sky1"}));
}

// A WAD chosen under Quake 2 also adds only its folder, so the listing is the .WAL tree below that
// folder and the WAD's own lump is not listed.
TEST_F(SourceListTest, AddUnderQuake2OfAWadListsTheWalTreeOfItsFolder) {
  Game("Quake 2");
  h.WriteC("Q2/gfx.wad", WadBytes({"wadname"}));
  Touch({"Q2/textures/e1u1/floor1_1.wal"});
  h.dialogs.ExpectFileOpen(Choose("C:\\Q2\\gfx.wad"));
  m().cmdAddWad.Click();
  EXPECT_EQ(m().TextureSourceList.entries(), Names{"C:/Q2/"});
  EXPECT_EQ(ShownNames(), (Names{"textures\\e1u1\\floor1_1"}));
}

TEST_F(SourceListTest, AddThatFailsOnlyRemovesEmptyEntries) {
  // Under "Quake 2" a cancelled dialog names no folder; a failed dialog gives nothing at all.
  Game("Quake 2");
  SetSources({"", "C:/a/"});
  h.dialogs.ExpectFileOpen(Choose(""));
  m().cmdAddWad.Click();
  h.dialogs.ExpectFileOpen(Choose(std::nullopt));
  m().cmdAddWad.Click();
  EXPECT_EQ(m().TextureSourceList.entries(), (Names{"C:/a/"}));
  // Neither answer adds an entry; the empty entry still goes, but unlike the cancelled Add under
  // Quake no change is counted.
  EXPECT_EQ(h.state().SettingsChanged, 0);
}

TEST_F(SourceListTest, DelRemovesTheSelectedEntryOnly) {
  SetSources({"C:/a.wad", "C:/b.wad"});
  m().TextureName.SetEntries({"kept"});
  // With no entry selected Del removes nothing and counts no change.
  m().cmdDelWad.Click();
  EXPECT_EQ(m().TextureSourceList.count(), 2) << "nothing selected";
  EXPECT_EQ(h.state().SettingsChanged, 0);

  m().TextureSourceList.setListIndex(1);  // b.wad does not exist: nothing listed
  m().cmdDelWad.Click();
  EXPECT_EQ(m().TextureSourceList.entries(), (Names{"C:/a.wad"}));
  // The names list is not cleared by the Del: it keeps what it showed before.
  EXPECT_EQ(ShownNames(), (Names{"kept"}));
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

// Selecting must not rewrite the stored entry: the .WAL path and the backslashed folder stay
// exactly as given. Only the folder lists anything, and each Select sets the busy state on and
// then off, giving the four recorded changes.
TEST_F(SourceListTest, SelectingRefreshesFromACopyOfTheEntry) {
  Game("Quake 2");
  Touch({"Q2/textures/e1u1/floor1_1.wal"});
  SetSources({"C:/Q2/textures/e1u1/floor1_1.wal", "C:\\Q2\\textures\\"});
  Select(0);
  EXPECT_EQ(m().TextureSourceList.entry(0), "C:/Q2/textures/e1u1/floor1_1.wal");
  EXPECT_TRUE(ShownNames().empty());
  Select(1);
  EXPECT_EQ(m().TextureSourceList.entry(1), "C:\\Q2\\textures\\");
  EXPECT_EQ(ShownNames(), (Names{"e1u1\\floor1_1"}));
  EXPECT_EQ(h.events.busyChanges, (std::vector<bool>{true, false, true, false}));
}

// Under Quake a WAD lists its lumps, a map (BSP) its textures, and a PAK the textures of its
// compiled maps, each name once; a folder or a .WAL file lists nothing.
TEST_F(SourceListTest, UnderQuakeWadFilesMapsAndTheMapsOfAPakAreListed) {
  Game("Quake");
  const std::string box = FileText(fs::path(YFE_TESTDATA) / "compile/box.bsp");
  h.WriteC("Q/gfx.wad", WadBytes({"wall1"}));
  h.WriteC("Q/maps/box.bsp", box);
  h.WriteC("Q/pak0.pak", PakWith({{"textures/e1u1/floor1_1.wal", ""},
                                  {"maps/box.bsp", box},
                                  {"maps/start.bsp", MapWith({{MipTexture("sky4", 16, 16)}, {MipTexture("floor1", 16, 16)}})},

                                  {"maps/broken.bsp", "IBSP"}}));
  Touch({"Q/textures/a.wal"});
  SetSources({"C:/Q/textures/", "C:/Q/textures/a.wal", "C:/Q/gfx.Wad", "C:/Q/maps/BOX.BSP", "C:/Q/pak0.pak"});
  m().TextureName.SetEntries({"before"});
  // A folder and a loose .WAL file list nothing under Quake, so the earlier names stay.
  for (int i = 0; i < 2; ++i) {
    Select(i);
    EXPECT_EQ(ShownNames(), (Names{"before"})) << m().TextureSourceList.entry(i);
  }
  Select(2);
  EXPECT_EQ(ShownNames(), (Names{"wall1"}));
  Select(3);
  EXPECT_EQ(ShownNames(), (Names{"brick1", "floor1"}));
  // The list file holds the same two names in the other order, floor1 before brick1.
  EXPECT_EQ(ListFileText(), "floor1\nbrick1\n");
  // The map that does not read is told, once, and the others are listed all the same.
  h.dialogs.ExpectMessage("Error!", MsgResult::OK,
                          "Failed to load textures in C:/Q/pak0.pak (maps/broken.bsp: too short for a map (BSP) header)");
  Select(4);
  // The PAK's .WAL member is skipped, box.bsp and start.bsp share floor1 which appears once, and
  // the broken map only adds the single message expected above.
  EXPECT_EQ(ShownNames(), (Names{"brick1", "floor1", "sky4"}));
}

TEST_F(SourceListTest, SourcesThatNameNoReadableFolderListNothing) {
  // The list's initial entry, an empty entry and a missing folder, under "Quake 2".
  Game("Quake 2");
  SetSources({"TextureSourceList", "", "C:/missing/"});
  m().TextureName.SetEntries({"before"});
  for (int i = 0; i < 3; ++i) Select(i);
  EXPECT_EQ(ShownNames(), (Names{"before"}));
  // Every source fails to list, so the entries stay, yet the typed text of the names box ends up
  // empty.
  EXPECT_EQ(m().TextureName.text(), "");
}

// The model PAK list follows the texture list's pattern: Add appends the chosen path with forward
// slashes, a cancelled Add appends and removes an entry yet counts a change, and Del acts only on
// a selected entry.
TEST_F(SourceListTest, ModelPakAddAndDel) {
  Game("Quake 2");
  m().DrawModels.setValue(1);
  h.state().SettingsChanged = 0;
  h.dialogs.ExpectFileOpen(Choose("C:\\Q2\\baseq2\\pak0.pak"));
  m().cmdAddMDLPak.Click();
  const FileOpenRequest& request = h.dialogs.fileRequests.at(0);
  EXPECT_EQ(request.title, "Browse PAK File");
  EXPECT_EQ(request.filter, "Quake PAK files (*.PAK)|*.pak|All Files (*.*)|*.*");
  EXPECT_EQ(request.flags, 4100);
  EXPECT_EQ(request.filterIndex, 0);
  EXPECT_EQ(m().MDLPakList.entries(), (Names{"C:/Q2/baseq2/pak0.pak"}));
  EXPECT_EQ(h.state().SettingsChanged, 1);

  h.state().SettingsChanged = 0;
  h.dialogs.ExpectFileOpen(Choose(""));
  m().cmdAddMDLPak.Click();
  EXPECT_EQ(m().MDLPakList.count(), 1) << "the cancelled choice is removed again";
  EXPECT_EQ(h.state().SettingsChanged, 1);

  h.state().SettingsChanged = 0;
  m().cmdDelMDLPak.Click();
  EXPECT_EQ(h.state().SettingsChanged, 0);
  m().MDLPakList.setListIndex(0);
  m().cmdDelMDLPak.Click();
  EXPECT_EQ(m().MDLPakList.count(), 0);
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

}  // namespace
}  // namespace yfe::test
