// The Compile panel with replays of real compilers and engines: what the user sees when the
// engine ends at once and when there is no game folder to copy into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "GuiTestSupport.h"
#include "gui/MainWindow.h"
#include "platform/QtStepProcesses.h"
#include "support/ReplayingTools.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Find;
namespace fs = std::filesystem;

constexpr int kLaunch = 6, kCompile = 7;

template <typename Done>
bool RunUntil(Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 60000) QTest::qWait(20);
  return done();
}

// The window on the testdata's sealed box, compiled by replays of ericw-tools 2.0, with the
// Launch panel showing; the game folder typed on the Compile panel, or none (no game anywhere).
struct RealBoxShown {
  test::Harness h;
  fs::path bin = h.home.path() / "bin", game = h.home.path() / "quake";
  test::ScopedVariable path{"PATH", bin.string() + ":/usr/bin:/bin"};
  QtStepProcesses processes;
  gui::MainWindow window{*h.app};

  explicit RealBoxShown(bool withGame) {
    const char* names[] = {"qbsp", "vis", "light"};
    const char* recordings[] = {"qbsp-alpha8-sealed", "vis-alpha8", "light-alpha8"};
    for (int i = 0; i < 3; ++i) test::PlaceReplayingTool(bin, names[i], test::RealRun(recordings[i]));
    test::Replay refuses;  // Debian's quakespasm with the shareware game, asked for a mod
    refuses.output = fs::path(YFE_FIXTURES) / "quakespasm-modified-game.txt";
    refuses.status = 1;
    test::PlaceReplayingTool(bin, "quakespasm", refuses);
    if (withGame) h.home.Write("quake/id1/pak0.pak", "PACK");
    h.PlaceEditorAndTwoMaps();
    const fs::path map = h.WriteC("MAPS/e1m1.map", test::FileText(test::CompileTestdata("box.map")));
    auto& m = h.main();
    m.stepProcesses = &processes;
    m.SetGeometry(2625, 870, 6540, 4725);
    for (auto& box : m.OptionBox) box.setPlace({1530, 480, 4845, 3285});
    m.MapList.AddItem(map.string());
    m.MapList.setListIndex(0);
    m.listView.setListIndex(kLaunch);
    m.Show();
    m.listView.setListIndex(kCompile);
    m.txtGameDir.setText(withGame ? game.string() : "");
    m.listView.setListIndex(kLaunch);
    window.BuildPanels();
    QApplication::setActiveWindow(&window);
    h.state().SettingsChanged = 0;
  }
  ~RealBoxShown() {
    RunUntil([this] { return !h.main().CompileRunning(); });
    h.state().SettingsChanged = 0;
    if (h.main().visible()) h.main().Close();
  }
  // The output's lines, the marked ones starred, without the empty line after the last.
  QStringList Lines() {
    QStringList lines;
    auto* output = Find<QPlainTextEdit>(&window, "txtCompileOutput");
    for (QTextBlock line = output->document()->begin(); line.isValid(); line = line.next()) {
      const bool marked = line.begin() != line.end() && line.begin().fragment().charFormat().foreground().color() == Qt::red;
      lines << (marked ? "* " : "  ") + line.text();
    }
    if (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    return lines;
  }
  // Presses `key` and waits until the output's last line starts with `last`.
  void Press(Qt::Key key, const QString& last) {
    QTest::keyClick(Find(&window, "MapList"), key);
    ASSERT_TRUE(RunUntil([&] {
      const QStringList lines = Lines();
      return !h.main().CompileRunning() && !lines.isEmpty() && lines.last().startsWith(last);
    }))
        << Lines().join('\n').toStdString();
  }
};

// quakespasm's own words are the failure, marked, with the panel brought to the front; the copy
// stands.
TEST(CompileGameView, AnEngineThatEndsAtOnceIsAFailure) {
  RealBoxShown s(true);
  s.Press(Qt::Key_F9, "* The engine");
  const QStringList lines = s.Lines();
  EXPECT_TRUE(lines.contains("  QUAKE ERROR: You must have the registered version to use modified games."))
      << lines.join('\n').toStdString();
  EXPECT_EQ(lines.last(), "* The engine quakespasm ended at once with exit status 1: QUAKE ERROR: You must have the "
                          "registered version to use modified games.");
  EXPECT_FALSE(lines.join('\n').contains("Done")) << lines.join('\n').toStdString();
  EXPECT_TRUE(s.h.main().OptionBox[kCompile].visible());
  EXPECT_TRUE(fs::exists(s.game / "id1/maps/e1m1.bsp"));
  EXPECT_TRUE(s.h.dialogs.shown.empty());
}

TEST(CompileGameView, NoGameFolderSaysThatNothingWasCopied) {
  RealBoxShown s(false);
  s.Press(Qt::Key_F7, "  Done");
  const QStringList lines = s.Lines();
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.mid(lines.size() - 2),
            (QStringList{"  Nothing was copied into a game folder: none is set. Choose the folder that holds id1 in the "
                         "Compile panel to play the map.",
                         "  Done."}));
  EXPECT_FALSE(fs::exists(s.game));
}

}  // namespace
}  // namespace yfe
