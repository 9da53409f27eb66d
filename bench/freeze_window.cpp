// How long the window's thread is held by a Run and by writes of the store while another copy,
// stopped, keeps the store's lock. A 5 ms timer on the window's thread measures the longest gap
// between its ticks; given bench_clipboard_probe (and a display), the probe also asks the window
// for the clipboard every 20 ms. Each case runs the window's way and the way the window took
// before, as a baseline in the same run: the synchronous launch (the direct launch's path, which
// Run took until it ran in the background) and a store that waits 30 s for its lock.
//   bench_freeze_window [PROBE]
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "BenchPorts.h"
#include "app/RunCommand.h"
#include "gui/MainWindow.h"
#include "model/NullPorts.h"
#include "platform/QtSettingsStore.h"
#include "platform/SystemPorts.h"

namespace {

using namespace yfe;
using namespace yfe::bench;
namespace fs = std::filesystem;

void RunUntil(const std::function<bool()>& done, double seconds) {
  const auto start = Clock::now();
  while (!done() && Ms(start) < seconds * 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The longest gap of a 5 ms timer on this thread, and the probe's summary, while `act` runs and
// until `done`.
void Measure(const char* what, const char* probePath, const std::function<void()>& act,
             const std::function<bool()>& done) {
  QProcess probe;
  if (probePath) {
    probe.start(probePath, {});
    RunUntil([&] { return probe.canReadLine() || probe.state() == QProcess::NotRunning; }, 10);
    if (!probe.readLine().startsWith("ready")) std::fprintf(stderr, "the probe got no answer\n");
  }
  QElapsedTimer since;
  double longest = 0;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout, [&] { longest = std::max(longest, double(since.restart())); });
  since.start();
  ticker.start();
  RunUntil([] { return false; }, 0.2);
  const auto start = Clock::now();
  act();
  const double acting = Ms(start);
  longest = std::max(longest, double(since.restart()));
  RunUntil(done, 30);
  const double took = Ms(start);
  RunUntil([] { return false; }, 0.3);
  ticker.stop();
  std::string answers;
  if (probePath) {
    probe.terminate();
    probe.waitForFinished(5000);
    const QList<QByteArray> lines = probe.readAllStandardOutput().trimmed().split('\n');
    answers = "; clipboard probe: " + lines.back().toStdString();
  }
  std::printf("%s: done after %.0f ms, longest wait of the window %.1f ms (the command itself %.1f ms)%s\n", what,
              took, longest, acting, answers.c_str());
  std::fflush(stdout);
}

// A process that takes the lock on `file` and stops, as a copy stopped with Ctrl+Z.
pid_t StoppedHolder(const std::string& file) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    ::raise(SIGSTOP);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, WUNTRACED);
  return pid;
}

// A DOSBox that reaches the batch file (it makes the run's start mark) and runs for a second,
// or one that never does.
std::string FakeDosBox(const fs::path& folder, bool reaches) {
  const fs::path script = folder / (reaches ? "dosbox-reaches" : "dosbox-never");
  std::ofstream(script) << "#!/bin/sh\n"
                        << (reaches ? "for a; do case \"$a\" in */run-*/dosbox.conf) : > \"${a%/*}/drive/STARTED\";; "
                                      "esac; done\nsleep 1\n"
                                    : "sleep 8\n");
  fs::permissions(script, fs::perms::owner_all);
  return script.string();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const char* probe = argc > 1 ? argv[1] : nullptr;
  QTemporaryDir dir;
  const std::string home = dir.path().toStdString();
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + "/config");
  fs::create_directories(home + "/YELTO");
  std::ofstream(home + "/YELTO/YELTO.EXE") << "MZ";
  fs::create_directories(home + "/runs");

  QtSettingsStore store(QtSettingsStore::kWindowLockPatience);
  DosDriveView drives({{'C', home}});
  NoDialogs dialogs;
  QtLauncher launcher;
  SleepWaiter waiter;
  NoEvents events;
  FixedEnvironment env(home);
  NoAssociation association;
  App app(Ports{store, drives, dialogs, launcher, waiter, events, env, association});
  gui::MainWindow window(app);
  FrmMain& m = app.frmMain;
  m.Show();
  app.state.EditorDir = "C:\\YELTO\\";
  app.state.TempDir = home + "/runs/";
  m.txtCommandline.setText("C:\\YELTO\\YELTO.EXE");
  m.KeepWindowOpen.setValue(1);
  QGuiApplication::clipboard()->setText("probe");
  RunUntil([] { return false; }, 0.5);

  for (bool reaches : {true, false}) {
    m.txtDosBoxProgram.setText(FakeDosBox(home, reaches));
    const std::string what = reaches ? "a Run" : "a Run whose DOSBox never reaches the batch file";
    Measure((what + ", before (on the window's thread)").c_str(), probe, [&] { (void)LaunchYelto(app); },
            [] { return true; });
    RunUntil([&] { return !launcher.RunGoing(m.watchedRunFolder); }, 10);
    m.watchedRunFolder.clear();
    Measure((what + ", now").c_str(), probe, [&] { m.cmdRun.Click(); },
            [&] { return !m.runStartJob.pending(); });
    RunUntil([&] { return m.cmdRun.enabled(); }, 15);
  }

  const std::string lock = store.fileName().toStdString() + ".update-lock";
  WriteSetting(store, "Init", "Driver", "first");
  const pid_t holder = StoppedHolder(lock);
  {
    QtSettingsStore before(std::chrono::seconds(30));
    Measure("a store write with the lock held by a stopped copy, before (30 s patience)", probe,
            [&] { WriteSetting(before, "Init", "Driver", "before"); }, [] { return true; });
  }
  int written = 0;
  QTimer writer;
  QObject::connect(&writer, &QTimer::timeout, [&] { WriteSetting(store, "Init", "Driver", std::to_string(++written)); });
  Measure("ten store writes with the lock held by a stopped copy, now", probe, [&] { writer.start(100); },
          [&] { return written >= 10; });
  writer.stop();
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  return 0;
}
