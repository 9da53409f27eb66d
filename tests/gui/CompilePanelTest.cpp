// The Compile panel through its widgets, with stand-in compilers and engine run as real
// processes: F9 and F7 from another panel, the output while a step runs, Stop, a leak that stops
// the chain, the edits that are stored, and closing while a compile runs.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/CompilePanel.h"
#include "gui/CompileOutputView.h"
#include "gui/MainWindow.h"
#include "platform/QtStepProcesses.h"
#include "settings/CompileStore.h"
#include "support/ReplayingTools.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using gui::MainWindow;
using test::Find;
using test::Harness;
namespace fs = std::filesystem;

// Indices of the Launch and Compile categories in listView, which also select the matching
// OptionBox panel.
constexpr int kLaunch = 6, kCompile = 7;

constexpr const char* kStandIn = R"(#!/bin/sh
name=$(basename "$0")
{ echo "$name"; for a in "$@"; do printf '[%s]\n' "$a"; done; } >> "$STANDIN_RECORD"
case "$name" in
  qbsp)
    if [ "$STANDIN_MODE" = leak ]; then echo "**** leaked ****"; : > "${1%.map}.pts"; exit 0; fi
    if [ "$STANDIN_MODE" = flood ]; then seq 100000; fi
    cat "$STANDIN_BSP" > "${1%.map}.bsp";;
  quakespasm) sleep 5;;  # an engine that plays: it outlives the watch
  vis) printf '0..1..2..'; while [ ! -e "$STANDIN_GO" ]; do sleep 0.05; done; echo '3';;
esac
exit 0
)";

// Runs the event loop until `done` holds, at most a minute.
template <typename Done>
bool RunUntil(Done done) {
  // Polls the event loop every 20 ms for up to 60 seconds. It returns done() once more at the end,
  // so the caller can tell success from a timeout.
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 60000) QTest::qWait(20);
  return done();
}

struct CompileShown {
  Harness h;
  fs::path bin = h.home.path() / "bin", game = h.home.path() / "quake", go = h.home.path() / "go";
  fs::path record = h.home.path() / "record.txt";
  test::ScopedVariable path{"PATH", bin.string() + ":/usr/bin:/bin"};
  test::ScopedVariable recordVariable{"STANDIN_RECORD", record.string()};
  test::ScopedVariable goVariable{"STANDIN_GO", go.string()};
  test::ScopedVariable bspVariable{"STANDIN_BSP", std::string(YFE_TESTDATA) + "/compile/box.bsp"};
  QtStepProcesses processes;
  MainWindow window{*h.app};
  fs::path map;

  // mode_ is declared last, so it is set after the window has been built; the scripts read
  // STANDIN_MODE only when they run, which is later.
  explicit CompileShown(const std::string& mode = "", bool buildPanels = true) : mode_("STANDIN_MODE", mode) {
    for (const char* name : {"qbsp", "vis", "light", "quakespasm"})
      fs::permissions(h.home.Write(std::string("bin/") + name, kStandIn), fs::perms::owner_all);
    // A pak file under id1 makes the folder look like a game folder to copy the bsp into.
    h.home.Write("quake/id1/pak0.pak", "PACK");
    h.PlaceEditorAndTwoMaps();
    map = h.WriteC("MAPS/e1m1.map", "{}");
    auto& m = h.main();
    m.stepProcesses = &processes;
    m.SetGeometry(2625, 870, 6540, 4725);
    for (auto& box : m.OptionBox) box.setPlace({1530, 480, 4845, 3285});
    m.MapList.AddItem("C:\\MAPS\\A.MAP");
    m.MapList.AddItem(map.string());
    // Index 1 is the map written above; the first entry is a drive-letter path that does not exist
    // here.
    m.MapList.setListIndex(1);
    m.listView.setListIndex(kLaunch);
    m.Show();
    // The game folder as the user gives it on the Compile panel; without the panel's widgets
    // when the panels are left to be built as they show.
    if (buildPanels) m.listView.setListIndex(kCompile);
    else LoadCompilePanel(*h.app);
    m.txtGameDir.setText(game.string());
    m.listView.setListIndex(kLaunch);
    if (buildPanels) window.BuildPanels();  // the output is read while another panel shows
    QApplication::setActiveWindow(&window);
    // Cleared so that only what a test does afterwards counts as a settings change.
    h.state().SettingsChanged = 0;
  }
  ~CompileShown() {
    h.home.Write("go", "");  // a vis still waiting ends
    // Waits for the compile to end, because the members, the harness's folders among them, are
    // destroyed only after this body runs.
    RunUntil([this] { return !h.main().CompileRunning(); });
    h.state().SettingsChanged = 0;
    if (h.main().visible()) h.main().Close();
  }
  QString Output() { return Find<QPlainTextEdit>(&window, "txtCompileOutput")->toPlainText(); }
  // Looks the button up through the window each time, since panels may be built after the fixture.
  QPushButton* ButtonNamed(const char* name) { return Find<QPushButton>(&window, name); }

 private:
  test::ScopedVariable mode_;
};

TEST(CompilePanelView, F9CompilesTheSelectedMapFromAnyPanelShowsTheOutputAsItComesAndPlays) {
  CompileShown s;
  // F9 is sent while the Launch panel shows, to prove that it works from any panel.
  QTest::keyClick(Find(&s.window, "MapList"), Qt::Key_F9);
  // vis's progress has no newline yet, so finding it shows that output appears before a line is
  // complete.
  ASSERT_TRUE(RunUntil([&] { return s.Output().contains("0..1..2.."); })) << s.Output().toStdString();
  EXPECT_TRUE(s.h.main().CompileRunning()) << "vis still runs while its progress shows";
  EXPECT_FALSE(s.ButtonNamed("cmdCompilePlay")->isEnabled());
  EXPECT_TRUE(s.ButtonNamed("cmdStop")->isEnabled());
  EXPECT_TRUE(s.h.main().OptionBox[kLaunch].visible()) << "success asks nothing and moves nothing";

  // Creating the go file lets the waiting vis finish, so the chain can go on to the copy and the
  // engine.
  s.h.home.Write("go", "");
  ASSERT_TRUE(RunUntil([&] { return s.Output().contains("Done: the game is running."); })) << s.Output().toStdString();
  EXPECT_TRUE(s.ButtonNamed("cmdCompilePlay")->isEnabled());
  EXPECT_FALSE(s.ButtonNamed("cmdStop")->isEnabled());
  EXPECT_EQ(test::FileText(s.game / "id1/maps/e1m1.bsp"), test::FileText(std::string(YFE_TESTDATA) + "/compile/box.bsp"));
  ASSERT_TRUE(RunUntil([&] { return test::FileText(s.record).find("quakespasm") != std::string::npos; }));
  // The record holds one bracketed argument per line, so this matches the engine run with -basedir
  // set to the game folder and +map e1m1.
  EXPECT_NE(test::FileText(s.record).find("quakespasm\n[-basedir]\n[" + s.game.string() + "]\n[+map]\n[e1m1]\n"),
            std::string::npos)
      << test::FileText(s.record);
  // A successful run raises no message box.
  EXPECT_TRUE(s.h.dialogs.shown.empty());
}

// The output's lines, the marked ones starred.
QStringList MarkedLines(QPlainTextEdit* output) {
  QStringList lines;
  for (QTextBlock line = output->document()->begin(); line.isValid(); line = line.next()) {
    // A line counts as marked when its first fragment is red, so empty lines are never marked. A
    // two-character prefix keeps marked and unmarked lines aligned.
    const bool marked = line.begin() != line.end() && line.begin().fragment().charFormat().foreground().color() == Qt::red;
    lines << (marked ? "* " : "  ") + line.text();
  }
  return lines;
}

TEST(CompilePanelView, ALeakStopsTheChainWithTheReasonMarkedAndThePanelInFront) {
  CompileShown s("leak");
  // F7 compiles without playing.
  QTest::keyClick(Find(&s.window, "MapList"), Qt::Key_F7);
  ASSERT_TRUE(RunUntil([&] { return !s.h.main().CompileRunning() && s.Output().contains("leaks"); }));
  const std::string reason = "The map leaks: the compiler wrote e1m1.pts. Nothing was copied and no engine was started.\n";
  EXPECT_NE(s.h.main().compileOutput.failing().find(reason), std::string::npos) << s.h.main().compileOutput.failing();
  EXPECT_TRUE(s.Output().contains(QString::fromStdString(reason).trimmed()));
  EXPECT_TRUE(MarkedLines(Find<QPlainTextEdit>(&s.window, "txtCompileOutput")).contains("* " + QString::fromStdString(reason).trimmed()));
  // The leak switches the category list to Compile, which brings its panel to the front.
  EXPECT_EQ(s.h.main().listView.listIndex(), kCompile);
  EXPECT_TRUE(s.h.main().OptionBox[kCompile].visible());
  // No maps folder means nothing was copied, and the record without vis shows that the chain
  // stopped after qbsp.
  EXPECT_FALSE(fs::exists(s.game / "id1/maps"));
  EXPECT_EQ(test::FileText(s.record).find("vis"), std::string::npos);
}

// The output's lines drawn in dark yellow, the colour of warnings.
QStringList WarningLines(QPlainTextEdit* output) {
  QStringList lines;
  for (QTextBlock line = output->document()->begin(); line.isValid(); line = line.next())
    if (line.begin() != line.end() && line.begin().fragment().charFormat().foreground().color() == QColor(0x8a, 0x60, 0x00))
      lines << line.text();
  return lines;
}

// Replaces the stand-in qbsp with a replay of a real one on the map.
void ReplayQbsp(CompileShown& s, const std::string& recording) {
  test::Replay replay = test::RealRun(recording);
  // The replay prints its recording as if it had run on this fixture's map path, so the lines name
  // the real map.
  replay.asRunOn = s.map;
  test::PlaceReplayingTool(s.bin, "qbsp", replay);
}

TEST(CompilePanelView, ColouredOutputWithRedrawsShowsItsRealLinesAndMarksTheLeakLine) {
  CompileShown s;
  ReplayQbsp(s, "qbsp-alpha8-leak");
  QTest::keyClick(Find(&s.window, "MapList"), Qt::Key_F7);
  ASSERT_TRUE(RunUntil([&] { return !s.h.main().CompileRunning() && s.Output().contains("The map leaks"); }));
  auto* output = Find<QPlainTextEdit>(&s.window, "txtCompileOutput");
  const QStringList lines = MarkedLines(output);
  const std::string recorded = test::FileText(test::CompileTestdata("output/qbsp-alpha8-leak.txt"));
  // The command, the real lines, the reason, and the empty line after it.
  EXPECT_EQ(lines.size(), 1 + std::count(recorded.begin(), recorded.end(), '\n') + 2) << lines.join('\n').toStdString();
  EXPECT_FALSE(s.Output().contains("\x1b")) << "colour sequences are read, not shown";
  EXPECT_FALSE(s.Output().contains("[0m"));
  EXPECT_FALSE(s.Output().contains("[ 33%]")) << "redrawn progress leaves its last drawing only";
  EXPECT_TRUE(lines.contains("* Leak file written to e1m1.pts"));
  // A file name that contains "leak" stays unmarked; only the real leak message is red.
  EXPECT_TRUE(lines.contains("              5 portals written to e1m1.leak.prt")) << "a leak word in a name is no leak";
  EXPECT_TRUE(lines.contains("  Input file: " + QString::fromStdString(s.map.string())));
  EXPECT_TRUE(WarningLines(output).contains("WARNING: unable to find texture skip"));
}

TEST(CompilePanelView, TheMarkedFailingLineIsTheMessageAfterTheBanner) {
  CompileShown s;
  ReplayQbsp(s, "qbsp-alpha8-syntax");
  QTest::keyClick(Find(&s.window, "MapList"), Qt::Key_F7);
  ASSERT_TRUE(RunUntil([&] { return !s.h.main().CompileRunning() && s.Output().contains("Nothing was copied"); }));
  const QStringList lines = MarkedLines(Find<QPlainTextEdit>(&s.window, "txtCompileOutput"));
  EXPECT_TRUE(lines.contains("  ************ ERROR ************")) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains("* parse_plane_def: e1m1.map[line 7]: Invalid brush plane format"));
  EXPECT_TRUE(lines.contains("* qbsp failed with exit status 1: parse_plane_def: e1m1.map[line 7]: Invalid brush plane "
                             "format. Nothing was copied and no engine was started."));
}

TEST(CompilePanelView, APanelFirstShownAfterTheCompileShowsItsOutputAsOneShownThroughout) {
  // The second fixture never builds its panels; its Compile panel gets its widgets only when the
  // leak brings it forward.
  CompileShown built("leak"), later("leak", false);
  EXPECT_EQ(later.window.findChild<QWidget*>("txtCompileOutput"), nullptr) << "the panel has not shown yet";
  for (CompileShown* s : {&built, &later}) {
    QApplication::setActiveWindow(&s->window);  // F7 is a key of the active window
    QTest::keyClick(Find(&s->window, "MapList"), Qt::Key_F7);
    ASSERT_TRUE(RunUntil([&] { return !s->h.main().CompileRunning(); }));
  }
  EXPECT_TRUE(later.h.main().OptionBox[kCompile].visible()) << "the leak brought the panel to the front";
  auto lines = [&](CompileShown& s) {
    // Waits for the leak text, since the output may still be filling in after the compile has
    // ended.
    RunUntil([&] { return s.Output().contains("leaks"); });
    // The two homes' folders differ (and the PATH is the later one's for both).
    return MarkedLines(Find<QPlainTextEdit>(&s.window, "txtCompileOutput"))
        .join('\n')
        .replace(QString::fromStdString(built.h.home.path().string()), "HOME")
        .replace(QString::fromStdString(later.h.home.path().string()), "HOME")
        .toStdString();
  };
  EXPECT_EQ(lines(later), lines(built));
}

TEST(CompilePanelView, AStepPrintingMoreLinesThanTheViewKeepsShowsTheLastOnesInOrder) {
  CompileShown s("flood");
  // Writing the go file first lets the chain finish without a waiting step, so only the flood's
  // length is tested.
  s.h.home.Write("go", "");  // vis runs through
  QTest::keyClick(Find(&s.window, "MapList"), Qt::Key_F7);
  ASSERT_TRUE(RunUntil([&] { return !s.h.main().CompileRunning(); }));
  auto* output = Find<QPlainTextEdit>(&s.window, "txtCompileOutput");
  // Waits until the last number has reached the view.
  ASSERT_TRUE(RunUntil([&] { return output->toPlainText().contains("\n100000\n"); }));
  const QStringList lines = output->toPlainText().split('\n');
  // Splitting on newlines leaves one empty element after the final newline, hence kLines + 1.
  EXPECT_LE(lines.size(), gui::CompileOutputView::kLines + 1);
  const auto last = lines.indexOf("100000");
  // Checks 14999 lines before the last one, each of which must be the next number down, so lines
  // are neither dropped nor repeated.
  for (int back = 1; back < 15000; ++back)
    ASSERT_EQ(lines[last - back], QString::number(100000 - back)) << "lines dropped or doubled " << back << " before the last";
}

TEST(CompilePanelView, StopEndsTheRunningStepAndClosingWhileItRunsAsks) {
  CompileShown s;
  s.h.main().listView.setListIndex(kCompile);
  QTest::mouseClick(s.ButtonNamed("cmdCompile"), Qt::LeftButton);
  ASSERT_TRUE(RunUntil([&] { return s.Output().contains("0..1..2.."); }));

  // The closing question is answered No, so the window must stay open and the compile must keep
  // running.
  s.h.dialogs.ExpectMessage("Yelto_fe", MsgResult::No, "A compile is running. Stop it and close the window?");
  EXPECT_FALSE(s.window.close()) << "No keeps the window and the compile";
  EXPECT_TRUE(s.h.main().CompileRunning());

  // Stop is pressed while vis still waits for its go file, so vis is ended before it finishes.
  QTest::mouseClick(s.ButtonNamed("cmdStop"), Qt::LeftButton);
  ASSERT_TRUE(RunUntil([&] { return s.Output().contains("Stopped: vis was ended before it finished."); }))
      << s.Output().toStdString();
  EXPECT_FALSE(s.h.main().CompileRunning());
  // Nothing is copied when a step is stopped.
  EXPECT_FALSE(fs::exists(s.game / "id1/maps"));
}

TEST(CompilePanelView, ShowsTheStepsWithMissingProgramsAndStoresEdits) {
  CompileShown s;
  fs::remove(s.bin / "light");
  // Clearing compileLoaded makes the panel reload its steps, so the removed light shows as
  // missing.
  s.h.main().compileLoaded = false;
  s.h.main().listView.setListIndex(kCompile);
  auto* steps = Find<QListWidget>(&s.window, "StepList");
  ASSERT_EQ(steps->count(), 3);
  EXPECT_EQ(steps->item(0)->text(), "qbsp: qbsp");
  EXPECT_EQ(steps->item(2)->text(), "light: light (missing)");
  for (int i = 0; i < steps->count(); ++i) EXPECT_EQ(steps->item(i)->checkState(), Qt::Checked) << i;

  // light is at row 2 before Up moves it to row 1.
  steps->setCurrentRow(2);
  QTest::mouseClick(s.ButtonNamed("cmdStepUp"), Qt::LeftButton);
  EXPECT_EQ(steps->item(1)->text(), "light: light (missing)");
  steps->setFocus();
  QTest::keyClick(steps, Qt::Key_Space);  // the selected step's check box
  EXPECT_EQ(steps->item(1)->checkState(), Qt::Unchecked);
  auto* arguments = Find<QLineEdit>(&s.window, "txtStepArguments");
  arguments->clear();
  QTest::keyClicks(arguments, "-extra ${BSP}");
  // Editing the arguments changes neither the row's text nor its check box.
  EXPECT_EQ(steps->item(1)->text(), "light: light (missing)");
  EXPECT_EQ(steps->item(1)->checkState(), Qt::Unchecked);

  // The edits are already stored under profile p0 without any explicit save.
  const auto stored = LoadCompileSettings(*s.h.store, "p0");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->gameDir, s.game.string());
  ASSERT_EQ(stored->steps.size(), 3u);
  // The stored step keeps its new place, its cleared check, its program and the typed arguments.
  EXPECT_EQ(stored->steps[1], (CompileStep{"light", false, "light", "-extra ${BSP}"}));
  EXPECT_EQ(stored->steps[2].name, "vis");

  for (const char* name : {"cmdCompile", "cmdCompilePlay", "cmdStop"})
    EXPECT_FALSE(s.ButtonNamed(name)->accessibleName().isEmpty()) << name;
  EXPECT_EQ(s.ButtonNamed("cmdCompilePlay")->accessibleName(), "Compile and play (F9)");
}

// F9, then F7 stopped with Alt+S on the Compile panel, then Up on the category list, with the
// profile drop-down opened at the start, round after round: the window goes through it all (the
// sanitizer build runs this too, where the program once vanished on that way).
TEST(CompilePanelView, CompileStopAndTheCategoryListRoundAfterRound) {
  CompileShown s;
  auto* profiles = Find<QComboBox>(&s.window, "ProfileName");
  // Opening and closing the profile drop-down first puts the window in the state in which the
  // rounds are run.
  profiles->showPopup();
  QTest::qWait(50);
  profiles->hidePopup();
  auto* categories = Find<QListWidget>(&s.window, "listView");
  // Counts the "vis" lines in the record; each vis run writes exactly one, because arguments are
  // bracketed.
  auto visRuns = [&s] {
    const std::string record = test::FileText(s.record);
    std::size_t count = 0;
    for (std::size_t at = record.find("vis\n"); at != std::string::npos; at = record.find("vis\n", at + 1)) ++count;
    return count;
  };
  // Each round runs vis twice, once for F9 and once for F7, so in round r the counts to wait for
  // are 2r+1 and then 2r+2.
  for (std::size_t round = 0; round < 8; ++round) {
    // Removing the go file makes the next vis wait, so it is still running when the test acts.
    fs::remove(s.go);
    QTest::keyClick(Find(&s.window, "MapList"), Qt::Key_F9);
    ASSERT_TRUE(RunUntil([&] { return visRuns() == 2 * round + 1; })) << round;
    s.h.home.Write("go", "");
    ASSERT_TRUE(RunUntil([&] { return !s.h.main().CompileRunning(); })) << round;

    fs::remove(s.go);
    s.h.main().listView.setListIndex(kCompile);
    QTest::keyClick(categories, Qt::Key_F7);
    ASSERT_TRUE(RunUntil([&] { return visRuns() == 2 * round + 2; })) << round;
    QTest::keyClick(categories, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(RunUntil([&] { return !s.h.main().CompileRunning(); })) << round << ": Alt+S stops";
    EXPECT_TRUE(RunUntil([&] { return s.Output().contains("Stopped: vis was ended before it finished."); }))
        << round << s.Output().right(300).toStdString();
    categories->setFocus();
    // Up from the Compile category (7) selects the one above it, Launch (6).
    QTest::keyClick(categories, Qt::Key_Up);
    EXPECT_EQ(s.h.main().listView.listIndex(), kLaunch) << round;
  }
  EXPECT_TRUE(s.h.dialogs.shown.empty());
}

// The panel for a person: it names the map F7 and F9 act on and why that one, shows each command
// line F9 will run, marks a missing engine before F9, and its fields, the preview and the output
// take the room when the window grows.
TEST(CompilePanelView, ThePanelNamesTheMapShowsWhatF9WillDoAndGrowsWithTheWindow) {
  CompileShown s;
  s.h.main().listView.setListIndex(kCompile);
  auto* map = Find<QLabel>(&s.window, "txtCompileMap");
  // The label names the map F7 and F9 act on, and says it was chosen on the Launch panel; the
  // tooltip ends with its full path.
  EXPECT_EQ(map->text(), "e1m1.map, selected on the Launch panel");
  EXPECT_TRUE(map->toolTip().endsWith(QString::fromStdString(s.map.string()))) << map->toolTip().toStdString();
  auto* preview = Find<QPlainTextEdit>(&s.window, "txtCompilePreview");
  EXPECT_TRUE(preview->isReadOnly());
  const std::string shown = preview->toPlainText().toStdString();
  // The preview lists each step under its working folder: qbsp runs in the map's folder and the
  // engine in the game folder.
  for (const std::string& line : {"In " + s.map.parent_path().string() + ":\n  " + (s.bin / "qbsp").string() + " " + s.map.string() + "\n",
                                  "\nIn " + s.game.string() + ":\n  " + (s.bin / "quakespasm").string() + " "})
    EXPECT_NE(shown.find(line), std::string::npos) << line << "\nin\n" << shown;
  EXPECT_EQ(Find<QLabel>(&s.window, "lblCompilePreview")->buddy(), preview);

  auto* engine = Find<QLineEdit>(&s.window, "txtEngine");
  auto* missing = Find<QLabel>(&s.window, "lblEngineMissing");
  EXPECT_FALSE(missing->isVisible());
  // With the engine gone, retyping its name must mark it as missing at once, before any compile is
  // started.
  fs::remove(s.bin / "quakespasm");
  engine->selectAll();
  QTest::keyClicks(engine, "quakespasm");
  EXPECT_TRUE(missing->isVisible()) << "marked before F9";
  EXPECT_EQ(missing->text(), "(missing)");
  // The mark lies inside the engine field's own rectangle, so it shows within the field.
  EXPECT_TRUE(engine->rect().contains(missing->geometry()));
  EXPECT_TRUE(preview->toPlainText().startsWith("F9 would stop here: The engine cannot start")) << preview->toPlainText().toStdString();

  auto* arguments = Find<QLineEdit>(&s.window, "txtEngineArguments");
  auto* output = Find<QPlainTextEdit>(&s.window, "txtCompileOutput");
  // Geometries taken at the first size are the baseline for measuring the growth.
  const QRect argumentsBefore = arguments->geometry(), previewBefore = preview->geometry(), outputBefore = output->geometry();
  EXPECT_LT(arguments->width(), arguments->fontMetrics().horizontalAdvance(arguments->text())) << "cut at the first size";
  s.window.resize(s.window.size() + QSize(600, 300));
  QTest::qWait(50);
  EXPECT_GT(arguments->width(), arguments->fontMetrics().horizontalAdvance(arguments->text())) << "whole when it grows";
  EXPECT_GT(arguments->width(), argumentsBefore.width() + 300);
  EXPECT_GT(Find(&s.window, "txtStepArguments")->width(), argumentsBefore.width() + 300);
  // Both the preview and the output must take almost all of the 300 extra pixels, in width and in
  // height.
  for (auto [box, before] : {std::pair{static_cast<QWidget*>(preview), previewBefore}, std::pair{static_cast<QWidget*>(output), outputBefore}}) {
    EXPECT_GE(box->width(), before.width() + 290) << box->objectName().toStdString();
    EXPECT_GE(box->height(), before.height() + 290) << box->objectName().toStdString();
  }
  EXPECT_LT(preview->geometry().right(), output->geometry().left()) << "side by side";
}

// Quake, Quake 2 and back on the Profile panel: what the user typed for Quake comes back, and the
// store keeps it.
TEST(CompilePanelView, SwitchingTheGameAndBackKeepsWhatTheUserTyped) {
  CompileShown s;
  auto& m = s.h.main();
  m.listView.setListIndex(kCompile);
  // The folder's name contains a space, so it must survive being typed, stored and shown.
  const std::string folder = (s.h.home.path() / "my quake").string(), engine = (s.bin / "quakespasm").string();
  for (const auto& [name, text] : {std::pair<const char*, std::string>{"txtGameDir", folder}, {"txtMod", "mymod"},
                                   {"txtEngine", engine}}) {
    auto* box = Find<QLineEdit>(&s.window, name);
    box->selectAll();
    QTest::keyClicks(box, QString::fromStdString(text));
  }
  auto* game = Find<QComboBox>(&s.window, "GameEngine");
  // The game is changed on the Profile panel (category 0), and the Compile panel is shown again to
  // read its fields.
  auto show = [&](int gameIndex) {
    m.listView.setListIndex(0);
    game->setCurrentIndex(gameIndex);
    m.listView.setListIndex(kCompile);
  };
  show(1);
  // Index 1 is Quake 2, whose fields show its own mod, not the one typed for Quake.
  EXPECT_EQ(Find<QLineEdit>(&s.window, "txtMod")->text(), "baseq2") << "Quake 2's own settings";
  show(0);
  EXPECT_EQ(Find<QLineEdit>(&s.window, "txtGameDir")->text().toStdString(), folder);
  EXPECT_EQ(Find<QLineEdit>(&s.window, "txtMod")->text(), "mymod");
  EXPECT_EQ(Find<QLineEdit>(&s.window, "txtEngine")->text().toStdString(), engine);
  // The store holds the Quake values that were typed, not those of Quake 2, which was shown in
  // between.
  const auto stored = LoadCompileSettings(*s.h.store, "p0");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->game, CompileGame::Quake);
  EXPECT_EQ(stored->gameDir, folder);
  EXPECT_EQ(stored->mod, "mymod");
  EXPECT_EQ(stored->engine, engine);
}

}  // namespace
}  // namespace yfe
