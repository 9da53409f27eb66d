// The command line and the map header: the outside input that start-up reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "app/CommandLine.h"
#include "common/DosDriveView.h"
#include "launch/MapHeader.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using Texts = std::vector<std::string>;

// The cases show that each single blank separates. Two blanks give an empty entry between them, a
// leading blank gives an empty first entry, and one trailing blank adds nothing. A path with a
// blank in it is cut in two.
TEST(SplitCommandLine, EveryBlankSeparates) {
  const std::vector<std::pair<std::string, Texts>> cases = {
      {"", {}},
      {"a.map", {"a.map"}},
      {"a.map b.map", {"a.map", "b.map"}},
      {"a.map  b.map", {"a.map", "", "b.map"}},
      {"a.map ", {"a.map"}},
      {" a.map", {"", "a.map"}},
      {"C:\\my maps\\x.map", {"C:\\my", "maps\\x.map"}},
  };
  for (const auto& [text, entries] : cases) EXPECT_EQ(SplitCommandLine(text), entries) << "[" << text << "]";
}

// Each argument stays one path, and only a pair of quotes around the whole of it is removed. A
// lone quote is kept, "a"b" keeps its inner quote, a bare pair gives an empty path, and empty
// arguments are not dropped.
TEST(MapPathsFromArguments, EachArgumentIsOnePathWithoutItsQuotes) {
  EXPECT_EQ(MapPathsFromArguments({"\"/home/ann/my maps/x.map\"", "b.map", "\"", "\"a\"b\"", "\"\"", ""}),
            (Texts{"/home/ann/my maps/x.map", "b.map", "\"", "a\"b", "", ""}));
  EXPECT_EQ(MapPathsFromArguments({}), Texts{});
}

// Lines may end in CRLF, LF or a lone CR, and only lines before the first "{" count. A line must
// start with "//" in its first column and hold the lowercase word profile, even glued to the
// slashes or after other words. The trimmed rest is the name, and the first such line wins.
// "profile" with nothing after it names nothing, while one trailing blank gives an empty name.
TEST(ReadMapHeaderProfile, FindsTheFirstProfileCommentBeforeTheFirstBrace) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"// Game: Quake\r\n// Format: Standard\r\n// one more\r\n// profile speedmap\r\n{\r\n", "speedmap"},
      {"//  profile  mymod  \n{\n", "mymod"},
      {"// a\r// profile lone_cr\r{", "lone_cr"},
      {"// profile first\n// profile second\n", "first"},
      {"//xprofile glued\n", "glued"},
      {"// a profile name here\n", "name here"},
      {"{\n// profile late\n", std::nullopt},
      {"// Profile capital\n{\n", std::nullopt},
      {"/ profile single_slash\n", std::nullopt},
      {" // profile indented\n", std::nullopt},
      {"// profile\n", std::nullopt},
      {"", std::nullopt},
      {"// profile \n", ""},
  };
  for (const auto& [text, name] : cases) EXPECT_EQ(ReadMapHeaderProfile(text), name) << text;
}

// A map is read no further than the bound for its header: a line that the bound cuts, or that
// lies past it, names nothing; a map of gigabytes (a sparse one here) costs one bounded read.
TEST(MapFileProfile, ReadsOnlyTheBoundedStartOfTheMap) {
  test::TempFolder folder;
  const DosDriveView drives;
  // kMapHeaderBytes newlines fill the whole bound, so text appended to all of them lies past it.
  const std::string comments(kMapHeaderBytes, '\n');
  // The map is grown sparsely to size only when size exceeds the text, so the large case costs no
  // disk space.
  const auto profileOf = [&](const std::string& text, std::uintmax_t size = 0) {
    const std::filesystem::path map = folder.Write("m.map", text);
    if (size > text.size()) std::filesystem::resize_file(map, size);
    return MapFileProfile(drives, map.string());
  };
  EXPECT_EQ(profileOf("// profile speedmap\r\n{\r\n", std::uintmax_t{3} << 30), "speedmap");
  EXPECT_EQ(profileOf(comments + "// profile late\n{\n"), std::nullopt);
  // substr(13) leaves room inside the bound for 13 bytes of the 15-byte line, ending in "cu", and
  // that cut line is ignored.
  EXPECT_EQ(profileOf(comments.substr(13) + "// profile cut\n"), std::nullopt) << "not \"cu\"";
  // The 15-byte line fills the bound exactly; with no line end, it counts because the file itself
  // ends there.
  EXPECT_EQ(profileOf(comments.substr(15) + "// profile edge"), "edge") << "the file ends at the bound";
  // 16 of the 17 bytes fit, up to the CR, and that lone CR already ends the line, as the "a\r"
  // case below shows.
  EXPECT_EQ(profileOf(comments.substr(16) + "// profile crlf\r\n"), "crlf") << "the bound falls between CR and LF";

  // Text up to the last LF, CRLF or lone CR is kept, and a trailing partial line only when ended
  // is true, so "ab" gives "" or "ab".
  const std::vector<std::tuple<std::string, bool, std::string>> cases = {
      {"a\nb", false, "a\n"}, {"a\r\nb", false, "a\r\n"}, {"a\r", false, "a\r"}, {"ab", false, ""}, {"ab", true, "ab"}};
  for (const auto& [start, ended, whole] : cases) EXPECT_EQ(WholeLinesOf(start, ended), whole) << start;
}

TEST(IsPlainCfgName, OnlyNamesInTheEditorsFolder) {
  for (const char* name : {"speedmap", "p0", "my mod", "Yelto", "a.b"}) EXPECT_TRUE(IsPlainCfgName(name)) << name;
  for (const char* name : {"", "..", "../x", "..\\x", "a/b", "a\\b", "C:x", "a..b", "a\tb", "a\x7f"})
    EXPECT_FALSE(IsPlainCfgName(name)) << name;
  // The length 3 keeps the NUL inside the string rather than ending the literal there.
  EXPECT_FALSE(IsPlainCfgName(std::string("p\0x", 3)));
}

}  // namespace
}  // namespace yfe
