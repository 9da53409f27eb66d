#include <gtest/gtest.h>

#include "settings/ProfileStore.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

TEST(ProfileStore, AddsAndDeletesEntriesKeepingCountAtTheHighestIndex) {
  test::Harness h;
  auto& store = *h.store;
  for (int i = 0; i < 3; ++i) AddProfileEntry(store, i, {"name" + std::to_string(i), "p" + std::to_string(i)});
  EXPECT_EQ(ReadSetting(store, "Profiles", "Count"), "2");
  EXPECT_EQ(ReadProfileEntry(store, 1), (ProfileEntry{"name1", "p1"}));

  ASSERT_TRUE(DeleteProfileEntry(store, 0, 2).ok());
  EXPECT_EQ(ReadProfileEntry(store, 0), (ProfileEntry{"name1", "p1"}));
  EXPECT_EQ(ReadProfileEntry(store, 1), (ProfileEntry{"name2", "p2"}));
  EXPECT_EQ(ReadSetting(store, "Profiles\\2", "DisplayName", "<none>"), "<none>") << "the last section is gone";
  EXPECT_EQ(ReadSetting(store, "Profiles", "Count"), "1");
}

// Every section is listed at start-up, past Count too: a last section that cannot be removed is
// tried twice, then emptied, so that it never comes back as a copy of the one before it.
TEST(ProfileStore, ALastSectionThatStaysIsEmptiedAndReported) {
  test::Harness h;
  test::StubbornStore store("Profiles\\2");
  for (int i = 0; i < 3; ++i) AddProfileEntry(store, i, {"name" + std::to_string(i), "p" + std::to_string(i)});
  const Outcome deleted = DeleteProfileEntry(store, 0, 2);
  EXPECT_EQ(deleted.what(), "Profiles\\2");
  EXPECT_EQ(store.refusals, 2);
  EXPECT_EQ(ReadProfileEntry(store, 1), (ProfileEntry{"name2", "p2"}));
  EXPECT_EQ(ReadProfileEntry(store, 2), ProfileEntry{}) << "no copy of name2";
  EXPECT_EQ(ReadSetting(store, "Profiles", "Count"), "1");
  // A section that is not there is no failure.
  EXPECT_TRUE(DeleteProfileEntry(store, 5, 5).ok());
}

TEST(ProfileStore, TheDefaultFollowsItsProfile) {
  // {default, deleted, default after}
  int cases[][3] = {{2, 1, 1}, {2, 0, 1}, {1, 2, 1}, {1, 1, 1}, {0, 0, 0}};
  for (auto [before, deleted, after] : cases)
    EXPECT_EQ(DefaultAfterDeleting(before, deleted), after) << before << " " << deleted;
}

}  // namespace
}  // namespace yfe
