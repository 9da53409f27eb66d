/*
 * Tests the backup of maps before a run. PlanBackups turns the settings and map list into a plan
 * whose folder ends in a backslash. BackupMapFiles then copies each map and returns one message
 * per failure. Fixed mode writes base.bak over any older copy, while numbered mode takes the first
 * extension not yet used in the folder, in any letter case.
 */
#include <gtest/gtest.h>

#include "launch/Backups.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

// Digits are left-padded with zeros to three; longer strings stay as they are, and an empty one
// becomes 000.
TEST(PadExt, PadsToThreeCharacters) {
  const std::pair<const char*, const char*> cases[] = {{"7", "007"}, {"42", "042"}, {"123", "123"}, {"1000", "1000"},
                                                       {"", "000"}};
  for (const auto& [given, padded] : cases) {
    std::string digits = given;
    PadExt(digits);
    EXPECT_EQ(digits, padded);
  }
}

// Each test starts with folder creation on and a folder without a trailing backslash. Backups
// plans again on every call, so a Numbered call between runs takes effect.
class BackupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.create = true;
    settings.folder = "C:\\BACKUPS";
  }
  void Maps(std::vector<std::string> given) { maps = std::move(given); }
  void Numbered() { settings.numbered = true; }
  // Plans the backups of the maps and makes them.
  std::vector<std::string> Backups() {
    plan = PlanBackups(settings, maps);
    return BackupMapFiles(h.drives, plan);
  }
  std::string Backup(const std::string& name) { return h.home.Read("dos/BACKUPS/" + name); }
  bool Exists(const std::string& name) { return std::filesystem::exists(h.driveC / "BACKUPS" / name); }
  Harness h;
  BackupSettings settings;
  std::vector<std::string> maps;
  BackupPlan plan;
};

// With no maps the folder is not created, though the plan still adds the backslash.
TEST_F(BackupsTest, NoMapsCopyNothingButTheFolderGetsItsBackslash) {
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(plan.folder, "C:\\BACKUPS\\");
  EXPECT_FALSE(std::filesystem::exists(h.driveC / "BACKUPS"));
}

TEST_F(BackupsTest, FixedExtensionReplacesAndMissingFolderIsCreated) {
  h.WriteC("MAPS/HOUSE.MAP", "new");
  Maps({"C:\\MAPS\\HOUSE.MAP"});
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Backup("HOUSE.bak"), "new");
  h.WriteC("MAPS/HOUSE.MAP", "newer");
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Backup("HOUSE.bak"), "newer");
}

// 001 and 003 are taken, so the first run writes 002. On the second run 001 to 003 are all taken,
// so it writes 004.
TEST_F(BackupsTest, NumberedTakesTheFirstFreeNumber) {
  h.WriteC("MAPS/HOUSE.MAP", "map");
  h.WriteC("BACKUPS/HOUSE.001", "1");
  h.WriteC("BACKUPS/house.003", "3");
  Numbered();
  Maps({"C:\\MAPS\\HOUSE.MAP"});
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Backup("HOUSE.002"), "map");
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Backup("HOUSE.004"), "map") << "house.003 counts whatever its letter case";
}

// With 001 to 999 all taken the next number is 1000, which padding leaves at four digits.
TEST_F(BackupsTest, AfterNineHundredNinetyNineComesOneThousand) {
  h.WriteC("MAPS/HOUSE.MAP", "map");
  for (int n = 1; n <= 999; ++n) {
    std::string digits = std::to_string(n);
    PadExt(digits);
    h.WriteC("BACKUPS/HOUSE." + digits, "");
  }
  Numbered();
  Maps({"C:\\MAPS\\HOUSE.MAP"});
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Backup("HOUSE.1000"), "map");
}

TEST_F(BackupsTest, BaseIsEverythingBeforeTheLastDotAndANameWithoutDotIsUsedWhole) {
  h.WriteC("MAPS/MY.HOUSE.MAP", "dots");
  h.WriteC("MAPS/HOUSE", "bare");
  Maps({"C:\\MAPS\\MY.HOUSE.MAP", "C:\\MAPS\\HOUSE"});
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Backup("MY.HOUSE.bak"), "dots");
  EXPECT_EQ(Backup("HOUSE.bak"), "bare");
  Numbered();
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Backup("MY.HOUSE.001"), "dots");
  EXPECT_EQ(Backup("HOUSE.001"), "bare");
}

// In fixed mode the later map overwrites the earlier one's backup. Numbered mode gives each map
// its own number, in list order.
TEST_F(BackupsTest, TwoMapsOfTheSameName) {
  h.WriteC("A/HOUSE.MAP", "first");
  h.WriteC("B/HOUSE.MAP", "second");
  Maps({"C:\\A\\HOUSE.MAP", "C:\\B\\HOUSE.MAP"});
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Backup("HOUSE.bak"), "second");
  Numbered();
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Backup("HOUSE.001"), "first");
  EXPECT_EQ(Backup("HOUSE.002"), "second");
}

TEST_F(BackupsTest, HostMapPathIsCopiedAsGiven) {
  auto map = h.home.Write("elsewhere/castle.map", "host");
  Maps({map.string()});
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Backup("castle.bak"), "host");
}

// The missing map gives the only failure, named by its source path. The copy that failed leaves
// GONE.bak as it was, and the later map is still copied.
TEST_F(BackupsTest, FailedCopiesAreReportedAndLeaveTheOlderBackupWhole) {
  h.WriteC("MAPS/GOOD.MAP", "good");
  h.WriteC("BACKUPS/GONE.bak", "older backup");
  Maps({"C:\\MAPS\\GONE.MAP", "C:\\MAPS\\GOOD.MAP"});
  auto failures = Backups();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("C:\\MAPS\\GONE.MAP"), std::string::npos) << failures[0];
  EXPECT_EQ(Backup("GONE.bak"), "older backup");
  EXPECT_EQ(Backup("GOOD.bak"), "good") << "one failure does not stop the other copies";
}

// A file standing where the folder should be makes creation fail, and the message names the
// folder.
TEST_F(BackupsTest, FolderThatCannotBeCreatedIsReported) {
  h.WriteC("MAPS/HOUSE.MAP", "map");
  h.WriteC("BACKUPS", "a file where the folder should be");
  Maps({"C:\\MAPS\\HOUSE.MAP"});
  auto failures = Backups();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("C:\\BACKUPS\\"), std::string::npos) << failures[0];
}

}  // namespace
}  // namespace yfe::test
