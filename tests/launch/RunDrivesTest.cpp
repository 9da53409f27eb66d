// Which paths of a run need a letter of their own or a name in the run's own drive, on real
// folders.
#include <gtest/gtest.h>

#include "launch/RunDrives.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

class RunDrivesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {"dos/YELTO/YELTO.EXE", "dos/level_editor/YELTO.EXE", "dos/MAPS/A.MAP",
                             "dos/MAPS/e1m1_remake.map", "dos/MAPS/e1m1_remake2.map", "dos/TWINS/A.MAP",
                             "dos/TWINS/a.map", "Quake Maps/the keep.map", "Quake Maps/B.MAP", "elsewhere/b.map"})
      home.Write(file, "{");
    table = {{'C', home.path() / "dos"}};
  }
  // A path text with "~" standing for the home folder.
  std::string At(const std::string& text) const {
    return text.rfind("~", 0) == 0 ? home.path().string() + text.substr(1) : text;
  }
  TempFolder home;
  DosDriveView::Table table;
};

TEST_F(RunDrivesTest, WhichPathsNeedALetterOrANameOfTheirOwn) {
  using K = DosPathKind;
  struct Case {
    const char* text;
    DosPathKind kind;
    const char* form;
    std::map<char, std::string> mounted;       // further letters, beyond the table
    std::vector<std::pair<std::string, std::string>> links;  // name -> target
  };
  const Case cases[] = {
      // Names that DOS opens: as today.
      {"C:\\YELTO\\", K::Folder, "C:\\YELTO\\", {}, {}},
      {"C:\\YELTO\\YELTO.EXE", K::Program, "C:\\YELTO\\YELTO.EXE", {}, {}},
      {"c:/yelto/yelto.exe", K::Program, "c:/yelto/yelto.exe", {}, {}},
      {"~/dos/MAPS/A.MAP", K::Map, "C:\\MAPS\\A.MAP", {}, {}},
      {"~/elsewhere/b.map", K::Map, "D:\\b.map", {{'D', "~/elsewhere"}}, {}},
      {"~/Quake Maps/B.MAP", K::Map, "D:\\B.MAP", {{'D', "~/Quake Maps"}}, {}},
      // A long-named folder: mounted on a letter of its own.
      {"C:\\level_editor\\", K::Folder, "D:\\", {{'D', "~/dos/level_editor"}}, {}},
      {"~/dos/level_editor/", K::Folder, "D:\\", {{'D', "~/dos/level_editor"}}, {}},
      {"C:\\level_editor\\YELTO.EXE", K::Program, "D:\\YELTO.EXE", {{'D', "~/dos/level_editor"}}, {}},
      // A long-named file: a name in the run's own drive.
      {"C:\\MAPS\\e1m1_remake.map", K::Map, "Y:\\E1M1_REM.MAP", {}, {{"E1M1_REM.MAP", "~/dos/MAPS/e1m1_remake.map"}}},
      {"~/Quake Maps/the keep.map", K::Map, "Y:\\THEKEEP.MAP", {}, {{"THEKEEP.MAP", "~/Quake Maps/the keep.map"}}},
      {"~/dos/level_editor/../MAPS/e1m1_remake.map", K::Map, "Y:\\E1M1_REM.MAP", {},
       {{"E1M1_REM.MAP", "~/dos/MAPS/e1m1_remake.map"}}},
      // Two names that differ in letter case only: DOSBox would alias one of them.
      {"C:\\TWINS\\A.MAP", K::Map, "Y:\\A.MAP", {}, {{"A.MAP", "~/dos/TWINS/A.MAP"}}},
      {"~/dos/TWINS/a.map", K::Map, "Y:\\A.MAP", {}, {{"A.MAP", "~/dos/TWINS/a.map"}}},
      // Texts that are no path to an existing file keep their text.
      {"C:\\YELTO\\YELTO.EXE -nosound", K::Program, "C:\\YELTO\\YELTO.EXE -nosound", {}, {}},
      {"C:\\MAPS\\new map.map", K::Map, "C:\\MAPS\\new map.map", {}, {}},
      {"YELTO.EXE", K::Program, "YELTO.EXE", {}, {}},
      {"D:\\X.MAP", K::Map, "D:\\X.MAP", {}, {}},
  };
  for (const auto& c : cases) {
    RunDrives drives(DosDriveView(table), home.path().string());
    EXPECT_EQ(drives.DosForm(At(c.text), c.kind), c.form) << c.text;
    auto expectedMounts = table;
    for (const auto& [letter, folder] : c.mounted) expectedMounts[letter] = At(folder);
    EXPECT_EQ(drives.Mounts(), expectedMounts) << c.text;
    std::vector<std::pair<std::string, std::string>> links;
    for (const auto& link : drives.Links()) links.emplace_back(link.name, link.target.string());
    std::vector<std::pair<std::string, std::string>> expectedLinks;
    for (const auto& [name, target] : c.links) expectedLinks.emplace_back(name, At(target));
    EXPECT_EQ(links, expectedLinks) << c.text;
  }
}

TEST_F(RunDrivesTest, ARelativeMapIsTakenFromTheCurrentDirectory) {
  RunDrives drives(DosDriveView(table), (home.path() / "dos" / "MAPS").string());
  EXPECT_EQ(drives.DosForm("e1m1_remake.map", DosPathKind::Map), "Y:\\E1M1_REM.MAP");
  EXPECT_EQ(drives.DosForm("A.MAP", DosPathKind::Map), "C:\\MAPS\\A.MAP");
}

TEST_F(RunDrivesTest, EachFileGetsOneNameAndClashingNamesANumber) {
  RunDrives drives(DosDriveView(table), home.path().string());
  EXPECT_EQ(drives.DosForm(At("~/dos/MAPS/e1m1_remake.map"), DosPathKind::Map), "Y:\\E1M1_REM.MAP");
  EXPECT_EQ(drives.DosForm(At("~/dos/MAPS/e1m1_remake2.map"), DosPathKind::Map), "Y:\\E1M1_RE2.MAP");
  EXPECT_EQ(drives.DosForm("C:\\MAPS\\E1M1_REMAKE.MAP", DosPathKind::Map), "Y:\\E1M1_REM.MAP");
  EXPECT_EQ(drives.Links().size(), 2u);
  // The names the run's drive holds for itself are never given.
  RunDrives other(DosDriveView(table), home.path().string());
  home.Write("dos/MAPS/yelto_fe_copy.bat", "");
  EXPECT_EQ(other.DosForm(At("~/dos/MAPS/yelto_fe_copy.bat"), DosPathKind::Map), "Y:\\YELTO_F2.BAT");
}

TEST_F(RunDrivesTest, TheRunsOwnDriveTakesTheLastFreeLetter) {
  table['Y'] = home.path() / "elsewhere";
  RunDrives drives(DosDriveView(table), home.path().string());
  EXPECT_EQ(drives.RunLetter(), 'X');
  EXPECT_EQ(drives.DosForm(At("~/dos/MAPS/e1m1_remake.map"), DosPathKind::Map), "X:\\E1M1_REM.MAP");

  for (char letter = 'C'; letter <= 'Y'; ++letter) table[letter] = home.path() / "elsewhere";
  table['C'] = home.path() / "dos";
  RunDrives full(DosDriveView(table), home.path().string());
  EXPECT_EQ(full.RunLetter(), 0);
  EXPECT_EQ(full.DosForm(At("~/dos/MAPS/e1m1_remake.map"), DosPathKind::Map), std::nullopt);
  EXPECT_EQ(full.DosForm("C:\\MAPS\\A.MAP", DosPathKind::Map), "C:\\MAPS\\A.MAP");
}

}  // namespace
}  // namespace yfe::test
