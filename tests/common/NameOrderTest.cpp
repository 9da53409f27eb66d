#include <gtest/gtest.h>

#include <algorithm>

#include "common/NameOrder.h"

namespace yfe {
namespace {

TEST(NaturalNameOrder, NumbersInNamesSortByTheirValue) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"brick1_6", "brick19_3"},
      {"wall2", "wall10"},
      {"Wall2", "wall10"},        // letter case aside
      {"a9b", "a10a"},            // the number decides before what follows it
      {"sky", "sky1"},            // a prefix first
      {"e1u1\\floor", "e1u2\\floor"},
      {"tex007", "tex8"},         // leading zeros count for nothing
      {"+0button", "+1button"},
      {"*water", "hint"},         // other characters by their code, as before
      {"_x", "a"},
      {"a01", "a1"},              // equal values: the texts' own order
      {"Hint", "hint"},
      {"n99999999999999999999", "n100000000000000000000"},  // longer than any integer
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(NaturalNameSortsBefore(c.before, c.after)) << c.before << " < " << c.after;
    EXPECT_FALSE(NaturalNameSortsBefore(c.after, c.before)) << c.after << " !< " << c.before;
  }
  EXPECT_FALSE(NaturalNameSortsBefore("same1", "same1"));
}

TEST(NaturalNameOrder, SortsAWholeListIntoOneOrder) {
  std::vector<std::string> names{"brick19_3", "Brick1_6", "brick1_10", "brick1_6", "brick2", "brick", "+0brick", "brick01_6"};
  std::sort(names.begin(), names.end(), NaturalNameSortsBefore);
  EXPECT_EQ(names, (std::vector<std::string>{"+0brick", "brick", "brick01_6", "Brick1_6", "brick1_6", "brick1_10",
                                             "brick2", "brick19_3"}));
}

TEST(NameOrder, SortNamesPutsEveryNameWhereComparingThemInFullDoes) {
  // Short and long names (kept inside and outside the string), keys shared by many, duplicates
  // and names equal but for case, in an order that makes cycles of every length.
  std::vector<std::string> names;
  for (int i = 0; i < 200; ++i) {
    std::string name = (i % 3 == 0 ? "e1u1\\" : i % 3 == 1 ? "E1U1\\" : "") + std::string(i % 7 == 0 ? "WALL" : "wall");
    names.push_back(name + std::to_string((i * 37) % 50) + (i % 5 == 0 ? "_a_name_longer_than_sixteen" : ""));
  }
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end(), NameSortsBefore);
  SortNames(names);
  EXPECT_EQ(names, expected);
  std::vector<std::string> none;
  SortNames(none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace yfe
