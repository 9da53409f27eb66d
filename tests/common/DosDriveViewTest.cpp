/*
 * Checks how DosDriveView maps drive letters to host folders. It resolves DOS and host paths
 * without regard to case and prefers an exact-case match. It writes through a file's existing
 * name, turns host paths back into DOS paths on the deepest drive, and picks a default drive
 * table. It also covers a failed write and the listing and creating of folders. Each test maps its
 * own temporary folder as drive C.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "common/DosDriveView.h"
#include "common/FileExists.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::TempFolder;
namespace fs = std::filesystem;

// A temporary folder mapped as drive C, the only drive.
class DriveViewTest : public ::testing::Test {
 protected:
  TempFolder root;
  DosDriveView drives{{{'C', root.path()}}};
};

TEST_F(DriveViewTest, FileExistsMatchesNamesWithoutRegardToCase) {
  root.Write("Yelto/Yelto.cfg", "x");
  struct Case {
    std::string path;
    bool exists;
  } cases[] = {
      {"C:\\YELTO\\YELTO.CFG", true},
      {"c:/yelto/yelto.cfg", true},
      {"C:\\Yelto\\Yelto.cfg", true},
      {"C:\\YELTO", false},           // a folder
      {"C:\\YELTO\\*.CFG", false},    // a wildcard
      {"C:\\YELTO\\YELTO.CFG\\", false},
      {"", false},
      {"D:\\YELTO\\YELTO.CFG", false},  // an unmapped drive
      {"C:\\YELTO\\MISSING.CFG", false},
      {"C:\\NOPE\\..\\YELTO\\YELTO.CFG", true},
  };
  // A folder, a wildcard, a trailing separator, an empty path or an unmapped drive counts as no
  // file, while ".." after a missing folder still resolves.
  for (const auto& c : cases) EXPECT_EQ(FileExists(drives, c.path), c.exists) << c.path;
  EXPECT_TRUE(FileExists(drives, (root.path() / "Yelto" / "Yelto.cfg").string())) << "a host path as it stands";
}

// A relative host path climbs from the current folder as the shell's does; a DOS path stays on
// its drive.
TEST_F(DriveViewTest, RelativePathsClimbAboveTheCurrentFolder) {
  const fs::path file = root.Write("Yelto/Yelto.cfg", "x");
  root.Write("here/x", "");
  const fs::path before = fs::current_path();
  // The process's current folder is changed and restored at the end. A failed EXPECT does not
  // return early, so the restore always runs.
  fs::current_path(root.path() / "here");
  const auto finds = [&](const std::string& path) {
    const auto host = drives.Resolve(path);
    std::error_code error;
    // Compares the actual files, and the error_code form returns false instead of throwing when
    // the path does not exist.
    return host && fs::equivalent(*host, file, error);
  };
  EXPECT_TRUE(finds("../Yelto/Yelto.cfg"));
  EXPECT_TRUE(finds("..\\here\\..\\YELTO\\YELTO.CFG"));
  // On a DOS path, ".." above the drive's root stays at the root.
  EXPECT_TRUE(finds("C:\\..\\..\\Yelto\\Yelto.cfg"));
  fs::current_path(before);
}

TEST_F(DriveViewTest, AnExactMatchWinsOverAnotherCase) {
  root.Write("maps/a.map", "lower");
  root.Write("maps/A.MAP", "upper");
  // With both names on the drive, each exact name finds its own file.
  EXPECT_EQ(*drives.ReadFile("C:\\maps\\A.MAP"), "upper");
  EXPECT_EQ(*drives.ReadFile("C:\\maps\\a.map"), "lower");
}

TEST_F(DriveViewTest, WritingKeepsOneNamePerFile) {
  root.Write("YELTO/Yelto.cfg", "old");
  ASSERT_TRUE(drives.WriteFile("C:\\YELTO\\yelto.cfg", "new").ok());
  std::vector<std::string> names;
  // Listing the folder shows that the write made no second file under the new case.
  for (auto& e : fs::directory_iterator(root.path() / "YELTO")) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Yelto.cfg"});
  EXPECT_EQ(root.Read("YELTO/Yelto.cfg"), "new");

  ASSERT_TRUE(drives.WriteFile("c:/yelto/New.CFG", "fresh").ok());
  EXPECT_EQ(root.Read("YELTO/New.CFG"), "fresh") << "a new file keeps the case it was given";
  EXPECT_FALSE(drives.WriteFile("C:\\MISSING\\a.cfg", "x").ok()) << "its folder must exist";
}

TEST_F(DriveViewTest, HostPathsBecomeDosPathsOnTheDeepestDrive) {
  fs::create_directories(root.path() / "q2" / "maps");
  DosDriveView two{{{'C', root.path()}, {'D', root.path() / "q2"}}};
  // D is mapped inside C, so a path under q2 is named on D, the deeper drive.
  EXPECT_EQ(two.ToDos(root.path() / "q2" / "maps" / "base1.map"), "D:\\maps\\base1.map");
  EXPECT_EQ(two.ToDos(root.path() / "other.map"), "C:\\other.map");
  EXPECT_EQ(two.ToDos(root.path()), "C:\\");
  EXPECT_EQ(two.ToDos("/elsewhere/x.map"), std::nullopt);
}

TEST_F(DriveViewTest, DefaultTableIsDosFolderOrHome) {
  // C maps to a "dos" folder under home when one exists, otherwise to home itself.
  EXPECT_EQ(DosDriveView::DefaultTable(root.path()).at('C'), root.path());
  fs::create_directories(root.path() / "dos");
  EXPECT_EQ(DosDriveView::DefaultTable(root.path()).at('C'), root.path() / "dos");
}

TEST_F(DriveViewTest, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  if (geteuid() == 0) {
    // root ignores folder permissions: a file size limit makes the write fail instead.
    root.Write("cfg/Yelto.cfg", "old contents");
    // Ignoring SIGXFSZ turns a write past the size limit into an error return instead of ending
    // the process.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &limit);
    auto result = drives.WriteFile("C:\\cfg\\Yelto.cfg", std::string(100000, 'x'));
    // The limit is restored before the checks run.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.reason().empty());
  } else {
    root.Write("cfg/Yelto.cfg", "old contents");
    // Read and search only: the file can still be read, but nothing can be created in the folder,
    // so the write fails.
    fs::permissions(root.path() / "cfg", fs::perms::owner_read | fs::perms::owner_exec);
    auto result = drives.WriteFile("C:\\cfg\\Yelto.cfg", "new");
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.reason().empty());
  }
  EXPECT_EQ(root.Read("cfg/Yelto.cfg"), "old contents");
  int files = 0;
  // Counts regular files only, so any leftover temporary file would show up.
  for (auto& e : fs::directory_iterator(root.path() / "cfg")) files += e.is_regular_file();
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST_F(DriveViewTest, ListsAndCreatesFolders) {
  root.Write("q/b.wal", "");
  root.Write("q/A/x.wal", "");
  auto entries = drives.List("C:\\Q");
  ASSERT_EQ(entries.size(), 2u);
  // Of the two entries, the folder A comes first and is marked as a folder.
  EXPECT_EQ(entries[0].name, "A");
  EXPECT_TRUE(entries[0].isDirectory);
  EXPECT_TRUE(drives.CreateFolders("C:\\Q\\new\\deep").ok());
  EXPECT_TRUE(fs::is_directory(root.path() / "q" / "new" / "deep")) << "existing folders keep their stored case";
  // A drive with no mapping lists nothing.
  EXPECT_TRUE(drives.List("D:\\").empty());
}

}  // namespace
}  // namespace yfe
