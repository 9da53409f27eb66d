#include "platform/QtStepProcesses.h"

#include <signal.h>
#include <unistd.h>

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

}  // namespace

QtStepProcesses::QtStepProcesses() = default;

QtStepProcesses::~QtStepProcesses() {
  if (process_ && process_->state() != QProcess::NotRunning) {
    process_->disconnect();
    ::kill(-static_cast<pid_t>(group_), SIGKILL);
    process_->waitForFinished(kStopGraceMilliseconds);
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
    events.finished(exit == QProcess::NormalExit ? code : 128 + (stopping_ ? SIGTERM : 0));
  });
  process->start(QIODevice::ReadOnly);
  if (!process->waitForStarted(-1)) {
    const std::string reason = ToUtf8(process->errorString());
    process_.reset();
    return Outcome::Failure(command.program, reason);
  }
  group_ = process->processId();
  return Outcome::Success();
}

void QtStepProcesses::Stop() {
  if (!process_ || process_->state() == QProcess::NotRunning) return;
  stopping_ = true;
  const pid_t group = static_cast<pid_t>(group_);
  ::kill(-group, SIGTERM);
  QTimer::singleShot(kStopGraceMilliseconds, process_.get(), [group] { ::kill(-group, SIGKILL); });
}

Outcome QtStepProcesses::StartDetached(const PlannedCommand& command) {
  QProcess process;
  process.setProgram(FromUtf8(command.program));
  process.setArguments(Arguments(command.arguments));
  process.setWorkingDirectory(FromUtf8(command.folder));
  process.setStandardInputFile(QProcess::nullDevice());
  if (!process.startDetached()) return Outcome::Failure(command.program, ToUtf8(process.errorString()));
  return Outcome::Success();
}

}  // namespace yfe
