/*
 * Helpers for the end-to-end launch tests: they read host files and folders, fill a user's
 * settings store and DOS drive C for a launch, build the environment that a started program sees,
 * start and wait for the built yelto_fe, and end leftover DOSBox processes. UserEnvironment and
 * RuntimeFolder share the home's .cache folder. Runs are expected to lie under it, and
 * EndStragglers finds DOSBox processes by that folder appearing in their command line. The tests
 * call PrepareUser before StartFrontEnd and end with EndStragglers, so no DOSBox outlives its
 * Harness.
 */
#include "launch/EndToEndSupport.h"

#include <csignal>
#include <fstream>
#include <sstream>

#include <algorithm>

namespace yfe::test {

// A missing or unreadable file gives an empty string rather than an error. The PollUntil callers
// rely on this while the editor has not written its output yet.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The names are sorted so that comparisons with expected lists do not depend on the order in which
// the file system lists entries; a missing folder makes directory_iterator throw.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void PrepareUser(Harness& h, const fs::path& extraConf, const std::string& editorFolder) {
  auto& store = *h.store;
  // The editor's DOS path follows the folder, so "level_editor" gives C:\level_editor\YELTO.EXE.
  const std::string editor = "C:\\" + editorFolder + "\\YELTO.EXE";
  WriteSetting(store, "Drives", "C", h.driveC.string());
  WriteSetting(store, "DOSBox", "Program", YFE_DOSBOX);
  WriteSetting(store, "DOSBox", "Conf", extraConf.string());
  WriteSetting(store, "Init", "CommandLine", editor);
  WriteSetting(store, "Init", "CreateBackups", "1");
  WriteSetting(store, "Init", "BackupsDir", "C:\\BACKUPS\\");
  WriteSetting(store, "Profiles", "Count", "1");
  WriteSetting(store, "Profiles", "Default", "0");
  WriteSetting(store, "Profiles\\0", "DisplayName", "Main");
  WriteSetting(store, "Profiles\\0", "CFGFile", "Yelto");
  WriteSetting(store, "Profiles\\1", "DisplayName", "My Mod");
  WriteSetting(store, "Profiles\\1", "CFGFile", "mymod");

  fs::create_directories(h.driveC / editorFolder);
  // With overwrite_existing, a second call for the same folder replaces the program instead of
  // throwing.
  fs::copy_file(YFE_STANDIN_EDITOR, h.driveC / editorFolder / "YELTO.EXE", fs::copy_options::overwrite_existing);
  // Both CFG files use CRLF line ends; the launch tests compare the keys written back to mymod.cfg
  // with these values.
  h.WriteC(editorFolder + "/Yelto.cfg", "quake2 0\r\ngamma .2\r\nvid_mode 1\r\ndraw_models 0\r\n");
  h.WriteC(editorFolder + "/mymod.cfg",
           "quake2 1\r\ngamma .7\r\nvid_mode 3\r\ndraw_models 1\r\ntexturename base/floor 1\r\n"
           "mdlpaks C:/Q2/pak0.pak;C:/Q2/pak1.pak\r\nmy_key some value\r\n");
}

fs::path RuntimeFolder(const Harness& h) { return h.home.path() / ".cache"; }

QProcessEnvironment UserEnvironment(const Harness& h) {
  // The tests start from the system environment and override only what ties the run to the
  // temporary home and takes away the display.
  auto env = QProcessEnvironment::systemEnvironment();
  auto at = [&h](const char* sub) { return QString::fromStdString((h.home.path() / sub).string()); };
  fs::create_directories(RuntimeFolder(h));
  fs::permissions(RuntimeFolder(h), fs::perms::owner_all);
  // An empty sub-path yields the home folder itself.
  env.insert("HOME", at(""));
  env.insert("XDG_CONFIG_HOME", at("config"));
  env.insert("XDG_DATA_HOME", at("data"));
  fs::create_directories(h.home.path() / "run");
  env.insert("XDG_RUNTIME_DIR", at("run"));  // the cache folder wins over it
  // With XDG_CACHE_HOME unset, the XDG rule falls back to $HOME/.cache, which is RuntimeFolder, so
  // runs land where EndStragglers looks.
  env.remove("XDG_CACHE_HOME");
  env.insert("TMPDIR", at("tmp"));
  // Qt's offscreen platform lets the program run with no display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_VIDEODRIVER", "dummy");
  env.insert("SDL_AUDIODRIVER", "dummy");
  return env;
}

void StartFrontEnd(QProcess& frontEnd, const Harness& h, const std::vector<fs::path>& maps) {
  QStringList arguments;
  for (const auto& map : maps) arguments << QString::fromStdString(map.string());
  frontEnd.setProcessEnvironment(UserEnvironment(h));
  frontEnd.setWorkingDirectory(QString::fromStdString(h.home.path().string()));
  frontEnd.start(YFE_PROGRAM, arguments);
}

std::string FrontEndProblem(QProcess& frontEnd) {
  // The program gets 10 s to start before the test gives up.
  if (!frontEnd.waitForStarted(10000)) return "yelto_fe did not start";
  // A window would keep the program running: the direct launch ends by itself.
  const bool ended = frontEnd.waitForFinished(60000);
  // The process is killed so that it does not outlive the test.
  if (!ended) frontEnd.kill();
  const std::string output = (frontEnd.readAllStandardOutput() + frontEnd.readAllStandardError()).toStdString();
  if (!ended) return "yelto_fe did not end by itself\n" + output;
  // A crash and a nonzero exit code are both reported, each with the code and what the program
  // wrote.
  if (frontEnd.exitStatus() != QProcess::NormalExit || frontEnd.exitCode() != 0)
    return "yelto_fe ended with " + std::to_string(frontEnd.exitCode()) + "\n" + output;
  return {};
}

namespace {

// The live processes whose command line names `marker`.
std::vector<pid_t> ProcessesNaming(const std::string& marker) {
  std::vector<pid_t> pids;
  std::error_code ec;
  // Each numeric entry of /proc is a process ID; the error_code turns a failed listing into an
  // empty result instead of an exception.
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // cmdline holds the arguments separated by NUL bytes, and the marker is matched inside them. A
    // process that ends between the listing and the read gives an empty text and is skipped.
    if (ReadAll(entry.path() / "cmdline").find(marker) != std::string::npos) pids.push_back(std::stoi(name));
  }
  return pids;
}

}  // namespace

std::size_t EndStragglers(const Harness& h, std::chrono::seconds limit) {
  // Every run's DOSBox is started on a configuration in the runtime folder.
  const std::string marker = RuntimeFolder(h).string() + "/";
  // The wait is bounded by limit, and whatever is still running afterwards is killed. The count
  // returned lets tests expect 0.
  PollUntil(limit, [&] { return ProcessesNaming(marker).empty(); });
  auto left = ProcessesNaming(marker);
  for (pid_t pid : left) kill(pid, SIGKILL);
  return left.size();
}

}  // namespace yfe::test
