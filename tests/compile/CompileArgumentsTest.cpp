/*
 * Tests how a command line is built from the user's argument text. The text is split into words,
 * honouring quotes and backslash escapes, and ${...} variables are filled in from a map path, a
 * game folder and a mod. The game switch is dropped for the base game, map names are made safe for
 * the console, and a command is shown quoted for a shell. The expectations are lists of words, so
 * a value with blanks or shell signs must always stay one argument.
 */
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
  // Quoted pieces join with the text around them, so a"b c"d is the one word "ab cd", and "" gives
  // an empty word. A backslash escapes a quote or another backslash, but one before an ordinary
  // letter, as in c:\maps, is kept.
  for (const auto& c : cases) EXPECT_EQ(SplitArgumentText(c.text), c.words) << c.text;
}

TEST(CompileArguments, AMapPathWithBlanksQuotesAndShellSignsStaysOneArgument) {
  const std::string map = "/home/ann/my maps/it's $HOME; rm -rf ~ `x` é.map";
  // The .bsp path comes from the map path by changing only the extension. The map name is the file
  // name without its folder or extension.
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
  // Scanning continues after an unknown or malformed reference. So in "${}${MAP_NAME}" the empty
  // "${}" stays as it is and the following variable is still expanded.
  for (const auto& c : cases) EXPECT_EQ(ExpandVariables(c.word, variables), c.expanded) << c.word;
}

// An engine plays its game's own data without -game; quakespasm refuses `-game id1` with the
// shareware data ("You must have the registered version to use modified games").
TEST(CompileArguments, PassTheGameSwitchOnlyForAModOtherThanTheBaseGame) {
  const struct {
    std::string text, mod;
    bool base;
    Words words;
  } cases[] = {
      {"-basedir ${GAME_DIR} -game ${MOD} +map ${MAP_NAME}", "id1", true, {"-basedir", "/g", "+map", "e1m1"}},
      {"-basedir ${GAME_DIR} -game ${MOD} +map ${MAP_NAME}", "mymod", false,
       {"-basedir", "/g", "-game", "mymod", "+map", "e1m1"}},
      {"+set basedir ${GAME_DIR} +set game ${MOD} +map ${MAP_NAME}", "baseq2", true, {"+set", "basedir", "/g", "+map", "e1m1"}},
      {"+set basedir ${GAME_DIR} +set game ${MOD} +map ${MAP_NAME}", "ctf", false,
       {"+set", "basedir", "/g", "+set", "game", "ctf", "+map", "e1m1"}},
      {"-game id1 +map ${MAP_NAME}", "id1", true, {"-game", "id1", "+map", "e1m1"}},  // typed out: as typed
      {"+map ${MAP_NAME} -game", "id1", true, {"+map", "e1m1", "-game"}},
  };
  // The switch and its value are dropped only when the value comes from ${MOD} and the mod is the
  // base game. This holds for "-game ${MOD}" and for "+set game ${MOD}" alike. A typed-out "-game
  // id1" and a trailing "-game" with no value are kept.
  for (const auto& c : cases)
    EXPECT_EQ(ExpandEngineArguments(c.text, VariablesFor("/m/e1m1.map", "/g", c.mod), c.base), c.words) << c.text;
}

TEST(CompileArguments, ConsoleSafeMapNames) {
  const struct {
    std::string name, safe;
  } cases[] = {
      {"e1m1", "e1m1"},
      {"My_Map-2", "My_Map-2"},
      {"my box", "my_box"},
      {"a;quit", "a_quit"},
      {"it's \"x\"", "it_s__x_"},
      {"É1M1 ünd", "_1M1__nd"},  // one "_" for each character, not each byte
      {"日本", "__"},
      {"", "_"},
  };
  // Anything other than letters, digits, '_' and '-' becomes '_', and an empty name becomes a
  // single "_".
  for (const auto& c : cases) EXPECT_EQ(ConsoleSafeName(c.name), c.safe) << c.name;
}

TEST(CompileArguments, ShowsACommandAsAShellWouldReadIt) {
  // Each word is single-quoted only when it needs it. An embedded ' becomes '\'' and an empty word
  // is shown as ''.
  EXPECT_EQ(ShowCommand("/usr/bin/qbsp", {"-a", "/my maps/it's.map", ""}), "/usr/bin/qbsp -a '/my maps/it'\\''s.map' ''");
}

}  // namespace
}  // namespace yfe
