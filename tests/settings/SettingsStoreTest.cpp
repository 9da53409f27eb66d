/*
 * Tests QtSettingsStore and the helpers built on it. ReadSetting returns the given default, or
 * empty text, for a missing key, and WriteSetting reaches the ini file at once.
 * RemoveProfileSection drops one numbered section, and writes still succeed through a lock held by
 * a stopped process and on a damaged file. SaveAllSettings writes the main window's controls and
 * state into Init and Profiles, calls Unassociate only when a stored association is turned off,
 * and calls Associate on every save while it is on. DriveSettings keeps the drive-letter table,
 * defaulting C to the home's dos folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "settings/DriveSettings.h"
#include "app/SaveAllSettings.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
namespace fs = std::filesystem;

TEST(SettingsStore, ReadsDefaultsWritesAndRemovesSections) {
  Harness h;
  auto& store = *h.store;
  EXPECT_EQ(ReadSetting(store, "Init", "Driver"), "");
  // An integer default comes back as its text.
  EXPECT_EQ(ReadSetting(store, "Init", "Int_Y", 870), "870");
  EXPECT_EQ(ReadSetting(store, "Init", "CommandLine", "C:\\Yelto\\Yelto.exe"), "C:\\Yelto\\Yelto.exe");

  WriteSetting(store, "Init", "LoadDriver", 1);
  EXPECT_EQ(ReadSetting(store, "Init", "LoadDriver"), "1");
  // Checks the file's text, not the store's in-memory view.
  EXPECT_NE(h.StoreFileText().find("LoadDriver=1"), std::string::npos) << "the write reached the file";

  WriteSetting(store, "Profiles", "Count", 0);
  WriteSetting(store, "Profiles", "Default", 0);
  WriteSetting(store, "Profiles\\3", "DisplayName", "Red");
  EXPECT_NE(h.StoreFileText().find("[Profiles]"), std::string::npos);
  // -1 for a section that is not there, 0 for one that was removed.
  EXPECT_EQ(RemoveProfileSection(store, "Profiles", "5"), -1);
  EXPECT_EQ(RemoveProfileSection(store, "Profiles", "3"), 0);
  EXPECT_EQ(ReadSetting(store, "Profiles\\3", "DisplayName"), "");
  // Removing "Profiles\3" leaves the keys of the parent Profiles section in place.
  EXPECT_EQ(ReadSetting(store, "Profiles", "Count"), "0");
  EXPECT_EQ(ReadSetting(store, "Profiles", "Default"), "0");
}

// Another copy stopped while it holds the store's lock: the writes still reach the file, the
// user is told once who holds the lock and what was done instead, and the lock is taken again
// once that copy lets go.
TEST(SettingsStore, ALockKeptByAStoppedCopyIsNamedOnceAndTheWritesGoOn) {
  Harness h;
  // The store lives at config/Yelto_fe/Yelto_fe.ini under the harness home. Its lock file is that
  // path plus ".update-lock".
  const fs::path file = h.home.path() / "config" / "Yelto_fe" / "Yelto_fe.ini";
  {
    // The holder keeps the lock until the end of this block.
    test::StoppedLockHolder holder(file.string() + ".update-lock");
    WriteSetting(*h.store, "Init", "Driver", "A");
    // Update runs the callback's writes as one update of the file.
    h.store->Update([](SettingsStore& store) { WriteSetting(store, "Init", "LoadDriver", 1); });
    const std::string notice = h.store->TakeNotice();
    // The notice names the holder's pid followed by its state in parentheses.
    EXPECT_NE(notice.find("The settings file is locked by process " + std::to_string(holder.pid()) + " ("),
              std::string::npos)
        << notice;
    EXPECT_NE(notice.find("stopped)"), std::string::npos) << notice;
    WriteSetting(*h.store, "Init", "Driver", "B");
    // A later write under the same lock adds no second notice.
    EXPECT_EQ(h.store->TakeNotice(), "") << "said once";
    // The writes done despite the lock count as succeeded.
    EXPECT_TRUE(h.store->TakeFailure().ok());
    EXPECT_NE(test::FileText(file).find("Driver=B"), std::string::npos);
    EXPECT_NE(test::FileText(file).find("LoadDriver=1"), std::string::npos);
  }
  // With the holder gone, writes go through the lock again and give no notice, as checked below.
  WriteSetting(*h.store, "Init", "Driver", "C");
  QtSettingsStore second;
  EXPECT_EQ(ReadSetting(second, "Init", "Driver"), "C");
  EXPECT_EQ(h.store->TakeNotice(), "");
}

TEST(SettingsStore, KeepsValuesBetweenRuns) {
  Harness h;
  WriteSetting(*h.store, "Init", "Driver", "C:\\UNIVBE\\UNIVBE.EXE");
  QtSettingsStore second;  // another run reading the same file
  EXPECT_EQ(ReadSetting(second, "Init", "Driver"), "C:\\UNIVBE\\UNIVBE.EXE");
}

// A store file that another program left damaged (a line without "=", a byte-order mark, a last
// line cut short) is read as far as it goes; a write to it is judged by the write, not by the
// damage that the read found.
TEST(SettingsStore, ADamagedFileIsWrittenAndTheWriteIsNotReportedAsFailed) {
  // The three cases are a line with no '=', a byte-order mark before the first section, and a last
  // line cut off inside a key.
  for (const char* damage : {"[Init]\nnot a setting\nDriver=A\n", "\xEF\xBB\xBF[Init]\nDriver=A\n",
                             "[Init]\nDriver=A\nUseProf"}) {
    Harness h;
    const fs::path file = h.home.path() / "config" / "Yelto_fe" / "Yelto_fe.ini";
    fs::create_directories(file.parent_path());
    // Binary mode writes the damaged bytes exactly as given.
    std::ofstream(file, std::ios::binary) << damage;
    // Built after the file exists, so this store reads the damage.
    QtSettingsStore store;
    WriteSetting(store, "Init", "LoadDriver", 1);
    Outcome written = store.TakeFailure();
    EXPECT_TRUE(written.ok()) << written.Describe();
    EXPECT_NE(test::FileText(file).find("LoadDriver=1"), std::string::npos) << damage;
  }
}

TEST(SaveAllSettings, WritesTheControlsAndDecidesTheAssociation) {
  Harness h;
  auto& m = h.main();
  m.CreateBackups.setValue(1);
  h.state().BackupDir = "C:\\MAPS\\";
  m.txtBackupLocation.setText("C:\\MAPS\\");
  m.txtCommandline.setText("C:\\YELTO\\YELTO.EXE");
  h.state().EditorDir = "C:\\YELTO\\";
  h.state().DefaultProfileIndex = 2;

  // The stored association is 1 while the AssociateFiles control is left unset, so the save must
  // remove it.
  WriteSetting(*h.store, "Init", "MAPFiles", 1);
  EXPECT_TRUE(SaveAllSettings(*h.app));
  EXPECT_EQ(h.association.calls, std::vector<std::string>{"Unassociate"});
  EXPECT_EQ(ReadSetting(*h.store, "Init", "MAPFiles"), "0");
  EXPECT_TRUE(SaveAllSettings(*h.app));
  // The first save stored 0, so the second finds nothing to undo.
  EXPECT_EQ(h.association.calls.size(), 1u) << "the association is removed only once";

  m.AssociateFiles.setValue(1);
  EXPECT_TRUE(SaveAllSettings(*h.app));
  EXPECT_TRUE(SaveAllSettings(*h.app));
  // While the control is on, each save calls Associate again.
  EXPECT_EQ(h.association.calls, (std::vector<std::string>{"Unassociate", "Associate", "Associate"}));

  struct Key {
    const char* section;
    const char* key;
    const char* value;
  } keys[] = {{"Init", "CreateBackups", "1"},   {"Init", "BackupsDir", "C:\\MAPS\\"},
              {"Init", "BackupIncrement", "0"}, {"Init", "CommandLine", "C:\\YELTO\\YELTO.EXE"},
              {"Init", "YeltoDir", "C:\\YELTO\\"}, {"Init", "LoadDriver", "0"},
              {"Init", "Driver", ""},           {"Init", "UseProfiles", "1"},
              {"Profiles", "Default", "2"},     {"Init", "MAPFiles", "1"}};
  // A fresh store reads the file, not the first store's view.
  QtSettingsStore reread;
  for (const auto& k : keys) EXPECT_EQ(ReadSetting(reread, k.section, k.key, "missing"), k.value) << k.key;
}

TEST(SaveAllSettings, WithoutStoredAssociationDoesNothingAndStoresZero) {
  Harness h;
  EXPECT_TRUE(SaveAllSettings(*h.app));
  EXPECT_TRUE(h.association.calls.empty());
  // MAPFiles is written as 0 even though no association call was made.
  EXPECT_EQ(ReadSetting(*h.store, "Init", "MAPFiles"), "0");
}

TEST(DriveSettings, RoundTripAndDefault) {
  Harness h;
  // With nothing stored, drive C maps to the dos folder under the given home.
  EXPECT_EQ(LoadDriveTable(*h.store, h.home.path()).at('C'), h.home.path() / "dos");
  SaveDriveTable(*h.store, {{'C', "/srv/dos"}, {'D', "/home/ann/q2 maps"}});
  auto table = LoadDriveTable(*h.store, h.home.path());
  // Only the two saved drives remain.
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at('D'), "/home/ann/q2 maps");
}

}  // namespace
}  // namespace yfe
