// Copying Quake 2's .wal files out of PAK files into a folder: the engine's order, the report,
// members whose paths would lead out of the folder, and a cancel that leaves nothing behind.
#include "SourceFiles.h"
#include "support/TestSupport.h"
#include "textures/WalCopy.h"

namespace yfe::test {
namespace {

const fs::path kTestData = YFE_TESTDATA;

// Every file and folder below `folder`, relative to it, sorted.
std::vector<std::string> Tree(const fs::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    entries.push_back(entry.path().lexically_relative(folder).generic_string());
  std::sort(entries.begin(), entries.end());
  return entries;
}

class WalCopyTest : public ::testing::Test {
 protected:
  WalCopyTest() {
    wal = FileText(kTestData / "wal/textures/e1u1/test.wal");
    pak0 = folder.Write("baseq2/pak0.pak", PakWith({{"textures/e1u1/floor1_1.wal", "old floor"},
                                                    {"pics/colormap.pcx", "pcx"},
                                                    {"textures/e1u1/test.wal", wal},
                                                    {"maps/base1.bsp", "bsp"}}));
    pak1 = folder.Write("baseq2/pak1.pak", PakWith({{"textures/e1u1/floor1_1.wal", "new floor"},
                                                    {"textures/../../evil.wal", "x"},
                                                    {"/textures/absolute.wal", "x"},
                                                    {"textures\\..\\..\\evil2.wal", "x"},
                                                    {"textures/sky/../../../evil3.wal", "x"},
                                                    {"textures/sky/space1.wal", "sky"}}));
    out = folder.path() / "C/Q2TEX";
  }
  TempFolder folder;
  std::string wal;
  fs::path pak0, pak1, out;
};

TEST_F(WalCopyTest, TheWalMembersAreCopiedInTheEnginesOrderAndHostilePathsAreRefused) {
  WalCopyReport report = CopyWalTextures({{pak0, pak1}, out});
  ASSERT_TRUE(report.ok()) << report.outcome.Describe();
  EXPECT_EQ(Tree(out), (std::vector<std::string>{"e1u1", "e1u1/floor1_1.wal", "e1u1/test.wal", "sky",
                                                 "sky/space1.wal"}));
  EXPECT_EQ(FileText(out / "e1u1/floor1_1.wal"), "new floor") << "pak1 stands over pak0";
  EXPECT_EQ(FileText(out / "e1u1/test.wal"), wal);
  EXPECT_EQ(report.written, 3u);
  EXPECT_EQ(report.replaced, 1u);
  ASSERT_EQ(report.paks.size(), 2u);
  EXPECT_EQ(report.paks[0].files, 1u);
  EXPECT_EQ(report.paks[1].files, 2u);
  // Nothing was written beside the folder, nor above it.
  EXPECT_EQ(Tree(folder.path()).size(), Tree(out).size() + 5);  // baseq2, its two PAKs, C, C/Q2TEX
  ASSERT_EQ(report.skipped.size(), 4u);
  EXPECT_EQ(report.skipped[0].what, pak1.string() + ": textures/../../evil.wal");
  EXPECT_EQ(report.skipped[0].why, "its path holds \"..\"");
  EXPECT_EQ(report.skipped[1].why, "its path is absolute");
  EXPECT_EQ(report.skipped[2].why, "its path holds a backslash");
  EXPECT_EQ(report.skipped[3].why, "its path holds \"..\"");
  EXPECT_NE(report.Text().find("Copied 3 .wal files:\n  1 from " + pak0.string() + "\n  2 from " + pak1.string()),
            std::string::npos)
      << report.Text();
}

TEST_F(WalCopyTest, MemberPathsThatCouldLeaveTheFolderAreRefused) {
  const std::pair<const char*, bool> cases[] = {
      {"textures/e1u1/floor1_1.wal", true}, {"TEXTURES/E1U1/A.WAL", true},   {"textures/a.wal", true},
      {"textures/../a.wal", false},         {"textures/./a.wal", false},     {"textures//a.wal", false},
      {"/textures/a.wal", false},           {"\\textures\\a.wal", false},    {"textures\\..\\a.wal", false},
      {"textures/C:/a.wal", false},         {"textures/a\x01.wal", false},   {"models/textures/a.wal", false},
      {"textures/a/..", false},             {"textures/", false},
  };
  for (const auto& [path, allowed] : cases) EXPECT_EQ(WhyNotCopied(path).empty(), allowed) << path;
}

TEST_F(WalCopyTest, ACancelOrAFailedWriteRemovesWhatTheCopyMadeAndNoHalfFileIsLeft) {
  // A folder that holds one of the files already: it stays, and so does the folder.
  folder.Write("C/Q2TEX/e1u1/test.wal", "mine");
  std::vector<std::string> seen;
  WalCopyReport report = CopyWalTextures({{pak0, pak1}, out}, [&](std::size_t done, std::size_t total, const std::string& what) {
    seen.push_back(std::to_string(done) + "/" + std::to_string(total) + " " + what);
    return done < 2;
  });
  EXPECT_TRUE(report.cancelled);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(seen, (std::vector<std::string>{"0/3 " + pak1.string() + ": textures/e1u1/floor1_1.wal",
                                            "1/3 " + pak0.string() + ": textures/e1u1/test.wal",
                                            "2/3 " + pak1.string() + ": textures/sky/space1.wal"}));
  EXPECT_EQ(Tree(out), (std::vector<std::string>{"e1u1", "e1u1/test.wal"})) << "no new file, no temporary file";
  EXPECT_EQ(FileText(out / "e1u1/test.wal"), wal) << "a file replaced before the cancel was replaced whole";
  EXPECT_EQ(report.written, 1u);

  // A folder that does not exist yet is gone again after a cancel.
  const fs::path fresh = folder.path() / "C/NEW";
  report = CopyWalTextures({{pak0}, fresh}, [](std::size_t done, std::size_t, const std::string&) { return done < 1; });
  EXPECT_TRUE(report.cancelled);
  EXPECT_FALSE(fs::exists(fresh));

  // A folder whose sub-folder's place is taken by a file: the copy stops and takes back its files.
  folder.Write("C/BLOCKED/sky", "a file");
  report = CopyWalTextures({{pak0, pak1}, folder.path() / "C/BLOCKED"});
  EXPECT_FALSE(report.ok());
  EXPECT_FALSE(report.cancelled);
  EXPECT_EQ(Tree(folder.path() / "C/BLOCKED"), (std::vector<std::string>{"sky"}));
}

TEST_F(WalCopyTest, APakThatCannotBeReadIsSkippedWithItsReason) {
  const fs::path broken = folder.Write("baseq2/pak2.pak", "PACK\x0C\0\0\0");
  WalCopyReport report = CopyWalTextures({{pak0, broken, folder.path() / "missing.pak"}, out});
  ASSERT_TRUE(report.ok());
  EXPECT_EQ(report.written, 2u);
  ASSERT_EQ(report.skipped.size(), 2u);
  EXPECT_EQ(report.skipped[0].what, broken.string());
  EXPECT_EQ(report.skipped[1].what, (folder.path() / "missing.pak").string());
  // PAK files without any .wal file copy nothing, and say so.
  report = CopyWalTextures({{broken}, folder.path() / "C/EMPTY"});
  EXPECT_FALSE(report.ok());
  EXPECT_FALSE(fs::exists(folder.path() / "C/EMPTY"));
}

}  // namespace
}  // namespace yfe::test
