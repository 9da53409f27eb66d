// A pop-up menu that mirrors its model: its items, their enabled and checked state, and whether
// it is showing. Choosing an item runs the item's Click; a menu dismissed by the user tells the
// model it is hidden.
#pragma once
#include <QMenu>
#include <functional>

#include "model/Controls.h"

namespace yfe::gui {

class PopupMenuView : public QMenu {
 public:
  // `where` gives the global point at which the menu opens.
  PopupMenuView(QWidget* parent, PopupMenu& model, std::function<QPoint()> where);
  // The next opening starts at the first enabled item, as a menu opened from the keyboard does.
  void SelectFirstItemOnNextOpen() { selectFirst_ = true; }

 private:
  void SyncShown();
  PopupMenu& model_;
  std::function<QPoint()> where_;
  bool selectFirst_ = false;
};

}  // namespace yfe::gui
