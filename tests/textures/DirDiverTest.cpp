// The directory walk under "Quake 2": names relative to the root, the .WAL endings, the list's
// capacity, link loops and folders that cannot be read.
#include "TextureFixture.h"
#include "common/TextProcs.h"
#include "textures/DirDiver.h"

namespace yfe::test {
namespace {

class DirDiverTest : public TextureTest {
 protected:
  DirDiverTest() { Game("Quake 2"); }
  Names Walk(std::string source) {
    EXPECT_TRUE(RefreshTextureList(*h.app, source).ok());
    return ShownNames();
  }
};

TEST_F(DirDiverTest, NamesAreRelativeToTheRootWithOnlyExactWalEndingsRemoved) {
  Touch({"Q2/textures/a.wal.wal", "Q2/textures/ROCK.Wal", "Q2/textures/e1u1/floor1_1.WAL",
         "Q2/textures/e1u1/notes.txt", "Q2/textures/e1u1/deep/x.wal", "Q2/textures/dir.wal/y.wal"});
  std::string source = "C:/Q2/textures/";
  EXPECT_TRUE(RefreshTextureList(*h.app, source).ok());
  EXPECT_EQ(source, "C:/Q2/textures/");
  EXPECT_EQ(ShownNames(), (Names{"a", "dir\\y", "e1u1\\deep\\x", "e1u1\\floor1_1", "ROCK.Wal"}));
}

TEST_F(DirDiverTest, TheRootIsFoundWithoutRegardToCaseAndNamesKeepItsForm) {
  Touch({"Q2/Textures/E1U1/floor1_1.wal"});
  EXPECT_EQ(Walk("c:\\q2\\TEXTURES\\"), (Names{"E1U1\\floor1_1"}));
}

TEST_F(DirDiverTest, AnEntryWithoutTrailingSlashIsWalkedFromItsParent) {
  Touch({"Q2/textures/e1u1/floor1_1.wal", "Q2/other/x.wal"});
  std::string source = "C:/Q2/textures";
  EXPECT_TRUE(RefreshTextureList(*h.app, source).ok());
  EXPECT_EQ(source, "C:/Q2/");
  EXPECT_EQ(ShownNames(), (Names{"other\\x", "textures\\e1u1\\floor1_1"}));
}

TEST_F(DirDiverTest, ADriveRootAndAHostFolderAreWalkedToo) {
  Touch({"a.wal", "Q2/b.wal"});
  EXPECT_EQ(Walk("C:\\"), (Names{"a", "Q2\\b"}));
  std::string host = h.driveC.string() + "/Q2/";
  EXPECT_EQ(Walk(host), (Names{"b"}));
}

TEST_F(DirDiverTest, TheRootTextIsRemovedOnlyFromTheFront) {
  // A relative root recurs below itself: only its leading occurrence goes.
  Touch({"t/sub/t/x.wal"});
  fs::path before = fs::current_path();
  fs::current_path(h.driveC);
  Names names = Walk("t/");
  fs::current_path(before);
  EXPECT_EQ(names, (Names{"sub\\t\\x"}));
}

TEST_F(DirDiverTest, ReplacesTheNamesAndKeepsTheTypedText) {
  Touch({"Q2/a.wal"});
  m().TextureName.SetEntries({"old"});
  m().TextureName.setText("typed");
  h.state().SettingsChanged = 0;
  EXPECT_EQ(Walk("C:/Q2/"), (Names{"a"}));
  EXPECT_EQ(m().TextureName.text(), "typed");
  EXPECT_EQ(h.state().SettingsChanged, 1);
}

TEST_F(DirDiverTest, AFullListShowsAMessageAndAbandonsTheWalk) {
  // Each folder's files are listed after the folders below it, so "a" is reached last.
  for (int folder = 0; folder < 33; ++folder)
    for (int file = 0; file < 1000; ++file)
      h.WriteC("T/f" + std::to_string(100 + folder) + "/" + std::to_string(file) + ".wal", "");
  Touch({"T/a.wal"});
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK, "You've filled the list box. Abandoning search...");
  Names names = Walk("C:/T/");
  EXPECT_EQ(h.dialogs.shown.at(0).icon, MsgIcon::None);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(ListBox::kCapacity));
  EXPECT_EQ(std::count(names.begin(), names.end(), "a"), 0);
}

TEST_F(DirDiverTest, LinksBackUpTheTreeOrToNothingAreNotFollowed) {
  Touch({"Q2/t/a/x.wal", "Q2/shared/y.wal"});
  fs::create_directory_symlink("..", h.driveC / "Q2/t/a/up");
  fs::create_directory_symlink(h.driveC / "Q2/shared", h.driveC / "Q2/t/link");
  fs::create_symlink(h.driveC / "gone.wal", h.driveC / "Q2/t/dangling.wal");
  EXPECT_EQ(Walk("C:/Q2/t/"), (Names{"a\\x", "link\\y"}));
}

TEST_F(DirDiverTest, ALinkLoopIsSkippedAndEverythingElseListed) {
  // A link to itself, two links to each other, a link to its own folder, and a link to a
  // sibling folder, whose files are listed once, under the name the walk reaches it by first
  // (folders are walked last to first).
  Touch({"Q2/textures/a/x.wal", "Q2/textures/b/y.wal", "Q2/textures/c/z.wal"});
  fs::path c = h.driveC / "Q2/textures/c";
  fs::create_symlink("self", c / "self");
  fs::create_symlink("ring2", c / "ring1");
  fs::create_symlink("ring1", c / "ring2");
  fs::create_directory_symlink(".", c / "here");
  fs::create_directory_symlink("../b", h.driveC / "Q2/textures/a/sib");
  std::string host = h.driveC.string() + "/Q2/textures/";
  ReplaceAll(host, "/", "\\");  // as the refresh hands a host path on
  EXPECT_EQ(Walk(host), (Names{"a\\x", "b\\y", "c\\z"}));
  EXPECT_TRUE(h.dialogs.shown.empty()) << h.dialogs.shown.at(0).text;
}

TEST_F(DirDiverTest, EachFolderIsWalkedOnceHoweverManyLinksLeadToIt) {
  // Twelve levels of folders, each holding two links to the next: 4,096 ways down to the last.
  const int levels = 12;
  Touch({"T/x0.wal"});
  for (int level = 1; level <= levels; ++level) {
    Touch({"F" + std::to_string(level) + "/x" + std::to_string(level) + ".wal"});
    fs::path from = level == 1 ? h.driveC / "T" : h.driveC / ("F" + std::to_string(level - 1));
    for (const char* link : {"a", "b"}) fs::create_directory_symlink(h.driveC / ("F" + std::to_string(level)), from / link);
  }
  // A ring of folder links, entered from two places: F1 -> R1 -> R2 -> R3 -> R1, and T -> R2.
  Touch({"R1/r1.wal", "R2/r2.wal", "R3/r3.wal"});
  fs::create_directory_symlink(h.driveC / "R1", h.driveC / "F1/ring");
  fs::create_directory_symlink(h.driveC / "R2", h.driveC / "R1/next");
  fs::create_directory_symlink(h.driveC / "R3", h.driveC / "R2/next");
  fs::create_directory_symlink(h.driveC / "R1", h.driveC / "R3/next");
  fs::create_directory_symlink(h.driveC / "R2", h.driveC / "T/ring");

  Names names = Walk("C:/T/");
  // Folders are walked last to first: "ring" before "b" before "a", so every level is reached
  // through its "b" link and the ring through T's own link.
  Names expected = {"x0", "ring\\r2", "ring\\next\\r3", "ring\\next\\next\\r1"};
  std::string path;
  for (int level = 1; level <= levels; ++level) {
    path += "b\\";
    expected.push_back(path + "x" + std::to_string(level));
  }
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST_F(DirDiverTest, AFolderThatCannotBeReadIsReportedAndTheProgramGoesOn) {
  // Links through long-named folders make a path longer than the system takes: its listing
  // fails even for an administrator. Folders are walked last to first, so "e1u1" comes first.
  Touch({"Q2/t/e1u1/x.wal", "Q2/t/top.wal"});
  const std::string longName(200, 'z');
  fs::path previous = h.driveC / "Q2/t";
  for (int i = 0; i < 25; ++i) {
    fs::path real = h.driveC / ("L" + std::to_string(i));
    fs::create_directories(real);
    fs::create_directory_symlink(real, previous / (i == 0 ? "a" + longName : longName));
    previous = real;
  }
  m().txtFileContents.setText("unsaved");
  h.state().SettingsChanged = 1;
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  Names names = Walk("C:/Q2/t/");
  ASSERT_EQ(h.dialogs.shown.size(), 1u);
  EXPECT_NE(h.dialogs.shown[0].text.find("File name too long"), std::string::npos) << h.dialogs.shown[0].text;
  EXPECT_EQ(names, (Names{"e1u1\\x"})) << "names found before stay; the rest is abandoned";
  EXPECT_EQ(h.state().SettingsChanged, 1);

  // A host folder is named with "/", as a file manager shows it.
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  std::string host = h.driveC.string() + "/Q2/t/";
  ReplaceAll(host, "/", "\\");
  Walk(host);
  const std::string& text = h.dialogs.shown.at(1).text;
  EXPECT_EQ(text.rfind("Cannot read the folder " + h.driveC.string() + "/Q2/t/a" + longName + "/", 0), 0u) << text;
  EXPECT_EQ(text.find('\\'), std::string::npos) << text;
}

}  // namespace
}  // namespace yfe::test

namespace yfe::test {
namespace {

// The walk stops at its most folders with a notice that names the folder it stopped at; what
// it found before stays.
TEST(DirWalkBound, AWalkStopsAtItsMostFoldersAndNamesWhereItStopped) {
  TempFolder root;
  for (const char* folder : {"a", "b", "c", "d"}) root.Write(std::string(folder) + "/x.wal", "");
  root.Write("top.wal", "");
  std::string text = root.path().string() + "/";
  ReplaceAll(text, "/", "\\");

  DirWalk walk(text, root.path(), 3);  // the root, "d" and "c"
  std::optional<TextureNotice> notice = walk.Run();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, TextureNotice::TooManyFolders);
  EXPECT_EQ(notice->text, "Stopped the search at the folder " + (root.path() / "b").string() +
                              ": it had already looked in 3 folders, the most it looks in. Choose a folder with "
                              "fewer folders below it.");
  EXPECT_EQ(walk.names(), (Names{"d\\x", "c\\x"}));

  DirWalk whole(text, root.path(), 5);
  EXPECT_FALSE(whole.Run());
  EXPECT_EQ(whole.names().size(), 5u);
}

}  // namespace
}  // namespace yfe::test
