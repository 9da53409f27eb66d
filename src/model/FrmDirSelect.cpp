/*
 * Models a folder picker over the mapped DOS drives: Drive1 lists the drives as lower-case "x:",
 * and Dir1 lists the subfolders of dirPath_, which only OpenFolder changes. BrowseForFolder points
 * the picker at a path with SetPickerPath, shows it modally, and reads the outcome from
 * app.state.DialogResult as set by Close. previousdrive_ holds the last drive that opened, for
 * Drive1Change to fall back to.
 */
#include "model/FrmDirSelect.h"

#include "model/App.h"
#include "common/TextProcs.h"

namespace yfe {

namespace {
std::string DriveOf(const std::string& path) {
  return DosDriveView::IsDosPath(path) ? ToLower(path.substr(0, 2)) : std::string();
}
// For "c:" this gives "C:\", a path of length 3, which is the size the callers treat as a drive
// root.
std::string Root(const std::string& drive) { return ToUpper(drive) + "\\"; }
}  // namespace

FrmDirSelect::FrmDirSelect(App& app) : FormModel("frmDirSelect"), app_(app) {
  caption = "Select Directory";
}

void FrmDirSelect::Close(int dialogResult) {
  app_.state.DialogResult = dialogResult;
  Hide();
}

void FrmDirSelect::RefreshDrives() {
  std::vector<std::string> drives;
  // Adding 32 turns an upper-case ASCII letter into lower case, 'C' to 'c', matching what DriveOf
  // produces.
  for (const auto& [letter, folder] : app_.drives().table()) drives.push_back(std::string{static_cast<char>(letter + 32), ':'});
  // Read before SetEntries, which drops the selection.
  std::string selected = Drive1.listIndex() >= 0 ? Drive1.text() : std::string();
  Drive1.SetEntries(drives);
  for (int i = 0; i < Drive1.count(); ++i)
    if (Drive1.entry(i) == selected) {
      ReactionBlocker quiet(Drive1);
      Drive1.setListIndex(i);
    }
}

bool FrmDirSelect::OpenFolder(const std::string& dosPath) {
  if (!app_.drives().IsDirectory(dosPath)) return false;
  auto stored = app_.drives().StoredForm(dosPath);
  // On either failure dirPath_ and Dir1 keep their previous folder.
  if (!stored) return false;
  std::string path = *stored;
  std::vector<std::string> folders;
  for (const auto& entry : app_.drives().List(path))
    if (entry.isDirectory) folders.push_back(entry.name);
  dirPath_ = path;
  Dir1.SetEntries(folders);
  return true;
}

bool FrmDirSelect::OpenSubfolder(const std::string& name) {
  if (name == "..") {
    if (dirPath_.size() <= 3) return false;
    std::string parent = dirPath_, leaf;
    SplitPath(parent, leaf);
    return OpenFolder(parent);
  }
  std::string base = dirPath_;
  // Avoids a doubled backslash at a root such as C:\.
  if (base.empty() || base.back() != '\\') base += "\\";
  return OpenFolder(base + name);
}

bool FrmDirSelect::PointDirAtDrive(const std::string& drive) {
  // Stay in the open folder when it lies on that drive already.
  if (DriveOf(dirPath_) == drive && OpenFolder(dirPath_)) return true;
  return OpenFolder(Root(drive));
}

void FrmDirSelect::Drive1Change() {
  // The selection goes back below without running this again, and a drive picked while the
  // message shows waits for this one to end.
  ReactionBlocker quiet(Drive1);
  for (;;) {
    std::string drive = Drive1.text();
    if (PointDirAtDrive(drive)) {
      previousdrive_ = drive;
      break;
    }
    auto answer = app_.dialogs().MessageBox("Device is not ready!", "Yelto_fe", MsgIcon::Error, MsgButtons::RetryCancel);
    if (answer == MsgResult::Retry) continue;
    // Cancel: back to the last drive that worked; without one, leave the lists as they are.
    if (previousdrive_.empty() || previousdrive_ == drive) {
      if (previousdrive_.empty()) break;
      continue;
    }
    for (int i = 0; i < Drive1.count(); ++i)
      if (Drive1.entry(i) == previousdrive_) Drive1.setListIndex(i);
  }
}

void FrmDirSelect::SetPickerPath(const std::string& path) {
  RefreshDrives();
  std::string drive = DriveOf(path);
  if (!drive.empty()) {
    for (int i = 0; i < Drive1.count(); ++i)
      if (Drive1.entry(i) == drive && Drive1.listIndex() != i) Drive1.setListIndex(i);
    std::string copy = path;
    ReplaceAll(copy, "/", "\\");
    // The nearest existing folder at or above the given one.
    while (copy.size() > 3 && !OpenFolder(copy)) {
      std::string leaf;
      while (copy.size() > 3 && copy.back() == '\\') copy.pop_back();
      SplitPath(copy, leaf);
    }
    if (copy.size() <= 3 && DriveOf(dirPath_) != drive) OpenFolder(Root(drive));
  }
  if (Drive1.listIndex() >= 0) previousdrive_ = Drive1.text();
}

int BrowseForFolder(App& app, std::string& path, const std::string& message1, const std::string& message2) {
  auto& picker = app.frmDirSelect;
  picker.SetPickerPath(path);
  picker.Msg1.setCaption(message1.empty() ? "Select a Folder..." : message1);
  picker.Msg2.setCaption(message2);
  picker.Show();
  app.dialogs().ShowModal(picker);
  picker.Hide();
  // path changes only when the picker closed with result 0; otherwise it is left as given and -1
  // is returned.
  if (app.state.DialogResult == 0) path = picker.dirPath();
  return app.state.DialogResult == 0 ? 0 : -1;
}

}  // namespace yfe
