// The folder picker: a drive list, a directory list and two lines of explanation.
#pragma once
#include <string>
#include <vector>

#include "model/Controls.h"
#include "model/FormModel.h"

namespace yfe {

class App;

class FrmDirSelect : public FormModel {
 public:
  explicit FrmDirSelect(App& app);

  Label Msg1{"Msg1", "", {120, 120, 4455, 390}};
  Label Msg2{"Msg2", "", {120, 510, 4455, 390}};
  ListBox Drive1{"Drive1", {120, 960, 3135, 315}};
  ListBox Dir1{"Dir1", {120, 1380, 3135, 2220}};  // entries: the subfolders of the open folder
  // Any host folder, through the desktop's folder dialog: one outside every drive is mapped on a
  // free drive letter first.
  Button cmdOtherFolder{"cmdOtherFolder", "Other &folder...", {3390, 960, 1095, 315}};
  Button cmdOK{"cmdOK", "OK", {3390, 2790, 1095, 315}};
  Button cmdCancel{"cmdCancel", "Cancel", {3390, 3240, 1095, 315}};

  // The open folder of Dir1: "C:\" for a root, else without a final backslash.
  const std::string& dirPath() const { return dirPath_; }
  // Opens a folder in Dir1 (a user's double click); false when it cannot be read.
  bool OpenFolder(const std::string& dosPath);
  // Opens the subfolder at an index of Dir1's entries, or ".." for the parent.
  bool OpenSubfolder(const std::string& name);
  const std::string& previousdrive() const { return previousdrive_; }

  // Points the lists at a starting path; a path that cannot be shown opens the nearest
  // existing folder above it, or leaves the lists where they were.
  void SetPickerPath(const std::string& path);
  // The drive letters of the drive table, as "c:" entries.
  void RefreshDrives();
  // The close box counts as Cancel.
  void CloseBox() { cmdCancel.Click(); }

  // The reactions, connected in app/Wiring.cpp: the drive list's Click, and OK (0) or Cancel
  // (-1) closing the dialog with that result.
  void Drive1Change();
  void Close(int dialogResult);

 private:
  bool PointDirAtDrive(const std::string& drive);
  App& app_;
  std::string dirPath_;
  std::string previousdrive_;
};

// Shows the folder picker: 0 for OK, with the chosen folder in `path`; -1 for Cancel, with
// `path` untouched.
[[nodiscard]] int BrowseForFolder(App& app, std::string& path, const std::string& message1 = "Select a Folder...",
                    const std::string& message2 = "");

}  // namespace yfe
