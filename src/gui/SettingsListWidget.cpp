/*
 * A two-column list whose rows mirror a SettingsListView and whose user actions go back to it as
 * model calls. Sync rebuilds the items from the model's rows with signals blocked; BindWidget runs
 * it on each model change, and the in-place key editor runs it after each edit. The itemChanged
 * and currentItemChanged signals carry key edits and the current row to the model. Mouse presses
 * record where the menu opens and then report their button. The menu key, whether it arrives as a
 * key press or as a keyboard context-menu event, goes through MenuFromKeyboard, which places the
 * menu under the current row before the model hears the key.
 */
#include "gui/SettingsListWidget.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "gui/Binders.h"
#include "gui/Widgets.h"

namespace yfe::gui {

namespace {
// Only the key, the first column, is edited in place.
class KeyOnlyDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Each item is flagged editable for its whole row, so returning no editor here is what keeps
    // the value column read-only.
    return index.column() == 0 ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
  }
};
}  // namespace

SettingsListWidget::SettingsListWidget(QWidget* parent, SettingsListView& model, FormLayout& layout,
                                       const QStringList& headers)
    : QTreeWidget(parent), model_(model) {
  setColumnCount(2);
  setHeaderLabels(headers);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setItemDelegate(new KeyOnlyDelegate(this));
  setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  header()->setSectionsMovable(false);
  // Sync blocks signals, so only the user's own edits reach EditKey; the Sync afterwards writes
  // back whatever key the model kept.
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (column != 0) return;
    model_.EditKey(indexOfTopLevelItem(item), S(model_, item->text(0)));
    Sync();
  });
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    // With no current item, -1 tells the model that nothing is selected.
    model_.setSelected(current ? indexOfTopLevelItem(current) : -1);
  });
  BindWidget(this, model, layout, kNoMeasure, [this] { Sync(); });
}

void SettingsListWidget::Sync() {
  // Without the blocker, each setText and setCurrentItem below would fire itemChanged or
  // currentItemChanged and echo the model's own state back into it.
  QSignalBlocker block(this);
  const auto& rows = model_.rows();
  while (topLevelItemCount() > model_.count()) delete takeTopLevelItem(topLevelItemCount() - 1);
  while (topLevelItemCount() < model_.count()) {
    auto* item = new QTreeWidgetItem(this);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  for (int i = 0; i < model_.count(); ++i) {
    QTreeWidgetItem* item = topLevelItem(i);
    const auto& row = rows[static_cast<std::size_t>(i)];
    // A cell is set only when its text differs, so unchanged rows are left as they are.
    if (QString key = Q(model_, row.key); item->text(0) != key) item->setText(0, key);
    if (QString value = Q(model_, row.value); item->text(1) != value) item->setText(1, value);
  }
  QTreeWidgetItem* selected = model_.selected() >= 0 ? topLevelItem(model_.selected()) : nullptr;
  // A selected index of -1 gives no current item; clearSelection is still needed, because
  // setCurrentItem(nullptr) leaves any highlighted rows selected.
  if (currentItem() != selected) setCurrentItem(selected);
  if (!selected) clearSelection();
}

void SettingsListWidget::mousePressEvent(QMouseEvent* event) {
  // The base handler runs first, so a press that moves the current row has already reported
  // setSelected before MouseDown.
  QTreeWidget::mousePressEvent(event);
  menuPoint_ = event->globalPosition().toPoint();
  // Right gives 2, middle gives 4, and left or any other button gives 1.
  int button = event->button() == Qt::RightButton ? 2 : event->button() == Qt::MiddleButton ? 4 : 1;
  model_.MouseDown(button);
}

void SettingsListWidget::MenuFromKeyboard() {
  QRect row = currentItem() ? visualItemRect(currentItem()) : QRect();
  // Below the current row's left edge, or at the viewport's top-left when there is no current row,
  // mapped to screen coordinates.
  menuPoint_ = viewport()->mapToGlobal(row.isValid() ? row.bottomLeft() : QPoint(0, 0));
  if (onMenuKey) onMenuKey();
  model_.MenuKey();
}

void SettingsListWidget::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is ignored, so Enter on the keypad counts as a plain key.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (IsMenuKey(event)) return MenuFromKeyboard();
  if (plain && event->key() == Qt::Key_Delete) return model_.DeleteKey();
  // Enter while a key is edited in place reaches the editor, not the list.
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState)
    return model_.EnterKey();
  QTreeWidget::keyPressEvent(event);
}

void SettingsListWidget::contextMenuEvent(QContextMenuEvent* event) {
  // The platform may turn the menu key into a context-menu request of its own.
  if (event->reason() == QContextMenuEvent::Keyboard) return MenuFromKeyboard();
  QTreeWidget::contextMenuEvent(event);
}

void SettingsListWidget::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  // The key column takes half the visible width on each resize; a 400-pixel viewport gives it 200.
  setColumnWidth(0, viewport()->width() / 2);
}

}  // namespace yfe::gui
