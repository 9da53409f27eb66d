// The names of a map that no source holds, against names as each kind of source lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapfile/MissingTextures.h"

namespace yfe {
namespace {

TEST(MissingTextures, MatchesNamesAsEachKindOfSourceListsThem) {
  struct Case {
    const char* used;
    std::vector<std::string> held;
    bool missing;
  } cases[] = {
      {"+0slime", {"+0SLIME"}, false},                             // a WAD2 entry, another case
      {"*LAVA1", {"*lava1"}, false},
      {"e1u1/wndw1_2", {"e1u1/WNDW1_2"}, false},                  // a PAK's member below textures/
      {"e1u1/wndw1_2", {"e1u1\\wndw1_2"}, false},                 // a .wal folder chosen at textures/
      {"e1u1/wndw1_2", {"textures\\e1u1\\wndw1_2"}, false},       // ... or above it
      {"e1u1/wndw1_2", {"baseq2\\Textures\\e1u1\\wndw1_2"}, false},
      {"e1u1/wndw1_2", {"wndw1_2"}, true},                         // another folder
      {"wndw1_2", {"e1u1/wndw1_2"}, true},
      {"e1u1/wndw1_2", {"mytextures\\e1u1\\wndw1_2"}, true},       // "textures" only as a whole folder
      {"sky4", {"sky4x", "sky"}, true},
      {"sky4", {}, true},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> expected = c.missing ? std::vector<std::string>{c.used} : std::vector<std::string>{};
    EXPECT_EQ(MissingTextures({c.used}, c.held), expected) << c.used << " against " << (c.held.empty() ? "" : c.held[0]);
  }
}

TEST(MissingTextures, KeepsTheMapsOrderAndSpelling) {
  EXPECT_EQ(MissingTextures({"Sky4", "wall", "+0Slime", "e1u1/Floor"}, {"WALL", "hint"}),
            (std::vector<std::string>{"Sky4", "+0Slime", "e1u1/Floor"}));
}

}  // namespace
}  // namespace yfe
