#include "gui/TextureGrid.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "gui/Twips.h"

namespace yfe::gui {

namespace {
constexpr int kPad = 6;
}  // namespace

TextureListModel::TextureListModel(QObject* parent, FrmTextureBrowser& browser, ThumbnailLoader& loader)
    : QAbstractListModel(parent), browser_(browser), loader_(loader) {}

int TextureListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : browser_.lstTextures.count();
}

QVariant TextureListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= browser_.lstTextures.count()) return {};
  switch (role) {
    case Qt::DisplayRole: return Q(browser_.lstTextures.entry(index.row()));
    case kEntryRole: return static_cast<qulonglong>(browser_.EntryOf(index.row()));
    case Qt::ToolTipRole: {
      QString info = loader_.Info(static_cast<int>(browser_.EntryOf(index.row())));
      QString name = Q(browser_.lstTextures.entry(index.row()));
      return info.isEmpty() ? name : name + QStringLiteral("\n") + info;
    }
    default: return {};
  }
}

void TextureListModel::Reset() {
  beginResetModel();
  endResetModel();
}

QSize TextureTileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  int side = ThumbnailLoader::kSide;
  return {side + 4 * kPad, side + 3 * kPad + 2 * option.fontMetrics.lineSpacing()};
}

void TextureTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int entry = index.data(TextureListModel::kEntryRole).toInt();
  const QRect tile = option.rect.adjusted(1, 1, -1, -1);
  const QPalette& palette = option.palette;
  const bool selected = option.state & QStyle::State_Selected;
  painter->save();
  if (selected) painter->fillRect(tile, palette.brush(QPalette::Highlight));
  const int side = ThumbnailLoader::kSide;
  QRect square(tile.left() + (tile.width() - side) / 2, tile.top() + kPad, side, side);
  loader_.Want(entry);
  if (const QImage* image = loader_.Image(entry)) {
    QRect at(QPoint(), image->size());
    at.moveCenter(square.center());
    painter->drawImage(at, *image);
  } else {
    // Not decoded yet, or not a picture: an empty frame in its place.
    painter->setPen(palette.color(QPalette::Mid));
    painter->drawRect(square.adjusted(0, 0, -1, -1));
  }
  const auto* grid = dynamic_cast<const TextureGridView*>(option.widget);
  if (grid && grid->manySelected() && grid->currentIndex() == index) {
    painter->setPen(QPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight), 1, Qt::DashLine));
    painter->drawRect(tile.adjusted(2, 2, -3, -3));
  }
  const QFontMetrics& fm = option.fontMetrics;
  QRect line(tile.left() + kPad / 2, square.bottom() + kPad, tile.width() - kPad, fm.lineSpacing());
  painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop, fm.elidedText(index.data().toString(), Qt::ElideMiddle, line.width()));
  line.translate(0, fm.lineSpacing());
  QString info = loader_.Failed(entry) ? QStringLiteral("cannot show") : loader_.Info(entry);
  painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
  painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop, info);
  painter->restore();
}

TextureGridView::TextureGridView(QWidget* parent, ThumbnailLoader& loader) : QListView(parent), loader_(loader) {
  setViewMode(QListView::ListMode);
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setMovement(QListView::Static);
  setUniformItemSizes(true);
  // A long list is laid out a batch at a time, so the first screen shows before the rest is done.
  setLayoutMode(QListView::Batched);
  setBatchSize(512);
  // Several tiles can be selected (for a WAD of them); the current one is the one chosen.
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setItemDelegate(new TextureTileDelegate(this, loader));
  QStyleOptionViewItem option;
  option.initFrom(this);
  setGridSize(itemDelegate()->sizeHint(option, {}));
  verticalScrollBar()->setSingleStep(gridSize().height() / 3);
}

void TextureGridView::SetManySelected(bool many) {
  if (many == manySelected_) return;
  manySelected_ = many;
  viewport()->update();
}

void TextureGridView::paintEvent(QPaintEvent* event) {
  // A paint of the whole view says which tiles are in sight; thumbnails queued for any other
  // tile are no longer wanted.
  const bool whole = event->region().contains(viewport()->rect());
  loader_.BeginFrame();
  QListView::paintEvent(event);
  if (whole) loader_.EndFrame();
}

void TextureGridView::scrollContentsBy(int dx, int dy) {
  QListView::scrollContentsBy(dx, dy);
  // Paint all of it, not just the uncovered strip, so that the paint tells what is in sight.
  viewport()->update();
}

void TextureGridView::ScrollToWhenLaidOut(const QModelIndex& index) {
  pendingScroll_ = QPersistentModelIndex();
  if (!index.isValid()) return;
  if (visualRect(index).isValid()) scrollTo(index);
  else pendingScroll_ = index;
}

void TextureGridView::timerEvent(QTimerEvent* event) {
  // The batches of a long list's layout are laid out on a timer.
  QListView::timerEvent(event);
  if (pendingScroll_.isValid() && visualRect(pendingScroll_).isValid()) {
    updateGeometries();  // the scroll bar's range reaches the batches laid out so far
    scrollTo(pendingScroll_);
    pendingScroll_ = QPersistentModelIndex();
  }
}

}  // namespace yfe::gui
