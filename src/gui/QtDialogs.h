// The dialogs port on Qt: message boxes, the file-open dialog and the modal showing of a
// window's view.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

#include "model/Ports.h"
#include "common/DosDriveView.h"

class QWidget;

namespace yfe::gui {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(const DosDriveView& drives) : drives_(drives) {}
  // A window's view, built on its first showing, as a child of the window it opens over.
  using ViewFactory = std::function<QDialog*(QWidget* owner)>;
  void RegisterView(const std::string& formName, ViewFactory make);
  // The view of a form once built, else nullptr.
  QDialog* View(const std::string& formName) const;

  MsgResult MessageBox(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                       MsgKeys keys = {}) override;
  std::optional<std::string> FileOpen(const FileOpenRequest& request) override;
  std::vector<std::string> FileOpenMany(const FileOpenRequest& request) override;
  void ShowModal(FormModel& form) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialFolder) override;
  bool OpenDocument(const std::string& hostPath) override;

 private:
  struct Entry {
    ViewFactory make;
    QPointer<QDialog> view;
  };
  std::map<std::string, Entry> views_;
  const DosDriveView& drives_;
};

// "Desc|*.a;*.b|All Files (*.*)|*.*" as Qt name filters: "Desc (*.a *.b)", "All Files (*.*) (*)".
QStringList NameFilters(const std::string& filter);
// The window a dialog opens over: the active modal window, else the active window.
QWidget* DialogOwner();

}  // namespace yfe::gui
