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

// Only the system's temporary folder: no cache, no home, no runtime folder.
UserTempPlaces TempOnly(const std::string& temp) { return {nullptr, "", nullptr, temp}; }

TEST(UserTempFolder, TheCacheFolderFirstThenTheRuntimeFolderThenTheSystemsTemp) {
  TempFolder home;
  const fs::path cache = home.path() / "cache", runtime = home.path() / "run", temp = home.path() / "tmp";
  fs::create_directories(runtime);
  fs::create_directories(temp);
  std::string folder;
  ASSERT_TRUE(MakeUserTempFolder({cache.c_str(), home.path().string(), runtime.c_str(), temp.string()}, folder).ok());
  EXPECT_EQ(folder, (cache / "yelto_fe").string()) << "made with its parents";
  EXPECT_EQ(Mode(folder), 0700u);

  // A relative $XDG_CACHE_HOME counts as unset: the home's .cache.
  ASSERT_TRUE(MakeUserTempFolder({"relative/cache", home.path().string(), nullptr, temp.string()}, folder).ok());
  EXPECT_EQ(folder, (home.path() / ".cache" / "yelto_fe").string());

  ASSERT_TRUE(MakeUserTempFolder({nullptr, "", runtime.c_str(), temp.string()}, folder).ok());
  EXPECT_EQ(folder, (runtime / "yelto_fe").string());

  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/run", "/no/such/runtime/folder"}) {
    folder.clear();
    ASSERT_TRUE(MakeUserTempFolder({nullptr, "", unusable, temp.string() + "/"}, folder).ok());
    EXPECT_EQ(folder, (temp / kOwnName).string()) << (unusable ? unusable : "unset");
  }
  EXPECT_EQ(Mode(folder), 0700u);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec);
  ASSERT_TRUE(MakeUserTempFolder(TempOnly(temp.string()), folder).ok());
  EXPECT_EQ(Mode(folder), 0700u) << "a folder of the user's own open to others is closed";
}

// Someone else's link, file or folder under the usual name never blocks a start: the front end
// takes a new private folder of its own beside it.
TEST(UserTempFolder, ANameTakenByALinkOrAFileGivesAFreshPrivateFolder) {
  TempFolder temp;
  fs::create_directory(temp.path() / "elsewhere");
  const fs::path taken = temp.path() / kOwnName;
  for (int round = 0; round < 2; ++round) {
    if (round == 0) fs::create_directory_symlink(temp.path() / "elsewhere", taken);
    else temp.Write(kOwnName, "");
    std::string folder;
    ASSERT_TRUE(MakeUserTempFolder(TempOnly(temp.path().string()), folder).ok());
    EXPECT_EQ(fs::path(folder).parent_path(), temp.path());
    EXPECT_EQ(fs::path(folder).filename().string().rfind(kOwnName + "-", 0), 0u) << folder;
    EXPECT_FALSE(fs::is_symlink(folder));
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_TRUE(fs::is_empty(temp.path() / "elsewhere")) << "nothing goes through the link";
    fs::remove(taken);
  }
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

TEST(UserTempFolder, AFolderOfAnotherUserUnderTheUsualNameIsLeftToIt) {
  auto nobody = Nobody();
  if (geteuid() != 0 || !nobody) GTEST_SKIP() << "needs root and the user nobody to give a folder to another user";
  TempFolder temp;
  fs::create_directory(temp.path() / kOwnName);
  ASSERT_EQ(chown((temp.path() / kOwnName).c_str(), nobody->uid, nobody->gid), 0);
  std::string folder;
  ASSERT_TRUE(MakeUserTempFolder(TempOnly(temp.path().string()), folder).ok());
  EXPECT_NE(folder, (temp.path() / kOwnName).string());
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, geteuid());
}

// The first user (root) keeps its texture list file and a run in its folder of a shared
// temporary folder; the second user (nobody) then does the same in a folder of its own.
TEST(UserTempFolder, ASecondUserOnTheSameSharedTempFolderGetsAFolderOfItsOwn) {
  if (geteuid() != 0 || !Nobody())
    GTEST_SKIP() << "the second user's part runs as nobody through setpriv, which needs root";
  TempFolder shared;
  fs::permissions(shared.path(), fs::perms::all | fs::perms::sticky_bit);
  std::string first;
  ASSERT_TRUE(MakeUserTempFolder(TempOnly(shared.path().string()), first).ok());
  std::ofstream(first + "/_yfe~001.tmp") << "root's\n";
  RunProcesses runs;
  std::string run;
  ASSERT_TRUE(runs.NewRunFolder(first, run).ok());

  const QStringList asNobody{"--reuid=nobody", "--regid=" + QString::number(Nobody()->gid), "--clear-groups",
                             QString::fromStdString(fs::read_symlink("/proc/self/exe").string())};
  QProcess probe;
  probe.setProcessChannelMode(QProcess::MergedChannels);
  probe.start("setpriv", asNobody + QStringList{"--gtest_list_tests"});
  ASSERT_TRUE(probe.waitForFinished(30000));
  if (probe.exitCode() != 0)  // a checkout under a home of mode 0700, as Debian makes them
    GTEST_SKIP() << "the user nobody cannot run this test program from its folder: "
                 << probe.readAll().toStdString();

  QProcess second;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("YFE_SHARED_TEMP", QString::fromStdString(shared.path().string()));
  env.insert("YFE_FIRST_FOLDER", QString::fromStdString(first));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(first));  // root's: not the second user's own
  second.setProcessEnvironment(env);
  second.setProcessChannelMode(QProcess::MergedChannels);
  second.start("setpriv", asNobody + QStringList{"--gtest_filter=UserTempFolder.SecondUserPart"});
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
  Outcome made = MakeUserTempFolder({nullptr, "", std::getenv("XDG_RUNTIME_DIR"), shared}, folder);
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
