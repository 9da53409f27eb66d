// yelto_fe --compile with stand-in compilers and engine: small shell scripts that record their
// arguments and working folder, print progress, write the .bsp and .lit, leak or fail; and
// replays of what real compilers and engines printed and wrote.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <functional>
#include <sstream>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <chrono>
#include <thread>

#include <signal.h>

#include "compile/StepProcesses.h"
#include "settings/CompileStore.h"
#include "support/ReplayingTools.h"
#include "support/SmallDisk.h"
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
    cat "$STANDIN_BSP" > "${1%.map}.bsp";;
  vis) printf '0..1..2..'; sleep 0.1; echo '3';;
  light) printf 'LIT' > "${1%.bsp}.lit";;
  quakespasm|quake2) sleep 5;;  # an engine that plays: it outlives the watch
esac
exit 0
)";

// Whether `pid` is a process that has not ended (a zombie has).
bool Alive(pid_t pid) {
  // In /proc/<pid>/stat the command name sits in parentheses and may itself hold ')' or blanks.
  // That is why the last ')' is searched for; the state letter is two characters after it.
  const std::string stat = test::FileText("/proc/" + std::to_string(pid) + "/stat");
  const auto close = stat.rfind(')');
  // For "4242 (sh) S 1 …" the letter after ") " is 'S', so the process is alive; 'Z' means a
  // zombie. A text with no ')' counts as not alive.
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

// Polls every 20 ms on the steady clock until `done` holds or `limit` passes. The condition is
// checked first, so one that already holds returns true without sleeping.
template <typename Done>
bool PollUntil(std::chrono::milliseconds limit, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Lists the entries of `folder` by file name, sorted, because directory_iterator gives no order.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Result {
  // Stays -1 only if the Result is built without a finished run; Compile always fills it from
  // QProcess.
  int status = -1;
  std::string out, err;
};

// Each test gets its own harness home. Every path below lives in it, and Prepare points the
// program's HOME and config there.
struct CompileCommandFixture : ::testing::Test {
  test::Harness h;
  fs::path bin = h.home.path() / "bin";
  fs::path record = h.home.path() / "record.txt";
  fs::path pids = h.home.path() / "pids.txt";
  fs::path game = h.home.path() / "quake one";
  // Not const: tests reassign it. Arguments and PlaceReplays read it when they are called, not
  // when the fixture is built.
  fs::path map = h.home.path() / "quake one/id1/src/my maps/É1M1 ünd.map";

  CompileCommandFixture() {
    for (const char* name : {"qbsp", "vis", "light", "quakespasm"}) {
      fs::path tool = h.home.Write(std::string("bin/") + name, kStandIn);
      fs::permissions(tool, fs::perms::owner_all);
    }
    h.home.Write("quake one/id1/pak0.pak", "PACK");
    h.home.Write("quake one/id1/src/my maps/É1M1 ünd.map", "{\n\"classname\" \"worldspawn\"\n}\n");
  }

  // Runs the front end to its end with up to 120 s allowed. EXPECT rather than ASSERT means a
  // timeout is reported but the test still gets whatever the process printed.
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
    env.insert("STANDIN_BSP", QString::fromStdString(test::CompileTestdata("box.bsp").string()));
    // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM gone, the run has no display to use, so
    // --compile is tested as a pure command-line run.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(h.home.path().string()));
  }

  // The processes the stand-ins recorded as they started them.
  std::vector<pid_t> StandInPids() {
    // A missing pids file gives an empty list. Numbers are read as whitespace-separated integers
    // until one fails to parse.
    std::vector<pid_t> found;
    std::istringstream text(fs::exists(pids) ? test::FileText(pids) : "");
    for (pid_t pid; text >> pid;) found.push_back(pid);
    return found;
  }

  // Builds "--compile", then the given options, then the map path last. RefusesAWrongCommandLine
  // shows that a map placed before --compile is refused with status 2.
  QStringList Arguments(std::initializer_list<const char*> before) {
    QStringList arguments{"--compile"};
    for (const char* argument : before) arguments << argument;
    return arguments << QString::fromStdString(map.string());
  }

  ~CompileCommandFixture() override {
    for (pid_t pid : StandInPids()) ::kill(pid, SIGKILL);
  }

  // The record file in the order the tools appended to it, one entry per line. It therefore shows
  // both which steps ran and in which order.
  Lines Recorded() {
    Lines lines;
    std::istringstream text(test::FileText(record));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  // Replaces the stand-ins of the steps with replays of real runs on the map, in the order qbsp,
  // vis, light.
  void PlaceReplays(const std::vector<std::string>& recordings) {
    // recordings[i] replaces names[i]. A shorter list, such as {"qbsp-alpha8-syntax"}, leaves the
    // later tools as they already are in bin.
    const char* names[] = {"qbsp", "vis", "light"};
    for (std::size_t i = 0; i < recordings.size(); ++i) {
      test::Replay replay = test::RealRun(recordings[i]);
      replay.record = record;
      // Takes the current map. ASealedMapNamedLeakyOrInAFolderLeaksCompilesAndPlays therefore
      // reassigns map before it calls PlaceReplays.
      replay.asRunOn = map;
      test::PlaceReplayingTool(bin, names[i], replay);
    }
  }

  // Stores settings under the key "". They start as a single ticked qbsp step on ${MAP}, the
  // fixture's game and id1, and quakespasm with -basedir and +map, and `change` then edits them. A
  // lambda that does nothing stores exactly this, so only qbsp runs: vis and light are dropped.
  void StoreSettings(const std::function<void(CompileSettings&)>& change) {
    CompileSettings settings;
    settings.gameDir = game.string();
    settings.mod = "id1";
    // The fields are the step's name, whether it is ticked, its program, and its arguments.
    // TheProductsReplaceTheMapsSet unticks light with false.
    settings.steps = {{"qbsp", true, "qbsp", "${MAP}"}};
    settings.engine = "quakespasm";
    settings.engineArguments = "-basedir ${GAME_DIR} +map ${MAP_NAME}";
    change(settings);
    StoreCompileSettings(*h.store, "", settings);
  }
};

// The engine's console splits `+map É1M1 ünd` at the blank: the map goes into the game under
// a name it reads as one word, and the base game is played without -game.
TEST_F(CompileCommandFixture, ConsoleSafeMapNames) {
  // No settings are stored, so the program's own defaults run qbsp, vis, light and the engine.
  const Result run = Compile(Arguments({"--play"}));
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  const std::string folder = map.parent_path().string(), bsp = fs::path(map).replace_extension(".bsp").string();
  // Each step runs in the map's folder and the engine runs in the game folder. The console-safe
  // name turns "É1M1 ünd" into "_1M1__nd": É, the blank and ü each become one underscore. With id1
  // as the base game, no -game is passed.
  EXPECT_EQ(Recorded(), (Lines{"qbsp", folder, "[" + map.string() + "]", "vis", folder, "[" + bsp + "]", "light", folder,
                               "[" + bsp + "]", "quakespasm", game.string(), "[-basedir]", "[" + game.string() + "]",
                               "[+map]", "[_1M1__nd]"}));
  EXPECT_EQ(test::FileText(game / "id1/maps/_1M1__nd.bsp"), test::FileText(test::CompileTestdata("box.bsp")));
  EXPECT_EQ(test::FileText(game / "id1/maps/_1M1__nd.lit"), "LIT");
  EXPECT_NE(run.out.find("---- qbsp ----\n"), std::string::npos) << run.out;
  // vis prints "0..1..2..", pauses 0.1 s, then prints "3". Finding the whole line shows that
  // output split by a pause still arrives as one line.
  EXPECT_NE(run.out.find("0..1..2..3\n"), std::string::npos) << run.out;
  const std::string maps = (game / "id1/maps").string();
  EXPECT_NE(run.out.find("The engine's console would split the name \"É1M1 ünd\": the map goes into the game as "
                         "_1M1__nd.\nCopied É1M1 ünd.bsp into " + maps + " as _1M1__nd.bsp\nCopied É1M1 ünd.lit into " +
                         maps + " as _1M1__nd.lit\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Done: the game is running.\n"), std::string::npos) << run.out;
}

TEST_F(CompileCommandFixture, ExitsWithTheFailingStepsStatusAndCopiesNothing) {
  // fail's exit status 3 becomes the front end's status. Both leak modes exit 0 from qbsp, yet the
  // front end exits 1 because a .pts or .lin file appeared.
  const struct {
    std::string mode;
    int status;
    std::string reason;
  } cases[] = {
      {"fail", 3, "qbsp failed with exit status 3: ERROR: bad brush."},
      {"leak", 1, "The map leaks: the compiler wrote É1M1 ünd.pts."},
      {"leakfile", 1, "The map leaks: the compiler wrote É1M1 ünd.lin."},
  };
  for (const auto& c : cases) {
    // The record is cleared for each case so that Recorded holds only this run's tools.
    fs::remove(record);
    const Result run = Compile(Arguments({"--play"}), c.mode);
    EXPECT_EQ(run.status, c.status) << c.mode << run.out << run.err;
    EXPECT_EQ(run.err, "yelto_fe: " + c.reason + " Nothing was copied and no engine was started.\n") << c.mode;
    const Lines recorded = Recorded();
    ASSERT_FALSE(recorded.empty()) << c.mode;
    EXPECT_EQ(recorded.front(), "qbsp");
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "vis"), 0) << c.mode;
    // The maps folder is never created, because every failure here comes before the copy.
    EXPECT_FALSE(fs::exists(game / "id1/maps")) << c.mode;
  }
}

TEST_F(CompileCommandFixture, ReplaysOfRealCompilersCopyWhatTheyWroteOrStopAtTheirFailure) {
  const fs::path maps = game / "id1/maps";
  // These replays succeed, and the copied .lit starts with "QLIT" because that is what the
  // replayed light wrote.
  PlaceReplays({"qbsp-alpha8-sealed", "vis-alpha8", "light-alpha8"});
  Result run = Compile(Arguments({}));
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(test::FileText(maps / "_1M1__nd.bsp"), test::FileText(test::CompileTestdata("box.bsp")));
  EXPECT_EQ(test::FileText(maps / "_1M1__nd.lit").substr(0, 4), "QLIT");

  fs::remove_all(maps);
  // The maps folder is removed first, so its absence after this run is about this run. Here light
  // exits 1 with "no backend available", and the copy is skipped.
  PlaceReplays({"qbsp-0.18.1-sealed", "vis-0.18.1", "light-0.18.1"});
  run = Compile(Arguments({}));
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("no backend available"), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(maps));
}

TEST_F(CompileCommandFixture, ASealedMapNamedLeakyOrInAFolderLeaksCompilesAndPlays) {
  // A map named leaky in a folder named leaks: neither the name nor an echoed path may be taken
  // for a leak.
  map = game / "id1/src/leaks/leaky.map";
  h.home.Write("quake one/id1/src/leaks/leaky.map", test::FileText(test::CompileTestdata("box.map")));
  const std::vector<std::vector<std::string>> toolSets = {{"qbsp-alpha8-sealed", "vis-alpha8", "light-alpha8"},
                                                          {"qbsp-0.18.1-sealed", "vis-0.18.1"}};
  // The second tool set has no light, so bin/light stays the light-alpha8 replay placed by the
  // first pass.
  for (const auto& tools : toolSets) {
    fs::remove_all(game / "id1/maps");
    PlaceReplays(tools);
    const Result run = Compile(Arguments({"--play"}));
    EXPECT_EQ(run.status, 0) << tools[0] << run.out << run.err;
    EXPECT_NE(run.out.find("Input file: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("leaky.map\n"), std::string::npos) << "the path is echoed: " << run.out;
    EXPECT_NE(run.out.find("Done: the game is running.\n"), std::string::npos) << run.out;
    EXPECT_EQ(test::FileText(game / "id1/maps/leaky.bsp"), test::FileText(test::CompileTestdata("box.bsp")));
  }

  // The leak replay writes leaky.pts, and that alone stops the compile with status 1.
  fs::remove_all(game / "id1/maps");
  PlaceReplays({"qbsp-alpha8-leak", "vis-alpha8", "light-alpha8"});  // a real leak still stops it
  const Result run = Compile(Arguments({"--play"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "yelto_fe: The map leaks: the compiler wrote leaky.pts. Nothing was copied and no engine was "
                     "started.\n");
  EXPECT_FALSE(fs::exists(game / "id1/maps/leaky.bsp"));
}

TEST_F(CompileCommandFixture, ColouredOutputIsPrintedWithoutItsColourSequences) {
  PlaceReplays({"qbsp-alpha8-sealed", "vis-alpha8", "light-alpha8"});
  const Result run = Compile(Arguments({}));
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  // No ESC byte is left anywhere in the output.
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
  // The line keeps its five leading blanks, so only the colour sequences are removed and not the
  // text around them.
  EXPECT_NE(run.out.find("\n     6 brushes\n"), std::string::npos) << run.out;
}

TEST_F(CompileCommandFixture, TheFailureEndsWithTheMessageThatSaysWhatFailed) {
  const struct {
    std::vector<std::string> tools;
    std::string reason;
  } cases[] = {
      {{"qbsp-alpha8-syntax"},
       "qbsp failed with exit status 1: parse_plane_def: É1M1 ünd.map[line 7]: Invalid brush plane format."},
      {{"qbsp-0.18.1-sealed", "vis-0.18.1", "light-0.18.1"}, "light failed with exit status 1: no backend available."},
  };
  for (const auto& c : cases) {
    // The first case replaces only qbsp, which fails on its syntax. The second lets qbsp and vis
    // pass and fails at light. In each, the reason given is the failing step's last message.
    PlaceReplays(c.tools);
    const Result run = Compile(Arguments({"--play"}));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(run.err, "yelto_fe: " + c.reason + " Nothing was copied and no engine was started.\n");
  }
}

TEST_F(CompileCommandFixture, AStepEndedByASignalSaysSoAndExitsWith128PlusItsNumber) {
  test::Replay crash = test::RealRun("qbsp-alpha8-sealed");
  // The replay ends by signal 11 instead of exiting. The front end's status is then 128 + 11 =
  // 139, and the message names the signal.
  crash.signal = 11;
  test::PlaceReplayingTool(bin, "qbsp", crash);
  const Result run = Compile(Arguments({"--play"}));
  EXPECT_EQ(run.status, 128 + 11);
  EXPECT_EQ(run.err, "yelto_fe: qbsp was ended by signal 11 (segmentation fault). Nothing was copied and no engine "
                     "was started.\n");
  EXPECT_FALSE(fs::exists(game / "id1/maps"));
}

TEST_F(CompileCommandFixture, StopsBeforeAnythingRunsOnABadGameFolderOrProgram) {
  // A game folder that does not exist is refused with status 1 before any step runs: the record
  // file is never created.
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

  // A program found nowhere on PATH gives status 127, again before any step has recorded anything.
  StoreSettings([&](CompileSettings& s) { s.steps[0].program = "q1bsp"; });
  EXPECT_EQ(Compile(Arguments({})).status, 127);
  EXPECT_FALSE(fs::exists(record));

  // The missing map is reported with status 1 even though the stored settings still name q1bsp, so
  // the map check wins over the program lookup.
  fs::remove(map);
  run = Compile(Arguments({}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "yelto_fe: The map " + map.string() + " does not exist.\n");
}

TEST_F(CompileCommandFixture, PassesTenMegabytesOfOutputThrough) {
  StoreSettings([](CompileSettings&) {});
  // In big mode qbsp prints 10485760 'x' characters folded into lines of 99. With the newlines
  // this is more than 10 MiB, and all of it must come through while the compile still finishes and
  // copies.
  const Result run = Compile(Arguments({}), "big");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_GT(run.out.size(), 10u * 1024 * 1024);
  EXPECT_TRUE(fs::exists(game / "id1/maps/_1M1__nd.bsp"));
}

// A sealed box of the testdata, compiled by replays of the real ericw-tools 2.0 (alpha8): the
// map, the qbsp, vis and light that replay what those printed and wrote.
struct RealBox : CompileCommandFixture {
  // Named e1m1, so the map goes into the game as e1m1 with no renaming.
  fs::path box = h.home.path() / "quake one/id1/src/e1m1.map";
  fs::path maps = game / "id1/maps";

  RealBox() {
    fs::copy_file(test::CompileTestdata("box.map"), box);
    PlaceReplays({"qbsp-alpha8-sealed", "vis-alpha8", "light-alpha8"});
  }
  // Like Arguments, but for any map file rather than the fixture's map.
  QStringList On(const fs::path& file, std::initializer_list<const char*> before = {}) {
    QStringList arguments{"--compile"};
    for (const char* argument : before) arguments << argument;
    return arguments << QString::fromStdString(file.string());
  }
};

// ericw-tools' qbsp writes a Quake map from a Quake 2 map unless given -q2bsp, and exits 0: the
// Quake 2 defaults give it, and a map of the wrong game is not copied and not played.
TEST_F(RealBox, TheGameDecidesTheSwitches) {
  // A pak0.pak under baseq2 makes q2 a Quake 2 game folder for the defaults to find.
  const fs::path q2 = h.home.path() / "q2", q2map = q2 / "baseq2/src/q2box.map";
  h.home.Write("q2/baseq2/pak0.pak", "PACK");
  fs::create_directories(q2map.parent_path());
  fs::copy_file(test::CompileTestdata("q2box.map"), q2map);
  // The real qbsp: with -q2bsp a Quake 2 map, without it a Quake map (as it printed for box.map).
  const fs::path replays = h.home.path() / "replays";
  // Both replays write into the shared record under their placed names, qbsp-q2 and qbsp-q1, so
  // the record shows which one ran.
  test::Replay quake2 = test::RealRun("qbsp-alpha8-q2"), quake = test::RealRun("qbsp-alpha8-sealed");
  quake2.record = quake.record = record;
  test::PlaceReplayingTool(replays, "qbsp-q2", quake2);
  test::PlaceReplayingTool(replays, "qbsp-q1", quake);
  // The wrapper pads "$*" with blanks so only a whole -q2bsp argument matches. exec replaces the
  // wrapper, which is why only the replay's own entry appears in the record.
  h.home.Write("bin/qbsp", "#!/bin/sh\ncase \" $* \" in *\" -q2bsp \"*) exec '" + (replays / "qbsp-q2").string() +
                               "' \"$@\";; esac\nexec '" + (replays / "qbsp-q1").string() + "' \"$@\"\n");
  fs::permissions(h.home.Write("bin/quake2", kStandIn), fs::perms::owner_all);

  // No settings are stored, so the defaults chosen for a map under baseq2 pass -q2bsp before the
  // map and start quake2 with +set basedir <q2> +map q2box.
  Result run = Compile(On(q2map, {"--play"}));
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const Lines recorded = Recorded();
  ASSERT_GE(recorded.size(), 4u);
  EXPECT_EQ(Lines(recorded.begin(), recorded.begin() + 4),
            (Lines{"qbsp-q2", q2map.parent_path().string(), "[-q2bsp]", "[" + q2map.string() + "]"}))
      << "qbsp was told the game";
  EXPECT_EQ(test::FileText(q2 / "baseq2/maps/q2box.bsp"), test::FileText(test::CompileTestdata("q2box.bsp")));
  EXPECT_NE(test::FileText(record).find("quake2\n" + q2.string() + "\n[+set]\n[basedir]\n[" + q2.string() +
                                        "]\n[+map]\n[q2box]\n"),
            std::string::npos)
      << test::FileText(record);

  // The arguments of a profile that predates -q2bsp: the Quake map is refused before the copy.
  fs::remove(record);
  fs::remove(q2 / "baseq2/maps/q2box.bsp");
  // This stores a Quake 2 profile whose qbsp step has no -q2bsp. The qbsp-q1 replay then writes a
  // BSP version 29 map, which is refused before the copy.
  StoreSettings([&](CompileSettings& s) {
    s.game = CompileGame::Quake2;
    s.gameDir = q2.string();
    s.mod = "baseq2";
    s.engine = "quake2";
  });
  run = Compile(On(q2map, {"--play"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "yelto_fe: q2box.bsp is a Quake map (BSP version 29), not a Quake 2 map: its compiler built it for "
                     "Quake. For Quake 2, ericw-tools' qbsp needs -q2bsp in its arguments on the Compile panel. Nothing "
                     "was copied and no engine was started.\n");
  EXPECT_FALSE(fs::exists(q2 / "baseq2/maps/q2box.bsp"));
  // "qbsp-q1" does not contain "quake2", so any match here could only come from the engine.
  EXPECT_EQ(test::FileText(record).find("quake2"), std::string::npos) << "no engine";
}

// light removes an older .lit beside the map when the map has no coloured light any more; the
// game folder follows.
TEST_F(RealBox, TheProductsReplaceTheMapsSet) {
  // Old products sit both in the game and beside the source, so the test can see that none of them
  // survives.
  h.home.Write("quake one/id1/maps/e1m1.lit", "OLD COLOURS");
  h.home.Write("quake one/id1/maps/e1m1.lux", "OLD DIRECTIONS");
  h.home.Write("quake one/id1/src/e1m1.lit", "OLD COLOURS");
  test::Replay white = test::RealRun("light-alpha8");
  // This light writes nothing and deletes the .lit beside the map. After the run the game has
  // neither its old .lit nor its old .lux.
  white.writes.clear();
  white.removes = {".lit"};
  test::PlaceReplayingTool(bin, "light", white);

  const Result run = Compile(On(box));
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(test::FileText(maps / "e1m1.bsp"), test::FileText(test::CompileTestdata("box.bsp")));
  EXPECT_FALSE(fs::exists(maps / "e1m1.lit"));
  EXPECT_FALSE(fs::exists(maps / "e1m1.lux"));
  EXPECT_NE(run.out.find("Removed the old e1m1.lit from " + maps.string() + ": this compile made none.\n"),
            std::string::npos)
      << run.out;

  // A .lit beside the map that this run did not make (light not ticked) stays out of the game too.
  h.home.Write("quake one/id1/src/e1m1.lit", "AN EARLIER RUN'S");
  // light is unticked here, so the .lit just written beside the source is not a product of this
  // run.
  StoreSettings([](CompileSettings& s) {
    s.steps = {{"qbsp", true, "qbsp", "${MAP}"}, {"vis", true, "vis", "${BSP}"}, {"light", false, "light", "${BSP}"}};
  });
  ASSERT_EQ(Compile(On(box)).status, 0);
  EXPECT_FALSE(fs::exists(maps / "e1m1.lit"));
}

// The copy goes to a temporary file beside the old map and is renamed over it: a full disk
// leaves the old map whole, and the message says so.
TEST_F(RealBox, ACopyOntoAFullDiskKeepsTheOldMap) {
  fs::create_directories(maps);
  // Everything below depends on a real 64k filesystem at maps; without one the test is skipped.
  test::SmallDisk disk(maps, "64k");
  if (!disk.problem().empty()) GTEST_SKIP() << "no small disk can be mounted here: " << disk.problem();
  // Written after the small disk is set up at maps, so the old map and the filler share its 64k.
  h.home.Write("quake one/id1/maps/e1m1.bsp", "THE OLD MAP");
  // Fills the remaining space so that the copy of the compiled map runs out of room.
  test::FillUp(maps / "filler");

  const Result run = Compile(On(box, {"--play"}));
  EXPECT_EQ(run.status, 1) << run.out;
  // strerror(ENOSPC) makes the expected text match the platform's wording for a full disk.
  EXPECT_EQ(run.err, "yelto_fe: The compiled map could not be copied: " + (maps / "e1m1.bsp").string() + ": " +
                         std::strerror(ENOSPC) + ". The game folder keeps its old e1m1.bsp. Nothing was copied and no "
                         "engine was started.\n");
  EXPECT_EQ(test::FileText(maps / "e1m1.bsp"), "THE OLD MAP");
  // The same sorted listing as NamesIn. Only the old map and the filler may remain, so no
  // temporary file is left behind.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(maps)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Lines{"e1m1.bsp", "filler"})) << "no temporary file is left";
  EXPECT_EQ(test::FileText(record).find("quakespasm"), std::string::npos) << "no engine";
}

// Debian's quakespasm with the shareware game refuses a mod and ends within a second; its words
// are the failure, not "Done", and they reach the user through the output, not the front end's
// own standard output.
TEST_F(RealBox, AnEngineThatEndsAtOnceIsAFailure) {
  // A replay with only recorded output and status 1, standing in for an engine that quits at once.
  test::Replay refuses;
  refuses.output = fs::path(YFE_FIXTURES) / "quakespasm-modified-game.txt";
  refuses.status = 1;
  test::PlaceReplayingTool(bin, "quakespasm", refuses);
  Result run = Compile(On(box, {"--play"}));
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_EQ(run.err, "yelto_fe: The engine quakespasm ended at once with exit status 1: QUAKE ERROR: You must have the "
                     "registered version to use modified games.\n");
  // find equal to rfind means the engine's words appear exactly once in the output.
  const std::string words = test::FileText(refuses.output);
  EXPECT_NE(run.out.find(words), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(words), run.out.rfind(words)) << "shown once, as the output";
  EXPECT_EQ(run.out.find("Done"), std::string::npos) << run.out;
  // The .bsp was copied before the engine started, so the copy stays even though the engine
  // failed.
  EXPECT_EQ(test::FileText(maps / "e1m1.bsp"), test::FileText(test::CompileTestdata("box.bsp"))) << "the copy stands";

  // An engine that plays on: the front end ends after the watch, and nothing the engine prints
  // comes through its standard output.
  h.home.Write("bin/quakespasm", "#!/bin/sh\necho ENGINE SPEAKS; echo ENGINE WARNS >&2; sleep 5; echo ENGINE SPEAKS\n");
  // The new engine prints on both streams and then sleeps 5 s. The front end must return 0 in
  // under 5000 ms and show none of the engine's words.
  QElapsedTimer timer;
  timer.start();
  run = Compile(On(box, {"--play"}));
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_LT(timer.elapsed(), 5000) << "the front end does not wait for the engine's end";
  EXPECT_EQ(run.out.find("ENGINE"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("ENGINE"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("Done: the game is running.\n"), std::string::npos) << run.out;
}

TEST_F(RealBox, NoGameFolderSaysThatNothingWasCopied) {
  // Without pak0.pak the fixture's folder no longer counts as a game, and nothing else holds one.
  fs::remove(game / "id1/pak0.pak");  // no game anywhere
  Result run = Compile(On(box));
  // Compiling alone still succeeds with status 0; only --play needs a game folder and fails with
  // status 1.
  EXPECT_EQ(run.status, 0) << "the map compiled: " << run.out << run.err;
  EXPECT_NE(run.out.find("Nothing was copied into a game folder: none is set. Choose the folder that holds id1 in the "
                         "Compile panel to play the map.\nDone.\n"),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(fs::exists(maps));

  run = Compile(On(box, {"--play"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "yelto_fe: No game folder is set, so the map cannot be played. Choose the folder that holds id1 in "
                     "the Compile panel.\n");
}

// A level designer's game in the store's library, found for a map kept elsewhere; what the
// user typed is never replaced by what is found.
TEST_F(RealBox, FindingTheGame) {
  // This leaves only the game under the harness home's .local/share path, reachable through the
  // HOME that Prepare set.
  fs::remove(game / "id1/pak0.pak");
  const fs::path steam = h.home.path() / ".local/share/Steam/steamapps/common/Quake";
  h.home.Write(".local/share/Steam/steamapps/common/Quake/id1/pak0.pak", "PACK");
  ASSERT_EQ(Compile(On(box)).status, 0);
  EXPECT_EQ(test::FileText(steam / "id1/maps/e1m1.bsp"), test::FileText(test::CompileTestdata("box.bsp")));
  // The found folder is used but not stored, so each compile searches again.
  EXPECT_EQ(LoadCompileSettings(*h.store, ""), std::nullopt) << "found anew for each compile until the panel keeps them";

  // Typed: another folder stays, though it holds no game data.
  fs::remove_all(steam / "id1/maps");
  // A folder the user typed is used as given, even with no game data in it: id1/maps is created
  // inside it.
  StoreSettings([&](CompileSettings& s) {
    s.gameDir = (h.home.path() / "typed").string();
    s.steps = {{"qbsp", true, "qbsp", "${MAP}"}};
  });
  fs::create_directories(h.home.path() / "typed");
  ASSERT_EQ(Compile(On(box)).status, 0);
  EXPECT_TRUE(fs::exists(h.home.path() / "typed/id1/maps/e1m1.bsp"));
  EXPECT_FALSE(fs::exists(steam / "id1/maps"));

  // Emptied: filled from what is found.
  StoreSettings([&](CompileSettings& s) {
    // An emptied gameDir counts as not set, and the search runs again.
    s.gameDir.clear();
    s.steps = {{"qbsp", true, "qbsp", "${MAP}"}};
  });
  ASSERT_EQ(Compile(On(box)).status, 0);
  EXPECT_TRUE(fs::exists(steam / "id1/maps/e1m1.bsp"));
}

// The base game is played without -game (see ConsoleSafeMapNames); a map of a mod with it.
TEST_F(RealBox, TheGameSwitchOnlyForAMod) {
  // The map sits under game/mymod. The .bsp goes to game/mymod/maps, and the engine gets -game
  // mymod before +map.
  const fs::path modMap = game / "mymod/maps/src/e1m1.map";
  fs::create_directories(modMap.parent_path());
  fs::copy_file(test::CompileTestdata("box.map"), modMap);
  ASSERT_EQ(Compile(On(modMap, {"--play"})).status, 0);
  EXPECT_TRUE(fs::exists(game / "mymod/maps/e1m1.bsp"));
  EXPECT_NE(test::FileText(record).find("quakespasm\n" + game.string() + "\n[-basedir]\n[" + game.string() +
                                        "]\n[-game]\n[mymod]\n[+map]\n[e1m1]\n"),
            std::string::npos)
      << test::FileText(record);
}

TEST_F(CompileCommandFixture, RefusesAWrongCommandLine) {
  // The four lines are: no map, two maps, an unknown option, and a map before --compile. Each must
  // give status 2 and the usage text.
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
  // Only qbsp runs, in hang mode, for each of the three signals in turn.
  StoreSettings([](CompileSettings&) {});
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // Cleared for each signal, so pids from the previous round cannot satisfy the count of three.
    fs::remove(pids);
    QProcess process;
    Prepare(process, "hang");
    process.start(YFE_PROGRAM, Arguments({}));
    // Three recorded pids means the hang script has started both sleeps and is waiting on the
    // second.
    ASSERT_TRUE(PollUntil(std::chrono::seconds(30), [&] { return StandInPids().size() >= 3; })) << signal;
    ::kill(static_cast<pid_t>(process.processId()), signal);
    // The signal goes to the front end alone.
    ASSERT_TRUE(process.waitForFinished(30000)) << signal;
    // CrashExit means the front end died by the signal rather than exiting with a status. Each
    // recorded pid must then end within 10 s.
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << signal;
    for (pid_t pid : StandInPids())
      EXPECT_TRUE(PollUntil(std::chrono::seconds(10), [pid] { return !Alive(pid); })) << signal << ": " << pid;
  }
}

// A step that exits well but leaves a child behind: the child goes with the step.
TEST_F(CompileCommandFixture, WhatAStepLeavesBehindEndsWithIt) {
  StoreSettings([](CompileSettings&) {});
  // In leftover mode qbsp starts a background sleep and exits 0. That sleep is the only recorded
  // pid and must end soon after the step.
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
  // The first copy hangs in qbsp and keeps the map busy.
  first.start(YFE_PROGRAM, Arguments({}));
  ASSERT_TRUE(PollUntil(std::chrono::seconds(30), [&] { return StandInPids().size() >= 3; }));
  // The second copy is refused with status 1, and the record still holds just one qbsp entry.
  const Result second = Compile(Arguments({"--play"}));
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "yelto_fe: This map is being compiled by another copy: É1M1 ünd.map. Nothing was copied and "
                        "no engine was started.\n");
  const Lines recorded = Recorded();
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "qbsp"), 1) << "the second ran no step";

  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  // The first copy was killed with SIGKILL and so had no chance to clean up. Even so, the next
  // compile of the map succeeds.
  ASSERT_TRUE(first.waitForFinished(30000));
  const Result again = Compile(Arguments({}));
  EXPECT_EQ(again.status, 0) << again.out << again.err;
  // Only the .bsp and the .map remain beside the source: the mark for the running compile is gone.
  EXPECT_EQ(NamesIn(map.parent_path()), (std::vector<std::string>{"É1M1 ünd.bsp", "É1M1 ünd.map"}))
      << "the mark is gone with the compile";
}

}  // namespace
}  // namespace yfe
