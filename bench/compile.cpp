// The compile chain of the window: from F9 to the engine's start with stand-in tools that replay
// what the real ericw-tools printed and wrote for the testdata's box (tests/support/
// replay-tool.sh), against the same programs run one after the other by a shell script (the
// ratio's target is 1.2 at most); the engine's start is the moment it has made its mark file; and the window's answer while a step prints 100,000 lines: the longest wait of
// a timer that asks every 5 ms (target: no wait over 50 ms); and the Output view on a replay of a real qbsp's coloured output
// scaled up to 5,000 lines and 100,000 progress redraws: the lines shown against the real lines,
// and the longest wait against the same lines printed plain and against the idle window; and a
// step that prints 135 MB of qbsp's lines: the window's time to the compile's end against the
// same chain printing its usual output and against the bytes through a pipe, with the longest
// wait of the window (and, given bench_clipboard_probe and an X display, of the probe).
// Offscreen unless QT_QPA_PLATFORM says otherwise, on a temporary home.
//   bench_compile [RUNS [PROBE]]
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <iterator>
#include <string>
#include <vector>

#include "gui/MainWindow.h"
#include "model/App.h"
#include "model/NullPorts.h"
#include "BenchPorts.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtStepProcesses.h"

namespace {

using namespace yfe;

using namespace yfe::bench;

void WriteTool(const QString& path, const std::string& body) {
  std::ofstream(path.toStdString()) << "#!/bin/sh\n" << body << "exit 0\n";
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A stand-in named `name` that replays the real tool's `recording` and writes `writes`
// (".bsp=FILE") beside its input.
void WriteReplay(const QString& bin, const char* name, const char* recording, const QString& writes = {}) {
  const std::string testdata = YFE_TESTDATA "/compile/";
  std::string body = std::string("exec /bin/sh '") + YFE_REPLAY_TOOL + "' --output '" + testdata + "output/" + recording +
                     ".txt'";
  if (!writes.isEmpty()) body += " --write '" + writes.toStdString() + "'";
  WriteTool(bin + "/" + name, body + " -- \"$@\"\n");
}

struct Bench {
  QTemporaryDir dir;
  QString bin = dir.path() + "/bin", game = dir.path() + "/quake", map = dir.path() + "/maps/e1m1.map";
  QString started = dir.path() + "/engine-started";
  QtSettingsStore* store = nullptr;

  Bench() {
    for (const char* sub : {"config", "bin", "quake/id1", "maps"}) QDir(dir.path()).mkpath(sub);
    setenv("HOME", dir.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit().constData(), 1);
    setenv("PATH", (bin + ":/usr/bin:/bin").toLocal8Bit().constData(), 1);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + "/config");
    std::ofstream((game + "/id1/pak0.pak").toStdString()) << "PACK";
    std::ofstream(map.toStdString()) << "{}";
    WriteTool(bin + "/qbsp", "if [ \"$LINES\" ]; then seq \"$LINES\"; cat '" YFE_TESTDATA "/compile/box.bsp' > \"${1%.map}.bsp\"; "
                             "exit 0; fi\nexec \"$0-replay\" \"$@\"\n");
    WriteReplay(bin, "qbsp-replay", "qbsp-alpha8-sealed", ".bsp=" YFE_TESTDATA "/compile/box.bsp");
    WriteReplay(bin, "vis", "vis-alpha8");
    WriteReplay(bin, "light", "light-alpha8");
    // The engine marks its start and plays on past the watch.
    WriteTool(bin + "/quakespasm", ": > '" + started.toStdString() + "'\nsleep 4\n");
  }
};

// Runs the window's chain once from F9 (the button's click) to the engine's start; then lets the
// watch of the engine end, untimed.
double WindowChain(App& app, const Bench& b) {
  auto& main = app.frmMain;
  QFile::remove(b.started);
  const auto start = Clock::now();
  main.cmdCompilePlay.Click();
  while (!QFile::exists(b.started) && main.CompileRunning())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  const double ms = Ms(start);
  while (main.CompileRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  if (!main.compileOutput.failing().empty()) std::fprintf(stderr, "failed: %s\n", main.compileOutput.failing().c_str());
  return ms;
}

// The same programs, one after the other, from a shell script, to the engine's start.
double ShellChain(const Bench& b) {
  const QString script = QString("set -e; cd \"$(dirname \"$1\")\"; qbsp \"$1\"; vis \"${1%.map}.bsp\"; "
                                 "light \"${1%.map}.bsp\"; mkdir -p \"$2/id1/maps\"; cp \"${1%.map}.bsp\" \"$2/id1/maps/\"; "
                                 " quakespasm -basedir \"$2\" +map e1m1 >/dev/null 2>&1 &");
  QFile::remove(b.started);
  const auto start = Clock::now();
  QProcess::execute("/bin/sh", {"-c", script, "sh", b.map, b.game});
  while (!QFile::exists(b.started) && Ms(start) < 60000) std::this_thread::sleep_for(std::chrono::microseconds(200));
  return Ms(start);
}

// The longest wait of a 5 ms timer while a step prints `lines` lines into the shown output.
double LongestWait(App& app, int lines) {
  setenv("LINES", std::to_string(lines).c_str(), 1);
  QElapsedTimer since;
  double longest = 0;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longest = std::max(longest, static_cast<double>(since.restart()));
  });
  app.frmMain.cmdCompile.Click();
  since.start();
  ticker.start();
  while (app.frmMain.CompileRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  QTest::qWait(1500);  // the last pieces drawn, the timer still asking
  unsetenv("LINES");
  return longest;
}

// The recorded output of a real qbsp (colours, progress redrawn with carriage returns) repeated
// to `lines` lines, its progress lines redrawn `redraws` times in all. `plain`: the same final
// lines without colours or redraws.
std::string ScaledRecording(const std::string& recorded, int lines, int redraws, bool plain) {
  std::vector<std::string> recordedLines;
  for (std::size_t start = 0, end; (end = recorded.find('\n', start)) != std::string::npos; start = end + 1)
    recordedLines.push_back(recorded.substr(start, end - start + 1));
  int progressLines = 0;
  for (int i = 0; i < lines; ++i)
    progressLines += recordedLines[i % recordedLines.size()].find('\r') != std::string::npos ? 1 : 0;
  const int each = redraws / std::max(1, progressLines);
  std::string scaled;
  for (int i = 0; i < lines; ++i) {
    const std::string& line = recordedLines[i % recordedLines.size()];
    const std::size_t last = line.rfind('\r');
    if (last == std::string::npos) {
      scaled += line;
      continue;
    }
    if (plain) {
      scaled += "[100%] time elapsed: 00:00:00.000120\n";
      continue;
    }
    for (int r = 0; r < each; ++r)
      scaled += "\x1b[90m[" + std::to_string(100 * r / each) + "%]  est: 00:00:00\r\x1b[0m";
    scaled += line.substr(last + 1);
  }
  return scaled;
}

struct ReplayFigures {
  int shown = 0;  // the lines of qbsp's output that the view shows
  double longest = 0;
};

// Replays `output` as qbsp's and watches the window until the compile ended and the view drew it.
ReplayFigures ReplayIntoTheView(App& app, gui::MainWindow& window, const QString& bin, const std::string& output) {
  const QString recording = bin + "/qbsp.replay.txt";
  std::ofstream(recording.toStdString(), std::ios::binary) << output;
  WriteTool(bin + "/qbsp", "exec /bin/sh '" YFE_REPLAY_TOOL "' --output \"" + recording.toStdString() +
                               "\" --write .bsp='" YFE_TESTDATA "/compile/box.bsp' -- \"$@\"\n");
  QElapsedTimer since;
  ReplayFigures figures;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    figures.longest = std::max(figures.longest, static_cast<double>(since.restart()));
  });
  app.frmMain.cmdCompile.Click();
  since.start();
  ticker.start();
  while (app.frmMain.CompileRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  QTest::qWait(1500);  // the last pieces drawn, the timer still asking
  const QStringList shown = window.findChild<QPlainTextEdit*>("txtCompileOutput")->toPlainText().split('\n');
  const auto from = std::find_if(shown.begin(), shown.end(), [](const QString& l) { return l.startsWith("> "); });
  const auto to = std::find_if(from + 1, shown.end(), [](const QString& l) { return l.startsWith("> "); });
  figures.shown = static_cast<int>(to - from - 1);
  return figures;
}

// The longest wait of the idle window over the same time.
double IdleLongestWait() {
  QElapsedTimer since;
  double longest = 0;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout, [&] { longest = std::max(longest, static_cast<double>(since.restart())); });
  since.start();
  ticker.start();
  QTest::qWait(2000);
  return longest;
}

// A compile (F7) from its click to its end, with the longest wait of a 5 ms timer and, given
// `probe`, the clipboard probe's summary.
struct FloodFigures {
  double ms = 0, longest = 0;
  std::string probe;
};

FloodFigures CompileWatched(App& app, const char* probePath) {
  QProcess probe;
  if (probePath) {
    probe.start(probePath, {});
    const auto asked = Clock::now();  // the probe's first question needs the window's answer
    while (!probe.canReadLine() && probe.state() != QProcess::NotRunning && Ms(asked) < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!probe.readLine().startsWith("ready")) std::fprintf(stderr, "the probe got no answer\n");
  }
  FloodFigures figures;
  QElapsedTimer since;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout, [&] { figures.longest = std::max(figures.longest, double(since.restart())); });
  since.start();
  ticker.start();
  const auto start = Clock::now();
  app.frmMain.cmdCompile.Click();
  while (app.frmMain.CompileRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  figures.ms = Ms(start);
  if (!app.frmMain.compileOutput.failing().empty())
    std::fprintf(stderr, "failed: %s\n", app.frmMain.compileOutput.failing().c_str());
  QTest::qWait(500);
  if (probePath) {
    probe.terminate();
    probe.waitForFinished(5000);
    figures.probe = probe.readAllStandardOutput().trimmed().split('\n').back().toStdString();
  }
  return figures;
}

// A file of qbsp's recorded lines repeated to `bytes`.
QString FloodFile(const QString& folder, std::size_t bytes) {
  std::ifstream in(YFE_TESTDATA "/compile/output/qbsp-alpha8-sealed.txt", std::ios::binary);
  const std::string recorded{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const QString path = folder + "/flood.txt";
  std::ofstream out(path.toStdString(), std::ios::binary);
  for (std::size_t written = 0; written < bytes; written += recorded.size()) out << recorded;
  return path;
}

// qbsp replays its recorded output, or prints the file that FLOOD names; either writes box.bsp.
void Flood(App& app, const QString& folder, const QString& bin, const char* probePath) {
  const QString file = FloodFile(folder, std::size_t(135) << 20);
  WriteTool(bin + "/qbsp", "if [ \"$FLOOD\" ]; then cat \"$FLOOD\"; cat '" YFE_TESTDATA "/compile/box.bsp' > "
                           "\"${1%.map}.bsp\"; exit 0; fi\nexec \"$0-replay\" \"$@\"\n");
  const FloodFigures usual = CompileWatched(app, nullptr);
  setenv("FLOOD", file.toLocal8Bit().constData(), 1);
  const FloodFigures flood = CompileWatched(app, probePath);
  unsetenv("FLOOD");
  const auto start = Clock::now();
  QProcess::execute("/bin/sh", {"-c", "cat \"$1\" | cat > /dev/null", "sh", file});
  const double pipe = Ms(start);
  std::printf("a step printing 135 MB: the window's compile %.0f ms (its usual output %.0f ms; the bytes through a pipe"
              " %.0f ms; ratio of the extra time to the pipe %.2f); longest wait of the window %.1f ms%s%s\n",
              flood.ms, usual.ms, pipe, (flood.ms - usual.ms) / pipe, flood.longest,
              flood.probe.empty() ? "" : "; clipboard probe: ", flood.probe.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  const char* probe = argc > 2 ? argv[2] : nullptr;
  Bench b;
  QtSettingsStore store;
  DosDriveView drives({{'C', b.dir.path().toStdString()}});
  NoDialogs dialogs;
  NoLauncher launcher;
  NoWaiter waiter;
  NoEvents events;
  FixedEnvironment env(b.dir.path().toStdString());
  NoAssociation association;
  QtStepProcesses steps;
  App app(Ports{store, drives, dialogs, launcher, waiter, events, env, association});
  app.frmMain.stepProcesses = &steps;
  gui::MainWindow window(app);
  app.frmMain.MapList.AddItem(b.map.toStdString());
  app.frmMain.Show();
  app.frmMain.listView.setListIndex(7);
  app.frmMain.txtGameDir.setText(b.game.toStdString());

  std::vector<double> windowTimes, shellTimes;
  WindowChain(app, b);  // warm-up
  ShellChain(b);
  for (int run = 0; run < runs; ++run) {  // alternated, so that the machine's load meets both alike
    windowTimes.push_back(WindowChain(app, b));
    shellTimes.push_back(ShellChain(b));
  }
  const double chain = Median(windowTimes), shell = Median(shellTimes);
  std::printf("F9 to the engine's start: window %.2f ms, shell script %.2f ms, ratio %.2f (target <= 1.2)\n", chain,
              shell, chain / shell);
  const double longest = LongestWait(app, 100000);
  std::printf("a step printing 100,000 lines: longest wait of the window %.1f ms (target <= 50)\n", longest);

  std::ifstream in(YFE_TESTDATA "/compile/output/qbsp-alpha8-sealed.txt", std::ios::binary);
  const std::string recorded{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const int lines = 5000, redraws = 100000;
  window.BuildPanels();
  const std::string scaled = ScaledRecording(recorded, lines, redraws, false);
  const ReplayFigures replayed = ReplayIntoTheView(app, window, b.bin, scaled);
  const ReplayFigures plain = ReplayIntoTheView(app, window, b.bin, ScaledRecording(recorded, lines, redraws, true));
  const double idle = IdleLongestWait();
  std::printf("the Output view on qbsp's coloured output scaled to %d lines and %ld redraws (%.1f MB): lines shown %d"
              " (real lines %d); longest wait %.1f ms (target <= 50), the same lines plain %.1f ms (%d shown), idle"
              " window %.1f ms\n",
              lines, static_cast<long>(std::count(scaled.begin(), scaled.end(), '\r')), scaled.size() / 1e6,
              replayed.shown, lines, replayed.longest, plain.longest, plain.shown, idle);
  std::fflush(stdout);
  if (probe) QGuiApplication::clipboard()->setText("probe");
  Flood(app, b.dir.path(), b.bin, probe);
  return 0;
}
