// One reader per form of number, each reading "." as the decimal point whatever the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <optional>

#include "common/Numbers.h"
#include "common/TextProcs.h"

namespace yfe {
namespace {

// What each form reads from the same text; nullopt where the form refuses it.
struct Case {
  const char* text;
  double leading;                // LeadingNumber: the number a text begins with
  std::optional<double> decimal;  // DecimalIn: the whole text as a decimal number
  std::optional<int> rounded;     // RoundedInt16In: that number rounded into 16 bits
  std::optional<long> whole;      // WholeIn within -32768..32767: a whole number only
};

const Case kCases[] = {
    {"12", 12, 12, 12, 12},
    {" -1 ", -1, -1, -1, -1},
    {"+5", 5, 5, 5, 5},
    {"\t7\t", 7, 7, 7, 7},
    {".2", 0.2, 0.2, 0, std::nullopt},
    {"2.5", 2.5, 2.5, 2, std::nullopt},
    {"3.5", 3.5, 3.5, 4, std::nullopt},
    {"  1.5abc", 1.5, std::nullopt, std::nullopt, std::nullopt},
    {"1,5", 1, std::nullopt, std::nullopt, std::nullopt},
    {"1.2.3", 1.2, std::nullopt, std::nullopt, std::nullopt},
    {"1e400", 1, std::nullopt, std::nullopt, std::nullopt},
    {"abc", 0, std::nullopt, std::nullopt, std::nullopt},
    {"", 0, std::nullopt, std::nullopt, std::nullopt},
    {".", 0, std::nullopt, std::nullopt, std::nullopt},
    {"-", 0, std::nullopt, std::nullopt, std::nullopt},
    {"99999", 99999, 99999, std::nullopt, std::nullopt},
    {"32767", 32767, 32767, 32767, 32767},
    {"-32768.4", -32768.4, -32768.4, -32768, std::nullopt},
};

TEST(Numbers, EachFormReadsItsOwnTextsWhateverTheLocale) {
  const char* comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // "," as the decimal point, when installed
  for (const Case& c : kCases) {
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.leading) << c.text;
    EXPECT_EQ(DecimalIn(c.text), c.decimal) << c.text;
    EXPECT_EQ(RoundedInt16In(c.text), c.rounded) << c.text;
    EXPECT_EQ(WholeIn(c.text, -32768, 32767), c.whole) << c.text;
  }
  if (comma) std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(WholeIn("64", 1, 63), std::nullopt);
  EXPECT_EQ(WholeIn(" 63", 1, 63), 63);
  EXPECT_EQ(WholeIn("99999999999999999999", 1, 63), std::nullopt);
}

}  // namespace
}  // namespace yfe
