/*
 * Builds the texture browser's widgets and keeps them and FrmTextureBrowser in step both ways.
 * Each label, button, the filter box and the grid is tied to its model control with WhileAlive and
 * a sync lambda that pulls the model's state in, while user actions push into the model through
 * setText, setListIndex, SelectRows and Click. SyncList compares version counters to decide when
 * to hand new pictures to the ThumbnailLoader, reset the list model and ask for the first screen's
 * thumbnails. PushSelection and SyncSelection carry the multi-selection each way under signal
 * blockers, so neither echoes the other. The window takes its size from the model on each showing
 * and writes it back in twips.
 */
#include "gui/TextureBrowserView.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/Binders.h"

namespace yfe::gui {

TextureBrowserView::TextureBrowserView(QWidget* parent, FrmTextureBrowser& model, qint64 budgetBytes)
    : ModalView(parent, model), model_(model), loader_(this, budgetBytes) {
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  auto* column = new QVBoxLayout(this);
  auto* filterRow = new QHBoxLayout;
  column->addLayout(filterRow);
  QLabel* filterLabel = BuildLabel(model.lblFilter);
  filterRow->addWidget(filterLabel);
  BuildFilter(this);
  filterLabel->setBuddy(filter_);
  filterRow->addWidget(filter_, 1);
  BuildGrid();
  column->addWidget(grid_, 1);
  column->addWidget(BuildLabel(model.lblSource));
  QLabel* palette = BuildLabel(model.lblPalette);
  palette->setWordWrap(true);
  column->addWidget(palette);
  auto* buttons = new QHBoxLayout;
  QPushButton* makeWad = Named(BuildButton(model.cmdMakeWadOfSelected), QStringLiteral("Make a WAD of the selected textures"));
  makeWad->setToolTip(Q(model.cmdMakeWadOfSelected.tooltip()));
  buttons->addWidget(makeWad);
  buttons->addStretch(1);
  QPushButton* ok = BuildButton(model.cmdOK);
  ok->setDefault(true);
  ok->setAutoDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(BuildButton(model.cmdCancel));
  column->addLayout(buttons);
  onCloseBox = [&model] { model.CloseBox(); };
  loader_.onReady = [this](int) { grid_->viewport()->update(); };
  setMinimumSize(420, 320);
  TakeModelSize();
  // The handler already in place is kept and called after the model's size has been taken, on
  // every showing.
  auto ended = model.onVisibleChanged;
  model.onVisibleChanged = [this, ended](bool shown) {
    if (shown) TakeModelSize();
    ended(shown);
  };
  layout()->activate();  // the grid's size is known before the first showing
  // shownEntries_ and shownContents_ start at the largest quint64, so this first call treats both
  // the contents and the entries as new.
  SyncList();
}

void TextureBrowserView::TakeModelSize() {
  const TwipScale scale;
  // With no stored size the window starts at 780 by 560 pixels, then is grown to at least the
  // minimum size.
  QSize wanted = model_.width > 0 && model_.height > 0 ? scale.size(model_.width, model_.height) : QSize(780, 560);
  wanted = wanted.expandedTo(minimumSize());
  QScreen* at = screen() ? screen() : QGuiApplication::primaryScreen();
  // Within the screen's room, less a usual frame and caption.
  if (at) wanted = wanted.boundedTo(at->availableGeometry().size() - scale.size(120, 405)).expandedTo(minimumSize());
  // Recorded before resize, so the resizeEvent that resize triggers sees a matching size and
  // leaves the model's exact twips untouched.
  sizedTo_ = wanted;
  // The maximised state is set before the resize, so the size set afterwards is the one a
  // maximised window returns to.
  setWindowState(model_.maximized ? windowState() | Qt::WindowMaximized : windowState() & ~Qt::WindowMaximized);
  resize(wanted);
}

void TextureBrowserView::resizeEvent(QResizeEvent* event) {
  ModalView::resizeEvent(event);
  // A size the model gave keeps its exact twips; a maximised window keeps the size it returns to.
  if (isMaximized() || size() == sizedTo_) return;
  // Remembered so that a later event at the same size writes nothing.
  sizedTo_ = size();
  const TwipScale scale;
  model_.width = scale.twips(width());
  model_.height = scale.twips(height());
}

void TextureBrowserView::changeEvent(QEvent* event) {
  ModalView::changeEvent(event);
  // Only a visible window's state changes are written to the model.
  if (event->type() == QEvent::WindowStateChange && isVisible()) model_.maximized = isMaximized();
}

QLabel* TextureBrowserView::BuildLabel(Label& label) {
  auto* widget = new QLabel(this);
  widget->setObjectName(Q(label.name()));
  widget->setTextFormat(Qt::PlainText);
  // Plain text keeps a caption from being read as rich text; the same lambda sets the caption now
  // and on every later change of the label.
  auto sync = [widget, &label] { widget->setText(Q(label.caption())); };
  sync();
  WhileAlive(widget, label, sync);
  return widget;
}

QPushButton* TextureBrowserView::BuildButton(Button& button) {
  auto* widget = new QPushButton(Q(button.caption()), this);
  widget->setObjectName(Q(button.name()));
  // The connection's context is the button itself, so the connection ends when the button is
  // destroyed.
  connect(widget, &QPushButton::clicked, widget, [&button] { button.Click(); });
  auto sync = [widget, &button] {
    widget->setEnabled(button.enabled());
    widget->setVisible(button.visible());
  };
  sync();
  WhileAlive(widget, button, sync);
  return widget;
}

void TextureBrowserView::BuildFilter(QWidget* parent) {
  TextBox& box = model_.txtFilter;
  filter_ = new QLineEdit(parent);
  filter_->setObjectName(Q(box.name()));
  filter_->setToolTip(Q(box.tooltip()));
  filter_->setClearButtonEnabled(true);
  // The blocker stops setText from firing textChanged again; comparing first leaves an unchanged
  // text as it is.
  auto sync = [this, &box] {
    QSignalBlocker block(filter_);
    if (filter_->text() != Q(box.text())) filter_->setText(Q(box.text()));
  };
  connect(filter_, &QLineEdit::textChanged, filter_, [&box, sync](const QString& text) {
    box.setText(S(text));
    // After the model takes the text, sync shows whatever text the model kept.
    sync();
  });
  // Lets eventFilter see the filter box's key presses before the box handles them.
  filter_->installEventFilter(this);
  sync();
  WhileAlive(filter_, box, sync);
}

void TextureBrowserView::BuildGrid() {
  ListBox& list = model_.lstTextures;
  grid_ = new TextureGridView(this, loader_);
  grid_->setObjectName(Q(list.name()));
  grid_->setToolTip(Q(list.tooltip()));
  list_ = new TextureListModel(grid_, model_, loader_);
  grid_->setModel(list_);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, grid_, [this](const QModelIndex& current) {
    // An invalid current index, for example after a reset, leaves the model's list index as it
    // was.
    if (current.isValid()) model_.lstTextures.setListIndex(current.row());
  });
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, grid_, [this] { PushSelection(); });
  connect(grid_, &QListView::doubleClicked, grid_, [this](const QModelIndex& index) {
    if (!index.isValid()) return;
    // The double-clicked tile becomes current before OK is clicked, so OK acts on it.
    model_.lstTextures.setListIndex(index.row());
    model_.cmdOK.Click();
  });
  WhileAlive(grid_, list, [this] { SyncList(); });
  WhileAlive(grid_, model_.selTextures, [this] { SyncSelection(); });
}

std::vector<int> TextureBrowserView::GridSelectedRows() const {
  std::vector<int> rows;
  // Ranges can overlap and come in any order; sorting and removing duplicates turns ranges 3–5 and
  // 4–6 into 3, 4, 5, 6.
  for (const QItemSelectionRange& range : grid_->selectionModel()->selection())
    for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void TextureBrowserView::PushSelection() {
  model_.SelectRows(GridSelectedRows());
  // The dashed frame on the current tile follows the rows the model kept after SelectRows, not the
  // grid's own rows.
  grid_->SetManySelected(model_.selTextures.rows().size() > 1);
}

void TextureBrowserView::SyncSelection() {
  const std::vector<int>& rows = model_.selTextures.rows();
  grid_->SetManySelected(rows.size() > 1);
  // Returns early when the grid already shows the model's rows, so an unchanged selection is not
  // rebuilt.
  if (GridSelectedRows() == rows) return;
  // Runs of neighbouring rows as one range each, so that selecting all is one range.
  QItemSelection selection;
  // Rows 2, 3, 4, 7 give two ranges: 2–4 and 7–7.
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t end = i + 1;
    while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
    selection.select(list_->index(rows[i]), list_->index(rows[end - 1]));
    i = end;
  }
  // With the selection model's signals blocked, select does not call PushSelection, and the view
  // does not hear the change; the explicit update repaints the tiles.
  QSignalBlocker block(grid_->selectionModel());
  grid_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  grid_->viewport()->update();
}

void TextureBrowserView::SyncList() {
  // A new contents version means new pictures for the loader; a new entries version means the
  // list's rows changed, so the list model is reset. The first screen is asked for only after that
  // reset, so the row count is current.
  bool newContents = shownContents_ != model_.contentsVersion();
  if (newContents) {
    shownContents_ = model_.contentsVersion();
    loader_.SetPictures(model_.pictures());
  }
  if (shownEntries_ != model_.lstTextures.entriesVersion()) {
    shownEntries_ = model_.lstTextures.entriesVersion();
    list_->Reset();
  }
  if (newContents) AskForFirstScreen();
  // Blocked, setting the current index does not call setListIndex or PushSelection; the model is
  // updated explicitly below instead.
  QSignalBlocker block(grid_->selectionModel());
  int row = model_.lstTextures.listIndex();
  QModelIndex index = row >= 0 ? list_->index(row) : QModelIndex();
  if (grid_->currentIndex() != index) {
    grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // A batched layout may not have placed the row yet; ScrollToWhenLaidOut waits for it.
    grid_->ScrollToWhenLaidOut(index);
    grid_->viewport()->update();
    // A current entry set by code is selected alone, as a plain click selects it.
    model_.SelectRows(row >= 0 ? std::vector<int>{row} : std::vector<int>{});
  }
}

void TextureBrowserView::AskForFirstScreen() {
  // The tiles that the first paint will show, as far as the grid's size tells: their
  // thumbnails are decoded while the window is still being shown. The first paint of the whole
  // grid then drops any that it does not show.
  const int rows = list_->rowCount();
  const QSize cell = grid_->gridSize(), room = grid_->viewport()->size();
  // Stops on an empty list, when there are no pictures, or when the grid has no cell size, which
  // would otherwise divide by zero below.
  if (rows == 0 || !model_.pictures() || cell.isEmpty()) return;
  // A 600 by 400 viewport with 150 by 120 cells gives 4 columns and 400/120+1 = 4 lines, so 16
  // tiles.
  const int columns = std::max(1, room.width() / cell.width()), lines = room.height() / cell.height() + 1;
  // A list index of -1 counts as row 0.
  const int current = std::max(0, model_.lstTextures.listIndex());
  // A chosen texture beyond the first screen is scrolled to the last line in sight.
  const int first = current < columns * lines ? 0 : (current / columns - lines + 1) * columns;
  for (int row = first; row < std::min(rows, first + columns * lines); ++row)
    loader_.Want(static_cast<int>(model_.EntryOf(row)));
}

bool TextureBrowserView::eventFilter(QObject* watched, QEvent* event) {
  // Down and Page Down in the filter box take the keyboard into the grid, at the chosen
  // texture, so that a user can type, then pick with the arrow keys and Enter.
  if (watched == filter_ && event->type() == QEvent::KeyPress) {
    int key = static_cast<QKeyEvent*>(event)->key();
    // With an empty grid the keys fall through to the filter box as usual.
    if ((key == Qt::Key_Down || key == Qt::Key_PageDown) && grid_->model()->rowCount() > 0) {
      grid_->setFocus(Qt::TabFocusReason);
      // The key is consumed, so the filter box does not act on it as well.
      return true;
    }
  }
  return ModalView::eventFilter(watched, event);
}

}  // namespace yfe::gui
