// The command line and the map header: the outside input that start-up reads.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "launch/MapHeader.h"

namespace yfe {
namespace {

using Texts = std::vector<std::string>;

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

TEST(MapPathsFromArguments, EachArgumentIsOnePathWithoutItsQuotes) {
  EXPECT_EQ(MapPathsFromArguments({"\"/home/ann/my maps/x.map\"", "b.map", "\"", "\"a\"b\"", "\"\"", ""}),
            (Texts{"/home/ann/my maps/x.map", "b.map", "\"", "a\"b", "", ""}));
  EXPECT_EQ(MapPathsFromArguments({}), Texts{});
}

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

TEST(IsPlainCfgName, OnlyNamesInTheEditorsFolder) {
  for (const char* name : {"speedmap", "p0", "my mod", "Yelto", "a.b"}) EXPECT_TRUE(IsPlainCfgName(name)) << name;
  for (const char* name : {"", "..", "../x", "..\\x", "a/b", "a\\b", "C:x", "a..b", "a\tb", "a\x7f"})
    EXPECT_FALSE(IsPlainCfgName(name)) << name;
  EXPECT_FALSE(IsPlainCfgName(std::string("p\0x", 3)));
}

}  // namespace
}  // namespace yfe
