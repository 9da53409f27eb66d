// A two-column list (the settings without a control of their own, the DOS drives): rows
// mirrored from the model, keys edited in place (F2), mouse presses reported with their button,
// and the context-menu key (or Shift+F10), Delete and Enter reported as the model's keys.
#pragma once
#include <QTreeWidget>
#include <functional>

#include "model/Controls.h"
#include "gui/FormLayout.h"

namespace yfe::gui {

class SettingsListWidget : public QTreeWidget {
 public:
  SettingsListWidget(QWidget* parent, SettingsListView& model, FormLayout& layout, const QStringList& headers);
  // Where the list's menu opens, on the screen: where the mouse was pressed, or below the
  // current row when the keyboard asked for the menu.
  QPoint menuPoint() const { return menuPoint_; }
  // Runs before the menu key reaches the model (the menu then starts at its first item).
  std::function<void()> onMenuKey;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Sync();
  void MenuFromKeyboard();
  SettingsListView& model_;
  QPoint menuPoint_;
};

}  // namespace yfe::gui
