#include "platform/RunProcesses.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/LockHolder.h"

extern char** environ;

namespace yfe {

namespace {

constexpr const char* kRunPrefix = "run-";
constexpr const char* kGuardName = "runs.lock";
// The run's session id (its program's process id), written once the program has started.
constexpr const char* kSessionName = "session";
constexpr std::size_t kOutputLimit = 64 * 1024;
constexpr int kGuardPatienceMilliseconds = 1000;

std::string Reason(int error) { return std::strerror(error); }

std::string WithoutSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Whether a live process belongs to the session `session`. `dosbox` is often a wrapper that
// redirects its streams (`exec dosbox "$@" >>log`), so the run's output file says nothing about
// its life; the session that the run's program was started in does, whatever it runs.
bool SessionAlive(pid_t session) {
  if (session <= 1) return false;
  DIR* proc = ::opendir("/proc");
  if (!proc) return true;  // cannot tell: keep the folder
  bool alive = false;
  while (const dirent* entry = ::readdir(proc)) {
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    std::string stat;
    int fd = ::open((std::string("/proc/") + entry->d_name + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    char buffer[512];
    ssize_t got = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (got <= 0) continue;
    stat.assign(buffer, static_cast<std::size_t>(got));
    // After the name in parentheses: state, parent, process group, session.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    long parent = 0, group = 0, sid = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %ld %ld %ld", &state, &parent, &group, &sid) != 4) continue;
    if (sid == session && state != 'Z' && state != 'X') {
      alive = true;
      break;
    }
  }
  ::closedir(proc);
  return alive;
}

pid_t RecordedSession(const std::string& folder) {
  int fd = ::open((folder + "/" + kSessionName).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return 0;
  char buffer[32] = {};
  ssize_t got = ::read(fd, buffer, sizeof buffer - 1);
  ::close(fd);
  return got > 0 ? static_cast<pid_t>(std::atol(buffer)) : 0;
}

void RecordSession(const std::string& folder, pid_t session) {
  int fd = ::open((folder + "/" + kSessionName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;  // the output file's lock still marks the run while the program keeps it
  const std::string text = std::to_string(session) + "\n";
  ssize_t written = ::write(fd, text.data(), text.size());
  (void)written;
  ::close(fd);
}

// Whether nothing uses the run folder `folder` any more: neither a front end (which holds the
// lock of its output file from the folder's making) nor a process of its run's session.
bool LeftOver(const std::string& folder) {
  int fd = ::open((folder + "/" + RunProcesses::kOutputName).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  // Without its output file the folder was left between its making and the file's, which
  // happens under the guard: nothing uses it.
  if (fd < 0) return errno == ENOENT;
  bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free && !SessionAlive(RecordedSession(folder));
}

// Removes the run folders under `parent` that nothing uses any more.
void SweepLeftOvers(const std::string& parent) {
  DIR* dir = ::opendir(parent.c_str());
  if (!dir) return;
  std::vector<std::string> leftOvers;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.rfind(kRunPrefix, 0) == 0 && LeftOver(parent + "/" + name)) leftOvers.push_back(parent + "/" + name);
  }
  ::closedir(dir);
  std::error_code ignored;
  for (const auto& folder : leftOvers) std::filesystem::remove_all(folder, ignored);
}

std::string ReadOutput(const std::string& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > 2 * kOutputLimit) text.erase(0, text.size() - kOutputLimit);
  }
  ::close(fd);
  if (text.size() > kOutputLimit) text.erase(0, text.size() - kOutputLimit);
  return text;
}

// Starts `program` in a session of its own with `output` as its standard output and error and
// the null device as its input, with default signal handling. The child's id, or the error.
int Spawn(const std::string& program, const std::vector<std::string>& arguments, int output, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output, 1);
  posix_spawn_file_actions_adddup2(&actions, output, 2);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int error = ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

RunProcesses::~RunProcesses() {
  for (const auto& [folder, fd] : claims_) ::close(fd);
}

Outcome RunProcesses::NewRunFolder(const std::string& parentText, std::string& folder) {
  const std::string parent = WithoutSeparator(parentText);
  // Two front ends make and sweep run folders one at a time, so a sweep never takes a folder
  // between its making and its lock.
  int guard = ::open((parent + "/" + kGuardName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (guard < 0) return Outcome::Failure(parent + "/" + kGuardName, Reason(errno));
  // A copy that holds the guard longer has hung or was stopped: the launch goes on without the
  // sweep, which a later launch does. Every sweep takes the guard, so none runs meanwhile.
  if (TakeLockWithin(guard, kGuardPatienceMilliseconds)) SweepLeftOvers(parent);

  std::string made = parent + "/" + kRunPrefix + "XXXXXX";
  Outcome outcome;
  if (!::mkdtemp(made.data())) {
    outcome = Outcome::Failure(parent, Reason(errno));
  } else {
    const std::string output = made + "/" + kOutputName;
    int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      outcome = Outcome::Failure(output, Reason(errno));
      if (fd >= 0) ::close(fd);
      std::error_code ignored;
      std::filesystem::remove_all(made, ignored);
    } else {
      claims_[made] = fd;
      folder = made;
    }
  }
  ::close(guard);
  return outcome;
}

RunStart RunProcesses::StartRun(const std::string& program, const std::vector<std::string>& arguments,
                                const std::string& folder, const std::string& readyFile, int watchMilliseconds) {
  RunStart start;
  auto claim = claims_.find(folder);
  if (claim == claims_.end()) {
    start.reason = "the run's folder was not made by this process: " + folder;
    return start;
  }
  const int output = claim->second;
  claims_.erase(claim);
  pid_t pid = 0;
  const int error = Spawn(program, arguments, output, pid);
  // From here the program alone holds the lock, as its standard output and error.
  ::close(output);
  if (error != 0) {
    start.reason = Reason(error);
    return start;
  }
  RecordSession(folder, pid);

  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(watchMilliseconds);
  start.state = RunStart::State::Running;
  // The run ends with its session, not with the program: a launcher that starts DOSBox in the
  // background and returns (`dosbox "$@" &`) leaves the run going in the same session.
  bool programEnded = false;
  for (;;) {
    int status = 0;
    if (!programEnded && ::waitpid(pid, &status, WNOHANG) == pid) {
      programEnded = true;
      start.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    start.ready = Exists(readyFile);
    if (programEnded && !SessionAlive(pid)) {
      start.state = RunStart::State::Ended;
      start.ready = Exists(readyFile);
      start.output = ReadOutput(folder + "/" + kOutputName);
      return start;
    }
    if (start.ready || Clock::now() >= deadline) return start;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool RunProcesses::RunGoing(const std::string& folder) { return SessionAlive(RecordedSession(folder)); }

void RunProcesses::EndRunFolder(const std::string& folder) {
  auto claim = claims_.find(folder);
  if (claim != claims_.end()) {
    ::close(claim->second);
    claims_.erase(claim);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace yfe
