/*
 * Builds the folder picker's widgets and fills its folder list. The open folder's path comes
 * first, one row per level with an open-folder icon and two spaces of indent per depth, then its
 * subfolders one level deeper with a closed icon. A path row stores its full path and a subfolder
 * row its name, each under its own role, so a double click tells them apart and calls OpenFolder
 * or OpenSubfolder.
 */
#include "gui/DirSelectView.h"

#include <QSignalBlocker>
#include <QStyle>

#include "gui/Binders.h"

namespace yfe::gui {

namespace {
constexpr int kPathRole = Qt::UserRole;       // an open folder or one above it: its full path
constexpr int kSubfolderRole = Qt::UserRole + 1;  // a subfolder of the open folder: its name

// "C:\Quake\id1" -> "C:\", "C:\Quake", "C:\Quake\id1".
QStringList FoldersDownTo(const QString& path) {
  QStringList folders;
  // The first three characters are taken as the root; a path shorter than that yields no levels at
  // all.
  if (path.size() < 3) return folders;
  QString sofar = path.left(3);
  folders << sofar;
  // Skipping empty parts means doubled or trailing backslashes add no empty level.
  for (const QString& part : path.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
    // The root already ends in a backslash, so a separator is added only from the second level on.
    if (!sofar.endsWith(QLatin1Char('\\'))) sofar += QLatin1Char('\\');
    sofar += part;
    folders << sofar;
  }
  return folders;
}
}  // namespace

DirSelectView::DirSelectView(QWidget* parent, FrmDirSelect& model) : ModalView(parent, model), m_(model) {
  for (Label* msg : {&m_.Msg1, &m_.Msg2}) MakeLabel(this, *msg, layout_)->setWordWrap(true);
  Named(MakeComboBox(this, m_.Drive1, layout_, false, kHeight), QStringLiteral("Drive"));
  MakeButton(this, m_.cmdOtherFolder, layout_);
  dir1_ = Named(new QListWidget(this), QStringLiteral("Folders"));
  BindWidget(dir1_, m_.Dir1, layout_, kNoMeasure, [this] { SyncFolders(); });
  connect(dir1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (item->data(kPathRole).isValid()) m_.OpenFolder(S(item->data(kPathRole).toString()));
    else m_.OpenSubfolder(S(item->data(kSubfolderRole).toString()));
  });
  QPushButton* ok = MakeButton(this, m_.cmdOK, layout_);
  ok->setDefault(true);
  ok->setAutoDefault(true);
  MakeButton(this, m_.cmdCancel, layout_);
  onCloseBox = [this] { m_.CloseBox(); };
  FitAndPlace(kClientWidth, kClientHeight);
}

void DirSelectView::SyncFolders() {
  // Blocking signals keeps the clear and the row selection below from reaching listeners while the
  // list is rebuilt.
  QSignalBlocker block(dir1_);
  dir1_->clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  const QStringList folders = FoldersDownTo(Q(m_.dirPath()));
  const QString indent(2, QLatin1Char(' '));
  for (int depth = 0; depth < folders.size(); ++depth) {
    // The root shows lower-cased, as "c:\", and each deeper level by its last path section.
    QString name = depth == 0 ? folders[0].toLower() : folders[depth].section(QLatin1Char('\\'), -1);
    auto* item = new QListWidgetItem(open, indent.repeated(depth) + name, dir1_);
    item->setData(kPathRole, folders[depth]);
  }
  for (const auto& entry : m_.Dir1.entries()) {
    auto* item = new QListWidgetItem(closed, indent.repeated(static_cast<int>(folders.size())) + Q(entry), dir1_);
    item->setData(kSubfolderRole, Q(entry));
  }
  // The open folder, the last level, becomes the current row; with no levels no row is chosen.
  if (!folders.isEmpty()) dir1_->setCurrentRow(static_cast<int>(folders.size()) - 1);
}

}  // namespace yfe::gui
