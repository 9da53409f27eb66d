// A Run is one plan: the preview shows it, and the start writes and starts exactly what the
// preview shows, from that plan alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/TextProcs.h"
#include "launch/ProgramLookup.h"
#include "launch/RunPreview.h"
#include "launch/StartRun.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

// SetUp fills inputs with the editor's folder and program, the harness drive table, the home
// folder as current directory and the temp folder with a trailing slash. Each test changes a copy
// or the fixture's inputs and then calls PlanRun.
class RunPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.WriteC("YELTO/YELTO.EXE", "");
    h.WriteC("MAPS/A.MAP", "a");
    inputs.batch = {"C:\\YELTO\\", "C:\\YELTO\\YELTO.EXE", false, "", {}, ""};
    inputs.drives = h.drives.table();
    inputs.currentDirectory = h.home.path().string();
    inputs.tempDir = h.env.tempDirectory + "/";
  }
  // StartRun receives the harness drives, launcher and waiter, so each start and wait is recorded
  // for the assertions.
  RunPorts HarnessPorts() { return {h.drives, h.launcher, h.waiter, nullptr, nullptr}; }
  Harness h;
  RunInputs inputs;
};

// PlanRun is called once. In editorLine, A.MAP keeps its name, the long e1m1_remake.map becomes
// Y:\E1M1_REM.MAP in the run's drive, and castle.map outside drive C gets D:. StartRun must then
// work from this plan alone.
TEST_F(RunPlanTest, TheStartWritesAndStartsWhatThePreviewOfItsPlanShows) {
  auto longName = h.WriteC("MAPS/e1m1_remake.map", "{");
  auto outside = h.home.Write("my maps/castle.map", "{");
  inputs.batch.maps = {"C:\\MAPS\\A.MAP", longName.string(), outside.string()};
  // The padding around the program path is trimmed, as start.program shows.
  inputs.dosBox.program = " /opt/dosbox/bin/dosbox ";
  inputs.dosBox.extraConf = "/home/ann/my dosbox.conf";
  inputs.dosBox.run.core = "dynamic";
  inputs.dosBox.run.windowFromVideoMode = true;
  inputs.videoMode = "800x600";
  // Backups are on with a folder that has no trailing backslash. C is home/dos, so A.bak lands in
  // dos/BACKUPS.
  inputs.backups = {true, "C:\\BACKUPS", false, ".bak"};

  const RunPlanning planning = PlanRun(inputs);
  ASSERT_TRUE(planning.plan);
  const RunPlan& plan = *planning.plan;
  EXPECT_EQ(plan.editorLine, "C:\\YELTO\\YELTO.EXE C:\\MAPS\\A.MAP Y:\\E1M1_REM.MAP D:\\castle.map");
  // A drive added after planning is no part of this run: the start does not plan again.
  h.drives.setTable({{'C', h.driveC}, {'E', h.home.path()}});

  RunOutcome outcome = StartRun(plan, HarnessPorts());
  ASSERT_TRUE(outcome.ok());
  ASSERT_EQ(h.launcher.starts.size(), 1u);
  EXPECT_EQ(h.waiter.waits, std::vector<int>{1000});
  EXPECT_EQ(h.home.Read("dos/BACKUPS/A.bak"), "a");

  const fs::path run = h.launcher.runFolders.back();
  const std::string batch = FileText(h.driveC / "YELTO" / "Yelto_fe.bat");
  const std::string conf = FileText(run / "dosbox.conf");
  EXPECT_EQ(FileText(run / "drive" / "Yelto_fe.bat"), batch);
  // The E drive that was added after planning must not be mounted.
  EXPECT_EQ(conf.find("mount E"), std::string::npos) << conf;
  EXPECT_NE(conf.find("[sdl]\nwindowresolution=800x600\noutput=opengl\n[cpu]\ncore=dynamic\n[autoexec]\n"),
            std::string::npos)
      << conf;
  const auto& start = h.launcher.starts[0];
  EXPECT_EQ(start.program, "/opt/dosbox/bin/dosbox");
  // The extra conf comes after the run's conf, and both follow -userconf.
  EXPECT_EQ(start.arguments, (std::vector<std::string>{"-userconf", "-conf", (run / "dosbox.conf").string(), "-conf",
                                                       "/home/ann/my dosbox.conf"}));

  std::string shownBatch = batch;
  ReplaceAll(shownBatch, "\r\n", "\n");
  // The command line, as a shell reads it back, is what was started; the rest is byte for byte.
  const auto [commandLine, rest] = TakeCommandLine(RunPreviewText(planning, run.string()));
  std::vector<std::string> started{start.program};
  started.insert(started.end(), start.arguments.begin(), start.arguments.end());
  EXPECT_EQ(ShellWords(commandLine), started) << commandLine;
  EXPECT_EQ(rest, "Yelto_fe.bat, in C:\\YELTO\\ and on the run's own drive:\n" + shownBatch + "\nDOSBox command line:\n" +
                      "\n\n" + (run / "dosbox.conf").string() + ":\n" + conf);
}

// Why Run would stop is known before anything is written; the preview says it in words.
TEST_F(RunPlanTest, APlanThatCannotRunWritesNothingAndThePreviewSaysWhy) {
  // Each case changes a copy of the inputs. The planning must then hold no plan, give the expected
  // stop kind, and have a preview that starts with the given words.
  struct Case {
    const char* what;
    std::function<void(RunInputs&)> arrange;
    RunStop::Kind kind;
    const char* preview;
  };
  const Case cases[] = {
      {"a command DOS would read as two",
       [](RunInputs& in) { in.batch.command = "C:\\YELTO\\YELTO.EXE >NUL"; }, RunStop::Kind::Batch,
       "Run would stop here:\nThe command line holds \">\", which DOS would read as part of a command:\n"},
      {"every letter taken",
       [](RunInputs& in) {
         // Mapping D to Y to C's folder leaves no letter free for the run's own drive.
         for (char letter = 'D'; letter <= 'Y'; ++letter) in.drives[letter] = in.drives['C'];
       },
       RunStop::Kind::NoRunLetter, "Run would stop here: no DOS drive letter is left for the run's own drive.\n"},
      {"a folder DOSBox cannot mount",
       [this](RunInputs& in) { in.batch.maps = {h.home.Write("100%/a.map", "{").string()}; },
       RunStop::Kind::Unmountable, "Run would stop here: DOSBox cannot mount the folder of drive D: "},
      {"the editor's drive taken out of the table",
       [](RunInputs& in) { in.drives.erase('C'); }, RunStop::Kind::Batch,
       "Run would stop here:\nThe batch file that starts Yelto could not be written:\nC:\\YELTO\\Yelto_fe.bat\n"
       "The folder does not exist or its drive is not mapped\n"},
      {"the editor's folder gone",
       [](RunInputs& in) { in.batch.editorDir = "C:\\GONE\\"; }, RunStop::Kind::Batch,
       "Run would stop here:\nThe batch file that starts Yelto could not be written:\nC:\\GONE\\Yelto_fe.bat\n"},
  };
  for (const auto& c : cases) {
    RunInputs in = inputs;
    c.arrange(in);
    const RunPlanning planning = PlanRun(in);
    ASSERT_FALSE(planning.plan) << c.what;
    EXPECT_EQ(planning.stop.kind, c.kind) << c.what;
    EXPECT_EQ(RunPreviewText(planning, "/r").rfind(c.preview, 0), 0u) << c.what << ": " << RunPreviewText(planning, "/r");
  }
  // Checked after every case, so no failing plan wrote the batch.
  EXPECT_FALSE(fs::exists(h.driveC / "YELTO" / "Yelto_fe.bat"));
}

// DOSBox is found as the start finds it: a path names the file, a bare name is looked for in the
// folders of the search path.
TEST(ProgramLookup, FindsExecutableFilesByPathOrInTheSearchPath) {
  // A path is found only if it names an executable file. A bare name is looked for in each folder
  // of the colon-separated search path, so /nowhere is passed over. An empty name is never found.
  TempFolder bin;
  const fs::path program = bin.Write("tools/my-dosbox", "#!/bin/sh\n");
  // Only this file is given execute permission. not-a-program is the same kind of file without it.
  fs::permissions(program, fs::perms::owner_all);
  const fs::path plain = bin.Write("tools/not-a-program", "text");
  fs::create_directories(bin.path() / "tools/a-folder");
  const std::string tools = (bin.path() / "tools").string();
  const struct {
    std::string program, searchPath;
    bool found;
  } cases[] = {
      {program.string(), "", true},
      {plain.string(), "", false},
      {(bin.path() / "tools/a-folder").string(), "", false},
      {"my-dosbox", "/nowhere:" + tools, true},
      {"my-dosbox", "/nowhere", false},
      {"not-a-program", tools, false},
      {"a-folder", tools, false},
      {"", tools, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramFound(c.program, c.searchPath), c.found) << c.program << " in " << c.searchPath;
}

}  // namespace
}  // namespace yfe::test
