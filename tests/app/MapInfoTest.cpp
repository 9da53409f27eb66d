#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/MapInfo.h"
#include "app/RunCommand.h"
#include "settings/MapQuestions.h"
#include "support/BspFixtures.h"
#include "support/TestSupport.h"
#include "textures/SourceFiles.h"

namespace yfe::test {
namespace {

constexpr std::size_t kLaunchPanel = 6;

// A map of one brush whose six faces use `textures` in turn.
std::string MapUsing(const std::vector<std::string>& textures) {
  const char* planes[] = {"( 0 0 0 ) ( 0 1 0 ) ( 0 0 1 )", "( 64 0 0 ) ( 64 0 1 ) ( 64 1 0 )",
                          "( 0 0 0 ) ( 0 0 1 ) ( 1 0 0 )", "( 0 64 0 ) ( 1 64 0 ) ( 0 64 1 )",
                          "( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 )", "( 0 0 16 ) ( 0 1 16 ) ( 1 0 16 )"};
  std::string text = "{\n\"classname\" \"worldspawn\"\n{\n";
  for (std::size_t i = 0; i < 6; ++i)
    text += std::string(planes[i]) + " " + textures[i % textures.size()] + " 0 0 0 1 1\n";
  return text + "}\n}\n{\n\"classname\" \"light\"\n\"origin\" \"8 8 8\"\n}\n";
}

class MapInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.PlaceEditorAndTwoMaps();
    fs::create_directories(h.driveC / "QUAKE");
    fs::copy_file(fs::path(YFE_TESTDATA) / "wad/hintskip.wad", h.driveC / "QUAKE/TEX.WAD");
    h.main().GameEngine.setText("Quake");
    h.main().TextureSourceList.SetEntries({"C:/QUAKE/TEX.WAD"});
    h.WriteC("MAPS/A.MAP", MapUsing({"HINT", "skip", "sky4", "+0slime", "sky4"}));
    h.WriteC("MAPS/B.MAP", "");
    h.main().MapList.SetEntries({"C:\\MAPS\\A.MAP", "C:\\MAPS\\B.MAP"});
  }
  // The line after the background reading has been handed over, as the panel's timer does.
  std::string Shown() {
    UpdateMapInfo(*h.app);
    h.main().mapInfoJob.Wait();
    TickMapInfo(*h.app);
    return h.main().txtMapInfo.caption();
  }
  Harness h;
};

// The line follows the selected map (else the first), names the textures that no source holds
// (letter case aside), lists the sources searched in its tooltip, and is read again when the
// map's file changes on disk.
TEST_F(MapInfoTest, TheLineFollowsTheSelectedMapAndItsFile) {
  h.main().OptionBox[kLaunchPanel].setVisible(true);
  EXPECT_EQ(Shown(), "2 entities, 1 brush. Textures: 4 used, 2 in no source: sky4, +0slime");
  EXPECT_NE(h.main().txtMapInfo.tooltip().find("\n  sky4\n  +0slime\nTexture sources searched:\n  C:/QUAKE/TEX.WAD"),
            std::string::npos)
      << h.main().txtMapInfo.tooltip();

  const MapOutlineBox& picture = h.main().picMapOutline;
  ASSERT_EQ(picture.outline().brushes.size(), 1u);
  EXPECT_EQ(picture.outline().brushes[0].polygon.size(), 4u);
  EXPECT_EQ(picture.outline().entityOrigins.size(), 1u);
  EXPECT_TRUE(picture.leak().empty());
  // A compiler's leak path beside the map, written after it, is drawn over the outline.
  const fs::path points = h.WriteC("MAPS/A.pts", "8 8 8\n-100 8 8\n");
  fs::last_write_time(points, fs::last_write_time(h.driveC / "MAPS/A.MAP") + std::chrono::seconds(1));
  Shown();
  const PathPixels& leak = picture.leak();
  ASSERT_FALSE(leak.empty());
  EXPECT_NEAR(leak.centres.front().x, 8, leak.side);
  EXPECT_NEAR(leak.centres.back().x, -100, leak.side);
  EXPECT_NEAR(leak.centres.back().y, 8, leak.side);

  h.main().MapList.setListIndex(1);  // B.MAP is empty
  h.main().mapInfoJob.Wait();
  TickMapInfo(*h.app);
  EXPECT_EQ(h.main().txtMapInfo.caption(), "0 entities, 0 brushes. Textures: 0 used");

  h.main().MapList.setListIndex(0);
  const fs::path a = h.driveC / "MAPS/A.MAP";
  const auto before = fs::last_write_time(a);
  h.WriteC("MAPS/A.MAP", MapUsing({"hint", "skip"}));
  fs::last_write_time(a, before + std::chrono::seconds(2));
  EXPECT_EQ(Shown(), "2 entities, 1 brush. Textures: 2 used, all in the texture sources");

  h.WriteC("MAPS/A.MAP", "{\n\"classname\" \"worldspawn\"\n{\n( 0 0 0 ) ( 1 0 0 ) x\n");
  fs::last_write_time(a, before + std::chrono::seconds(4));
  EXPECT_EQ(Shown().rfind("Cannot read this map: line ", 0), 0u) << h.main().txtMapInfo.caption();
}

// Under Quake the textures of a map (BSP) and of a PAK's compiled maps are held as a WAD's are.
TEST_F(MapInfoTest, TexturesThatAMapOrThePakOfAGameCarriesAreHeld) {
  h.main().OptionBox[kLaunchPanel].setVisible(true);
  h.WriteC("QUAKE/ID1/PAK0.PAK", PakWith({{"maps/start.bsp", MapWith({{MipTexture("sky4", 16, 16)}})}}));
  h.WriteC("QUAKE/ID1/MAPS/E1M1.BSP", MapWith({{MipTexture("+0slime", 16, 16)}}));
  h.main().TextureSourceList.SetEntries({"C:/QUAKE/TEX.WAD", "C:/QUAKE/ID1/PAK0.PAK"});
  EXPECT_EQ(Shown(), "2 entities, 1 brush. Textures: 4 used, 1 in no source: +0slime");
  h.main().TextureSourceList.SetEntries({"C:/QUAKE/TEX.WAD", "C:/QUAKE/ID1/PAK0.PAK", "C:/QUAKE/ID1/MAPS/E1M1.BSP"});
  EXPECT_EQ(Shown(), "2 entities, 1 brush. Textures: 4 used, all in the texture sources");
}

TEST_F(MapInfoTest, NothingIsReadWhileThePanelIsHidden) {
  h.main().OptionBox[kLaunchPanel].setVisible(false);
  UpdateMapInfo(*h.app);
  EXPECT_FALSE(h.main().mapInfoJob.pending());
  EXPECT_EQ(h.main().txtMapInfo.caption(), "");
}

TEST(MapInfoLine, SaysWhatWasFoundAndWhatCouldNotBeChecked) {
  MapCheck check;
  check.summary.entities = 3;
  check.summary.worldBrushes = 5;
  check.summary.entityBrushes = 2;
  check.summary.textures = {"a", "b"};
  EXPECT_EQ(MapInfoLine(check), "3 entities, 7 brushes. Textures: 2 used, not checked: the profile has no texture source");
  check.unreadableSources = {"C:/GONE.WAD: no such file"};
  EXPECT_EQ(MapInfoLine(check), "3 entities, 7 brushes. Textures: 2 used, not checked: no texture source could be read");
  check.sourcesRead = true;
  check.missing = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  EXPECT_EQ(MapInfoLine(check), "3 entities, 7 brushes. Textures: 2 used, 9 in no source: a, b, c, d, e, f, g, h, ...");
  check.failure = "line 4: a brush is not closed";
  EXPECT_EQ(MapInfoLine(check), "Cannot read this map: line 4: a brush is not closed");
}

// Before a launch one question names what no source holds, Yes first; "Do not ask again for
// this map" keeps that map from being asked about again.
TEST_F(MapInfoTest, ALaunchAsksOnceAboutTexturesNoSourceHolds) {
  h.state().MapFiles = {"C:\\MAPS\\A.MAP"};
  h.state().MapFileCount = 1;
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::No);
  EXPECT_EQ(LaunchYelto(*h.app), -1);
  EXPECT_TRUE(h.launcher.starts.empty());
  const auto& asked = h.dialogs.shown.back();
  EXPECT_EQ(asked.text,
            "Yelto will show these textures as missing, as none of the texture sources holds them:\r\n\r\nA.MAP: "
            "sky4, +0slime\r\n\r\nStart Yelto anyway?");
  EXPECT_EQ(asked.keys.defaultButton, MsgResult::Yes);
  EXPECT_EQ(asked.keys.checkBoxText, "Do not ask again for this map");

  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Yes, {}, true);
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_EQ(LoadMapsNotAskedAboutTextures(*h.store), std::vector<std::string>{"C:\\MAPS\\A.MAP"});
  const std::size_t shown = h.dialogs.shown.size();
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_EQ(h.dialogs.shown.size(), shown) << "not asked again for this map";

  // Without a source to check against, nothing is asked.
  h.store->RemoveSection("MissingTexturesNotAsked");
  h.main().TextureSourceList.SetEntries({});
  ASSERT_EQ(LaunchYelto(*h.app), 0);
  EXPECT_EQ(h.dialogs.shown.size(), shown);
}

}  // namespace
}  // namespace yfe::test
