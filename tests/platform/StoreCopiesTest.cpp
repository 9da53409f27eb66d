// Copies of the program that write the user's store at the same time, as real processes: each
// copy's recent map and new profile survives the others, and a window that has held the store
// since before they wrote keeps what they wrote.
#include <gtest/gtest.h>

#include <QProcess>
#include <memory>
#include <set>

#include "settings/LaunchSettings.h"
#include "settings/ProfileStore.h"
#include "settings/StoreFile.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;

// Starts one copy per value at once and waits for all of them.
void RunCopiesAtOnce(const std::string& what, const std::vector<std::string>& values) {
  std::vector<std::unique_ptr<QProcess>> copies;
  for (const auto& value : values) {
    copies.push_back(std::make_unique<QProcess>());
    copies.back()->start(YFE_STORE_COPY, {QString::fromStdString(what), QString::fromStdString(value)});
  }
  for (auto& copy : copies) {
    ASSERT_TRUE(copy->waitForFinished(60000));
    EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
  }
}

// The store as it is on disk now, read apart from this process's view of it.
StoreFileReader OnDisk(const Harness& h) { return StoreFileReader(StoreFilePath((h.home.path() / "config").string(), "")); }

const std::vector<std::string> kMaps = {"C:\\MAPS\\A.MAP", "C:\\MAPS\\B.MAP", "C:\\MAPS\\C.MAP", "C:\\MAPS\\D.MAP",
                                        "C:\\MAPS\\E.MAP", "C:\\MAPS\\F.MAP", "C:\\MAPS\\G.MAP", "C:\\MAPS\\H.MAP"};

TEST(StoreCopies, RecentMapsOfCopiesAtOnceAreAllKept) {
  Harness h;
  RunCopiesAtOnce("recent", kMaps);
  const auto recent = LoadLaunchLists(OnDisk(h)).recent;
  EXPECT_EQ(std::set<std::string>(recent.begin(), recent.end()), std::set<std::string>(kMaps.begin(), kMaps.end()));

  // A window that read the store before the copies wrote stores its map list without losing
  // their recent maps or leaving their keys past a Count that no longer names them.
  ReplaceMapList(*h.store, {"C:\\MAPS\\Z.MAP"});
  const LaunchLists after = LoadLaunchLists(OnDisk(h));
  EXPECT_EQ(after.maps, std::vector<std::string>{"C:\\MAPS\\Z.MAP"});
  EXPECT_EQ(after.recent.size(), kMaps.size());
  AddRecentMaps(*h.store, {"C:\\MAPS\\Y.MAP"});
  EXPECT_EQ(LoadLaunchLists(OnDisk(h)).recent.size(), kMaps.size() + 1);
  EXPECT_TRUE(h.store->TakeFailure());
}

TEST(StoreCopies, NewProfilesOfCopiesAtOnceEachGetASectionOfTheirOwn) {
  Harness h;
  WriteSetting(*h.store, "Profiles\\0", "DisplayName", "Red");
  WriteSetting(*h.store, keys::ProfileCount, 0);
  const std::vector<std::string> names = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"};
  RunCopiesAtOnce("profile", names);

  // This copy still lists only Red; its own new profile goes past what the others added.
  const int index = AddNewProfileEntry(*h.store, {"Golf", "golf"}, 1);
  EXPECT_EQ(index, static_cast<int>(names.size()) + 1);
  const StoreFileReader disk = OnDisk(h);
  const StoredProfiles stored = ReadStoredProfiles(disk);
  EXPECT_EQ(stored.count, index);
  EXPECT_FALSE(stored.CountDisagrees());
  std::set<std::string> shown;
  for (int i : stored.sections) shown.insert(ReadProfileEntry(disk, i).displayName);
  std::set<std::string> expected(names.begin(), names.end());
  expected.insert({"Red", "Golf"});
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace yfe
