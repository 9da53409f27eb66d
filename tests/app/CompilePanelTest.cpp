// The Compile panel's commands on the window model, with a step runner that runs nothing: which
// map a compile takes, the settings of a profile's first use, an error before anything runs,
// the marking of the output and closing while a compile runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/CompilePanel.h"
#include "settings/CompileStore.h"
#include "settings/LaunchSettings.h"
#include "support/ReplayingTools.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;

// Records each started command and keeps its events for the test to drive, without running
// anything. Start always succeeds, so a compile stays running until Stop or events.finished is
// called.
class HeldSteps : public StepProcesses {
 public:
  std::vector<PlannedCommand> started;
  Events events;
  Outcome Start(const PlannedCommand& command, Events e) override {
    started.push_back(command);
    // Only the latest command's events are kept, replacing those of any earlier step.
    events = std::move(e);
    return Outcome::Success();
  }
  // Reports exit code 143 through the held events; the panel shows this as the step "ended before
  // it finished".
  void Stop() override { events.finished(143); }
  // The engine is reported running at once.
  Outcome StartEngine(const PlannedCommand&, EngineEvents engine) override {
    engine.running();
    return Outcome::Success();
  }
};

struct CompileModel : ::testing::Test {
  test::Harness h;
  HeldSteps steps;
  // bin is declared before path because path's initialiser reads it, and members are initialised
  // in declaration order.
  fs::path bin = h.home.path() / "bin";
  test::ScopedVariable path{"PATH", bin.string()};

  CompileModel() {
    // Empty shell scripts, made executable, for the three tools and the engine; PATH is set to bin
    // alone, so lookups find exactly these.
    for (const char* name : {"qbsp", "vis", "light", "quakespasm"})
      fs::permissions(h.home.Write(std::string("bin/") + name, "#!/bin/sh\n"), fs::perms::owner_all);
    h.home.Write("quake/id1/pak0.pak", "PACK");
    h.PlaceEditorAndTwoMaps();
    // Puts HeldSteps into the window model, so compiles are recorded rather than run.
    h.main().stepProcesses = &steps;
  }
  // The map is the first argument of the first command started. An empty result means nothing
  // started.
  std::string FirstMapCompiled() {
    if (steps.started.empty()) return "";
    return steps.started.front().arguments.front();
  }
};

TEST_F(CompileModel, CompilesTheSelectedMapElseTheFirstElseTheMostRecent) {
  auto& m = h.main();
  const std::string a = (h.driveC / "MAPS/A.MAP").string(), b = (h.driveC / "MAPS/B.MAP").string();
  // With MapList empty, the most recent map is used. Its DOS path C:\MAPS\B.MAP comes out as the
  // host path b.
  AddRecentMaps(*h.store, {"C:\\MAPS\\B.MAP"});
  CompileMap(*h.app, false);
  EXPECT_EQ(FirstMapCompiled(), b) << "the most recent map, through the drive table";
  // Ends this compile so the next CompileMap can start. started is cleared before each call, so
  // the first command is the new one.
  steps.Stop();

  m.MapList.AddItem("C:\\MAPS\\A.MAP");
  // The list mixes a DOS path and a host path; both must resolve.
  m.MapList.AddItem(b);
  steps.started.clear();
  CompileMap(*h.app, false);
  EXPECT_EQ(FirstMapCompiled(), a) << "the first map";
  steps.Stop();

  m.MapList.setListIndex(1);
  steps.started.clear();
  CompileMap(*h.app, false);
  EXPECT_EQ(FirstMapCompiled(), b) << "the selected map";
  EXPECT_TRUE(m.CompileRunning());
  EXPECT_FALSE(m.cmdCompile.enabled());
  EXPECT_TRUE(m.cmdStop.enabled());
  // The click reaches HeldSteps::Stop, whose code 143 ends the compile and re-enables cmdCompile.
  m.cmdStop.Click();
  EXPECT_FALSE(m.CompileRunning());
  EXPECT_TRUE(m.cmdCompile.enabled());
  EXPECT_NE(m.compileOutput.failing().find("Stopped: qbsp was ended before it finished."), std::string::npos);
}

TEST_F(CompileModel, AProfilesFirstUseStoresWhatIsFoundAndAnErrorBringsThePanelToTheFront) {
  auto& m = h.main();
  // Removing light makes the first use find that tool missing.
  fs::remove(bin / "light");
  m.GameEngine.setListIndex(1);
  m.MapList.AddItem("C:\\MAPS\\NONE.MAP");
  // The map does not exist, so the command fails before any step starts and switches to the
  // Compile panel.
  m.cmdCompilePlay.Click();
  EXPECT_TRUE(steps.started.empty());
  EXPECT_EQ(m.listView.listIndex(), kCompilePanel);
  EXPECT_TRUE(m.OptionBox[kCompilePanel].visible());
  // The error is the whole output, and all of it is marked failing.
  EXPECT_EQ(m.compileOutput.failing(), m.compileOutput.text());
  EXPECT_EQ(m.compileOutput.text(), "The map C:\\MAPS\\NONE.MAP does not exist.\n");

  // The settings found are stored under profile p0 even though the compile failed.
  const auto stored = LoadCompileSettings(*h.store, "p0");
  ASSERT_TRUE(stored) << "the first use fills the profile's settings";
  EXPECT_EQ(stored->game, CompileGame::Quake2);
  EXPECT_EQ(stored->mod, "baseq2");
  EXPECT_EQ(stored->steps.size(), 3u);
  EXPECT_EQ(m.StepList.entry(0), "qbsp: qbsp") << "a tool set that builds both games";
  EXPECT_EQ(m.StepList.entry(2), "light: qrad3 (missing)");
  // All three steps start ticked, including the one whose tool is missing.
  EXPECT_EQ(m.StepList.ticks(), (std::vector<bool>{true, true, true}));
}

// The panel names the map F7 and F9 act on and why that one, and shows each command F9 will run
// as the program gets it; a missing engine is marked before F9 and the preview says where F9
// would stop. A step's tick is stored and leaves the step out of the preview.
TEST_F(CompileModel, ThePanelNamesTheMapAndShowsWhatF9WillDo) {
  auto& m = h.main();
  const std::string a = (h.driveC / "MAPS/A.MAP").string(), b = (h.driveC / "MAPS/B.MAP").string();
  AddRecentMaps(*h.store, {"C:\\MAPS\\B.MAP"});
  // The caption is refreshed only by LoadCompilePanel, so it is called again after each change to
  // MapList.
  LoadCompilePanel(*h.app);
  EXPECT_EQ(m.txtCompileMap.caption(), "B.MAP, the most recent map (the Launch panel's list is empty)");
  m.MapList.AddItem("C:\\MAPS\\A.MAP");
  m.MapList.AddItem(b);
  LoadCompilePanel(*h.app);
  EXPECT_EQ(m.txtCompileMap.caption(), "A.MAP, the first on the Launch panel (none is selected)");
  m.MapList.setListIndex(1);
  LoadCompilePanel(*h.app);
  EXPECT_EQ(m.txtCompileMap.caption(), "B.MAP, selected on the Launch panel");
  EXPECT_EQ(m.txtCompileMap.tooltip(), b);

  // Setting the game folder rebuilds the preview without another LoadCompilePanel call.
  m.txtGameDir.setText((h.home.path() / "quake").string());
  const std::string preview = m.txtCompilePreview.text();
  const std::string folder = (h.driveC / "MAPS").string(), tools = bin.string();
  // Each piece is found on its own: the map's folder with its qbsp, vis and light commands, the
  // copy into id1/maps, and the engine started in the game folder.
  for (const std::string& line : {"In " + folder + ":\n  " + tools + "/qbsp " + b + "\n  " + tools + "/vis ",
                                  "\n  " + tools + "/light ",
                                  "\nCopy B.bsp (and its light files, when the steps make them) into " +
                                      (h.home.path() / "quake/id1/maps").string() + " as B.bsp",
                                  "\nIn " + (h.home.path() / "quake").string() + ":\n  " + tools + "/quakespasm "})
    EXPECT_NE(preview.find(line), std::string::npos) << line << "\nin\n" << preview;
  EXPECT_FALSE(m.lblEngineMissing.visible());

  // Unticking vis, step 1, stores enabled=false at once and drops the step from the preview.
  m.StepList.Tick(1, false);  // vis
  EXPECT_EQ(LoadCompileSettings(*h.store, "p0")->steps[1].enabled, false);
  EXPECT_EQ(m.txtCompilePreview.text().find("/vis "), std::string::npos) << m.txtCompilePreview.text();

  fs::remove(bin / "quakespasm");
  m.txtEngine.setText("");
  // The engine is looked up again when its text changes, so the text is cleared and then set again
  // after the file is removed.
  m.txtEngine.setText("quakespasm");  // typed again: looked for again
  EXPECT_TRUE(m.lblEngineMissing.visible());
  // rfind with position 0 tests whether the preview starts with the stop notice.
  EXPECT_EQ(m.txtCompilePreview.text().rfind("F9 would stop here: The engine cannot start", 0), 0u)
      << m.txtCompilePreview.text();
}

TEST_F(CompileModel, ClosingWhileACompileRunsAsksWhetherToStopIt) {
  auto& m = h.main();
  m.MapList.AddItem("C:\\MAPS\\A.MAP");
  // Shown first, so visible() can tell whether Close hid it.
  m.Show();
  // With nothing unsaved, the only question on closing is the one about the compile.
  h.state().SettingsChanged = 0;
  CompileMap(*h.app, false);
  ASSERT_TRUE(m.CompileRunning());
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::No, "A compile is running. Stop it and close the window?");
  m.Close();
  // Answering No keeps both the window and the compile.
  EXPECT_TRUE(m.visible());
  EXPECT_TRUE(m.CompileRunning());
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::Yes, "A compile is running. Stop it and close the window?");
  m.Close();
  EXPECT_FALSE(m.visible());
  EXPECT_FALSE(m.CompileRunning());
}

using Mark = OutputLog::Mark;
using MarkedLines = std::vector<std::pair<std::string, Mark>>;

MarkedLines LinesOf(const OutputLog& log) {
  MarkedLines lines;
  // Each line is collected together with its mark through ForEachLine.
  log.ForEachLine([&](std::string_view text, Mark mark) { lines.emplace_back(text, mark); });
  return lines;
}

Mark MarkOfLine(const OutputLog& log, const std::string& line) {
  for (const auto& [text, mark] : LinesOf(log))
    if (text == line + "\n") return mark;
  ADD_FAILURE() << "no line " << line;
  // ADD_FAILURE records the failure but lets the test go on, so None is returned.
  return Mark::None;
}

TEST_F(CompileModel, ColouredOutputWithRedrawsKeepsItsRealLinesAndMarksByColourAndWords) {
  auto& m = h.main();
  m.MapList.AddItem("C:\\MAPS\\A.MAP");
  CompileMap(*h.app, false);
  ASSERT_TRUE(m.CompileRunning());
  const std::string recorded = test::FileText(test::CompileTestdata("output/qbsp-alpha8-leak.txt"));
  // The recording is fed in 37-byte pieces, so escape codes, "\r" redraws and lines are split
  // across Append calls.
  for (std::size_t at = 0; at < recorded.size(); at += 37) steps.events.output(std::string_view(recorded).substr(at, 37));
  steps.events.finished(0);
  // One line for the command, one for each newline in the recording, and one for the reason added
  // after finished(0).
  EXPECT_EQ(m.compileOutput.lineCount(), 1 + std::count(recorded.begin(), recorded.end(), '\n') + 1)
      << "the command, the real lines and the reason: " << m.compileOutput.text();
  // No escape or carriage-return byte may reach the log's text.
  EXPECT_EQ(m.compileOutput.text().find_first_of("\x1b\r"), std::string::npos);
  EXPECT_EQ(MarkOfLine(m.compileOutput, "Leak file written to box_leak.pts"), Mark::Failing);
  EXPECT_EQ(MarkOfLine(m.compileOutput, "            5 portals written to box_leak.leak.prt"), Mark::None);
  EXPECT_EQ(MarkOfLine(m.compileOutput, "Input file: /home/ann/quake/mymaps/box_leak.map"), Mark::None);
  EXPECT_EQ(MarkOfLine(m.compileOutput, "WARNING: unable to find texture skip"), Mark::Warning);
  EXPECT_EQ(MarkOfLine(m.compileOutput, "[100%] time elapsed: 00:00:00.000035"), Mark::None);
  // failing() gathers the failing output line followed by the leak reason.
  EXPECT_EQ(m.compileOutput.failing(), "Leak file written to box_leak.pts\n"
                                       "The map leaks: qbsp reports a leak. Nothing was copied and no engine was started.\n");
}

TEST(OutputLog, MarksTheWholeLineThatAMarkedPieceEndsAndRedrawsALineFromItsStart) {
  OutputLog log;
  std::vector<std::pair<std::string, Mark>> shown;
  log.onAppend = [&](std::string_view text, Mark mark) { shown.emplace_back(text, mark); };
  log.Append("ok\nWARNING: err");
  // This piece ends the open "WARNING: err" line, so its Failing mark covers the whole line,
  // including the part sent earlier.
  log.Append("or in sky\n", Mark::Failing);
  log.Append("[ 10%]");
  // Each "\r" redraws the line from its start, so "[ 10%]" and "[ 20%]" leave no trace in the
  // text.
  log.Append("\r[ 20%]");
  // One piece ends two lines, so both take its Warning mark.
  log.Append("\r[100%] done\nwarned\n", Mark::Warning);
  log.Append("0..1..");
  EXPECT_EQ(log.text(), "ok\nWARNING: error in sky\n[100%] done\nwarned\n0..1..");
  EXPECT_EQ(log.failing(), "WARNING: error in sky\n");
  EXPECT_EQ(LinesOf(log), (MarkedLines{{"ok\n", Mark::None},
                                       {"WARNING: error in sky\n", Mark::Failing},
                                       {"[100%] done\n", Mark::Warning},
                                       {"warned\n", Mark::Warning},
                                       {"0..1..", Mark::None}}));
  // The six Append calls give six pieces handed on unchanged, with no merging or splitting.
  EXPECT_EQ(shown.size(), 6u) << "each piece is handed on as it came";
  log.Clear();
  EXPECT_EQ(log.lineCount(), 0u);
  log.Append("leak\n", Mark::Failing);
  // Clear also empties failing(), so only the new line is in it.
  EXPECT_EQ(log.failing(), "leak\n");
}

TEST(OutputLog, OutputPastItsLimitDropsWholeLinesFromTheFront) {
  OutputLog log;
  const std::string line(99, 'x');
  // Each line is 100 bytes, 99 'x' plus "\n", so fit lines stay within kLimit.
  const std::size_t fit = OutputLog::kLimit / 100;
  for (std::size_t i = 0; i < fit; ++i) log.Append(line + "\n");
  log.Append("bad\n", Mark::Failing);
  log.Append("open");
  // fit + 2 lines went in and fit + 1 remain, so exactly one whole line was dropped from the
  // front.
  EXPECT_EQ(log.lineCount(), fit + 1) << "the oldest line went";
  const MarkedLines lines = LinesOf(log);
  EXPECT_EQ(lines.front().first, line + "\n") << "whole lines only";
  EXPECT_EQ(lines[lines.size() - 2], (std::pair<std::string, Mark>{"bad\n", Mark::Failing}));
  EXPECT_LE(log.text().size(), OutputLog::kLimit);
  log.Append(std::string(OutputLog::kLimit + 10, 'y'));
  EXPECT_EQ(log.lineCount(), 1u);
  // A single piece longer than the limit drops every earlier line and keeps only its last kLimit
  // bytes.
  EXPECT_EQ(log.text(), std::string(OutputLog::kLimit, 'y')) << "a line longer than the limit keeps its end";
}

}  // namespace
}  // namespace yfe
