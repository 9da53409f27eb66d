// yelto_fe --compile with stand-in compilers and engine: small shell scripts that record their
// arguments and working folder, print progress, write the .bsp and .lit, leak or fail.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <functional>
#include <sstream>
#include <QProcessEnvironment>
#include <chrono>
#include <thread>

#include <signal.h>

#include "settings/CompileStore.h"
#include "support/ReplayingTools.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr const char* kStandIn = R"(#!/bin/sh
# A stand-in compiler or engine: records its name, its working folder and its arguments, then acts.
name=$(basename "$0")
{ echo "$name"; pwd; for a in "$@"; do printf '[%s]\n' "$a"; done; } >> "$STANDIN_RECORD"
case "$name" in
  qbsp)
    echo "---- qbsp ----"
    case "$STANDIN_MODE" in
      leak) echo "**** leaked ****"; : > "${1%.map}.pts"; exit 0;;
      leakfile) : > "${1%.map}.lin"; exit 0;;
      fail) echo "ERROR: bad brush"; exit 3;;
      big) head -c 10485760 /dev/zero | tr '\0' 'x' | fold -w 99;;
      hang) sleep 300 & echo $! >> "$STANDIN_PIDS"; echo $$ >> "$STANDIN_PIDS"
            sleep 300 & p=$!; echo $p >> "$STANDIN_PIDS"; wait $p;;
      leftover) sleep 300 & echo $! >> "$STANDIN_PIDS";;
    esac
    printf 'BSP' > "${1%.map}.bsp";;
  vis) printf '0..1..2..'; sleep 0.1; echo '3';;
  light) printf 'LIT' > "${1%.bsp}.lit";;
esac
exit 0
)";

// Whether `pid` is a process that has not ended (a zombie has).
bool Alive(pid_t pid) {
  const std::string stat = test::FileText("/proc/" + std::to_string(pid) + "/stat");
  const auto close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

template <typename Done>
bool PollUntil(std::chrono::milliseconds limit, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Result {
  int status = -1;
  std::string out, err;
};

struct CompileCommandFixture : ::testing::Test {
  test::Harness h;
  fs::path bin = h.home.path() / "bin";
  fs::path record = h.home.path() / "record.txt";
  fs::path pids = h.home.path() / "pids.txt";
  fs::path game = h.home.path() / "quake one";
  fs::path map = h.home.path() / "quake one/id1/src/my maps/É1M1 ünd.map";

  CompileCommandFixture() {
    for (const char* name : {"qbsp", "vis", "light", "quakespasm"}) {
      fs::path tool = h.home.Write(std::string("bin/") + name, kStandIn);
      fs::permissions(tool, fs::perms::owner_all);
    }
    h.home.Write("quake one/id1/pak0.pak", "PACK");
    h.home.Write("quake one/id1/src/my maps/É1M1 ünd.map", "{\n\"classname\" \"worldspawn\"\n}\n");
  }

  Result Compile(const QStringList& arguments, const std::string& mode = "") {
    QProcess process;
    Prepare(process, mode);
    process.start(YFE_PROGRAM, arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
  }

  void Prepare(QProcess& process, const std::string& mode) {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", QString::fromStdString(h.home.path().string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((h.home.path() / "config").string()));
    env.insert("PATH", QString::fromStdString(bin.string()) + ":/usr/bin:/bin");
    env.insert("STANDIN_RECORD", QString::fromStdString(record.string()));
    env.insert("STANDIN_MODE", QString::fromStdString(mode));
    env.insert("STANDIN_PIDS", QString::fromStdString(pids.string()));
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(h.home.path().string()));
  }

  // The processes the stand-ins recorded as they started them.
  std::vector<pid_t> StandInPids() {
    std::vector<pid_t> found;
    std::istringstream text(fs::exists(pids) ? test::FileText(pids) : "");
    for (pid_t pid; text >> pid;) found.push_back(pid);
    return found;
  }

  QStringList Arguments(std::initializer_list<const char*> before) {
    QStringList arguments{"--compile"};
    for (const char* argument : before) arguments << argument;
    return arguments << QString::fromStdString(map.string());
  }

  ~CompileCommandFixture() override {
    for (pid_t pid : StandInPids()) ::kill(pid, SIGKILL);
  }

  Lines Recorded() {
    Lines lines;
    std::istringstream text(test::FileText(record));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  // Replaces the stand-ins of the steps with replays of real runs, in the order qbsp, vis, light.
  void PlaceReplays(const std::vector<std::string>& recordings) {
    const char* names[] = {"qbsp", "vis", "light"};
    for (std::size_t i = 0; i < recordings.size(); ++i) {
      test::Replay replay = test::RealRun(recordings[i]);
      replay.record = record;
      test::PlaceReplayingTool(bin, names[i], replay);
    }
  }

  void StoreSettings(const std::function<void(CompileSettings&)>& change) {
    CompileSettings settings;
    settings.gameDir = game.string();
    settings.mod = "id1";
    settings.steps = {{"qbsp", true, "qbsp", "${MAP}"}};
    settings.engine = "quakespasm";
    settings.engineArguments = "-basedir ${GAME_DIR} +map ${MAP_NAME}";
    change(settings);
    StoreCompileSettings(*h.store, "", settings);
  }
};

TEST_F(CompileCommandFixture, CompilesCopiesAndPlaysAMapWithBlanksAndAccentsWithWhatIsFound) {
  const Result run = Compile(Arguments({"--play"}));
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  const std::string folder = map.parent_path().string(), bsp = fs::path(map).replace_extension(".bsp").string();
  // The engine is detached: its record may come a moment after yelto_fe ends.
  for (int i = 0; i < 100 && Recorded().size() < 17; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Recorded(), (Lines{"qbsp", folder, "[" + map.string() + "]", "vis", folder, "[" + bsp + "]", "light", folder,
                               "[" + bsp + "]", "quakespasm", game.string(), "[-basedir]", "[" + game.string() + "]",
                               "[-game]", "[id1]", "[+map]", "[É1M1 ünd]"}));
  EXPECT_EQ(test::FileText(game / "id1/maps/É1M1 ünd.bsp"), "BSP");
  EXPECT_EQ(test::FileText(game / "id1/maps/É1M1 ünd.lit"), "LIT");
  EXPECT_NE(run.out.find("---- qbsp ----\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("0..1..2..3\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Done: the game is starting.\n"), std::string::npos) << run.out;
}

TEST_F(CompileCommandFixture, ExitsWithTheFailingStepsStatusAndCopiesNothing) {
  const struct {
    std::string mode;
    int status;
    std::string reason;
  } cases[] = {
      {"fail", 3, "qbsp failed with exit status 3."},
      {"leak", 1, "The map leaks: the compiler wrote É1M1 ünd.pts."},
      {"leakfile", 1, "The map leaks: the compiler wrote É1M1 ünd.lin."},
  };
  for (const auto& c : cases) {
    fs::remove(record);
    const Result run = Compile(Arguments({"--play"}), c.mode);
    EXPECT_EQ(run.status, c.status) << c.mode << run.out << run.err;
    EXPECT_EQ(run.err, "yelto_fe: " + c.reason + " Nothing was copied and no engine was started.\n") << c.mode;
    const Lines recorded = Recorded();
    ASSERT_FALSE(recorded.empty()) << c.mode;
    EXPECT_EQ(recorded.front(), "qbsp");
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "vis"), 0) << c.mode;
    EXPECT_FALSE(fs::exists(game / "id1/maps")) << c.mode;
  }
}

TEST_F(CompileCommandFixture, ReplaysOfRealCompilersCopyWhatTheyWroteOrStopAtTheirFailure) {
  const fs::path maps = game / "id1/maps";
  PlaceReplays({"qbsp-alpha8-sealed", "vis-alpha8", "light-alpha8"});
  Result run = Compile(Arguments({}));
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(test::FileText(maps / "É1M1 ünd.bsp"), test::FileText(test::CompileTestdata("box.bsp")));
  EXPECT_EQ(test::FileText(maps / "É1M1 ünd.lit").substr(0, 4), "QLIT");

  fs::remove_all(maps);
  PlaceReplays({"qbsp-0.18.1-sealed", "vis-0.18.1", "light-0.18.1"});
  run = Compile(Arguments({}));
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("no backend available"), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(maps));
}

TEST_F(CompileCommandFixture, StopsBeforeAnythingRunsOnABadGameFolderOrProgram) {
  StoreSettings([&](CompileSettings& s) { s.gameDir = (h.home.path() / "no such game").string(); });
  Result run = Compile(Arguments({}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "yelto_fe: The game folder " + (h.home.path() / "no such game").string() +
                         " does not exist. Choose the folder that holds id1 in the Compile panel.\n");
  EXPECT_FALSE(fs::exists(record));

  const fs::path plain = h.home.Write("tools/qbsp", "#!/bin/sh\n");
  StoreSettings([&](CompileSettings& s) { s.steps[0].program = plain.string(); });
  run = Compile(Arguments({"--play"}));
  EXPECT_EQ(run.status, 126);
  EXPECT_EQ(run.err, "yelto_fe: qbsp cannot start: " + plain.string() +
                         " is not an executable program. Choose its program in the Compile panel. Nothing was copied "
                         "and no engine was started.\n");

  StoreSettings([&](CompileSettings& s) { s.steps[0].program = "q1bsp"; });
  EXPECT_EQ(Compile(Arguments({})).status, 127);
  EXPECT_FALSE(fs::exists(record));

  fs::remove(map);
  run = Compile(Arguments({}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "yelto_fe: The map " + map.string() + " does not exist.\n");
}

TEST_F(CompileCommandFixture, PassesTenMegabytesOfOutputThrough) {
  StoreSettings([](CompileSettings&) {});
  const Result run = Compile(Arguments({}), "big");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_GT(run.out.size(), 10u * 1024 * 1024);
  EXPECT_EQ(test::FileText(game / "id1/maps/É1M1 ünd.bsp"), "BSP");
}

TEST_F(CompileCommandFixture, RefusesAWrongCommandLine) {
  for (const QStringList& arguments : {QStringList{"--compile"}, QStringList{"--compile", "a.map", "b.map"},
                                       QStringList{"--compile", "--fast", "a.map"}, QStringList{"a.map", "--compile"}}) {
    const Result run = Compile(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_NE(run.err.find("usage: yelto_fe"), std::string::npos);
  }
}

// A terminal closed, Ctrl+C, `timeout`: the compile's steps run in groups of their own, and go
// with the program all the same, children and all; the program then ends by the signal.
TEST_F(CompileCommandFixture, ASignalToTheCompileEndsEveryStepAndItsChildren) {
  StoreSettings([](CompileSettings&) {});
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    fs::remove(pids);
    QProcess process;
    Prepare(process, "hang");
    process.start(YFE_PROGRAM, Arguments({}));
    ASSERT_TRUE(PollUntil(std::chrono::seconds(30), [&] { return StandInPids().size() >= 3; })) << signal;
    ::kill(static_cast<pid_t>(process.processId()), signal);
    ASSERT_TRUE(process.waitForFinished(30000)) << signal;
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << signal;
    for (pid_t pid : StandInPids())
      EXPECT_TRUE(PollUntil(std::chrono::seconds(10), [pid] { return !Alive(pid); })) << signal << ": " << pid;
  }
}

// A step that exits well but leaves a child behind: the child goes with the step.
TEST_F(CompileCommandFixture, WhatAStepLeavesBehindEndsWithIt) {
  StoreSettings([](CompileSettings&) {});
  const Result run = Compile(Arguments({}), "leftover");
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  ASSERT_EQ(StandInPids().size(), 1u);
  const pid_t child = StandInPids().front();
  EXPECT_TRUE(PollUntil(std::chrono::seconds(10), [child] { return !Alive(child); }));
}

// Two copies compiling one map: the second is refused at once while the first runs, and once
// the first has gone (even killed), the map compiles again.
TEST_F(CompileCommandFixture, OneCompileOfAMapAtATime) {
  StoreSettings([](CompileSettings&) {});
  QProcess first;
  Prepare(first, "hang");
  first.start(YFE_PROGRAM, Arguments({}));
  ASSERT_TRUE(PollUntil(std::chrono::seconds(30), [&] { return StandInPids().size() >= 3; }));
  const Result second = Compile(Arguments({"--play"}));
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "yelto_fe: This map is being compiled by another copy: É1M1 ünd.map. Nothing was copied and "
                        "no engine was started.\n");
  const Lines recorded = Recorded();
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "qbsp"), 1) << "the second ran no step";

  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(30000));
  const Result again = Compile(Arguments({}));
  EXPECT_EQ(again.status, 0) << again.out << again.err;
  EXPECT_EQ(NamesIn(map.parent_path()), (std::vector<std::string>{"É1M1 ünd.bsp", "É1M1 ünd.map"}))
      << "the mark is gone with the compile";
}

}  // namespace
}  // namespace yfe
