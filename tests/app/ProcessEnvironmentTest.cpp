// The process's XDG base directories: a relative value is invalid and is dropped before anything
// reads it, so that the window's store, the lister's and the desktop's tools agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/ProcessEnvironment.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

TEST(ProcessEnvironment, RelativeBaseDirectoriesAreDroppedAndAbsoluteOnesKept) {
  struct Case {
    const char* name;
    const char* value;
    bool kept;
  };
  const Case cases[] = {{"XDG_CONFIG_HOME", "config", false}, {"XDG_DATA_HOME", "./data", false},
                        {"XDG_CACHE_HOME", "", false},        {"XDG_STATE_HOME", "/home/zoë/state", true},
                        {"XDG_RUNTIME_DIR", "/run/user/1000", true}};
  std::vector<std::unique_ptr<ScopedVariable>> saved;
  for (const Case& c : cases) saved.push_back(std::make_unique<ScopedVariable>(c.name, c.value));
  ForgetRelativeBaseDirectories();
  for (const Case& c : cases) {
    const char* now = std::getenv(c.name);
    if (c.kept) EXPECT_STREQ(now, c.value) << c.name;
    else EXPECT_EQ(now, nullptr) << c.name;
  }
}

}  // namespace
}  // namespace yfe::test
