// The store file read without Qt agrees with the QSettings adapter: what the adapter writes, the
// reader reads back, and the drive table comes out the same.
#include <gtest/gtest.h>

#include <QSettings>

#include "settings/DriveSettings.h"
#include "settings/StoreFile.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;

StoreFileReader ReadBack(Harness& h) {
  EXPECT_TRUE(h.store->Sync());
  return StoreFileReader(h.store->fileName().toStdString());
}

TEST(StoreFileReader, ReadsWhatTheAdapterWrites) {
  Harness h;
  const std::vector<std::string> values = {
      "/home/ann/dos",
      "/home/zoë/Quake ünd Spiele/",                      // non-ASCII folders
      "/home/ann/my dos",                                  // blanks inside
      " /lead/and/trail ",                                 // blanks at both ends
      "C:\\YELTO\\YELTO.EXE",                              // backslashes
      "a;b,c=d \"quoted\" #hash",                          // what INI lines would split on
      "tab\there\nnew line\r\x01\x1f",                    // control characters
      "\x7f" "0123 after DEL",                             // an escape followed by hex digits
      std::string("nul\0" "7f", 6),                        // a NUL followed by hex digits
      "@at the start", "@@two", "@ByteArray(literal)",      // texts that look like variants
      "日本語のフォルダ", "emoji 🎮",                       // beyond Latin-1 and the BMP
      std::string("\x80\xFF\xE9t\xE9", 5),                 // bytes that are not UTF-8 (CP437 text)
      "", "   ",
  };
  for (std::size_t i = 0; i < values.size(); ++i) h.store->Set("Drives", std::string(1, char('A' + i)), values[i]);
  h.store->Set("Profiles\\3", "DisplayName", "Red, green");
  h.store->Set("Init", "Int_X", "1500");

  StoreFileReader reader = ReadBack(h);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string key(1, char('A' + i));
    SCOPED_TRACE(key + " = " + values[i]);
    EXPECT_EQ(reader.Get("Drives", key), h.store->Get("Drives", key));
    EXPECT_EQ(reader.Get("Drives", key), values[i]);
  }
  EXPECT_EQ(reader.Keys("Drives"), h.store->Keys("Drives"));
  EXPECT_EQ(reader.Get("Profiles\\3", "DisplayName"), "Red, green");
  EXPECT_EQ(reader.Keys("Profiles"), h.store->Keys("Profiles")) << "nested sections are not keys";
  EXPECT_EQ(reader.Get("Init", "Int_X"), "1500");
  EXPECT_EQ(reader.Get("Init", "Missing"), std::nullopt);
  EXPECT_EQ(LoadDriveTable(reader, "/home/ann"), LoadDriveTable(*h.store, "/home/ann"));
}

TEST(StoreFileReader, ReadsTheOlderLatin1FormAndHandWrittenFilesAsTheAdapterDoes) {
  Harness h;
  QSettings settings(h.store->fileName(), QSettings::IniFormat);
  // The older form: each byte of the UTF-8 path stored as one Latin-1 character.
  settings.setValue("Drives/C", QString::fromLatin1("/home/zo\xC3\xAB"));
  settings.setValue("Drives/D", QString::fromLatin1("/caf\xE9"));  // Latin-1 that is no UTF-8
  settings.setValue("Drives/E", QStringList{"two", "items"});
  settings.sync();
  h.store = std::make_unique<QtSettingsStore>();
  StoreFileReader reader(h.store->fileName().toStdString());
  for (const char* key : {"C", "D", "E"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(reader.Get("Drives", key), h.store->Get("Drives", key));
  }
  EXPECT_EQ(reader.Get("Drives", "C"), "/home/zoë");

  // A file written by hand: comments, blank lines, CR LF, blanks around "=", a lower-case
  // "general" section, escapes in keys.
  h.home.Write("hand.ini",
               "; a comment\r\n\r\n[General]\r\ntop=1\r\n[Drives]\r\n  C = /home/ann/dos  \r\n"
               "D=\"/quoted/ with blank \"\r\nE=/a\\x41\\101b\r\n[My%20Section]\r\nk%3Dey=v\r\n");
  const std::string hand = (h.home.path() / "hand.ini").string();
  QSettings qt(QString::fromStdString(hand), QSettings::IniFormat);
  StoreFileReader mine(hand);
  const std::pair<std::string, std::string> keys[] = {
      {"Drives", "C"}, {"Drives", "D"}, {"Drives", "E"}, {"My Section", "k=ey"}};
  for (const auto& [section, key] : keys) {
    SCOPED_TRACE(section + "/" + key);
    QVariant value = qt.value(QString::fromStdString(section + "/" + key));
    ASSERT_TRUE(value.isValid());
    EXPECT_EQ(mine.Get(section, key), value.toString().toStdString());
  }
  EXPECT_EQ(mine.Get("Drives", "E"), "/aAAb");
}

TEST(StoreFileReader, AMissingFileIsAnEmptyStoreAndNothingIsWritten) {
  Harness h;
  StoreFileReader reader((h.home.path() / "none.ini").string());
  EXPECT_TRUE(reader.Keys("Drives").empty());
  EXPECT_EQ(LoadDriveTable(reader, h.home.path()), DosDriveView::DefaultTable(h.home.path()));
  reader.Set("Drives", "C", "/x");
  EXPECT_FALSE(reader.Sync().ok());
  EXPECT_FALSE(std::filesystem::exists(h.home.path() / "none.ini"));
}

TEST(StoreFilePath, FollowsXdgConfigHomeAsQSettingsDoes) {
  EXPECT_EQ(StoreFilePath("/cfg", "/home/ann"), "/cfg/Yelto_fe/Yelto_fe.ini");
  EXPECT_EQ(StoreFilePath("", "/home/ann"), "/home/ann/.config/Yelto_fe/Yelto_fe.ini");
  EXPECT_EQ(StoreFilePath("rel", "/home/ann"), "/home/ann/rel/Yelto_fe/Yelto_fe.ini");
  Harness h;  // the harness points XDG_CONFIG_HOME at its own folder
  EXPECT_EQ(StoreFilePath(std::getenv("XDG_CONFIG_HOME"), "/unused"), h.store->fileName().toStdString());
}

}  // namespace
}  // namespace yfe
