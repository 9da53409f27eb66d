// The front end's own settings on the store: each key read by its type, the defaults of an
// empty store, and the keys a save writes.
#include <gtest/gtest.h>

#include "settings/FrontEndStore.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;

TEST(FrontEndStore, AnEmptyStoreGivesTheDefaults) {
  Harness h;
  FrontEndSettings loaded = LoadFrontEndSettings(*h.store);
  // An empty store yields the fixed defaults below rather than empty values.
  EXPECT_EQ(loaded.CommandLine, "C:\\Yelto\\Yelto.exe");
  // Folder settings are optionals, so a missing key stays distinct from a stored empty text.
  EXPECT_FALSE(loaded.FrontEndDir);
  EXPECT_FALSE(loaded.BackupsDir);
  EXPECT_EQ(loaded.Driver, "");
  // The sum checks the three integer flags in one comparison.
  EXPECT_EQ(loaded.CreateBackups + loaded.BackupIncrement + loaded.LoadDriver, 0);
  EXPECT_EQ(loaded.UseProfiles, 1);
  // MapFiles defaults to 1 only when the key is missing; a stored empty value reads as 0 below.
  EXPECT_EQ(loaded.MapFiles, 1) << "associate unless told otherwise";
  EXPECT_EQ(loaded.WindowLeft, 2625);
  EXPECT_EQ(loaded.WindowTop, 870);
  // AssociationStored is false when MAPFiles was never written.
  EXPECT_FALSE(AssociationStored(*h.store)) << "read as 0 when saving";
}

TEST(FrontEndStore, EachKeyIsReadAsItsTypeSays) {
  // Each case shows how stored text becomes an integer. Leading blanks are skipped and the number
  // stops at the first other character. It is rounded half away from zero: " 1.6x" gives 2, "0.5"
  // gives 1 and "-12.5px" gives -13. Text with no number, such as "yes" or "", gives 0. "70000.4"
  // shows values beyond 16 bits are kept.
  struct Case {
    const char* key;
    const char* stored;
    int (*field)(const FrontEndSettings&);
    int expected;
  } cases[] = {
      {"CreateBackups", " 1.6x", [](const FrontEndSettings& s) { return s.CreateBackups; }, 2},
      {"LoadDriver", "yes", [](const FrontEndSettings& s) { return s.LoadDriver; }, 0},
      {"MAPFiles", "", [](const FrontEndSettings& s) { return s.MapFiles; }, 0},
      {"UseProfiles", " 0 ", [](const FrontEndSettings& s) { return s.UseProfiles; }, 0},
      {"UseProfiles", "0.5", [](const FrontEndSettings& s) { return s.UseProfiles; }, 1},
      {"Int_X", "70000.4", [](const FrontEndSettings& s) { return s.WindowLeft; }, 70000},
      {"Int_Y", "-12.5px", [](const FrontEndSettings& s) { return s.WindowTop; }, -13},
  };
  for (const Case& c : cases) {
    // A fresh Harness per case keeps one case's key out of the next.
    Harness h;
    WriteSetting(*h.store, "Init", c.key, c.stored);
    EXPECT_EQ(c.field(LoadFrontEndSettings(*h.store)), c.expected) << c.key << "=" << c.stored;
  }
  Harness h;
  WriteSetting(*h.store, "Init", "BackupsDir", "");
  WriteSetting(*h.store, "Init", "Yelto_feDir", "/opt/yfe/");
  FrontEndSettings loaded = LoadFrontEndSettings(*h.store);
  EXPECT_EQ(loaded.BackupsDir, std::optional<std::string>("")) << "a stored empty text is no missing key";
  EXPECT_EQ(loaded.FrontEndDir, std::optional<std::string>("/opt/yfe/"));
}

TEST(FrontEndStore, ASaveWritesWhatTheUserSetsAndReadsBackTheSame) {
  Harness h;
  FrontEndSettings settings = LoadFrontEndSettings(*h.store);
  settings.CommandLine = "C:\\YELTO\\YELTO.EXE";
  settings.EditorDir = "C:\\YELTO\\";
  settings.CreateBackups = 1;
  settings.BackupsDir = "C:\\MAPS\\";
  settings.Driver = "C:\\UNIVBE\\UNIVBE.EXE";
  settings.LoadDriver = 1;
  settings.UseProfiles = 0;
  settings.MapFiles = 1;
  // Set here to show that the save ignores it.
  settings.FrontEndDir = "/not/written/";
  // Set here to show that the save leaves the window position alone.
  settings.WindowLeft = 1;
  SaveFrontEndSettings(*h.store, settings);

  QtSettingsStore reread;  // another run reading the same file
  FrontEndSettings loaded = LoadFrontEndSettings(reread);
  EXPECT_EQ(loaded.CommandLine, settings.CommandLine);
  // EditorDir is stored under the key YeltoDir.
  EXPECT_EQ(ReadSetting(reread, "Init", "YeltoDir"), "C:\\YELTO\\");
  EXPECT_EQ(loaded.BackupsDir, settings.BackupsDir);
  EXPECT_EQ(loaded.Driver, settings.Driver);
  EXPECT_EQ(loaded.CreateBackups, 1);
  EXPECT_EQ(loaded.LoadDriver, 1);
  EXPECT_EQ(loaded.UseProfiles, 0);
  // The save writes MAPFiles, so a later run sees the association as stored.
  EXPECT_TRUE(AssociationStored(reread));
  EXPECT_FALSE(loaded.FrontEndDir) << "nothing in the front end writes its own folder";
  EXPECT_EQ(loaded.WindowLeft, 2625) << "the closing keeps the window's place";
}

}  // namespace
}  // namespace yfe
