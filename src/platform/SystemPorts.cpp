/*
 * Qt-backed system ports: QtLauncher starts detached programs and hands run folders to a
 * RunProcesses member, SleepWaiter blocks the calling thread, QtEventPump pumps Qt events, and
 * QtEnvironment reports arguments, folders, the program's path and the screen height. Texts cross
 * through the locale's 8-bit encoding. The screen height is one file-wide value shared by every
 * QtEnvironment.
 */
#include "platform/SystemPorts.h"

#include "platform/UserTempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace yfe {

namespace {
// Read and written only through QtEnvironment's two screen-height methods; 11520 / 768 gives 15
// twips per pixel.
int screenHeightTwips = 11520;  // 768 pixels until a screen is known
std::string Local(const QString& text) { return text.toLocal8Bit().toStdString(); }
}  // namespace

Outcome QtLauncher::StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                                  const std::string& workingDirectory) {
  // A local QProcess is enough: startDetached runs the program on its own, so its end here does
  // not end the program.
  QProcess process;
  process.setProgram(QString::fromLocal8Bit(program.c_str()));
  QStringList args;
  for (const auto& argument : arguments) args << QString::fromLocal8Bit(argument.c_str());
  process.setArguments(args);
  if (!workingDirectory.empty()) process.setWorkingDirectory(QString::fromLocal8Bit(workingDirectory.c_str()));
  // The program outlives the front end, so it must not hold the front end's own streams: a
  // starter that closes its pipe once the front end has ended would kill the program at its
  // next write (SIGPIPE), as it did DOSBox before the editor ran.
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  // On failure errorString tells why, converted like every other text here.
  if (process.startDetached()) return Outcome::Success();
  return Outcome::Failure(program, Local(process.errorString()));
}

Outcome QtLauncher::NewRunFolder(const std::string& parent, std::string& folder) {
  return runs_.NewRunFolder(parent, folder);
}

RunStart QtLauncher::StartRun(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder, const std::string& readyFile, int watchMilliseconds) {
  return runs_.StartRun(program, arguments, folder, readyFile, watchMilliseconds);
}

void QtLauncher::EndRunFolder(const std::string& folder) { runs_.EndRunFolder(folder); }

bool QtLauncher::RunGoing(const std::string& folder) { return RunProcesses::RunGoing(folder); }

void SleepWaiter::Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

void QtEventPump::ProcessEvents() {
  // Without an application object there are no events to pump, so the call is skipped.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Busy state is ignored on this platform.
void QtEventPump::SetBusy(bool) {}

std::vector<std::string> QtEnvironment::Arguments() const {
  // A list held in arguments_ takes the place of the command line.
  if (arguments_) return *arguments_;
  std::vector<std::string> out;
  if (!QCoreApplication::instance()) return out;
  const QStringList args = QCoreApplication::arguments();
  // Index 0 is the program itself, so it is skipped.
  for (qsizetype i = 1; i < args.size(); ++i) out.push_back(Local(args[i]));
  return out;
}

std::string QtEnvironment::CurrentDirectory() const { return Local(QDir::currentPath()); }
std::string QtEnvironment::TempDirectory() const { return Local(QDir::tempPath()); }
Outcome QtEnvironment::UserTempDirectory(std::string& folder) const {
  // Candidate parents go in this order; getenv gives null for an unset variable.
  return MakeUserTempFolder({std::getenv("XDG_CACHE_HOME"), HomeDirectory(), std::getenv("XDG_RUNTIME_DIR"), TempDirectory()},
                            folder);
}

std::string QtEnvironment::HomeDirectory() const { return Local(QDir::homePath()); }

std::string QtEnvironment::ProgramPath() const {
  if (!QCoreApplication::instance()) return {};
  // canonicalFilePath resolves links and gives an empty text for a missing file.
  return Local(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

int QtEnvironment::ScreenHeightTwips() const { return screenHeightTwips; }
void QtEnvironment::SetScreenHeightTwips(int twips) { screenHeightTwips = twips; }

}  // namespace yfe
