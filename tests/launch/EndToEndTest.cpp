// The whole launch with real parts, the way a file manager opens maps: the built yelto_fe is
// started with two host map paths under a temporary home, ends by itself without a window, and
// the real DOSBox it starts (no display: SDL's dummy drivers) runs the written batch file and in
// it the stand-in editor; the test reads what the editor received.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "cfg/CfgKeys.h"
#include "launch/DosBoxConf.h"
#include "launch/EndToEndSupport.h"
#include "app/RunCommand.h"
#include "platform/SystemPorts.h"

namespace yfe::test {
namespace {

std::vector<std::string> CfgLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The values of one key in a CFG text, in file order.
std::vector<std::string> ValuesOf(const std::vector<std::string>& lines, std::string_view key) {
  std::vector<std::string> values;
  for (const auto& line : lines)
    if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == ' ')
      values.push_back(line.substr(key.size() + 1));
  return values;
}

// The user's own DOSBox configuration, which DOSBox reads before the run's: its [autoexec]
// takes C: for a folder of its own and leaves a file there.
fs::path WriteUsersDosBoxConf(const Harness& h, const fs::path& usersOwnC) {
  QProcess printconf;
  printconf.setProcessEnvironment(UserEnvironment(h));
  printconf.start(YFE_DOSBOX, {"-printconf"});
  printconf.waitForFinished(30000);
  const fs::path conf = printconf.readAllStandardOutput().trimmed().toStdString();
  fs::create_directories(conf.parent_path());
  fs::create_directories(usersOwnC);
  std::ofstream(conf) << "[autoexec]\nmount c \"" << usersOwnC.string() << "\"\nc:\necho user>C:\\USER.TXT\n";
  return conf;
}

// Names that DOS opens all the way: the batch file's bytes, the mounts and the editor's
// arguments are what they always were, whatever else the run adds.
TEST(EndToEnd, MapsOpenedFromAFileManagerRunTheEditorInDosBox) {
  Harness h;
  auto extraConf = h.home.Write("extra.conf", "[cpu]\ncycles=max\n[mixer]\nnosound=true\n");
  PrepareUser(h, extraConf);
  const fs::path usersOwnC = h.home.path() / "users own c";
  WriteUsersDosBoxConf(h, usersOwnC);
  // The first map names its profile in its header; the second lies outside every drive, in a
  // folder with a blank in its name.
  auto onDrive = h.WriteC("MAPS/A.MAP", "// profile mymod\r\n{\r\n}\r\n");
  auto outside = h.home.Write("my maps/B.MAP", "{ b }");
  const std::string mainCfg = h.home.Read("dos/YELTO/Yelto.cfg");

  QProcess frontEnd;
  StartFrontEnd(frontEnd, h, {onDrive, outside});
  const std::string problem = FrontEndProblem(frontEnd);
  ASSERT_EQ(problem, "");

  const fs::path editorOut = h.driveC / "YELTO" / "YELTO.OUT";
  bool editorRan = PollUntil(60s, [&] { return ReadAll(editorOut).find("OK D:") != std::string::npos; });
  // The run's configuration exits DOSBox after the editor; one still running is a fault.
  EXPECT_EQ(EndStragglers(h, 30s), 0u) << "DOSBox was left running";
  ASSERT_TRUE(editorRan) << "the editor never ran\n" << ReadAll(editorOut);
  EXPECT_EQ(h.home.Read("dos/YELTO/Yelto_fe.bat"),
            "@echo OFF\r\nC:\r\ncd C:\\YELTO\\\r\nC:\\YELTO\\YELTO.EXE C:\\MAPS\\A.MAP D:\\B.MAP\r\n");
  EXPECT_EQ(ReadAll(editorOut),
            "TAIL= C:\\MAPS\\A.MAP D:\\B.MAP\r\nDIR=C:\\YELTO\r\nOK C:\\MAPS\\A.MAP\r\nOK D:\\B.MAP\r\n");
  EXPECT_EQ(ReadAll(onDrive), "SAVED\r\n// profile mymod\r\n{\r\n}\r\n");
  EXPECT_EQ(ReadAll(outside), "SAVED\r\n{ b }");
  // DOSBox read the user's own configuration first; the run took C: back for the table's folder.
  EXPECT_EQ(ReadAll(usersOwnC / "USER.TXT"), "user\r\n");

  EXPECT_EQ(h.home.Read("dos/BACKUPS/A.bak"), "// profile mymod\r\n{\r\n}\r\n");
  EXPECT_EQ(h.home.Read("dos/BACKUPS/B.bak"), "{ b }");

  // The header's profile was read and written back from the controls: every key of the table
  // once, with that profile's values; the default profile's file is left alone.
  auto lines = CfgLines(h.home.Read("dos/YELTO/mymod.cfg"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "profile mymod");
  for (std::string_view key : CfgKeyTable()) EXPECT_EQ(ValuesOf(lines, std::string(key)).size(), 1u) << key;
  const std::pair<std::string_view, std::string> expected[] = {
      {"quake2", "1"},
      {"gamma", ".7"},
      {"vid_mode", "3"},
      {"draw_models", "1"},
      {"texturename", "base/floor 1"},
      {"mdlpaks", "C:/Q2/pak0.pak;C:/Q2/pak1.pak"},
      {"my_key", "some value"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(ValuesOf(lines, key), std::vector<std::string>{value}) << key;
  EXPECT_EQ(h.home.Read("dos/YELTO/Yelto.cfg"), mainCfg);
}

// Whether bwrap can make a sandbox on this machine (a container may forbid its namespaces).
bool SandboxWorks() {
  if (!fs::exists("/usr/bin/bwrap")) return false;
  QProcess probe;
  probe.start("/usr/bin/bwrap", {"--ro-bind", "/", "/", "--dev", "/dev", "true"});
  return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// A DOSBox that sees nothing of the machine but the system's programs and the user's home, as
// Flatpak and snap builds do, still reads the run and starts the editor: the run's files lie in
// the user's cache folder. The runtime folder and /tmp are empty in its sandbox.
TEST(EndToEnd, DosBoxInASandboxThatSeesOnlyTheHomeRunsTheEditor) {
  if (!SandboxWorks()) GTEST_SKIP() << "bwrap cannot make a sandbox here";
  Harness h;
  PrepareUser(h, h.home.Write("extra.conf", "[mixer]\nnosound=true\n"));
  TempFolder tools;
  const fs::path sandboxed = tools.Write(
      "dosbox-sandboxed",
      "#!/bin/sh\nexec /usr/bin/bwrap --ro-bind /usr /usr --symlink usr/lib /lib --symlink usr/lib64 /lib64 "
      "--symlink usr/bin /bin --symlink usr/sbin /sbin --ro-bind /etc /etc --dev /dev --proc /proc --tmpfs /tmp "
      "--bind \"$HOME\" \"$HOME\" --tmpfs \"$XDG_RUNTIME_DIR\" --die-with-parent " YFE_DOSBOX " \"$@\"\n");
  fs::permissions(sandboxed, fs::perms::owner_all);
  WriteSetting(*h.store, "DOSBox", "Program", sandboxed.string());
  const fs::path map = h.WriteC("MAPS/A.MAP", "{\r\n}\r\n");

  QProcess frontEnd;
  StartFrontEnd(frontEnd, h, {map});
  ASSERT_EQ(FrontEndProblem(frontEnd), "");
  const fs::path editorOut = h.driveC / "YELTO" / "YELTO.OUT";
  const bool editorRan = PollUntil(60s, [&] { return ReadAll(editorOut).find("OK C:") != std::string::npos; });
  EXPECT_EQ(EndStragglers(h, 30s), 0u) << "DOSBox was left running";
  ASSERT_TRUE(editorRan) << "the editor never ran\n" << ReadAll(editorOut);
  EXPECT_EQ(ReadAll(map), "SAVED\r\n{\r\n}\r\n");
}

// A launcher that starts DOSBox in the background and returns at once: the run lives on in its
// session, so the user is told nothing, the run's files stay for DOSBox and the editor runs,
// saving a long-named map through the run's own link.
TEST(EndToEnd, DosBoxLauncherThatReturnsAtOnceStillRunsTheEditor) {
  Harness h;
  PrepareUser(h, h.home.Write("extra.conf", "[mixer]\nnosound=true\n"));
  TempFolder tools;
  const fs::path launcher = tools.Write("dosbox-in-background", "#!/bin/sh\n" YFE_DOSBOX " \"$@\" &\nexit 0\n");
  fs::permissions(launcher, fs::perms::owner_all);
  WriteSetting(*h.store, "DOSBox", "Program", launcher.string());
  const fs::path map = h.WriteC("MAPS/a long map name.map", "{\r\n}\r\n");

  QProcess frontEnd;
  StartFrontEnd(frontEnd, h, {map});
  ASSERT_EQ(FrontEndProblem(frontEnd), "");
  const fs::path editorOut = h.driveC / "YELTO" / "YELTO.OUT";
  const bool editorRan = PollUntil(60s, [&] { return ReadAll(editorOut).find("OK ") != std::string::npos; });
  EXPECT_EQ(EndStragglers(h, 30s), 0u) << "DOSBox was left running";
  ASSERT_TRUE(editorRan) << "the editor never ran\n" << ReadAll(editorOut);
  EXPECT_EQ(ReadAll(map), "SAVED\r\n{\r\n}\r\n");
}

// Another copy stopped while it held the guard of the run folders (Ctrl+Z at the wrong moment):
// a map opened from a file manager still reaches the editor, without waiting for that copy.
TEST(EndToEnd, AGuardKeptByAStoppedCopyDoesNotHoldALaunch) {
  Harness h;
  PrepareUser(h, h.home.Write("extra.conf", "[mixer]\nnosound=true\n"));
  StoppedLockHolder holder(RuntimeFolder(h) / "yelto_fe" / "runs.lock");
  const fs::path map = h.WriteC("MAPS/A.MAP", "{\r\n}\r\n");

  QProcess frontEnd;
  StartFrontEnd(frontEnd, h, {map});
  ASSERT_EQ(FrontEndProblem(frontEnd), "");
  const fs::path editorOut = h.driveC / "YELTO" / "YELTO.OUT";
  const bool editorRan = PollUntil(60s, [&] { return ReadAll(editorOut).find("OK C:") != std::string::npos; });
  EXPECT_EQ(EndStragglers(h, 30s), 0u) << "DOSBox was left running";
  ASSERT_TRUE(editorRan) << "the editor never ran\n" << ReadAll(editorOut);
}

// The run's [autoexec] with the real DOSBox: the mounts' messages land in the log on the run's
// own drive (and so not on DOSBox's screen), the run's own mount says nothing, and the batch
// file still runs.
TEST(EndToEnd, TheRunsAutoexecSendsTheMountMessagesToItsLog) {
  Harness h;
  const fs::path run = h.home.path() / "run-1";
  fs::create_directories(run / "drive");
  std::ofstream(run / "drive" / "Yelto_fe.bat", std::ios::binary) << "@echo off\r\ncopy Y:\\MOUNTS.LOG C:\\MOUNTS.TXT\r\n";
  const auto conf = DosBoxConfText({{'C', h.driveC}}, 'Y', (run / "drive").string());
  ASSERT_TRUE(conf);
  std::ofstream(run / "dosbox.conf") << *conf;
  QProcess dosbox;
  dosbox.setProcessEnvironment(UserEnvironment(h));
  QStringList arguments;
  for (const auto& argument : DosBoxArguments((run / "dosbox.conf").string(), "")) arguments << QString::fromStdString(argument);
  dosbox.start(YFE_DOSBOX, arguments);
  ASSERT_TRUE(dosbox.waitForFinished(60000)) << "DOSBox did not end";
  const std::string log = ReadAll(h.driveC / "MOUNTS.TXT");
  EXPECT_NE(log.find("Drive C is mounted as local directory"), std::string::npos) << log;
  EXPECT_EQ(log.find("Drive Y"), std::string::npos) << log;
  EXPECT_EQ(ReadAll(run / "drive" / "STARTED"), "Yelto_fe\r\n");
}

TEST(EndToEnd, MissingDosBoxProgramIsNamedInAMessage) {
  Harness h;
  h.WriteC("YELTO/YELTO.EXE", "");
  QtLauncher launcher;
  App app(Ports{*h.store, h.drives, h.dialogs, launcher, h.waiter, h.events, h.env, h.association});
  app.state.EditorDir = "C:\\YELTO\\";
  app.state.TempDir = h.env.tempDirectory + "/";
  app.frmMain.txtCommandline.setText("C:\\YELTO\\YELTO.EXE");
  app.frmMain.txtDosBoxProgram.setText("no-such-dosbox-program");
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  EXPECT_EQ(LaunchYelto(app), -1);
  EXPECT_NE(h.dialogs.shown.back().text.find("DOSBox could not be started:\r\nno-such-dosbox-program\r\n"),
            std::string::npos)
      << h.dialogs.shown.back().text;
  EXPECT_EQ(NamesIn(h.env.tempDirectory), std::vector<std::string>{"runs.lock"}) << "the run's folder is gone";
}

// The real DOSBox ending at once: what it wrote is shown, and the run leaves nothing behind.
TEST(EndToEnd, DosBoxThatEndsAtOnceIsShownWithWhatItSaid) {
  struct Case {
    const char* what;
    const char* extraConf;
    const char* videoDriver;
    const char* inMessage;
  };
  const Case cases[] = {
      {"a bad extra configuration", "[dosbox]\nlanguage=/no/such/language/file\n", "dummy",
       "Can't load messages: /no/such/language/file"},
      {"no display", "", "x11", "Can't init SDL"},
  };
  for (const auto& c : cases) {
    Harness h;
    ScopedVariable home("HOME", h.home.path().string()), video("SDL_VIDEODRIVER", c.videoDriver),
        display("DISPLAY", ":99"), audio("SDL_AUDIODRIVER", "dummy");
    h.WriteC("YELTO/YELTO.EXE", "");
    QtLauncher launcher;
    App app(Ports{*h.store, h.drives, h.dialogs, launcher, h.waiter, h.events, h.env, h.association});
    app.state.EditorDir = "C:\\YELTO\\";
    app.frmMain.txtCommandline.setText("C:\\YELTO\\YELTO.EXE");
    app.frmMain.txtDosBoxProgram.setText(YFE_DOSBOX);
    app.frmMain.txtDosBoxConf.setText(h.home.Write("extra.conf", c.extraConf).string());
    h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
    EXPECT_EQ(LaunchYelto(app), -1) << c.what;
    const std::string text = h.dialogs.shown.empty() ? "" : h.dialogs.shown.back().text;
    EXPECT_NE(text.find("DOSBox ended at once, before it started Yelto. What DOSBox said:\r\n"), std::string::npos)
        << c.what << ": " << text;
    EXPECT_NE(text.find(c.inMessage), std::string::npos) << c.what << ": " << text;
    EXPECT_EQ(NamesIn(h.env.tempDirectory), std::vector<std::string>{"runs.lock"}) << c.what;
  }
}

}  // namespace
}  // namespace yfe::test
