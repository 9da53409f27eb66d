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
  std::optional<double> printed;  // PrintedNumberIn: a word as programs print numbers, exponents too
};

constexpr std::nullopt_t no = std::nullopt;

const Case kCases[] = {
    {"12", 12, 12, 12, 12, 12},
    {" -1 ", -1, -1, -1, -1, no},
    {"+5", 5, 5, 5, 5, 5},
    {"\t7\t", 7, 7, 7, 7, no},
    {".2", 0.2, 0.2, 0, no, 0.2},
    {"2.5", 2.5, 2.5, 2, no, 2.5},
    {"3.5", 3.5, 3.5, 4, no, 3.5},
    {"  1.5abc", 1.5, no, no, no, no},
    {"1,5", 1, no, no, no, no},
    {"1.2.3", 1.2, no, no, no, no},
    {"1e400", 1, no, no, no, no},
    {"abc", 0, no, no, no, no},
    {"", 0, no, no, no, no},
    {".", 0, no, no, no, no},
    {"-", 0, no, no, no, no},
    {"99999", 99999, 99999, no, no, 99999},
    {"32767", 32767, 32767, 32767, 32767, 32767},
    {"-32768.4", -32768.4, -32768.4, -32768, no, -32768.4},
    // What map writers print: exponents of either case and sign, a "+", a point at either end.
    {"1e-05", 1, no, no, no, 1e-05},
    {"6.123233995736766e-17", 6.123233995736766, no, no, no, 6.123233995736766e-17},
    {"-2.5E+3", -2.5, no, no, no, -2500},
    {"+.5e1", 0.5, no, no, no, 5},
    {"7.e2", 7, no, no, no, 700},
    {"1e-400", 1, no, no, no, 0},
    {"1e", 1, no, no, no, no},
    {"1e+", 1, no, no, no, no},
    {"1e5x", 1, no, no, no, no},
    {".e5", 0, no, no, no, no},
    {"e5", 0, no, no, no, no},
    {"inf", 0, no, no, no, no},
    {"nan", 0, no, no, no, no},
    {"0x1p3", 0, no, no, no, no},
    {"1e5 ", 1, no, no, no, no},
};

TEST(Numbers, EachFormReadsItsOwnTextsWhateverTheLocale) {
  const char* comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // "," as the decimal point, when installed
  for (const Case& c : kCases) {
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.leading) << c.text;
    EXPECT_EQ(DecimalIn(c.text), c.decimal) << c.text;
    EXPECT_EQ(RoundedInt16In(c.text), c.rounded) << c.text;
    EXPECT_EQ(WholeIn(c.text, -32768, 32767), c.whole) << c.text;
    EXPECT_EQ(PrintedNumberIn(c.text), c.printed) << c.text;
  }
  if (comma) std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(WholeIn("64", 1, 63), std::nullopt);
  EXPECT_EQ(WholeIn(" 63", 1, 63), 63);
  EXPECT_EQ(WholeIn("99999999999999999999", 1, 63), std::nullopt);
}

}  // namespace
}  // namespace yfe
