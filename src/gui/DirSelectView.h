// The folder picker's view: two lines of explanation, the drive list, the directory list with
// the open folder's path above its subfolders, OK and Cancel.
#pragma once
#include <QListWidget>

#include "model/FrmDirSelect.h"
#include "gui/ModalView.h"

namespace yfe::gui {

class DirSelectView : public ModalView {
 public:
  DirSelectView(QWidget* parent, FrmDirSelect& model);
  static constexpr int kClientWidth = 4695, kClientHeight = 3720;

 private:
  void SyncFolders();
  FrmDirSelect& m_;
  QListWidget* dir1_;
};

}  // namespace yfe::gui
