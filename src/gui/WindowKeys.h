// The keys of the whole main window: Ctrl+Tab and Ctrl+PgDown to the next category,
// Ctrl+Shift+Tab and Ctrl+PgUp to the previous one, from any control; F1 for the manual. And the
// category list's look, which tells whether the focus is in it.
#pragma once
#include <QListWidget>

#include "model/FrmMain.h"

namespace yfe::gui {

void BindWindowKeys(QWidget* window, FrmMain& m, QListWidget* categories);

}  // namespace yfe::gui
