/*
 * Shows Qt dialogs for the model's requests: message boxes, file and folder pickers, and
 * registered modal form views. Each dialog is parented to the active modal window, or failing that
 * the active window. MessageBox maps the model's icon and button set onto a QMessageBox and maps
 * the clicked button back to a MsgResult. The file pickers turn the request's filter string into
 * Qt name filters, and convert between DOS paths and host paths through the drive view. A form's
 * view is made by its registered factory at its first ShowModal and then kept.
 */
#include "gui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QCheckBox>
#include <QDesktopServices>
#include <QUrl>
#include <QMessageBox>
#include <QPushButton>

#include "model/FormModel.h"
#include "gui/Twips.h"

namespace yfe::gui {

namespace {
QMessageBox::Icon ToQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Query: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  // MsgIcon::None, and any value outside the enumerators, gives no icon.
  return QMessageBox::NoIcon;
}

struct ButtonSet {
  std::vector<std::pair<QMessageBox::StandardButton, MsgResult>> buttons;
  MsgResult closed;  // a box closed without a choice
};

// The closed answer is OK for OK, No for Yes/No, and Cancel for the sets that show a Cancel
// button.
ButtonSet ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK: return {{{QMessageBox::Ok, MsgResult::OK}}, MsgResult::OK};
    case MsgButtons::YesNo: return {{{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}}, MsgResult::No};
    case MsgButtons::YesNoCancel:
      return {{{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}, {QMessageBox::Cancel, MsgResult::Cancel}},
              MsgResult::Cancel};
    case MsgButtons::RetryCancel:
      return {{{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}}, MsgResult::Cancel};
  }
  return {{{QMessageBox::Ok, MsgResult::OK}}, MsgResult::OK};
}
}  // namespace

QWidget* DialogOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

void QtDialogs::RegisterView(const std::string& formName, ViewFactory make) { views_[formName] = {std::move(make), nullptr}; }

QDialog* QtDialogs::View(const std::string& formName) const {
  auto it = views_.find(formName);
  return it == views_.end() ? nullptr : it->second.view.data();
}

MsgResult QtDialogs::MessageBox(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                                MsgKeys keys) {
  QMessageBox box(DialogOwner());
  box.setObjectName("MessageBox");
  box.setWindowTitle(title.empty() ? QStringLiteral("Yelto_fe") : Q(title));
  box.setText(Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  box.setIcon(ToQt(icon));
  ButtonSet set = ButtonsOf(buttons);
  // The caller may override what closing without a choice answers.
  if (keys.closed) set.closed = *keys.closed;
  for (const auto& [button, result] : set.buttons) box.addButton(button);
  // Enter presses the default button, which also has the focus.
  QMessageBox::StandardButton defaultButton = set.buttons.front().first;
  for (const auto& [button, result] : set.buttons)
    if (keys.defaultButton && result == *keys.defaultButton) defaultButton = button;
  box.setDefaultButton(defaultButton);
  // Esc and the close box press the escape button. When closing must give an answer that no
  // shown button gives (Cancel of a Yes/No question), a hidden button gives it.
  QAbstractButton* escape = nullptr;
  // Example: Yes/No with the closed answer No uses the No button as the escape button. If the
  // closed answer is Cancel instead, no shown button matches, so the hidden Cancel below is added.
  for (const auto& [button, result] : set.buttons)
    if (result == set.closed) escape = box.button(button);
  if (!escape) {
    escape = box.addButton(QMessageBox::Cancel);
    escape->hide();
    // The hidden button is recorded too, so the loop after exec maps it to the closed answer.
    set.buttons.push_back({QMessageBox::Cancel, set.closed});
  }
  box.setEscapeButton(escape);
  if (!keys.checkBoxText.empty()) box.setCheckBox(new QCheckBox(Q(keys.checkBoxText), &box));
  box.exec();
  // ticked is set false when no check box was shown.
  if (keys.ticked) *keys.ticked = box.checkBox() && box.checkBox()->isChecked();
  QAbstractButton* clicked = box.clickedButton();
  for (const auto& [button, result] : set.buttons)
    if (clicked && clicked == box.button(button)) return result;
  // Reached when nothing was clicked, or the clicked button is not in the set.
  return set.closed;
}

// The filter holds alternating descriptions and pattern lists separated by '|'; a trailing
// unpaired part is dropped. Example: "Maps|*.map;*.MAP|All|*.*" gives "Maps (*.map *.MAP)" and
// "All (*)".
QStringList NameFilters(const std::string& filter) {
  QStringList parts = Q(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (QString pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      pattern = pattern.trimmed();
      // "*.*" names every file, with a dot in its name or not, as it does on DOS.
      patterns << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

namespace {

// Qt's own file dialog for a request: its name filters match without regard to letter case, as
// DOS does.
void SetUp(QFileDialog& dialog, const FileOpenRequest& request, const DosDriveView& drives) {
  dialog.setObjectName("dlgCommon");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Bit 0x1000 of the request's flags limits the pick to an existing file. Without it any name may
  // be typed.
  dialog.setFileMode(request.flags & 0x1000 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  QStringList filters = NameFilters(request.filter);
  dialog.setNameFilters(filters);
  // filterIndex counts from 1. An index out of range leaves the dialog's first filter selected.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  // The initial name's own folder when it names one (a DOS path or a host path, not a bare name
  // such as "dosbox"); else the folder the request starts in.
  bool placed = false;
  if (!request.initialName.empty()) {
    const bool hasFolder = DosDriveView::IsDosPath(request.initialName) || request.initialName.front() == '/';
    // A name on a mapped drive is looked up at its host path; any other name is used as given.
    auto host = drives.HostPath(request.initialName);
    QFileInfo initial(host ? QString::fromStdString(host->string()) : Q(request.initialName));
    if (hasFolder && initial.isDir()) {
      dialog.setDirectory(initial.absoluteFilePath());
      placed = true;
    } else {
      // The file name is preselected even when its folder is not used. The folder is used only if
      // the name has one and it exists.
      placed = hasFolder && initial.absoluteDir().exists();
      if (placed) dialog.setDirectory(initial.absolutePath());
      dialog.selectFile(initial.fileName());
    }
  }
  // The start folder is a fallback, used only when it is an existing directory.
  if (!placed && !request.startFolder.empty() && QFileInfo(Q(request.startFolder)).isDir())
    dialog.setDirectory(Q(request.startFolder));
}

// A picked host file as a DOS path when it lies on a mapped drive.
std::string PathOf(const QString& picked, const DosDriveView& drives) {
  std::filesystem::path host(picked.toStdString());
  if (auto dos = drives.ToDos(host)) return *dos;
  return host.string();
}

}  // namespace

std::optional<std::string> QtDialogs::FileOpen(const FileOpenRequest& request) {
  QFileDialog dialog(DialogOwner(), Q(request.title));
  SetUp(dialog, request, drives_);
  // A cancelled dialog returns the initial name, so the caller's value stays as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return request.initialName;
  return PathOf(dialog.selectedFiles().front(), drives_);
}

std::vector<std::string> QtDialogs::FileOpenMany(const FileOpenRequest& request) {
  QFileDialog dialog(DialogOwner(), Q(request.title));
  SetUp(dialog, request, drives_);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  std::vector<std::string> paths;
  // A cancelled dialog returns no paths at all.
  if (dialog.exec() != QDialog::Accepted) return paths;
  for (const QString& picked : dialog.selectedFiles()) paths.push_back(PathOf(picked, drives_));
  return paths;
}

std::optional<std::string> QtDialogs::ChooseFolder(const std::string& title, const std::string& initialFolder) {
  QFileDialog dialog(DialogOwner(), Q(title), Q(initialFolder));
  dialog.setObjectName("dlgFolder");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  // Unlike the file pickers, the folder is returned as a host path, and a cancel gives no value.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return S(dialog.selectedFiles().front());
}

bool QtDialogs::OpenDocument(const std::string& hostPath) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(hostPath)));
}

void QtDialogs::ShowModal(FormModel& form) {
  auto it = views_.find(form.name());
  if (it == views_.end()) {
    form.Hide();  // no view: nothing can answer
    return;
  }
  Entry& entry = it->second;
  // The view is made on first use, with the owner active at that moment.
  if (!entry.view) entry.view = entry.make(DialogOwner());
  // The modal run starts only if the form is still visible once its view exists.
  if (form.visible()) entry.view->exec();
}

}  // namespace yfe::gui
