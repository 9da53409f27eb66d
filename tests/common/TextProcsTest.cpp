/*
 * Table-driven checks of the shared text helpers: splitting paths and extensions, replacing text
 * in place, reading and formatting numbers, and splitting lines. The helpers rewrite their string
 * arguments, so each case copies its input into a local string first. Output strings start with a
 * marker such as "old" or "kept", so an assertion shows whether the helper overwrote them or left
 * them alone.
 */
#include <gtest/gtest.h>

#include "common/Numbers.h"
#include "common/TextProcs.h"

namespace yfe {
namespace {

TEST(SplitPath, CutsAtTheLastSeparator) {
  struct Case {
    std::string path, directory, name;
  } cases[] = {
      {"C:\\YELTO\\Yelto.exe", "C:\\YELTO\\", "Yelto.exe"},
      {"c:/quake/src/*.qc", "c:/quake/src/", "*.qc"},
      {"C:\\MAPS\\", "C:\\MAPS\\", ""},
      {"C:\\", "C:\\", ""},
      {"/home/ann\\q2/a.map", "/home/ann\\q2/", "a.map"},
      {"mymap.map", "", "mymap.map"},  // no separator: no directory part
  };
  for (const auto& c : cases) {
    // Starting with "old" makes an empty expected name meaningful. "C:\\MAPS\\" must really clear
    // it to "", not just leave the marker in place.
    std::string path = c.path, name = "old";
    SplitPath(path, name);
    EXPECT_EQ(path, c.directory) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
  // Empty input is the one case where neither string changes: the path stays empty and the name
  // keeps "kept".
  std::string empty, name = "kept";
  SplitPath(empty, name);
  EXPECT_EQ(empty, "");
  EXPECT_EQ(name, "kept");
}

TEST(SplitExtension, TheLastDotDecides) {
  struct Case {
    std::string name;
    int result;
    std::string base, extension;
  } cases[] = {
      {"mymap.map", 0, "mymap", "map"}, {"A.B.MAP", 0, "A.B", "MAP"}, {"MAP.", 0, "MAP", ""},
      {".MAP", 0, "", "MAP"},           {"mymap", -1, "", "mymap"},   {"", -1, "", ""},
  };
  for (const auto& c : cases) {
    std::string name = c.name, extension = "old";
    // The return value alone says whether a dot was found. For "mymap" it is -1, the base becomes
    // empty and the whole text moves into the extension. "MAP." and ".MAP" return 0 with an empty
    // extension or an empty base.
    EXPECT_EQ(SplitExtension(name, extension), c.result) << c.name;
    EXPECT_EQ(name, c.base) << c.name;
    EXPECT_EQ(extension, c.extension) << c.name;
  }
}

TEST(ReplaceAll, ReplacesLeftToRightWithoutRescanning) {
  struct Case {
    std::string text, find, replacement, result;
  } cases[] = {
      {"C:\\A\\B", "\\", "\\\\", "C:\\\\A\\\\B"},  // the replacement holds the find text
      {"C:\\A\\B", "\\", "/", "C:/A/B"},
      {"aaa", "aa", "b", "ba"},  // no overlapping occurrences
      {"floor.wal", ".WAL", "", "floor.wal"},  // case counts
      {"e1\\a.wal.walb.wal", ".wal", "", "e1\\ab"},  // removed in place, pieces between kept
      {"xabyabz", "ab", "c", "xcycz"},
      {"abc", "x", "y", "abc"},
      {"abc", "", "y", "abc"},  // an empty find text changes nothing
      {"", "a", "b", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    // The result is 0 in every case, so no-match, empty-find and empty-text cases must all report
    // the same code as a real replacement.
    EXPECT_EQ(ReplaceAll(text, c.find, c.replacement), 0);
    EXPECT_EQ(text, c.result) << c.text << " / " << c.find;
  }
}

TEST(Numbers, LeadingNumberAndFormatting) {
  EXPECT_DOUBLE_EQ(LeadingNumber(".2"), 0.2);
  EXPECT_DOUBLE_EQ(LeadingNumber("  1.5abc"), 1.5);
  EXPECT_DOUBLE_EQ(LeadingNumber("-3"), -3);
  EXPECT_DOUBLE_EQ(LeadingNumber("abc"), 0);
  EXPECT_DOUBLE_EQ(LeadingNumber(""), 0);
  EXPECT_DOUBLE_EQ(LeadingNumber("."), 0);
  // An exponent too large for a double is not taken as part of the number: only the leading "1"
  // counts.
  EXPECT_DOUBLE_EQ(LeadingNumber("1e400"), 1);

  // 0.2 + 0.02 is not exactly 0.22 as a double, so this checks that formatting rounds away the
  // binary noise.
  EXPECT_EQ(FormatNumber(0.2 + 0.02), "0.22");
  EXPECT_EQ(FormatNumber(0.3 - 0.1), "0.2");
  EXPECT_EQ(FormatNumber(128), "128");
  // Negative zero prints without a sign.
  EXPECT_EQ(FormatNumber(-0.0), "0");
  EXPECT_EQ(FormatNumber(0.00001), "0.00001");

  EXPECT_EQ(WholeIn("12", -32768, 32767), 12);
  EXPECT_EQ(WholeIn(" -1 ", -32768, 32767), -1);
  // WholeIn gives nullopt both for text that is not a whole number and for a whole number outside
  // the range. ToInt16 instead clamps, so 1e9 becomes 32767.
  EXPECT_EQ(WholeIn("1.5", -32768, 32767), std::nullopt);
  EXPECT_EQ(WholeIn("99999", -32768, 32767), std::nullopt);
  EXPECT_EQ(ToInt16(1e9), 32767);
}

TEST(SplitLines, AcceptsEveryLineEnd) {
  // "\r\n" counts as one line end, while a lone "\n" or "\r" each end a line. So "\r\n\r\n" yields
  // the empty fifth line, and the unterminated "e" is still a line.
  auto lines = SplitLines("a\r\nb\nc\rd\r\n\r\ne");
  std::vector<std::string> got(lines.begin(), lines.end());
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
  // Empty input gives no lines at all, not one empty line.
  EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace
}  // namespace yfe
