// The grid of the texture browser: one tile per listed entry, its thumbnail above its name and
// size. The grid paints only the tiles in sight and asks the loader for their thumbnails.
#pragma once
#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include "model/FrmTextureBrowser.h"
#include "gui/ThumbnailLoader.h"

namespace yfe::gui {

// The browser's listed entries as a Qt model: the name, and the entry's index in the source.
class TextureListModel : public QAbstractListModel {
 public:
  static constexpr int kEntryRole = Qt::UserRole;
  TextureListModel(QObject* parent, FrmTextureBrowser& browser, ThumbnailLoader& loader);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Follows the list after its entries changed.
  void Reset();

 private:
  FrmTextureBrowser& browser_;
  ThumbnailLoader& loader_;
};

class TextureTileDelegate : public QStyledItemDelegate {
 public:
  TextureTileDelegate(QObject* parent, ThumbnailLoader& loader) : QStyledItemDelegate(parent), loader_(loader) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  ThumbnailLoader& loader_;
};

class TextureGridView : public QListView {
 public:
  TextureGridView(QWidget* parent, ThumbnailLoader& loader);
  // Brings a tile into sight, now or, in a long list laid out a batch at a time, as soon as the
  // batch that holds it is laid out.
  void ScrollToWhenLaidOut(const QModelIndex& index);
  // While several tiles are selected, the current one (the one OK takes) is framed.
  void SetManySelected(bool many);
  bool manySelected() const { return manySelected_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  ThumbnailLoader& loader_;
  QPersistentModelIndex pendingScroll_;
  bool manySelected_ = false;
};

}  // namespace yfe::gui
