#include "app/OtherFolder.h"

#include "app/DosBoxPanel.h"
#include "app/StoreFailure.h"
#include "model/App.h"
#include "settings/DriveSettings.h"

namespace yfe {

namespace {

// The first letter from C: on that neither the drive view nor the stored table uses.
std::optional<char> FreeLetter(const DosDriveView::Table& live, const DosDriveView::Table& stored) {
  for (char letter = 'C'; letter <= 'Z'; ++letter)
    if (!live.count(letter) && !stored.count(letter)) return letter;
  return std::nullopt;
}

// Where the desktop's dialog opens: the picker's open folder, else the home.
std::string StartingFolder(App& app) {
  const std::string& open = app.frmDirSelect.dirPath();
  if (!open.empty())
    if (auto host = app.drives().HostPath(open)) return host->string();
  return app.ports.env.HomeDirectory();
}

// A new drive for `folder`, in the drive view and in the store's table (which keeps the user's
// other drive edits, saved or not, as they are). Its DOS root, or nullopt when none is free.
std::optional<std::string> MapOnFreeLetter(App& app, const std::string& folder) {
  DosDriveView::Table stored = LoadDriveTable(app.store(), app.ports.env.HomeDirectory());
  DosDriveView::Table live = app.drives().table();
  auto letter = FreeLetter(live, stored);
  if (!letter) {
    app.dialogs().MessageBox("Every drive letter from C: to Z: is in use, so the folder cannot get one:\r\n" + folder,
                             "Select Directory", MsgIcon::Information, MsgButtons::OK);
    return std::nullopt;
  }
  stored[*letter] = folder;
  live[*letter] = folder;
  {
    StoreCommand command(app);
    SaveDriveTable(app.store(), stored);
  }
  app.drives().setTable(std::move(live));
  ShowDriveTable(app);
  return std::string{*letter, ':', '\\'};
}

}  // namespace

void PickOtherFolder(App& app) {
  auto folder = app.dialogs().ChooseFolder("Other Folder", StartingFolder(app));
  if (!folder || folder->empty()) return;
  std::optional<std::string> dos = app.drives().ToDos(*folder);
  if (!dos) dos = MapOnFreeLetter(app, *folder);
  if (dos) app.frmDirSelect.SetPickerPath(*dos);
}

}  // namespace yfe
