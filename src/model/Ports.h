// The ports through which core reaches the user and the operating system. Real adapters live
// in src/platform and src/gui; tests use scripted or recording ones.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace yfe {

enum class MsgIcon { None, Error, Warning, Query, Information };
enum class MsgButtons { OK, YesNo, YesNoCancel, RetryCancel };
enum class MsgResult { OK, Cancel, Yes, No, Retry };

struct FileOpenRequest {
  std::string initialName;
  std::string title;
  std::string filter;  // "Description|*.a;*.b|All Files (*.*)|*.*"
  int filterIndex = 1;
  int flags = 4100;  // 4100: the file must exist; 4: any name is accepted
};

// How a message box meets the keyboard. `defaultButton`: the button that has the focus and
// that Enter presses (the first one when unset). `closed`: what Esc or the close box gives
// (when unset, Cancel where the box has it, else No, else OK); a Yes/No question whose closing
// must call the whole thing off gives Cancel.
struct MsgKeys {
  std::optional<MsgResult> defaultButton = std::nullopt;
  std::optional<MsgResult> closed = std::nullopt;
};

class FormModel;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box; a box closed without a choice gives what `keys` says.
  virtual MsgResult MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                               MsgButtons buttons, MsgKeys keys = {}) = 0;
  // A modal file-open dialog: the chosen path, the initial name on Cancel, nullopt when the
  // dialog itself failed.
  virtual std::optional<std::string> FileOpen(const FileOpenRequest& request) = 0;
  // Shows a window model modally and returns when the model has hidden itself.
  virtual void ShowModal(FormModel& form) = 0;
  // A modal picker of a host folder: the chosen folder, nullopt on Cancel.
  virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialFolder) {
    (void)title;
    (void)initialFolder;
    return std::nullopt;
  }
};

// Starts a program detached, with an argument list and never through a shell.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // False with the system's reason when the program could not be started.
  virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& workingDirectory, std::string* reason) = 0;
};

class Waiter {
 public:
  virtual ~Waiter() = default;
  virtual void Wait(int milliseconds) = 0;
};

// Lets pending window events run during long work.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void ProcessEvents() = 0;
  // Shows or clears the busy mouse pointer.
  virtual void SetBusy(bool busy) = 0;
};

class Environment {
 public:
  virtual ~Environment() = default;
  virtual std::vector<std::string> Arguments() const = 0;  // without the program's own name
  virtual std::string CurrentDirectory() const = 0;
  virtual std::string TempDirectory() const = 0;
  virtual std::string HomeDirectory() const = 0;
  virtual std::string ProgramPath() const = 0;  // the running program's own file
  virtual int ScreenHeightTwips() const = 0;
};

// Makes or removes the association of .map files with the front end. Each returns an empty
// text when done, else what failed, for the user.
class Association {
 public:
  virtual ~Association() = default;
  virtual std::string AssociateMapFiles() = 0;
  virtual std::string UnassociateMapFiles() = 0;
  // Makes (`associate`) or removes the association, then runs `done` on the user-interface
  // thread with what failed (empty when done). An adapter may do the work in the background, so
  // that a save never waits for the desktop's tools; this one does it before returning.
  virtual void ApplyInBackground(bool associate, std::function<void(const std::string& failed)> done) {
    std::string failed = associate ? AssociateMapFiles() : UnassociateMapFiles();
    if (done) done(failed);
  }
};

}  // namespace yfe
