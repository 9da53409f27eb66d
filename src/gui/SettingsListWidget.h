// A two-column list (the settings without a control of their own, the DOS drives): rows
// mirrored from the model, keys edited in place, mouse presses reported with their button.
#pragma once
#include <QTreeWidget>

#include "model/Controls.h"
#include "gui/FormLayout.h"

namespace yfe::gui {

class SettingsListWidget : public QTreeWidget {
 public:
  SettingsListWidget(QWidget* parent, SettingsListView& model, FormLayout& layout, const QStringList& headers);
  // Where the mouse was last pressed on the list, on the screen: the list's menu opens there.
  QPoint lastPress() const { return lastPress_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Sync();
  SettingsListView& model_;
  QPoint lastPress_;
};

}  // namespace yfe::gui
