/*
 * Builds one QAction per model item and keeps each action, and whether the menu is shown, in step
 * with the model through observers. When an action fires, the model's Click runs first and the
 * action is then reread from the model.
 */
#include "gui/PopupMenuView.h"

#include <QPointer>

#include "gui/Twips.h"

namespace yfe::gui {

PopupMenuView::PopupMenuView(QWidget* parent, PopupMenu& model, std::function<QPoint()> where)
    : QMenu(parent), model_(model), where_(std::move(where)) {
  setObjectName(Q(model.name()));
  for (MenuItem* item : model.items()) {
    QAction* action = addAction(Q(item->caption()));
    action->setObjectName(Q(item->name()));
    // The QPointer makes the observer do nothing once its action has been deleted, since the item
    // keeps the observer.
    QPointer<QAction> alive(action);
    auto sync = [alive, item] {
      if (!alive) return;
      alive->setText(Q(item->caption()));
      alive->setEnabled(item->enabled());
      alive->setCheckable(item->checked());
      alive->setChecked(item->checked());
      alive->setVisible(item->visible());
    };
    sync();
    item->Observe(sync);
    connect(action, &QAction::triggered, this, [item, sync] {
      item->Click();
      sync();  // Qt toggles a checkable action by itself; the model decides
    });
  }
  // This covers a menu closed by Esc or by a click outside. The visible check skips calling Hide
  // when the model's own Hide is what closed the menu.
  connect(this, &QMenu::aboutToHide, this, [this] {
    if (model_.visible()) model_.Hide();
  });
  QPointer<QMenu> alive(this);
  model.Observe([alive, this] {
    if (alive) SyncShown();
  });
}

void PopupMenuView::SyncShown() {
  if (model_.visible() && !isVisible()) {
    popup(where_());
    for (QAction* action : actions())
      if (selectFirst_ && action->isEnabled() && action->isVisible()) {
        setActiveAction(action);
        break;
      }
  } else if (!model_.visible() && isVisible()) {
    hide();
  }
  // A wish for one opening only: a key that opened nothing leaves no trace.
  selectFirst_ = false;
}

}  // namespace yfe::gui
