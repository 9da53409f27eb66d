#include "platform/QtStepProcesses.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>

#include <QProcess>
#include <QStringList>
#include <QTimer>

#include "platform/QtText.h"

namespace yfe {

namespace {

QStringList Arguments(const std::vector<std::string>& arguments) {
  QStringList list;
  for (const auto& argument : arguments) list << FromUtf8(argument);
  return list;
}

// The groups of the steps that run now, where a signal handler can read them: a slot holds a
// group's id, 0 when free.
std::array<std::atomic<pid_t>, 16> runningGroups{};

void AddGroup(pid_t group) {
  for (auto& slot : runningGroups) {
    pid_t free = 0;
    if (slot.compare_exchange_strong(free, group)) return;
  }
}

void RemoveGroup(pid_t group) {
  for (auto& slot : runningGroups) {
    pid_t held = group;
    if (slot.compare_exchange_strong(held, 0)) return;
  }
}

bool GroupLives(pid_t group) { return ::kill(-group, 0) == 0 || errno == EPERM; }

void Nap(long milliseconds) {
  timespec pause{0, milliseconds * 1000000L};
  while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

// Ends every process of `group`: SIGTERM, then SIGKILL for what is still there after
// `graceMilliseconds`. Only async-signal-safe calls, for the signal handler; `leader`, when not
// 0, is reaped here so that its zombie does not count as alive.
void EndGroup(pid_t group, pid_t leader, long graceMilliseconds) {
  if (group <= 1) return;
  ::kill(-group, SIGTERM);
  ::kill(-group, SIGCONT);  // a stopped process acts on SIGTERM only once it runs
  constexpr long kStep = 10;
  for (long waited = 0; waited < graceMilliseconds; waited += kStep) {
    if (leader > 0) {
      int status = 0;
      ::waitpid(leader, &status, WNOHANG | __WALL);
    }
    if (!GroupLives(group)) return;
    Nap(kStep);
  }
  ::kill(-group, SIGKILL);
}

void EndStepsAndRaise(int signal) {
  const int saved = errno;
  for (auto& slot : runningGroups) {
    const pid_t group = slot.exchange(0);
    EndGroup(group, group, QtStepProcesses::kStopGraceMilliseconds);
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);  // delivered as the handler returns, with the default action
  errno = saved;
}

// How long a group whose step has ended may take to end what it left behind.
constexpr long kLeftOverGraceMilliseconds = 100;

}  // namespace

QtStepProcesses::QtStepProcesses() = default;

void QtStepProcesses::EndStepsOnSignals() {
  struct sigaction action {};
  action.sa_handler = EndStepsAndRaise;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

QtStepProcesses::~QtStepProcesses() {
  if (process_ && process_->state() != QProcess::NotRunning) {
    process_->disconnect();
    ::kill(-static_cast<pid_t>(group_), SIGKILL);
    process_->waitForFinished(kStopGraceMilliseconds);
  }
  ReleaseMap();
  if (group_ > 0) {
    RemoveGroup(static_cast<pid_t>(group_));
    ::kill(-static_cast<pid_t>(group_), SIGKILL);
  }
}

Outcome QtStepProcesses::Start(const PlannedCommand& command, Events events) {
  if (process_) process_.release()->deleteLater();  // the last step's; its signals have all come
  process_ = std::make_unique<QProcess>();
  QProcess* process = process_.get();
  stopping_ = false;
  process->setProcessChannelMode(QProcess::MergedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setWorkingDirectory(FromUtf8(command.folder));
  process->setProgram(FromUtf8(command.program));
  process->setArguments(Arguments(command.arguments));
  process->setChildProcessModifier([] { ::setpgid(0, 0); });
  QObject::connect(process, &QProcess::readyReadStandardOutput, process, [process, events] {
    const QByteArray bytes = process->readAllStandardOutput();
    events.output(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  });
  QObject::connect(process, &QProcess::finished, process, [this, process, events](int code, QProcess::ExitStatus exit) {
    const QByteArray rest = process->readAllStandardOutput();
    if (!rest.isEmpty()) events.output(std::string_view(rest.constData(), static_cast<std::size_t>(rest.size())));
    // The step is over; a child it left in its group (still writing, or waiting forever) is not.
    const pid_t group = static_cast<pid_t>(group_);
    EndGroup(group, 0, kLeftOverGraceMilliseconds);
    RemoveGroup(group);
    group_ = 0;
    // After a crash QProcess's code is the number of the signal that ended the program.
    const int signal = code > 0 ? code : stopping_ ? SIGTERM : 0;
    events.finished(exit == QProcess::NormalExit ? code : 128 + signal);
  });
  process->start(QIODevice::ReadOnly);
  if (!process->waitForStarted(-1)) {
    const std::string reason = ToUtf8(process->errorString());
    process_.reset();
    return Outcome::Failure(command.program, reason);
  }
  group_ = process->processId();
  AddGroup(static_cast<pid_t>(group_));
  return Outcome::Success();
}

void QtStepProcesses::Stop() {
  engine_.Stop();
  if (!process_ || process_->state() == QProcess::NotRunning) return;
  stopping_ = true;
  const pid_t group = static_cast<pid_t>(group_);
  ::kill(-group, SIGTERM);
  // Only while the step runs: once it has ended, its group is ended and its id may be reused.
  QTimer::singleShot(kStopGraceMilliseconds, process_.get(), [this, group] {
    if (group_ == group) ::kill(-group, SIGKILL);
  });
}

Outcome QtStepProcesses::StartEngine(const PlannedCommand& command, EngineEvents events) {
  return engine_.Start(command, std::move(events), kEngineWatchMilliseconds);
}

bool QtStepProcesses::ClaimMap(const std::string& map) {
  ReleaseMap();
  const std::filesystem::path path(map);
  const std::string lock = (path.parent_path() / ("." + path.filename().string() + ".compile-lock")).string();
  // The holder removes the file as it lets go: a lock taken on a file that is no longer the one
  // of that name is taken again on the new one.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      ::close(fd);
      return !held;
    }
    struct stat locked {}, named {};
    if (::fstat(fd, &locked) == 0 && ::stat(lock.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
        locked.st_ino == named.st_ino) {
      mapLock_ = fd;
      mapLockPath_ = lock;
      return true;
    }
    ::close(fd);
  }
  return true;
}

void QtStepProcesses::ReleaseMap() {
  if (mapLock_ < 0) return;
  ::unlink(mapLockPath_.c_str());
  ::close(mapLock_);
  mapLock_ = -1;
  mapLockPath_.clear();
}

}  // namespace yfe
