#include <gtest/gtest.h>

#include "app/Controls.h"

namespace yfe {
namespace {

TEST(ListBox, SortedListsIgnoreCaseAndKeepOneOrderForCaseTwins) {
  ListBox list{"TextureName", {}, "", true};
  for (const char* name : {"b", "A", "a", "C", "ab", "+0~tech"}) list.AddItem(name);
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"+0~tech", "A", "a", "ab", "b", "C"}));
  list.SetEntries({"b", "a", "A", "C", "ab", "+0~tech"});
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"+0~tech", "A", "a", "ab", "b", "C"}));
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
