/*
 * Tests EngineWords, which picks from an engine's captured output the words to show when it ends
 * at once. The cases expect an error or fatal line to be chosen over later lines, otherwise the
 * last non-blank line, trimmed. CR LF endings are dropped, and empty output gives an empty string.
 * One case is a recorded real engine output.
 */
#include <gtest/gtest.h>

#include "compile/EngineWords.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

TEST(EngineWords, AnEngineThatEndsAtOnceIsToldInItsOwnWords) {
  const std::string quakespasm = test::FileText(std::string(YFE_FIXTURES) + "/quakespasm-modified-game.txt");
  ASSERT_FALSE(quakespasm.empty());
  const struct {
    std::string output, words;
  } cases[] = {
      {quakespasm, "QUAKE ERROR: You must have the registered version to use modified games."},
      {"Engine Error: could not load map\r\nbye\r\n", "Engine Error: could not load map"},
      {"init\nfatal: no display\nshutting down\n", "fatal: no display"},
      {"init\n  last words  \n\n", "last words"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EngineWords(c.output), c.words) << c.output;
}

}  // namespace
}  // namespace yfe
