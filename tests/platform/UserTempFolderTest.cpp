// The user's private temporary folder on the real file system, and a second user beside the
// first on a shared temporary folder.
#include <gtest/gtest.h>

#include <QProcess>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/RunProcesses.h"
#include "platform/UserTempFolder.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

const std::string kOwnName = "yelto_fe-" + std::to_string(geteuid());

unsigned Mode(const fs::path& path) {
  struct stat st {};
  lstat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(UserTempFolder, TheRuntimeFolderFirstElseAFolderOfTheUsersIdUnderTheSystemsTemp) {
  TempFolder home;
  const fs::path runtime = home.path() / "run", temp = home.path() / "tmp";
  fs::create_directories(runtime);
  fs::create_directories(temp);
  std::string folder;
  ASSERT_TRUE(MakeUserTempFolder(runtime.c_str(), temp.string(), folder).ok());
  EXPECT_EQ(folder, (runtime / "yelto_fe").string());
  EXPECT_EQ(Mode(folder), 0700u);

  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/run", "/no/such/runtime/folder"}) {
    folder.clear();
    ASSERT_TRUE(MakeUserTempFolder(unusable, temp.string() + "/", folder).ok());
    EXPECT_EQ(folder, (temp / kOwnName).string()) << (unusable ? unusable : "unset");
  }
  EXPECT_EQ(Mode(folder), 0700u);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec);
  ASSERT_TRUE(MakeUserTempFolder(nullptr, temp.string(), folder).ok());
  EXPECT_EQ(Mode(folder), 0700u) << "a folder of the user's own open to others is closed";
}

TEST(UserTempFolder, ANameTakenByALinkOrAFileIsRefused) {
  TempFolder temp;
  fs::create_directory(temp.path() / "elsewhere");
  fs::create_directory_symlink(temp.path() / "elsewhere", temp.path() / kOwnName);
  std::string folder;
  Outcome made = MakeUserTempFolder(nullptr, temp.path().string(), folder);
  EXPECT_FALSE(made.ok());
  EXPECT_EQ(made.what(), (temp.path() / kOwnName).string());
  EXPECT_EQ(made.reason(), "it is a link, not a folder of this user's own");
  EXPECT_TRUE(folder.empty());

  fs::remove(temp.path() / kOwnName);
  temp.Write(kOwnName, "");
  EXPECT_EQ(MakeUserTempFolder(nullptr, temp.path().string(), folder).reason(), "it is not a folder");
}

struct OtherUser {
  uid_t uid;
  gid_t gid;
};

std::optional<OtherUser> Nobody() {
  const passwd* user = getpwnam("nobody");
  if (!user) return std::nullopt;
  return OtherUser{user->pw_uid, user->pw_gid};
}

TEST(UserTempFolder, AFolderOfAnotherUserIsRefused) {
  auto nobody = Nobody();
  if (geteuid() != 0 || !nobody) GTEST_SKIP() << "needs root and the user nobody to give a folder to another user";
  TempFolder temp;
  fs::create_directory(temp.path() / kOwnName);
  ASSERT_EQ(chown((temp.path() / kOwnName).c_str(), nobody->uid, nobody->gid), 0);
  std::string folder;
  EXPECT_EQ(MakeUserTempFolder(nullptr, temp.path().string(), folder).reason(), "it belongs to another user");
}

// The first user (root) keeps its texture list file and a run in its folder of a shared
// temporary folder; the second user (nobody) then does the same in a folder of its own.
TEST(UserTempFolder, ASecondUserOnTheSameSharedTempFolderGetsAFolderOfItsOwn) {
  if (geteuid() != 0 || !Nobody())
    GTEST_SKIP() << "the second user's part runs as nobody through setpriv, which needs root";
  TempFolder shared;
  fs::permissions(shared.path(), fs::perms::all | fs::perms::sticky_bit);
  std::string first;
  ASSERT_TRUE(MakeUserTempFolder(nullptr, shared.path().string(), first).ok());
  std::ofstream(first + "/_yfe~001.tmp") << "root's\n";
  RunProcesses runs;
  std::string run;
  ASSERT_TRUE(runs.NewRunFolder(first, run).ok());

  QProcess second;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("YFE_SHARED_TEMP", QString::fromStdString(shared.path().string()));
  env.insert("YFE_FIRST_FOLDER", QString::fromStdString(first));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(first));  // root's: not the second user's own
  second.setProcessEnvironment(env);
  second.setProcessChannelMode(QProcess::MergedChannels);
  second.start("setpriv", {"--reuid=nobody", "--regid=" + QString::number(Nobody()->gid), "--clear-groups",
                           QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
                           "--gtest_filter=UserTempFolder.SecondUserPart"});
  ASSERT_TRUE(second.waitForFinished(30000));
  const std::string output = second.readAll().toStdString();
  EXPECT_EQ(second.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
  EXPECT_EQ(shared.Read(fs::path(first).filename().string() + "/_yfe~001.tmp"), "root's\n");
}

// Run by the test above as the second user; skipped otherwise.
TEST(UserTempFolder, SecondUserPart) {
  const char* shared = std::getenv("YFE_SHARED_TEMP");
  const char* first = std::getenv("YFE_FIRST_FOLDER");
  if (!shared || !first) GTEST_SKIP() << "the second user's part of the test above";
  std::string folder;
  Outcome made = MakeUserTempFolder(std::getenv("XDG_RUNTIME_DIR"), shared, folder);
  ASSERT_TRUE(made.ok()) << made.Describe();
  EXPECT_NE(folder, first);
  EXPECT_EQ(Mode(folder), 0700u);
  std::ofstream(folder + "/_yfe~001.tmp") << "nobody's\n";
  std::string text;
  std::getline(std::ifstream(folder + "/_yfe~001.tmp"), text);
  EXPECT_EQ(text, "nobody's");
  RunProcesses runs;
  std::string run;
  EXPECT_TRUE(runs.NewRunFolder(folder, run).ok());
  EXPECT_FALSE(std::ifstream(std::string(first) + "/_yfe~001.tmp")) << "the first user's folder is closed to it";
}

}  // namespace
}  // namespace yfe::test
