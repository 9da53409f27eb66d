#include "gui/WindowKeys.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <functional>
#include <QShortcut>
#include <QStyledItemDelegate>

namespace yfe::gui {

namespace {

// The selected category in the highlight colour with a frame while the list has the focus, and
// in a quiet colour while it has not, so that the keyboard's place shows at a glance.
class CategoryDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem look(option);
    const bool focused = option.widget && option.widget->hasFocus();
    if (!focused && (look.state & QStyle::State_Selected)) {
      look.palette.setColor(QPalette::Highlight, look.palette.color(QPalette::Midlight));
      look.palette.setColor(QPalette::HighlightedText, look.palette.color(QPalette::WindowText));
    }
    QStyledItemDelegate::paint(painter, look, index);
    if (focused && (option.state & QStyle::State_Selected)) {
      painter->save();
      painter->setPen(QPen(option.palette.color(QPalette::HighlightedText), 1, Qt::DotLine));
      painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
      painter->restore();
    }
  }
};

// Focus in and out repaint the list: its look depends on the focus.
class RepaintOnFocus : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
      static_cast<QAbstractItemView*>(watched)->viewport()->update();
    return false;
  }
};

void OnKeys(QWidget* window, const QList<QKeySequence>& keys, std::function<void()> act) {
  auto* shortcut = new QShortcut(window);
  shortcut->setKeys(keys);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, window, act);
  // Two of its own keys that match one press (Shift+Tab reaches Qt as Backtab) are no conflict.
  QObject::connect(shortcut, &QShortcut::activatedAmbiguously, window, act);
}

}  // namespace

void BindWindowKeys(QWidget* window, FrmMain& m, QListWidget* categories) {
  categories->setItemDelegate(new CategoryDelegate(categories));
  categories->installEventFilter(new RepaintOnFocus(categories));
  // The focus goes to the category list, so that the next Tab leads into the panel shown.
  auto step = [&m, categories](int by) {
    m.StepCategory(by);
    categories->setFocus(Qt::ShortcutFocusReason);
  };
  OnKeys(window, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
         [step] { step(1); });
  OnKeys(window,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         [step] { step(-1); });
  OnKeys(window, {QKeySequence(Qt::Key_F1)}, [&m] { m.Help(); });
}

}  // namespace yfe::gui
