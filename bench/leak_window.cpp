// The window while the Launch panel draws a map with a leak file of many points: the window owns
// the clipboard, bench_clipboard_probe asks it for its text every 20 ms, and the map with a .pts
// of POINTS random points over +-SPREAD is put into the Launch list; the probe runs on until the
// picture has been shown, the window resized (a repaint at another size) and shown again. Prints
// the probe's answers (an idle window answers within a few milliseconds). Needs an X display.
//   bench_leak_window PROBE POINTS SPREAD
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "BenchPorts.h"
#include "app/LaunchPanel.h"
#include "gui/MainWindow.h"
#include "model/NullPorts.h"
#include "platform/QtSettingsStore.h"

namespace {

using namespace yfe;
using namespace yfe::bench;

// A room of six brushes, 1024 units wide.
std::string RoomMap() {
  std::string map = "{\n\"classname\" \"worldspawn\"\n";
  auto brush = [&map](int x0, int y0, int z0, int x1, int y1, int z1) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "{\n( %d 0 0 ) ( %d 1 0 ) ( %d 0 1 ) a 0 0 0 1 1\n( %d 0 0 ) ( %d 0 1 ) ( %d 1 0 ) a 0 0 0 1 1\n"
                  "( 0 %d 0 ) ( 0 %d 1 ) ( 1 %d 0 ) a 0 0 0 1 1\n( 0 %d 0 ) ( 1 %d 0 ) ( 0 %d 1 ) a 0 0 0 1 1\n"
                  "( 0 0 %d ) ( 1 0 %d ) ( 0 1 %d ) a 0 0 0 1 1\n( 0 0 %d ) ( 0 1 %d ) ( 1 0 %d ) a 0 0 0 1 1\n}\n",
                  x0, x0, x0, x1, x1, x1, y0, y0, y0, y1, y1, y1, z0, z0, z0, z1, z1, z1);
    map += text;
  };
  brush(-512, -512, -16, 512, 512, 0);
  brush(-512, -512, 256, 512, 512, 272);
  brush(-528, -512, 0, -512, 512, 256);
  brush(512, -512, 0, 528, 512, 256);
  brush(-512, -528, 0, 512, -512, 256);
  brush(-512, 512, 0, 512, 528, 256);
  return map + "}\n{\n\"classname\" \"info_player_start\"\n\"origin\" \"0 0 24\"\n}\n";
}

void WritePoints(const std::filesystem::path& file, int count, double spread) {
  std::mt19937 random(33);
  std::uniform_real_distribution<double> coordinate(-spread, spread);
  std::ofstream out(file);
  for (int i = 0; i < count; ++i) out << coordinate(random) << ' ' << coordinate(random) << ' ' << 0 << '\n';
}

// Runs the window's events until `done` or `seconds` have passed.
void RunUntil(const std::function<bool()>& done, double seconds) {
  const auto start = Clock::now();
  while (!done() && Ms(start) < seconds * 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_leak_window PROBE POINTS SPREAD\n");
    return 2;
  }
  QTemporaryDir dir;
  setenv("HOME", dir.path().toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit().constData(), 1);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + "/config");
  const std::filesystem::path map = dir.path().toStdString() + "/room.map";
  std::ofstream(map) << RoomMap();
  std::filesystem::path points = map;
  WritePoints(points.replace_extension(".pts"), std::atoi(argv[2]), std::atof(argv[3]));
  std::filesystem::last_write_time(points, std::filesystem::last_write_time(map) + std::chrono::seconds(1));

  QtSettingsStore store;
  DosDriveView drives({{'C', dir.path().toStdString()}});
  NoDialogs dialogs;
  NoLauncher launcher;
  NoWaiter waiter;
  NoEvents events;
  FixedEnvironment env(dir.path().toStdString());
  NoAssociation association;
  App app(Ports{store, drives, dialogs, launcher, waiter, events, env, association});
  gui::MainWindow window(app);
  app.frmMain.Show();
  app.frmMain.listView.setListIndex(static_cast<int>(kLaunchPanel));
  QGuiApplication::clipboard()->setText("probe");
  RunUntil([] { return false; }, 0.5);

  QProcess probe;
  probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  probe.start(argv[1], {});
  RunUntil([&] { return probe.canReadLine() || probe.state() == QProcess::NotRunning; }, 10);
  const QByteArray ready = probe.readLine();
  if (!ready.startsWith("ready")) {
    std::fprintf(stderr, "the probe got no answer: %s\n", ready.constData());
    return 1;
  }
  RunUntil([] { return false; }, 0.5);
  const auto start = Clock::now();
  app.frmMain.MapList.AddItem(map.string());
  auto shown = [&] {
    const std::string& line = app.frmMain.txtMapInfo.caption();
    return !line.empty() && line.rfind("Reading", 0) != 0 && line.rfind("No map", 0) != 0;
  };
  RunUntil(shown, 600);
  RunUntil([] { return false; }, 1.0);  // the picture drawn
  const double toPicture = Ms(start);
  window.resize(window.size() + QSize(200, 120));
  RunUntil([] { return false; }, 1.0);  // drawn again at the new size
  probe.terminate();
  probe.waitForFinished(5000);
  std::printf("%s points over +-%s: map line after %.0f ms (%s)\n", argv[2], argv[3], toPicture,
              app.frmMain.txtMapInfo.caption().c_str());
  std::printf("%s", probe.readAllStandardOutput().constData());
  return 0;
}
