#include <gtest/gtest.h>

#include "compile/CompileArguments.h"

namespace yfe {
namespace {

using Words = std::vector<std::string>;

TEST(CompileArguments, SplitsWordsAndKeepsQuotedBlanks) {
  const struct {
    std::string text;
    Words words;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"-threads 4  ${MAP}", {"-threads", "4", "${MAP}"}},
      {"\t-a\t-b ", {"-a", "-b"}},
      {"\"two words\" x", {"two words", "x"}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\" x", {"", "x"}},
      {"say \\\"hi\\\" c:\\\\q", {"say", "\"hi\"", "c:\\q"}},
      {"c:\\maps", {"c:\\maps"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitArgumentText(c.text), c.words) << c.text;
}

TEST(CompileArguments, AMapPathWithBlanksQuotesAndShellSignsStaysOneArgument) {
  const std::string map = "/home/ann/my maps/it's $HOME; rm -rf ~ `x` é.map";
  const CompileVariables variables = VariablesFor(map, "/games/quake one", "id1");
  EXPECT_EQ(variables.bsp, "/home/ann/my maps/it's $HOME; rm -rf ~ `x` é.bsp");
  EXPECT_EQ(variables.mapName, "it's $HOME; rm -rf ~ `x` é");
  EXPECT_EQ(ExpandArguments("-basedir ${GAME_DIR} -game ${MOD} +map ${MAP_NAME}", variables),
            (Words{"-basedir", "/games/quake one", "-game", "id1", "+map", "it's $HOME; rm -rf ~ `x` é"}));
  EXPECT_EQ(ExpandArguments("${MAP} ${BSP}", variables), (Words{map, variables.bsp}));
}

TEST(CompileArguments, ExpandsKnownVariablesOnlyAndOnce) {
  const CompileVariables variables = VariablesFor("/m/e1m1.map", "/g", "${MAP}");
  const struct {
    std::string word, expanded;
  } cases[] = {
      {"${MOD}", "${MAP}"},  // a value is never expanded again
      {"-game=${MOD}/x", "-game=${MAP}/x"},
      {"${OTHER}", "${OTHER}"},
      {"${MAP", "${MAP"},
      {"$MAP", "$MAP"},
      {"${}${MAP_NAME}", "${}e1m1"},
      {"${BSP}${GAME_DIR}", "/m/e1m1.bsp/g"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandVariables(c.word, variables), c.expanded) << c.word;
}

TEST(CompileArguments, ShowsACommandAsAShellWouldReadIt) {
  EXPECT_EQ(ShowCommand("/usr/bin/qbsp", {"-a", "/my maps/it's.map", ""}), "/usr/bin/qbsp -a '/my maps/it'\\''s.map' ''");
}

}  // namespace
}  // namespace yfe
