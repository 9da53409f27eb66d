/*
 * Implements the shared test helpers: file reading, a stopped process that holds a file lock,
 * shell word splitting, temporary folders, scripted dialogs, a recording launcher and the Harness
 * that wires these into an App. ScriptedDialogs keeps first-in, first-out queues of expected
 * message boxes, file dialogs, modal windows and folder pickers. Each call takes the front entry,
 * checks it against what the app shows and returns the scripted answer, and the destructor reports
 * every entry left unused. RecordingLauncher records starts and makes numbered run folders instead
 * of starting programs. Harness points XDG_CONFIG_HOME and QSettings at its own folder before it
 * makes the store, so every settings file lives inside the test's home.
 */
#include "support/TestSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QSettings>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace yfe::test {

std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The timer is ticked by hand once the job has finished, instead of waiting for it to fire.
void AwaitRunStart(App& app) {
  app.frmMain.runStartJob.Wait();
  app.frmMain.tmrRunStart.Tick();
}

// The child takes an exclusive flock and then stops itself, so the lock stays held while the child
// neither runs nor exits. The parent waits with WUNTRACED until that stop. A child that cannot
// lock exits 1 instead, which fails the WIFSTOPPED check.
StoppedLockHolder::StoppedLockHolder(const fs::path& file) {
  fs::create_directories(file.parent_path());
  const std::string path = file.string();
  pid_ = ::fork();
  if (pid_ == 0) {  // only async-signal-safe calls in the child of a process with threads
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    ::raise(SIGSTOP);
    ::_exit(0);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(pid_, &status, WUNTRACED), pid_);
  EXPECT_TRUE(WIFSTOPPED(status)) << "the lock holder did not take " << path;
}

// SIGKILL also ends a stopped process, and its descriptor, and with it the lock, goes away with
// it. The waitpid reaps the child. A failed fork leaves pid_ at -1, which is skipped.
StoppedLockHolder::~StoppedLockHolder() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
}

// The shell itself splits the line: eval "set -- $1" makes its words the positional parameters,
// and each is printed followed by a NUL, so words holding blanks or newlines survive. For example,
// a 'b c' gives {"a", "b c"}. The line arrives as $1, after "sh" as $0.
std::vector<std::string> ShellWords(const std::string& line) {
  QProcess shell;
  shell.start("/bin/sh", {"-c", "eval \"set -- $1\"; for word; do printf '%s\\0' \"$word\"; done", "sh",
                          QString::fromStdString(line)});
  EXPECT_TRUE(shell.waitForFinished(10000));
  const std::string out = shell.readAllStandardOutput().toStdString();
  std::vector<std::string> words;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find('\0', start)) != std::string::npos; start = end + 1)
    words.push_back(out.substr(start, end - start));
  return words;
}

// Returns the line after the heading and the preview with that line's text cut out (its newline
// stays). Without the heading, both strings are empty. Without a closing newline, the rest of the
// text is taken.
std::pair<std::string, std::string> TakeCommandLine(std::string preview) {
  const std::string heading = "DOSBox command line:\n";
  const auto at = preview.find(heading);
  if (at == std::string::npos) return {};
  const auto from = at + heading.size();
  const auto to = preview.find('\n', from);
  std::string line = preview.substr(from, to - from);
  preview.erase(from, to - from);
  return {line, preview};
}

TempFolder::TempFolder() {
  std::random_device random;
  // The name comes from two random_device draws, and create_directories does not fail if the
  // folder already exists.
  path_ = fs::temp_directory_path() / ("yfe-test-" + std::to_string(random()) + std::to_string(random()));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Owner permissions are added to the folder and to everything in it first, so remove_all can
  // also delete what a test made read-only. Errors are swallowed, and the walk stops at the first
  // one.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

fs::path TempFolder::Write(const std::string& relative, const std::string& contents) const {
  fs::path target = path_ / relative;
  fs::create_directories(target.parent_path());
  std::ofstream(target, std::ios::binary) << contents;
  return target;
}

// A missing file reads as an empty string.
std::string TempFolder::Read(const std::string& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

ScriptedDialogs::~ScriptedDialogs() {
  for (const auto& m : messages_) ADD_FAILURE() << "expected message box never shown: " << m.title << " " << m.text;
  if (!files_.empty()) ADD_FAILURE() << files_.size() << " expected file dialog(s) never shown";
  for (const auto& m : modals_) ADD_FAILURE() << "expected window never shown: " << m.first;
  if (!folders_.empty()) ADD_FAILURE() << folders_.size() << " expected folder picker(s) never shown";
  if (!manyFiles_.empty()) ADD_FAILURE() << manyFiles_.size() << " expected file dialog(s) never shown";
}

// An empty `text` accepts any text (see MessageBox).
void ScriptedDialogs::ExpectMessage(std::string title, MsgResult answer, std::string text, bool tick) {
  messages_.push_back({std::move(title), std::move(text), answer, tick});
}

void ScriptedDialogs::ExpectFileOpen(std::function<std::optional<std::string>(const FileOpenRequest&)> answer) {
  files_.push_back(std::move(answer));
}

void ScriptedDialogs::ExpectModal(std::string formName, std::function<void(FormModel&)> script) {
  modals_.emplace_back(std::move(formName), std::move(script));
}

namespace {
// The answers a box can give: its buttons, and what closing it gives.
bool CanAnswer(MsgButtons buttons, const MsgKeys& keys, MsgResult answer) {
  // The answer that closing gives is accepted for any buttons, so an OK box whose closing gives
  // Cancel can be scripted to answer Cancel.
  if (keys.closed && *keys.closed == answer) return true;
  switch (buttons) {
    case MsgButtons::OK: return answer == MsgResult::OK;
    case MsgButtons::YesNo: return answer == MsgResult::Yes || answer == MsgResult::No;
    case MsgButtons::YesNoCancel:
      return answer == MsgResult::Yes || answer == MsgResult::No || answer == MsgResult::Cancel;
    case MsgButtons::RetryCancel: return answer == MsgResult::Retry || answer == MsgResult::Cancel;
  }
  // Reached only for a value outside the enum's cases.
  return false;
}
}  // namespace

MsgResult ScriptedDialogs::MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                                      MsgButtons buttons, MsgKeys keys) {
  // Every box is recorded in `shown`, expected or not. An unexpected box answers OK on an OK box
  // and Cancel otherwise.
  shown.push_back({text, title, icon, buttons, keys});
  if (messages_.empty()) {
    ADD_FAILURE() << "unexpected message box: [" << title << "] " << text;
    return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
  }
  Expected next = messages_.front();
  messages_.pop_front();
  EXPECT_EQ(next.title, title) << "message text: " << text;
  if (!next.text.empty()) {
    EXPECT_EQ(next.text, text);
  }
  EXPECT_TRUE(CanAnswer(buttons, keys, next.answer)) << "this box cannot give the scripted answer: " << text;
  if (next.tick) {
    EXPECT_FALSE(keys.checkBoxText.empty()) << "this box has no check box to tick: " << text;
  }
  // The script's tick is written even when it is false, so a box can also be scripted as left
  // unticked.
  if (keys.ticked) *keys.ticked = next.tick;
  return next.answer;
}

// The answer is a function of the request, so a script can inspect it. An unexpected dialog
// returns the initial name.
std::optional<std::string> ScriptedDialogs::FileOpen(const FileOpenRequest& request) {
  fileRequests.push_back(request);
  if (files_.empty()) {
    ADD_FAILURE() << "unexpected file dialog: " << request.title;
    return request.initialName;
  }
  auto answer = std::move(files_.front());
  files_.pop_front();
  return answer(request);
}

void ScriptedDialogs::ExpectFilesOpen(std::vector<std::string> answer) { manyFiles_.push_back(std::move(answer)); }

// Multi-file dialogs use their own queue, apart from ExpectFileOpen's. An unexpected one returns
// no files.
std::vector<std::string> ScriptedDialogs::FileOpenMany(const FileOpenRequest& request) {
  fileRequests.push_back(request);
  if (manyFiles_.empty()) {
    ADD_FAILURE() << "unexpected file dialog: " << request.title;
    return {};
  }
  auto answer = std::move(manyFiles_.front());
  manyFiles_.pop_front();
  return answer;
}

// The script runs on the form and must close it. An unexpected form is hidden without a script.
void ScriptedDialogs::ShowModal(FormModel& form) {
  if (modals_.empty()) {
    ADD_FAILURE() << "unexpected modal window: " << form.name();
    form.Hide();
    return;
  }
  auto next = std::move(modals_.front());
  modals_.pop_front();
  EXPECT_EQ(next.first, form.name());
  next.second(form);
  EXPECT_FALSE(form.visible()) << form.name() << " still showing after its script";
}

void ScriptedDialogs::ExpectFolder(std::optional<std::string> answer) { folders_.push_back(std::move(answer)); }

// The second argument is ignored. An unexpected picker returns nullopt.
std::optional<std::string> ScriptedDialogs::ChooseFolder(const std::string& title, const std::string&) {
  if (folders_.empty()) {
    ADD_FAILURE() << "unexpected folder picker: " << title;
    return std::nullopt;
  }
  auto answer = std::move(folders_.front());
  folders_.pop_front();
  return answer;
}

Outcome RecordingLauncher::StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                                         const std::string& workingDirectory) {
  starts.push_back({program, arguments, workingDirectory});
  // A start is recorded even when it fails. The failure reason is fixed.
  if (!succeed) return Outcome::Failure(program, "No such file or directory");
  return Outcome::Success();
}

Outcome RecordingLauncher::NewRunFolder(const std::string& parent, std::string& folder) {
  // Folders are named run-1, run-2 and so on by the count made so far. A failed creation is not
  // counted, so the next call tries the same name. create_directory returns false without an error
  // when the folder exists, hence "exists".
  fs::path made = fs::path(parent) / ("run-" + std::to_string(runFolders.size() + 1));
  std::error_code ec;
  if (!fs::create_directory(made, ec)) return Outcome::Failure(made.string(), ec ? ec.message() : "exists");
  folder = made.string();
  runFolders.push_back(folder);
  return Outcome::Success();
}

RunStart RecordingLauncher::StartRun(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& folder, const std::string&, int) {
  starts.push_back({program, arguments, folder});
  // The calling thread is recorded so a test can check which thread started the run.
  startThreads.push_back(std::this_thread::get_id());
  if (succeed) return runStart;
  RunStart failed;
  failed.reason = "No such file or directory";
  return failed;
}

// A run counts as going only while runsGoing is set and its folder exists, so EndRunFolder's
// removal also ends it.
bool RecordingLauncher::RunGoing(const std::string& folder) { return runsGoing && fs::exists(folder); }

void RecordingLauncher::EndRunFolder(const std::string& folder) {
  endedFolders.push_back(folder);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

// The environment and the QSettings path are set before QtSettingsStore is made, so the store file
// lands under home/config. Drive C maps to home/dos.
Harness::Harness() {
  fs::path config = home.path() / "config";
  fs::create_directories(config);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(config.string()));
  store = std::make_unique<QtSettingsStore>();
  driveC = home.path() / "dos";
  fs::create_directories(driveC);
  drives.setTable({{'C', driveC}});
  env.currentDirectory = home.path().string();
  env.tempDirectory = (home.path() / "tmp").string();
  fs::create_directories(env.tempDirectory);
  env.homeDirectory = home.path().string();
  app = std::make_unique<App>(
      Ports{*store, drives, dialogs, launcher, waiter, events, env, association});
}

// App holds references to the ports, which are members of the harness. Resetting it in the body
// destroys it before any of them.
Harness::~Harness() { app.reset(); }

fs::path Harness::WriteC(const std::string& relative, const std::string& contents) const {
  fs::path target = driveC / relative;
  fs::create_directories(target.parent_path());
  std::ofstream(target, std::ios::binary) << contents;
  return target;
}

// Places an empty YELTO.EXE and two maps on drive C, and sets the editor folder as a DOS path and
// the temp folder with a trailing slash.
void Harness::PlaceEditorAndTwoMaps() {
  WriteC("YELTO/YELTO.EXE", "");
  WriteC("MAPS/A.MAP", "a");
  WriteC("MAPS/B.MAP", "b");
  state().EditorDir = "C:\\YELTO\\";
  state().TempDir = env.tempDirectory + "/";
  state().CfgName = "p0";
  main().txtCommandline.setText("C:\\YELTO\\YELTO.EXE");
}

// Reads the store file exactly as it is on disk, or gives an empty string if it does not exist
// yet.
std::string Harness::StoreFileText() const {
  std::ifstream in(store->fileName().toStdString(), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace yfe::test
