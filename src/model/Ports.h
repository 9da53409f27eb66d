// The ports through which core reaches the user and the operating system. Real adapters live
// in src/platform and src/gui; tests use scripted or recording ones.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Outcome.h"
#include "common/SystemPorts.h"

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
  // The host folder the dialog opens in when the initial name names no existing file or folder
  // (empty: the dialog's own choice).
  std::string startFolder = {};
};

// How a message box meets the keyboard. `defaultButton`: the button that has the focus and
// that Enter presses (the first one when unset). `closed`: what Esc or the close box gives
// (when unset, Cancel where the box has it, else No, else OK); a Yes/No question whose closing
// must call the whole thing off gives Cancel.
struct MsgKeys {
  std::optional<MsgResult> defaultButton = std::nullopt;
  std::optional<MsgResult> closed = std::nullopt;
  // A check box under the text with this caption, unticked, when not empty; whether the user
  // ticked it comes back in `*ticked`.
  std::string checkBoxText = {};
  bool* ticked = nullptr;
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
  // A modal file-open dialog on which several files can be chosen: the chosen paths, none on
  // Cancel or when the dialog failed.
  virtual std::vector<std::string> FileOpenMany(const FileOpenRequest& request) {
    auto chosen = FileOpen(request);
    if (!chosen || chosen->empty() || *chosen == request.initialName) return {};
    return {*chosen};
  }
  // Shows a window model modally and returns when the model has hidden itself.
  virtual void ShowModal(FormModel& form) = 0;
  // Opens a host file in the desktop's viewer for its type, without waiting; false when no
  // viewer could be started.
  virtual bool OpenDocument(const std::string& hostPath) {
    (void)hostPath;
    return false;
  }
  // A modal picker of a host folder: the chosen folder, nullopt on Cancel.
  virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialFolder) {
    (void)title;
    (void)initialFolder;
    return std::nullopt;
  }
};


// Lets pending window events run during long work.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void ProcessEvents() = 0;
  // Shows or clears the busy mouse pointer.
  virtual void SetBusy(bool busy) = 0;
};

}  // namespace yfe
