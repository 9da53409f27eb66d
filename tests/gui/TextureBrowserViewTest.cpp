// The texture browser's window with real widgets: the "..." button, typing in the filter, the
// keyboard, a double click, Cancel, thumbnails decoded only for the tiles in sight within the
// cache's budget; and files dropped onto the texture source list.
#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include "GuiTestSupport.h"
#include "SourceFiles.h"
#include "gui/Gui.h"
#include "gui/TextureBrowserView.h"
#include "support/TestSupport.h"
#include "app/TextureBrowsing.h"
#include "textures/TextureCatalog.h"

namespace yfe {
namespace {

using test::Find;
using test::Harness;
using test::WhenModalOpens;
namespace fs = std::filesystem;

// YFE_TESTDATA is the path of the test data folder, given at build time.
const fs::path kTestData = YFE_TESTDATA;

// The running program with the real dialogs adapter and views, the main window showing, and
// one texture source selected under a game.
struct BrowserApp {
  Harness h;
  gui::QtDialogs dialogs{h.drives};
  App app{Ports{*h.store, h.drives, dialogs, h.launcher, h.waiter, h.events, h.env, h.association}};
  gui::Gui views{app, dialogs};
  // A game of "Quake" selects engine index 0 and any other name index 1. SettingsChanged is reset
  // after setup so tests can see whether a choice sets it.
  BrowserApp(const std::string& game, const std::string& source) {
    app.state.TempDir = h.env.tempDirectory + "/";
    FrmMain& m = app.frmMain;
    m.GameEngine.setListIndex(game == "Quake" ? 0 : 1);
    m.TextureSourceList.SetEntries({source});
    m.TextureSourceList.setListIndex(0);
    m.TextureName.setText("mine");
    m.listView.setListIndex(0);
    m.Show();
    app.state.SettingsChanged = 0;
  }
  // Resets the flag and closes the main window if it is still shown, so nothing is left open for
  // the next test.
  ~BrowserApp() {
    app.state.SettingsChanged = 0;
    if (app.frmMain.visible()) app.frmMain.Close();
  }
  QWidget* window() { return &views.mainWindow(); }
  // The browser opens modally, so this returns only after the armed handler has closed it.
  void ClickBrowse() { QTest::mouseClick(Find<QPushButton>(window(), "cmdBrowseTextures"), Qt::LeftButton); }
};

// dynamic_cast gives null when the modal window is some other dialog. EXPECT is used because the
// function returns a value, and callers return early on null.
gui::TextureBrowserView* BrowserOf(QWidget* dialog) {
  auto* view = dynamic_cast<gui::TextureBrowserView*>(dialog);
  EXPECT_NE(view, nullptr) << "the modal window is not the texture browser";
  return view;
}

// Waits until every listed entry of a small source has its thumbnail.
bool AllThumbnailsShown(gui::TextureBrowserView* view) {
  // qWaitFor polls until the lambda is true or its timeout ends, and then gives false. kEntryRole
  // maps a row to its entry number, which differs from the row once a filter hides rows.
  return QTest::qWaitFor([view] {
    QAbstractItemModel* model = view->grid()->model();
    for (int row = 0; row < model->rowCount(); ++row)
      if (!view->loader().Image(model->index(row, 0).data(gui::TextureListModel::kEntryRole).toInt())) return false;
    return true;
  });
}

TEST(TextureBrowserView, TypeAFilterGoDownIntoTheGridAndEnterChooses) {
  BrowserApp a("Quake", (kTestData / "wad/hintskip.wad").string());
  FrmTextureBrowser& model = a.app.frmTextureBrowser;
  bool seen = false;
  WhenModalOpens([&](QWidget* dialog) {
    seen = true;
    gui::TextureBrowserView* view = BrowserOf(dialog);
    if (!view) return;
    EXPECT_EQ(dialog->windowTitle(), "Textures");
    EXPECT_TRUE(view->isSizeGripEnabled()) << "the browser can be resized";
    auto* filter = Find<QLineEdit>(dialog, "txtFilter");
    EXPECT_EQ(dialog->focusWidget(), filter) << "the keyboard starts in the filter";
    EXPECT_EQ(view->grid()->model()->rowCount(), 4);
    EXPECT_TRUE(AllThumbnailsShown(view));
    // The size text uses the multiplication sign, so the expected string is built from UTF-8.
    EXPECT_EQ(view->loader().Info(0), QString::fromUtf8("64 × 64"));

    QTest::keyClicks(filter, "SKIP");
    EXPECT_EQ(model.txtFilter.text(), "SKIP");
    // "SKIP" leaves 3 of the 4 textures. Down moves the focus into the grid, and Right moves to
    // the second tile, hintskip.
    EXPECT_EQ(view->grid()->model()->rowCount(), 3);
    // Only the first 12 characters are compared.
    EXPECT_EQ(Find<QLabel>(dialog, "lblSource")->text().left(12), "3 of 4 textu");
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(dialog->focusWidget(), view->grid());
    QTest::keyClick(view->grid(), Qt::Key_Right);
    EXPECT_EQ(model.Chosen(), "hintskip");
    QTest::keyClick(view->grid(), Qt::Key_Return);
  });
  a.ClickBrowse();
  EXPECT_TRUE(seen);
  EXPECT_EQ(a.app.frmMain.TextureName.text(), "hintskip");
  EXPECT_EQ(Find<QComboBox>(a.window(), "TextureName")->currentText(), "hintskip");
  // A choice marks the settings changed; escaping below leaves the flag at 0.
  EXPECT_EQ(a.app.state.SettingsChanged, 1);
}

TEST(TextureBrowserView, EnterInTheFilterChoosesTheFirstMatchAndEscapeChoosesNothing) {
  BrowserApp a("Quake", (kTestData / "wad/hintskip.wad").string());
  WhenModalOpens([&](QWidget* dialog) {
    QTest::keyClicks(Find<QLineEdit>(dialog, "txtFilter"), "water");
    QTest::keyClick(Find<QLineEdit>(dialog, "txtFilter"), Qt::Key_Escape);
  });
  a.ClickBrowse();
  EXPECT_EQ(a.app.frmMain.TextureName.text(), "mine");
  EXPECT_EQ(a.app.state.SettingsChanged, 0);

  WhenModalOpens([&](QWidget* dialog) {
    auto* filter = Find<QLineEdit>(dialog, "txtFilter");
    EXPECT_EQ(filter->text(), "") << "a new showing starts without a filter";
    QTest::keyClicks(filter, "water");
    // Return in the filter takes the first match, "*waterskip".
    QTest::keyClick(filter, Qt::Key_Return);
  });
  a.ClickBrowse();
  EXPECT_EQ(a.app.frmMain.TextureName.text(), "*waterskip");
}

TEST(TextureBrowserView, ADoubleClickOnATileChoosesIt) {
  // A Quake 2 texture folder, given with a trailing slash; the chosen name includes its subfolder,
  // joined with a backslash.
  BrowserApp a("Quake 2", (kTestData / "wal/textures").string() + "/");
  WhenModalOpens([&](QWidget* dialog) {
    gui::TextureBrowserView* view = BrowserOf(dialog);
    if (!view) return;
    QListView* grid = view->grid();
    ASSERT_EQ(grid->model()->rowCount(), 3);
    EXPECT_TRUE(AllThumbnailsShown(view));
    // A user's double click: a press and release, then the double click.
    QPoint centre = grid->visualRect(grid->model()->index(2, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    // If the browser is still open, the test records a failure and escapes, so the modal call
    // returns instead of waiting.
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the double click chose nothing";
      QTest::keyClick(dialog, Qt::Key_Escape);
    }
  });
  a.ClickBrowse();
  EXPECT_EQ(a.app.frmMain.TextureName.text(), "long_folder_name_test\\long_texture_name_test");
}

// Many small textures of one colour each, numbered.
std::string ManyTextures(int count) {
  std::vector<test::LumpSpec> lumps;
  for (int i = 0; i < count; ++i) {
    std::string mip = std::string("t") + std::to_string(i);
    mip.resize(16, '\0');
    for (std::uint32_t field : {16u, 16u, 40u, 296u, 360u, 376u})
      for (int b = 0; b < 4; ++b) mip.push_back(static_cast<char>(field >> (8 * b)));
    mip.append(340, static_cast<char>(i % 256));
    // The lump names run from t100000 to t102999. They all have the same length, so sorting by
    // name keeps the number order: "t102500" is entry 2500.
    lumps.push_back({"t" + std::to_string(100000 + i), 0x44, mip});
  }
  return test::WadWith(lumps);
}

// Counts the tiles whose rectangle meets the viewport, partly shown ones included; each bool adds
// 0 or 1.
int TilesInSight(QListView* grid) {
  int shown = 0;
  for (int row = 0; row < grid->model()->rowCount(); ++row)
    shown += grid->visualRect(grid->model()->index(row, 0)).intersects(grid->viewport()->rect());
  return shown;
}

TEST(TextureBrowserView, OnlyTheTilesInSightAreDecodedAndTheCacheKeepsToItsBudget) {
  Harness h;
  h.state().TempDir = h.env.tempDirectory + "/";
  h.WriteC("many.wad", ManyTextures(3000));
  FrmMain& m = h.main();
  m.GameEngine.setListIndex(0);
  m.TextureSourceList.SetEntries({"C:/many.wad"});
  m.TextureSourceList.setListIndex(0);
  // The catalog is built directly and loaded into the model, so the view is tested without opening
  // it through the main window.
  CatalogBuild build = BuildTextureCatalog(h.drives, h.main().GameEngine.text(), "C:/many.wad");
  ASSERT_TRUE(build.catalog);
  FrmTextureBrowser& model = h.app->frmTextureBrowser;
  model.Load({build.catalog->Names(), build.catalog, "C:/many.wad", "grey", ""}, "");
  // A budget of about 40 thumbnails of 96 x 96.
  const qint64 budget = 40 * 96 * 96 * 4;
  gui::TextureBrowserView view(nullptr, model, budget);
  view.resize(700, 500);
  view.show();
  QListView* grid = view.grid();
  // The inner lambda returns true at once, so qWaitFor runs it once. The events let the view ask
  // for images, WaitForIdle waits for the loader, and more events deliver the results.
  auto settled = [&] {
    return QTest::qWaitFor([&] {
      QApplication::processEvents();
      view.loader().WaitForIdle();
      QApplication::processEvents();
      return true;
    });
  };
  settled();
  const int sight = TilesInSight(grid);
  ASSERT_GT(sight, 10);
  EXPECT_LE(view.loader().decodes(), sight) << "nothing beyond the first screen is decoded";
  // The count may be one below the tiles in sight, but never above.
  EXPECT_GE(view.loader().decodes(), sight - 1);

  // Through the whole grid a page at a time, as a user scrolls.
  QScrollBar* bar = grid->verticalScrollBar();
  int pages = 0, painted = sight;
  while (bar->value() < bar->maximum()) {
    bar->setValue(bar->value() + bar->pageStep());
    settled();
    // Tiles seen on two pages are counted twice, so painted is an upper bound on the tiles ever
    // shown.
    painted += TilesInSight(grid);
    ++pages;
  }
  // 3000 tiles take more than 20 pages at this window size.
  EXPECT_GT(pages, 20);
  EXPECT_LE(view.loader().decodes(), painted) << "only tiles that were in sight";
  EXPECT_LE(view.loader().cachedBytes(), budget);
  QModelIndex last = grid->model()->index(2999, 0);
  // The last tile was in sight most recently, so its image is still held.
  EXPECT_NE(view.loader().Image(last.data(gui::TextureListModel::kEntryRole).toInt()), nullptr);

  // Straight to the top: only that screen is decoded again.
  int before = view.loader().decodes();
  bar->setValue(0);
  settled();
  // Going back to the top decodes at most one more screen of tiles.
  EXPECT_LE(view.loader().decodes() - before, sight);
}

TEST(TextureBrowserView, ItOpensScrolledToTheDefaultTextureFarDownALongList) {
  Harness h;
  h.state().TempDir = h.env.tempDirectory + "/";
  h.WriteC("many.wad", ManyTextures(3000));
  CatalogBuild build = BuildTextureCatalog(h.drives, h.main().GameEngine.text(), "C:/many.wad");
  ASSERT_TRUE(build.catalog);
  FrmTextureBrowser& model = h.app->frmTextureBrowser;
  // Loading with "t102500" makes entry 2500 current, as the ASSERT checks.
  model.Load({build.catalog->Names(), build.catalog, "C:/many.wad", "grey", ""}, "t102500");
  ASSERT_EQ(model.lstTextures.listIndex(), 2500);
  gui::TextureBrowserView view(nullptr, model);
  view.show();
  QListView* grid = view.grid();
  QModelIndex chosen = grid->model()->index(2500, 0);
  // The view scrolls to the current tile on its own, so the test waits until the tile's rectangle
  // lies within the viewport.
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid->viewport()->rect().contains(grid->visualRect(chosen)); }))
      << "the chosen texture is in sight";
  EXPECT_EQ(grid->currentIndex(), chosen);
  EXPECT_TRUE(QTest::qWaitFor([&] { return view.loader().Image(2500) != nullptr; }));
}

// The browser opens at the size it was left at, in this run and after a restart (the store).
TEST(TextureBrowserView, KeepsTheSizeItWasLeftAt) {
  BrowserApp a("Quake", (kTestData / "wad/hintskip.wad").string());
  QSize first, left;
  WhenModalOpens([&](QWidget* dialog) {
    first = dialog->size();
    // The new size is set by hand, and the test waits for the window to reach it before escaping.
    left = QSize(640, 430);  // within the smallest test screen, above the least size
    dialog->resize(left);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->size() == left; }));
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  a.ClickBrowse();
  EXPECT_EQ(first, QSize(780, 560)) << "the default size";
  const int width = std::stoi(ReadSetting(*a.h.store, "Init", "Browser_Width"));
  // The store keeps sizes in twips, so the pixel width goes through TwipScale for the comparison.
  EXPECT_EQ(width, gui::TwipScale().twips(left.width()));
  EXPECT_EQ(ReadSetting(*a.h.store, "Init", "Browser_Maximized"), "0");

  QSize again;
  WhenModalOpens([&](QWidget* dialog) {
    again = dialog->size();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  a.ClickBrowse();
  EXPECT_EQ(again, left);

  // The size another run left in the store.
  const gui::TwipScale scale;
  // Sizes written in twips, as another run would leave them, come back as 700 × 500 pixels.
  WriteSetting(*a.h.store, "Init", "Browser_Width", scale.twips(700));
  WriteSetting(*a.h.store, "Init", "Browser_Height", scale.twips(500));
  WhenModalOpens([&](QWidget* dialog) {
    again = dialog->size();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  a.ClickBrowse();
  EXPECT_EQ(again, QSize(700, 500));
}

// A user's Ctrl+click, Shift+click and Ctrl+A select several tiles, as the model tells them,
// while the current tile stays the one OK takes; the button then opens the WAD dialog with them.
TEST(TextureBrowserView, CtrlClickSelectsSeveralAsTheModelTellsAndTheButtonOpensTheWadDialog) {
  BrowserApp a("Quake", (kTestData / "wad/hintskip.wad").string());
  FrmTextureBrowser& model = a.app.frmTextureBrowser;
  QStringList sources;
  WhenModalOpens([&](QWidget* dialog) {
    gui::TextureBrowserView* view = BrowserOf(dialog);
    if (!view) return;
    QListView* grid = view->grid();
    ASSERT_EQ(grid->model()->rowCount(), 4);
    auto* button = Find<QPushButton>(dialog, "cmdMakeWadOfSelected");
    EXPECT_EQ(button->text(), "Make a WAD of the selected...");
    EXPECT_FALSE(button->accessibleName().isEmpty());
    const auto tile = [grid](int row) { return grid->visualRect(grid->model()->index(row, 0)).center(); };
    // The rows come from the model, not the grid, so each check proves the grid passed its
    // selection on to the model.
    const auto rows = [&model] { return model.selTextures.rows(); };

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, tile(1));
    EXPECT_EQ(rows(), std::vector<int>{1});
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, tile(3));
    EXPECT_EQ(rows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(model.Chosen(), model.lstTextures.entry(3)) << "the last clicked is the current";
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, tile(1));
    EXPECT_EQ(rows(), std::vector<int>{3}) << "a second Ctrl+click deselects";
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, tile(0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, tile(2));
    // A click on 0 then a Shift+click on 2 select 0 to 2. Ctrl+clicks on 0, 2 and 3 then toggle
    // each, leaving {1, 3}.
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 2}));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, tile(0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, tile(2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, tile(3));
    EXPECT_EQ(rows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 2);
    EXPECT_TRUE(button->isEnabled());

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, tile(1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, tile(3));
    // Ctrl+clicking 1 and 3 again empties the selection, which disables the button.
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(button->isEnabled()) << "nothing selected, nothing to make";
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 2, 3}));

    // A selection set by the model shows in the grid.
    model.SelectRows({0, 2});
    QList<int> shown;
    // selectedIndexes gives no set order, so the rows are sorted before the comparison.
    for (const QModelIndex& index : grid->selectionModel()->selectedIndexes()) shown << index.row();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QList<int>{0, 2}));

    WhenModalOpens(
        [&](QWidget* wadDialog) {
          EXPECT_FALSE(model.visible()) << "the browser closed first";
          EXPECT_EQ(wadDialog->windowTitle(), "Make a Texture WAD");
          if (auto* list = wadDialog->findChild<QListWidget*>("lstWadSources"))
            for (int i = 0; i < list->count(); ++i) sources << list->item(i)->text();
          QTest::keyClick(wadDialog, Qt::Key_Escape);
        },
        dialog);
    // The click closes the browser, then opens the WAD dialog, caught by the handler armed on the
    // browser.
    QTest::mouseClick(button, Qt::LeftButton);
  });
  a.ClickBrowse();
  // The WAD dialog opens only after the browser closes, so the test waits for its handler to fill
  // the sources.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !sources.isEmpty(); }));
  EXPECT_EQ(sources, QStringList{"2 textures selected in the browser"});
  EXPECT_EQ(a.app.frmMain.TextureName.text(), "mine") << "the default texture stays";
}

// The drag-enter and drop events are sent straight to the viewport. Enter must be accepted, as a
// real drag would need, before the drop counts.
void Drop(QListWidget* list, const QList<QUrl>& urls) {
  QMimeData mime;
  mime.setUrls(urls);
  QPoint at = list->viewport()->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted()) << "the list takes file drops";
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &drop);
  EXPECT_TRUE(drop.isAccepted());
}

TEST(TextureBrowserView, FilesDroppedOnTheSourceListAreAddedAndTheOthersNamed) {
  // The source list starts with one entry, so the test can show that dropped folders are added
  // after it.
  BrowserApp a("Quake 2", "C:/first/");
  a.h.WriteC("Q2/baseq2/textures/e1u1/test.wal", "");
  fs::path readme = a.h.WriteC("Q2/readme.txt", "hello");
  auto* list = Find<QListWidget>(a.window(), "TextureSourceList");
  QString message;
  // Return dismisses the message box and records its text.
  WhenModalOpens([&](QWidget* box) {
    if (auto* messageBox = qobject_cast<QMessageBox*>(box)) message = messageBox->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  // One texture folder is dropped, which is accepted. A text file and a remote URL are refused and
  // named by their file names.
  Drop(list, {QUrl::fromLocalFile(QString::fromStdString((a.h.driveC / "Q2/baseq2/textures").string())),
              QUrl::fromLocalFile(QString::fromStdString(readme.string())),
              QUrl(QStringLiteral("https://example.com/big.wad"))});
  EXPECT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }));
  EXPECT_EQ(message, "Only WAD, PAK and .WAL files and folders can be texture sources. Not added: readme.txt, "
                     "big.wad");
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
  // The dropped folder shows as a C: path with forward slashes and a trailing slash, after the
  // existing entry.
  EXPECT_EQ(shown, QStringList({"C:/first/", "C:/Q2/baseq2/textures/"}));
  EXPECT_EQ(a.app.state.SettingsChanged, 1);
}

}  // namespace
}  // namespace yfe
