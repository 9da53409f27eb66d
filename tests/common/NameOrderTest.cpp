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

}  // namespace
}  // namespace yfe
