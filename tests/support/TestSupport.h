// Test doubles of the ports and a harness that builds the application on a temporary home:
// the real settings store under a temporary XDG_CONFIG_HOME and a real temporary C: drive.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/App.h"
#include "platform/QtSettingsStore.h"

namespace yfe::test {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The whole content of a file, byte for byte; empty when it cannot be read.
std::string FileText(const fs::path& file);

// The words a POSIX shell makes of `line` (its quotes taken away), as /bin/sh reads it.
std::vector<std::string> ShellWords(const std::string& line);

// The preview's DOSBox command line (the line after "DOSBox command line:"), and the preview with
// that line taken out; empty when the preview has none.
std::pair<std::string, std::string> TakeCommandLine(std::string preview);

// A process of its own that takes an exclusive flock on `file` (made when missing) and then
// stops, as a copy of the program stopped with Ctrl+Z or a debugger would; killed with the object.
class StoppedLockHolder {
 public:
  explicit StoppedLockHolder(const fs::path& file);
  ~StoppedLockHolder();
  StoppedLockHolder(const StoppedLockHolder&) = delete;
  StoppedLockHolder& operator=(const StoppedLockHolder&) = delete;
  int pid() const { return pid_; }

 private:
  int pid_ = -1;
};

// Run starts DOSBox in the background: waits for that and hands its result over, as the
// window's timer does.
void AwaitRunStart(App& app);

// A fresh folder removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const fs::path& path() const { return path_; }
  // Writes a file below the folder, creating its parents.
  fs::path Write(const std::string& relative, const std::string& contents) const;
  std::string Read(const std::string& relative) const;

 private:
  fs::path path_;
};

struct ShownMessage {
  std::string text, title;
  MsgIcon icon;
  MsgButtons buttons;
  MsgKeys keys;
};

// Answers dialogs from queues; any dialog without a queued answer fails the test, and so does an
// answer that the box could not give (Cancel from a Yes/No box whose closing is No).
class ScriptedDialogs : public Dialogs {
 public:
  ~ScriptedDialogs() override;
  // The next message box must have this title (and this text, when given) and gets `answer`.
  // `tick`: the box's check box (which it must have) is ticked.
  void ExpectMessage(std::string title, MsgResult answer, std::string text = {}, bool tick = false);
  void ExpectFileOpen(std::function<std::optional<std::string>(const FileOpenRequest&)> answer);
  void ExpectModal(std::string formName, std::function<void(FormModel&)> script);

  MsgResult MessageBox(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                       MsgKeys keys = {}) override;
  std::optional<std::string> FileOpen(const FileOpenRequest& request) override;
  // The next file dialog that takes several files gets `answer` (empty for Cancel).
  void ExpectFilesOpen(std::vector<std::string> answer);
  std::vector<std::string> FileOpenMany(const FileOpenRequest& request) override;
  void ShowModal(FormModel& form) override;
  // The next folder picker gets `answer` (nullopt for Cancel).
  void ExpectFolder(std::optional<std::string> answer);
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialFolder) override;

  // Records the document and gives `documentsOpen`.
  bool OpenDocument(const std::string& hostPath) override {
    documents.push_back(hostPath);
    return documentsOpen;
  }

  std::vector<ShownMessage> shown;
  std::vector<FileOpenRequest> fileRequests;
  std::vector<std::string> documents;
  bool documentsOpen = true;

 private:
  struct Expected {
    std::string title, text;
    MsgResult answer;
    bool tick = false;
  };
  std::deque<Expected> messages_;
  std::deque<std::function<std::optional<std::string>(const FileOpenRequest&)>> files_;
  std::deque<std::pair<std::string, std::function<void(FormModel&)>>> modals_;
  std::deque<std::optional<std::string>> folders_;
  std::deque<std::vector<std::string>> manyFiles_;
};

class RecordingLauncher : public Launcher {
 public:
  struct Start {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingDirectory;
  };
  Outcome StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& workingDirectory) override;
  // Run folders are real folders "run-1", "run-2", ... under the parent; a run's start is
  // recorded in `starts` (its folder as the working directory) and answered with `runStart`,
  // or NotStarted when `succeed` is false.
  Outcome NewRunFolder(const std::string& parent, std::string& folder) override;
  RunStart StartRun(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
                    const std::string& readyFile, int watchMilliseconds) override;
  void EndRunFolder(const std::string& folder) override;
  // A started run goes on while `runsGoing` is true and its folder has not been ended.
  bool RunGoing(const std::string& folder) override;
  bool runsGoing = true;
  std::vector<Start> starts;
  bool succeed = true;
  RunStart runStart{RunStart::State::Running, true, 0, {}, {}};
  std::vector<std::string> runFolders, endedFolders;
  std::vector<std::thread::id> startThreads;  // the thread of each StartRun
};

class RecordingWaiter : public Waiter {
 public:
  void Wait(int milliseconds) override { waits.push_back(milliseconds); }
  std::vector<int> waits;
};

class NullEventPump : public EventPump {
 public:
  void ProcessEvents() override { ++pumped; }
  void SetBusy(bool busy) override { busyChanges.push_back(busy); }
  int pumped = 0;
  std::vector<bool> busyChanges;
};

class FixedEnvironment : public Environment {
 public:
  std::vector<std::string> Arguments() const override { return arguments; }
  std::string CurrentDirectory() const override { return currentDirectory; }
  std::string TempDirectory() const override { return tempDirectory; }
  std::string HomeDirectory() const override { return homeDirectory; }
  std::string ProgramPath() const override { return programPath; }
  int ScreenHeightTwips() const override { return screenHeight; }
  std::vector<std::string> arguments;
  std::string currentDirectory, tempDirectory, homeDirectory, programPath = "/usr/bin/yelto_fe";
  int screenHeight = 11520;
};

class RecordingAssociation : public Association {
 public:
  Outcome AssociateMapFiles() override {
    calls.push_back("Associate");
    return Result();
  }
  Outcome UnassociateMapFiles() override {
    calls.push_back("Unassociate");
    return Result();
  }
  Outcome Result() const { return failure.empty() ? Outcome::Success() : Outcome::Failure(failure, ""); }
  std::vector<std::string> calls;
  std::string failure;  // returned by both calls; empty for success
};

// The real store, except that it never removes one section (as a store might whose file is
// locked or damaged there): RemoveSection of it fails and counts the tries.
class StubbornStore : public QtSettingsStore {
 public:
  explicit StubbornStore(std::string kept) : kept_(std::move(kept)) {}
  bool RemoveSection(const std::string& section) override {
    if (section != kept_) return QtSettingsStore::RemoveSection(section);
    ++refusals;
    return false;
  }
  int refusals = 0;

 private:
  std::string kept_;
};

// Everything an App needs, on a temporary home: C: is <home>/dos.
class Harness {
 public:
  Harness();
  ~Harness();
  TempFolder home;
  fs::path driveC;
  std::unique_ptr<QtSettingsStore> store;
  DosDriveView drives;
  ScriptedDialogs dialogs;
  RecordingLauncher launcher;
  RecordingWaiter waiter;
  NullEventPump events;
  FixedEnvironment env;
  RecordingAssociation association;
  std::unique_ptr<App> app;

  FrmMain& main() { return app->frmMain; }
  AppState& state() { return app->state; }
  // Writes a file on drive C: ("YELTO/Yelto.cfg").
  fs::path WriteC(const std::string& relative, const std::string& contents) const;
  // A stand-in editor at C:\YELTO\YELTO.EXE set as the command line, maps C:\MAPS\A.MAP and
  // B.MAP, and the state a launch needs (editor folder, temporary folder, CFG name "p0").
  void PlaceEditorAndTwoMaps();
  // The store's INI file as text, to check what reached the disk.
  std::string StoreFileText() const;
};

}  // namespace yfe::test
