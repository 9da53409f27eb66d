// The whole launch with real parts, the way a file manager opens maps: the built yelto_fe is
// started with two host map paths under a temporary home, ends by itself without a window, and
// the real DOSBox it starts (no display: SDL's dummy drivers) runs the written batch file and in
// it the stand-in editor; the test reads what the editor received.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "cfg/CfgKeys.h"
#include "launch/Launch.h"
#include "platform/SystemPorts.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

template <typename Done>
bool PollUntil(std::chrono::seconds limit, Done done) {
  auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return done();
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The live processes whose command line names `marker` (the run's own DOSBox configuration).
std::vector<pid_t> ProcessesNaming(const std::string& marker) {
  std::vector<pid_t> pids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (ReadAll(entry.path() / "cmdline").find(marker) != std::string::npos) pids.push_back(std::stoi(name));
  }
  return pids;
}

// Waits (bounded) for the processes naming `marker` to end, then kills any left. The number
// that had to be killed.
std::size_t EndStragglers(const std::string& marker, std::chrono::seconds limit) {
  PollUntil(limit, [&] { return ProcessesNaming(marker).empty(); });
  auto left = ProcessesNaming(marker);
  for (pid_t pid : left) kill(pid, SIGKILL);
  return left.size();
}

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

// A user's store and DOS drive: two profiles, the default one ("Main", Yelto.cfg) and "My Mod"
// (mymod.cfg), the editor at C:\YELTO\YELTO.EXE, backups on, the real DOSBox.
void PrepareUser(Harness& h, const fs::path& extraConf) {
  auto& store = *h.store;
  WriteSetting(store, "Drives", "C", h.driveC.string());
  WriteSetting(store, "DOSBox", "Program", YFE_DOSBOX);
  WriteSetting(store, "DOSBox", "Conf", extraConf.string());
  WriteSetting(store, "Init", "CommandLine", "C:\\YELTO\\YELTO.EXE");
  WriteSetting(store, "Init", "CreateBackups", "1");
  WriteSetting(store, "Init", "BackupsDir", "C:\\BACKUPS\\");
  WriteSetting(store, "Profiles", "Count", "1");
  WriteSetting(store, "Profiles", "Default", "0");
  WriteSetting(store, "Profiles\\0", "DisplayName", "Main");
  WriteSetting(store, "Profiles\\0", "CFGFile", "Yelto");
  WriteSetting(store, "Profiles\\1", "DisplayName", "My Mod");
  WriteSetting(store, "Profiles\\1", "CFGFile", "mymod");

  fs::create_directories(h.driveC / "YELTO");
  fs::copy_file(YFE_STANDIN_EDITOR, h.driveC / "YELTO" / "YELTO.EXE", fs::copy_options::overwrite_existing);
  h.WriteC("YELTO/Yelto.cfg", "quake2 0\r\ngamma .2\r\nvid_mode 1\r\ndraw_models 0\r\n");
  h.WriteC("YELTO/mymod.cfg",
           "quake2 1\r\ngamma .7\r\nvid_mode 3\r\ndraw_models 1\r\ntexturename base/floor 1\r\n"
           "mdlpaks C:/Q2/pak0.pak;C:/Q2/pak1.pak\r\nmy_key some value\r\n");
}

QProcessEnvironment UserEnvironment(const Harness& h) {
  auto env = QProcessEnvironment::systemEnvironment();
  auto at = [&h](const char* sub) { return QString::fromStdString((h.home.path() / sub).string()); };
  env.insert("HOME", at(""));
  env.insert("XDG_CONFIG_HOME", at("config"));
  env.insert("XDG_DATA_HOME", at("data"));
  env.insert("TMPDIR", at("tmp"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_VIDEODRIVER", "dummy");
  env.insert("SDL_AUDIODRIVER", "dummy");
  return env;
}

TEST(EndToEnd, MapsOpenedFromAFileManagerRunTheEditorInDosBox) {
  Harness h;
  auto extraConf = h.home.Write("extra.conf", "[cpu]\ncycles=max\n[mixer]\nnosound=true\n");
  PrepareUser(h, extraConf);
  // The first map names its profile in its header; the second lies outside every drive, in a
  // folder with a blank in its name.
  auto onDrive = h.WriteC("MAPS/A.MAP", "// profile mymod\r\n{\r\n}\r\n");
  auto outside = h.home.Write("my maps/B.MAP", "{ b }");
  const std::string mainCfg = h.home.Read("dos/YELTO/Yelto.cfg");
  const std::string runConf = (h.home.path() / "tmp" / "yelto_fe-dosbox.conf").string();

  QProcess frontEnd;
  frontEnd.setProcessEnvironment(UserEnvironment(h));
  frontEnd.setWorkingDirectory(QString::fromStdString(h.home.path().string()));
  frontEnd.start(YFE_PROGRAM, {QString::fromStdString(onDrive.string()), QString::fromStdString(outside.string())});
  ASSERT_TRUE(frontEnd.waitForStarted(10000));
  // A window would keep the program running: the direct launch ends by itself.
  bool ended = frontEnd.waitForFinished(60000);
  if (!ended) frontEnd.kill();
  const std::string output = (frontEnd.readAllStandardOutput() + frontEnd.readAllStandardError()).toStdString();
  ASSERT_TRUE(ended) << "yelto_fe did not end by itself\n" << output;
  EXPECT_EQ(frontEnd.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(frontEnd.exitCode(), 0) << output;

  const fs::path editorOut = h.driveC / "YELTO" / "YELTO.OUT";
  bool editorRan = PollUntil(60s, [&] { return ReadAll(editorOut).find("DIR=") != std::string::npos; });
  // The run's configuration exits DOSBox after the editor; one still running is a fault.
  EXPECT_EQ(EndStragglers(runConf, 30s), 0u) << "DOSBox was left running";
  ASSERT_TRUE(editorRan) << "the editor never ran\n" << ReadAll(runConf);
  EXPECT_EQ(ReadAll(editorOut), "TAIL= C:\\MAPS\\A.MAP D:\\B.MAP\r\nDIR=C:\\YELTO\r\n") << ReadAll(runConf);

  EXPECT_EQ(h.home.Read("dos/BACKUPS/A.bak"), "// profile mymod\r\n{\r\n}\r\n");
  EXPECT_EQ(h.home.Read("dos/BACKUPS/B.bak"), "{ b }");

  // The header's profile was read and written back from the controls: every key of the table
  // once, with that profile's values; the default profile's file is left alone.
  auto lines = CfgLines(h.home.Read("dos/YELTO/mymod.cfg"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "profile mymod");
  for (const auto& key : CfgKeyTable()) EXPECT_EQ(ValuesOf(lines, key.name).size(), 1u) << key.name;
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
}

}  // namespace
}  // namespace yfe::test
