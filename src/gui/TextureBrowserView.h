// The view of the texture browser: a resizable window with the filter box, the grid of
// thumbnails, the source and palette notes, "Make a WAD of the selected...", OK and Cancel. It
// opens at the size its model holds and keeps the model's size up to date. Down and Page Down
// typed in the filter box take the keyboard into the grid; Enter and a double click choose the
// current texture; Ctrl+click, Shift+click, Ctrl+A and Shift or Ctrl with the arrow keys and
// Space select several, which the model mirrors.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/FrmTextureBrowser.h"
#include "gui/ModalView.h"
#include "gui/TextureGrid.h"
#include "gui/ThumbnailLoader.h"

namespace yfe::gui {

class TextureBrowserView : public ModalView {
 public:
  TextureBrowserView(QWidget* parent, FrmTextureBrowser& model, qint64 budgetBytes = ThumbnailLoader::kDefaultBudget);
  ThumbnailLoader& loader() { return loader_; }
  TextureGridView* grid() const { return grid_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildFilter(QWidget* parent);
  void BuildGrid();
  QLabel* BuildLabel(Label& label);
  QPushButton* BuildButton(Button& button);
  void SyncList();
  // The grid's selection to the model, and the model's to the grid.
  void PushSelection();
  void SyncSelection();
  std::vector<int> GridSelectedRows() const;
  void AskForFirstScreen();
  // Takes the size and the maximised state that the model holds.
  void TakeModelSize();

  FrmTextureBrowser& model_;
  ThumbnailLoader loader_;
  QLineEdit* filter_ = nullptr;
  TextureGridView* grid_ = nullptr;
  TextureListModel* list_ = nullptr;
  QSize sizedTo_{-1, -1};
  quint64 shownEntries_ = ~quint64(0), shownContents_ = ~quint64(0);
};

}  // namespace yfe::gui
