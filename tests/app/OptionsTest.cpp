// The options of the command line: what each form asks for; no option is ever a map path.
#include <gtest/gtest.h>

#include "app/Options.h"

namespace yfe {
namespace {

using Args = std::vector<std::string>;

// Each row pairs an argument list with the kind and the map list that ParseOptions must return.
// The rows cover where options sit relative to maps, the "--" separator, and options that take the
// rest of the line.
TEST(ParseOptions, EachFormAndNoOptionAsAMapPath) {
  struct Case {
    Args arguments;
    Options::Kind kind;
    Args maps;
  };
  // In these rows --help wins over --version in either order, and either one wins over maps given
  // before it. After "--" every word is a map, even "--help" or a second "--", and a lone "-" is
  // also a map. --list-textures, --check-map and --compile are only accepted as the first
  // argument.
  const Case cases[] = {
      {{}, Options::Window, {}},
      {{"a.map", "/home/ann/my maps/b.map"}, Options::Window, {"a.map", "/home/ann/my maps/b.map"}},
      {{"--help"}, Options::Help, {}},
      {{"-h"}, Options::Help, {}},
      {{"a.map", "--help"}, Options::Help, {}},
      {{"--version", "--help"}, Options::Help, {}},
      {{"--version"}, Options::Version, {}},
      {{"a.map", "--version"}, Options::Version, {}},
      {{"--", "-x.map", "--help", "--"}, Options::Window, {"-x.map", "--help", "--"}},
      {{"a.map", "--", "-x.map"}, Options::Window, {"a.map", "-x.map"}},
      {{"-"}, Options::Window, {"-"}},
      {{"-x.map"}, Options::Wrong, {}},
      {{"--bogus"}, Options::Wrong, {}},
      {{"a.map", "-platform", "xcb"}, Options::Wrong, {}},
      {{"a.map", "--list-textures", "x.wad"}, Options::Wrong, {}},
      {{"--list-textures", "x.wad"}, Options::ListTextures, {}},
      {{"--list-textures", "--", "--help"}, Options::ListTextures, {}},
      {{"--check-map", "a.map", "b.map"}, Options::CheckMap, {}},
      {{"--check-map", "--", "--help"}, Options::CheckMap, {}},
      {{"a.map", "--check-map"}, Options::Wrong, {}},
      {{"--compile", "my map.map"}, Options::Compile, {"my map.map"}},
      {{"--compile", "--play", "a.map"}, Options::Compile, {"a.map"}},
      {{"--compile", "a.map", "--play"}, Options::Compile, {"a.map"}},
      {{"--compile", "--", "-a.map"}, Options::Compile, {"-a.map"}},
      {{"--compile"}, Options::Wrong, {}},
      {{"--compile", "a.map", "b.map"}, Options::Wrong, {}},
      {{"--compile", "--fast", "a.map"}, Options::Wrong, {}},
      {{"a.map", "--compile"}, Options::Wrong, {}},
  };
  for (const auto& c : cases) {
    std::string shown;
    // Each argument is wrapped in brackets so that a path with spaces is easy to read in a failure
    // trace.
    for (const auto& a : c.arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    Options options = ParseOptions(c.arguments);
    EXPECT_EQ(options.kind, c.kind);
    EXPECT_EQ(options.maps, c.maps);
    if (c.kind == Options::Wrong) {
      EXPECT_FALSE(options.error.empty());
    }
    // For these two kinds the whole argument list, option included, is expected back unchanged in
    // listArguments.
    if (c.kind == Options::ListTextures || c.kind == Options::CheckMap) {
      EXPECT_EQ(options.listArguments, c.arguments);
    }
  }
  // The error text has to name the option it rejected.
  EXPECT_NE(ParseOptions({"--bogus"}).error.find("--bogus"), std::string::npos);
  EXPECT_TRUE(ParseOptions({"--compile", "a.map", "--play"}).play);
  EXPECT_FALSE(ParseOptions({"--compile", "--", "--play"}).play) << "after --, --play is a map";
}

TEST(ParseOptions, UsageNamesEveryFormAndVersionNamesTheProgram) {
  const std::string usage = UsageText();
  for (const char* form : {"yelto_fe [--] [MAP...]", "--list-textures", "--game", "--check-map", "--compile", "--play",
                           "--help", "--version", "  --  "})
    EXPECT_NE(usage.find(form), std::string::npos) << form;
  // rfind with a start position of 0 can only match at the beginning, so this checks that the text
  // starts with the program name and a space.
  EXPECT_EQ(VersionText().rfind("yelto_fe ", 0), 0u);
  EXPECT_EQ(VersionText().back(), '\n');
}

}  // namespace
}  // namespace yfe
