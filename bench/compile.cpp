// The compile chain of the window: from F9 to the engine's start with stand-in tools that exit at
// once, against the same programs run one after the other by a shell script (the ratio's target
// is 1.2 at most); and the window's answer while a step prints 100,000 lines: the longest wait of
// a timer that asks every 5 ms (target: no wait over 50 ms). Offscreen, on a temporary home.
#include <QApplication>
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

struct Bench {
  QTemporaryDir dir;
  QString bin = dir.path() + "/bin", game = dir.path() + "/quake", map = dir.path() + "/maps/e1m1.map";
  QtSettingsStore* store = nullptr;

  Bench() {
    for (const char* sub : {"config", "bin", "quake/id1", "maps"}) QDir(dir.path()).mkpath(sub);
    setenv("HOME", dir.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit().constData(), 1);
    setenv("PATH", (bin + ":/usr/bin:/bin").toLocal8Bit().constData(), 1);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + "/config");
    std::ofstream((game + "/id1/pak0.pak").toStdString()) << "PACK";
    std::ofstream(map.toStdString()) << "{}";
    WriteTool(bin + "/qbsp", "if [ \"$LINES\" ]; then seq \"$LINES\"; fi\n: > \"${1%.map}.bsp\"\n");
    for (const char* name : {"vis", "light", "quakespasm"}) WriteTool(bin + "/" + name, "");
  }
};

// Runs the window's chain once from F9 (the button's click) to the engine's start.
double WindowChain(App& app) {
  auto& main = app.frmMain;
  const auto start = Clock::now();
  main.cmdCompilePlay.Click();
  while (main.CompileRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  const double ms = Ms(start);
  if (!main.compileOutput.failing().empty()) std::fprintf(stderr, "failed: %s\n", main.compileOutput.failing().c_str());
  return ms;
}

// The same programs, one after the other, from a shell script.
double ShellChain(const Bench& b) {
  const QString script = QString("set -e; cd \"$(dirname \"$1\")\"; qbsp \"$1\"; vis \"${1%.map}.bsp\"; "
                                 "light \"${1%.map}.bsp\"; mkdir -p \"$2/id1/maps\"; cp \"${1%.map}.bsp\" \"$2/id1/maps/\"; "
                                 "quakespasm -basedir \"$2\" -game id1 +map e1m1 &");
  const auto start = Clock::now();
  QProcess::execute("/bin/sh", {"-c", script, "sh", b.map, b.game});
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

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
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
  WindowChain(app);  // warm-up
  ShellChain(b);
  for (int run = 0; run < runs; ++run) {  // alternated, so that the machine's load meets both alike
    windowTimes.push_back(WindowChain(app));
    shellTimes.push_back(ShellChain(b));
  }
  const double chain = Median(windowTimes), shell = Median(shellTimes);
  std::printf("F9 to the engine's start: window %.2f ms, shell script %.2f ms, ratio %.2f (target <= 1.2)\n", chain,
              shell, chain / shell);
  const double longest = LongestWait(app, 100000);
  std::printf("a step printing 100,000 lines: longest wait of the window %.1f ms (target <= 50)\n", longest);
  return 0;
}
