// Files and folders dropped onto the texture source list: added exactly as Add adds its
// dialog's answer, several at once, and the rest refused with one message naming them.
#include "TextureFixture.h"

namespace yfe::test {
namespace {

using SourceDropTest = TextureTest;

// One snapshot of the source list, the listed texture names and the change count; the defaulted ==
// lets a single EXPECT_EQ compare a drop with an Add.
struct Listed {
  Names sources, names;
  int changed;
  bool operator==(const Listed&) const = default;
};

TEST_F(SourceDropTest, EachDroppedSourceIsAddedAsAddAddsTheSameChoice) {
  Game("Quake 2");
  Touch({"Q2/textures/e1u1/floor1_1.wal", "Q2/textures/e1u1/sky/sky1.WAL"});
  h.WriteC("Q2/gfx.wad", WadBytes({"wadname"}));
  h.WriteC("Q2/pak0.pak", PakBytes({"textures/e1u1/wall.wal", "maps/base1.bsp"}));
  struct Case {
    std::string dropped;  // below drive C:
    std::string chosen;   // what the Add dialog gives for it
  };
  // The dialog's answer for a folder ends in a backslash, as the Add dialog gives a folder.
  const Case cases[] = {
      {"Q2/textures/e1u1/floor1_1.wal", "C:\\Q2\\textures\\e1u1\\floor1_1.wal"},
      {"Q2/pak0.pak", "C:\\Q2\\pak0.pak"},
      {"Q2/gfx.wad", "C:\\Q2\\gfx.wad"},
      {"Q2/textures", "C:\\Q2\\textures\\"},
  };
  auto listed = [this] { return Listed{m().TextureSourceList.entries(), ShownNames(), h.state().SettingsChanged}; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropped);
    // Both halves start from the same single source, an empty name list and a zero change count,
    // so any difference comes from the drop or the Add.
    SetSources({"C:/first.wad"});
    m().TextureName.Clear();
    h.state().SettingsChanged = 0;
    // The drop hands over a host path below drive C:, while Add gets the DOS path; both must lead
    // to the same entry.
    m().TextureSourceList.DropFiles({(h.driveC / c.dropped).string()});
    Listed dropped = listed();

    SetSources({"C:/first.wad"});
    m().TextureName.Clear();
    h.state().SettingsChanged = 0;
    h.dialogs.ExpectFileOpen([&c](const FileOpenRequest&) { return c.chosen; });
    m().cmdAddWad.Click();
    EXPECT_EQ(dropped, listed());
    EXPECT_EQ(dropped.sources.size(), 2u);
    // One drop makes exactly one settings change, however many names it lists.
    EXPECT_EQ(dropped.changed, 1);
  }
  // The last case, the folder, is stored with forward slashes and a trailing slash.
  EXPECT_EQ(listed().sources.back(), "C:/Q2/textures/");
  // The folder walk strips ".WAL" in either case and names a subfolder's files with a backslash.
  EXPECT_EQ(listed().names, (Names{"e1u1\\floor1_1", "e1u1\\sky\\sky1"}));
}

TEST_F(SourceDropTest, SeveralAtOnceAndWhatTheGameDoesNotOfferIsNamedInOneMessage) {
  Game("Quake 2");
  Touch({"Q2/textures/a.wal", "Q2/readme.txt"});
  h.WriteC("Q2/pak0.pak", PakBytes({"textures/b.wal"}));
  // One message lists every refused name in drop order: a file of another type and a file that
  // does not exist.
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK,
                          "Only WAD, PAK and .WAL files and folders can be texture sources. Not added: readme.txt, "
                          "gone.wad");
  SetSources({});
  m().TextureSourceList.DropFiles({(h.driveC / "Q2/textures/a.wal").string(), (h.driveC / "Q2/readme.txt").string(),
                                   (h.driveC / "Q2/pak0.pak").string(), (h.driveC / "Q2/gone.wad").string()});
  // The dropped .wal appears as the folder C:/Q2/textures/ that holds it, followed by the PAK.
  EXPECT_EQ(m().TextureSourceList.entries(), (Names{"C:/Q2/textures/", "C:/Q2/pak0.pak"}));
  EXPECT_EQ(ShownNames(), (Names{"b"})) << "the last one added was listed last";
  EXPECT_EQ(h.dialogs.shown.at(0).icon, MsgIcon::Information);
}

TEST_F(SourceDropTest, UnderQuakeOnlyWadFilesAreTaken) {
  Game("Quake");
  h.WriteC("QUAKE/ID1/gfx.wad", WadBytes({"wall1"}));
  h.WriteC("Q2/pak0.pak", PakBytes({"textures/b.wal"}));
  Touch({"Q2/textures/a.wal"});
  // Under Quake, the PAK, the folder and the .wal are refused in drop order, and the folder is
  // named without its trailing slash.
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK,
                          "Under Quake, only WAD files can be texture sources. Not added: pak0.pak, textures, a.wal");
  SetSources({});
  m().TextureSourceList.DropFiles({(h.driveC / "Q2/pak0.pak").string(), (h.driveC / "Q2/textures/").string(),
                                   (h.driveC / "QUAKE/ID1/gfx.wad").string(), (h.driveC / "Q2/textures/a.wal").string()});
  EXPECT_EQ(m().TextureSourceList.entries(), (Names{"C:/QUAKE/ID1/gfx.wad"}));
  EXPECT_EQ(ShownNames(), (Names{"wall1"}));
}

TEST_F(SourceDropTest, AFolderWithBlanksAndAccentsKeepsItsName) {
  Game("Quake 2");
  Touch({"Q2/Mëine Texturen/wänd.wal"});
  SetSources({});
  // Kept, and the user is told at once that DOS cannot open it.
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  m().TextureSourceList.DropFiles({(h.driveC / "Q2/Mëine Texturen").string()});
  EXPECT_EQ(m().TextureSourceList.entries(), (Names{"C:/Q2/Mëine Texturen/"}));
  EXPECT_EQ(ShownNames(), (Names{"wänd"}));
}

TEST_F(SourceDropTest, APathOutsideEveryDriveStaysAHostPath) {
  Game("Quake");
  // lexically_normal makes the expected entry and message text match the path exactly as it is
  // dropped.
  const std::string wad = (fs::path(YFE_TESTDATA) / "wad/hintskip.wad").lexically_normal().string();
  SetSources({});
  // The message separates its lines with \r\n and names the full host path.
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK,
                          "The texture source was added, but DOS cannot open it, so Yelto will not find it:\r\n" + wad +
                              ": it lies outside every drive\r\n\r\nMap a drive to a folder that holds it, on the "
                              "DOSBox panel, and add it from that drive.");
  m().TextureSourceList.DropFiles({wad});
  // With no drive to turn it into a DOS path, the source keeps its host form.
  EXPECT_EQ(m().TextureSourceList.entries(), (Names{wad}));
  EXPECT_EQ(ShownNames(), (Names{"*waterskip", "hint", "hintskip", "skip"}));
}

}  // namespace
}  // namespace yfe::test
