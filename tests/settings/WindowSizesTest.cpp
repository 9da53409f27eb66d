// The window sizes on the store: the defaults of an empty store, each key read as its type says,
// and a save read back.
#include <gtest/gtest.h>

#include "settings/WindowSizes.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;

TEST(WindowSizes, AnEmptyStoreGivesTheDefaultsAndStoredTextsReadAsNumbers) {
  Harness h;
  EXPECT_EQ(LoadWindowSize(*h.store, kMainWindowSize), (WindowSize{6540, 4725, 0}));
  EXPECT_EQ(LoadWindowSize(*h.store, kTextureBrowserSize), (WindowSize{0, 0, 0})) << "0: the browser's own default";
  struct Case {
    const char *width, *height, *maximized;
    WindowSize read;
  } cases[] = {
      {"9000.4", " 7000 ", "1", {9000, 7000, 1}},
      {"wide", "", "2", {0, 0, 1}},  // no number: 0, which the window raises to its least size
      {"-5", "99999999999", "no", {-5, 1000000000, 0}},
  };
  for (const Case& c : cases) {
    WriteSetting(*h.store, "Init", "Int_Width", c.width);
    WriteSetting(*h.store, "Init", "Int_Height", c.height);
    WriteSetting(*h.store, "Init", "Int_Maximized", c.maximized);
    EXPECT_EQ(LoadWindowSize(*h.store, kMainWindowSize), c.read) << c.width << " " << c.height << " " << c.maximized;
  }
}

TEST(WindowSizes, ASaveIsReadBackUnderItsOwnKeys) {
  Harness h;
  SaveWindowSize(*h.store, kTextureBrowserSize, {12000, 9000, 1});
  SaveWindowSize(*h.store, kMainWindowSize, {7000, 5000, 0});
  EXPECT_EQ(LoadWindowSize(*h.store, kTextureBrowserSize), (WindowSize{12000, 9000, 1}));
  EXPECT_EQ(LoadWindowSize(*h.store, kMainWindowSize), (WindowSize{7000, 5000, 0}));
  const std::string ini = h.StoreFileText();
  for (const char* line : {"Browser_Width=12000", "Browser_Maximized=1", "Int_Width=7000", "Int_Height=5000"})
    EXPECT_NE(ini.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace yfe
