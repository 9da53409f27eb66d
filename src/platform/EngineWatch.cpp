#include "platform/EngineWatch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/QtText.h"

extern char** environ;

namespace yfe {

namespace {

// How often the watch looks whether the engine has ended, and how much of its output is kept.
constexpr int kCheckMilliseconds = 20;
constexpr std::size_t kOutputLimit = 64 * 1024;
// How long a stopped engine has to end after SIGTERM before its session gets SIGKILL.
constexpr int kStopGraceMilliseconds = 2000;

// A file without a name in the temporary folder, removed by the system once no one holds it.
int UnnamedFile() {
  const std::string folder = ToUtf8(QDir::tempPath());
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  std::string name = folder + "/yelto_fe-engine-XXXXXX";
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(name.c_str());
  return fd;
}

std::string ReadFrom(int fd) {
  std::string text(kOutputLimit, '\0');
  ssize_t got = ::pread(fd, text.data(), text.size(), 0);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

// Starts `command` in a session of its own, in its folder, with `output` as its standard output
// and error and the null device as its input. 0 or the system's error.
int Spawn(const PlannedCommand& command, int output, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output, 1);
  posix_spawn_file_actions_adddup2(&actions, output, 2);
  if (!command.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, command.folder.c_str());
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::vector<char*> argv{const_cast<char*>(command.program.c_str())};
  for (const auto& argument : command.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int error = ::posix_spawn(&pid, command.program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

EngineWatch::EngineWatch() {
  timer_.setInterval(kCheckMilliseconds);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
}

EngineWatch::~EngineWatch() {
  if (Watching()) LetGo();
}

Outcome EngineWatch::Start(const PlannedCommand& command, StepProcesses::EngineEvents events, int watchMilliseconds) {
  if (Watching()) LetGo();
  const int output = UnnamedFile();
  if (output < 0) return Outcome::Failure(ToUtf8(QDir::tempPath()), std::strerror(errno));
  pid_t pid = 0;
  if (const int error = Spawn(command, output, pid); error != 0) {
    ::close(output);
    return Outcome::Failure(command.program, std::strerror(error));
  }
  pid_ = pid;
  output_ = output;
  events_ = std::move(events);
  watchMilliseconds_ = watchMilliseconds;
  since_.start();
  timer_.start();
  return Outcome::Success();
}

void EngineWatch::Stop() {
  if (!Watching()) return;
  const pid_t session = pid_;
  ::kill(-session, SIGTERM);
  QTimer::singleShot(kStopGraceMilliseconds, &timer_, [this, session] {
    if (pid_ == session) ::kill(-session, SIGKILL);  // not yet reaped, so the id is still its own
  });
}

void EngineWatch::Check() {
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) == pid_) {
    timer_.stop();
    const std::string output = ReadFrom(output_);
    ::close(output_);
    output_ = -1;
    pid_ = 0;
    const auto ended = std::move(events_.ended);
    events_ = {};
    if (ended) ended(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output);
    return;
  }
  if (since_.elapsed() < watchMilliseconds_) return;
  const auto running = std::move(events_.running);
  LetGo();
  if (running) running();
}

void EngineWatch::LetGo() {
  timer_.stop();
  if (output_ >= 0) ::close(output_);
  output_ = -1;
  // The engine is this process's child: a waiter of its own reaps it whenever it ends.
  std::thread([pid = pid_] { ::waitpid(pid, nullptr, 0); }).detach();
  pid_ = 0;
  events_ = {};
}

}  // namespace yfe
