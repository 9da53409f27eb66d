/*
 * Runs the DOSBox panel: it loads the panel's settings and drive table from the store and edits
 * the drive table on add, change, remove and rename. Each edit copies the drive view's table,
 * changes the copy, and then SetTable installs it, rebuilds the list and marks the settings
 * changed. The list rows are rebuilt in table order, so a row's index is its position in the
 * table, which RenameDrive relies on.
 */
#include "app/DosBoxPanel.h"

#include <cctype>

#include "common/TextProcs.h"
#include "model/App.h"
#include "model/FileKinds.h"
#include "settings/DosBoxSettings.h"
#include "settings/DriveSettings.h"

namespace yfe {

namespace {

void Changed(App& app) { app.state.SettingsChanged = 1; }

void SetTable(App& app, DosDriveView::Table table) {
  app.drives().setTable(std::move(table));
  ShowDriveTable(app);
  Changed(app);
}

std::optional<char> SelectedLetter(App& app) {
  const auto& list = app.frmMain.DriveList;
  if (list.selected() < 0) return std::nullopt;
  const auto& key = list.rows()[static_cast<std::size_t>(list.selected())].key;
  if (key.empty()) return std::nullopt;
  // Rows show letters as "C:", so the first character is the letter; it is upper-cased because the
  // table holds upper-case letters.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
}

}  // namespace

void AddDrive(App& app) {
  auto table = app.drives().table();
  char letter = 'C';
  while (letter <= 'Z' && table.count(letter)) ++letter;
  if (letter > 'Z') {
    app.dialogs().MessageBox("Every drive letter from C: to Z: is in use.", "DOSBox", MsgIcon::Information,
                             MsgButtons::OK);
    return;
  }
  auto folder = app.dialogs().ChooseFolder(std::string("Folder for drive ") + letter + ":",
                                           app.ports.env.HomeDirectory());
  // A cancelled dialog or an empty folder leaves the table unchanged.
  if (!folder || folder->empty()) return;
  table[letter] = *folder;
  SetTable(app, std::move(table));
}

void ChangeDrive(App& app) {
  auto letter = SelectedLetter(app);
  if (!letter) return;
  auto table = app.drives().table();
  auto folder = app.dialogs().ChooseFolder(std::string("Folder for drive ") + *letter + ":", table[*letter].string());
  if (!folder || folder->empty()) return;
  table[*letter] = *folder;
  SetTable(app, std::move(table));
}

void RemoveDrive(App& app) {
  auto letter = SelectedLetter(app);
  if (!letter) return;
  auto table = app.drives().table();
  table.erase(*letter);
  SetTable(app, std::move(table));
}

// A letter typed in place of another: one letter from A to Z that no other drive uses.
void RenameDrive(App& app, int index) {
  auto table = app.drives().table();
  if (index < 0 || index >= static_cast<int>(table.size())) return;
  auto old = std::next(table.begin(), index);
  std::string typed = Trim(app.frmMain.DriveList.rows()[static_cast<std::size_t>(index)].key);
  // A typed "D:" is cut to "D" when IsDosPath accepts it, so both forms name the same letter.
  if (typed.size() == 2 && DosDriveView::IsDosPath(typed)) typed.pop_back();
  char letter = typed.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0]))) : 0;
  // Rebuilding the list restores the row's own text, so "d" typed over D: shows as "D:" again.
  if (letter == old->first) {
    ShowDriveTable(app);
    return;
  }
  // Text that is not one character gives letter 0, which fails the range check. The list is
  // rebuilt before the warning so the row shows its old letter.
  if (letter < 'A' || letter > 'Z' || table.count(letter)) {
    ShowDriveTable(app);
    app.dialogs().MessageBox("A drive letter is one letter from A to Z that no other drive uses.", "DOSBox",
                             MsgIcon::Warning, MsgButtons::OK);
    return;
  }
  // The folder is copied before the erase because erasing invalidates old.
  auto folder = old->second;
  table.erase(old);
  table[letter] = folder;
  SetTable(app, std::move(table));
}


void ShowDriveTable(App& app) {
  auto& list = app.frmMain.DriveList;
  list.Clear();
  for (const auto& [letter, folder] : app.drives().table()) list.AddRow(std::string(1, letter) + ":", folder.string());
}

void LoadDosBoxPanel(App& app) {
  auto& main = app.frmMain;
  const DosBoxSettings settings = LoadDosBoxSettings(app.store());
  main.txtDosBoxProgram.setText(settings.program);
  main.txtDosBoxConf.setText(settings.extraConf);
  app.drives().setTable(LoadDriveTable(app.store(), app.ports.env.HomeDirectory()));
  ShowDriveTable(app);
  main.ShowRunSettings(settings.run);
}

void BrowseDosBoxProgram(App& app) {
  auto& box = app.frmMain.txtDosBoxProgram;
  auto chosen = FileOpenOfKind(app, FileKind::Programs, {box.text(), "DOSBox Program", "All Files (*.*)|*.*", 1, 4100});
  if (chosen) box.setText(*chosen);
}

void BrowseDosBoxConf(App& app) {
  auto& box = app.frmMain.txtDosBoxConf;
  auto chosen = FileOpenOfKind(
      app, FileKind::Configurations, {box.text(), "DOSBox Configuration", "DOSBox configuration (*.conf)|*.conf|All Files (*.*)|*.*", 1, 4100});
  if (chosen) box.setText(*chosen);
}

}  // namespace yfe
