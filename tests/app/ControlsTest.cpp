#include <gtest/gtest.h>

#include "model/Controls.h"

namespace yfe {
namespace {

TEST(ListBox, SortedListsIgnoreCaseAndKeepOneOrderForCaseTwins) {
  ListBox list{"TextureName", {}, "", true};
  for (const char* name : {"b", "A", "a", "C", "ab", "+0~tech"}) list.AddItem(name);
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"+0~tech", "A", "a", "ab", "b", "C"}));
  list.SetEntries({"b", "a", "A", "C", "ab", "+0~tech"});
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"+0~tech", "A", "a", "ab", "b", "C"}));
}

// The whole-list sort ranks by the first 8 bytes before comparing in full: it must give the
// order of one-by-one inserts, also where texts differ only past byte 8, in case only, by
// length, or hold bytes above 127 or NUL.
TEST(ListBox, WholeListSortMatchesOneByOneInserts) {
  using namespace std::string_literals;
  std::vector<std::string> names = {"e1u1/floor1_1", "E1U1/FLOOR1_1", "e1u1/floor1_", "e1u1/floor1_10", "e1u1/Floor1_2",
                                    "e1u1/flo", "e1u1/fl", "E1u1/flo", "e1u1/floor", "ab\0x"s, "ab"s, "ab\0"s,
                                    "ab\0\0\0\0\0\0z"s, "\xe9t\xe9", "\xc9T\xc9", "zzzzzzzzA", "zzzzzzzza", "ZZZZZZZZ",
                                    "{", "_", "[", "a", "A", "", "e1u1/floor1_1"};
  ListBox inserted{"TextureName", {}, "", true}, whole{"TextureName", {}, "", true};
  for (const std::string& name : names) inserted.AddItem(name);
  whole.SetEntries(names);
  EXPECT_EQ(whole.entries(), inserted.entries());
}

TEST(ListBox, SelectionReactionsAndCapacity) {
  ListBox list{"ProfileName", {}};
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  list.AddItem("Red");
  list.AddItem("Green");
  list.setListIndex(1);
  list.setListIndex(1);
  EXPECT_EQ(clicks, 2) << "every selection of an entry runs Click";
  list.setListIndex(5);
  list.setListIndex(-1);
  EXPECT_EQ(clicks, 2) << "no Click for an index outside the list or for clearing";
  list.RemoveItem(0);
  EXPECT_EQ(list.count(), 1);

  std::vector<std::string> many(ListBox::kCapacity + 5, "x");
  list.SetEntries(many);
  EXPECT_EQ(list.count(), ListBox::kCapacity);
  EXPECT_EQ(list.AddItem("y"), -1);
}

}  // namespace
}  // namespace yfe
