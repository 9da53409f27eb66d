// The window from the keyboard alone: the profile menu, every value with spin buttons, the
// Other Settings list and its menu, and the keys of the questions that could lose or destroy.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDesktopServices>
#include <QListWidget>
#include <QUrl>
#include <fstream>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "GuiTestSupport.h"
#include "gui/Gui.h"
#include "gui/Widgets.h"
#include "model/FrmEditSetting.h"
#include "app/DosBoxPanel.h"
#include "app/ProfileCommands.h"
#include "app/Profiles.h"
#include "support/TestSupport.h"

// Stands in for the desktop's viewer: takes the files that the program asks the desktop to open.
class ManualViewer : public QObject {
  Q_OBJECT
 public:
  // Registers this object's `open` slot as the handler for file URLs, so a file that the program
  // asks the desktop to open arrives here instead of in a real viewer.
  ManualViewer() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
  // Removes the handler again so that later tests do not keep reporting to a destroyed object.
  ~ManualViewer() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

namespace yfe {
namespace {

using test::Find;
using test::Harness;
using test::WhenModalOpens;

// The real adapter and every view over one application, the main window as start-up leaves it.
struct Window {
  // Members initialise in declaration order: the adapter needs `h.drives`, the app needs the
  // adapter, the views need both, and `m` and `window` refer to the app and the views, so this
  // order must stay.
  Harness h;
  gui::QtDialogs dialogs{h.drives};
  App app{Ports{*h.store, h.drives, dialogs, h.launcher, h.waiter, h.events, h.env, h.association}};
  gui::Gui views{app, dialogs};
  FrmMain& m = app.frmMain;
  QWidget* window = &views.mainWindow();
  // The same placement and panel stacking as ShowAsStartUpLeavesIt, with category 0 showing;
  // SettingsChanged is cleared after Show so that only the test's own gestures count as changes.
  Window() {
    m.SetGeometry(2625, 870, 6540, 4725);
    for (auto& box : m.OptionBox) box.setPlace({1530, 480, 4845, 3285});
    m.listView.setListIndex(0);
    m.Show();
    app.state.SettingsChanged = 0;
  }
  // SettingsChanged is cleared before Close so closing asks no question about unsaved settings, as
  // CloseWithoutQuestion does.
  ~Window() {
    app.state.SettingsChanged = 0;
    if (m.visible()) m.Close();
  }
  // Looks a widget up under the main window; a missing name adds a test failure and yields null.
  template <class W = QWidget>
  W* Get(const char* name) { return Find<W>(window, name); }
  // Profiles Red (red.cfg) and Blue (blue.cfg), Red current.
  void TwoProfiles() {
    app.state.EditorDir = "C:\\Yelto\\";
    h.WriteC("Yelto/red.cfg", "gamma .3\r\n");
    h.WriteC("Yelto/blue.cfg", "gamma .7\r\n");
    // Profile i gets its DisplayName and CFGFile (the name without extension) in
    // ProfileSection(i), and its name joins ProfileName in the same order, so list index i matches
    // section i.
    for (auto [i, name] : {std::pair{0, "Red"}, std::pair{1, "Blue"}}) {
      WriteSetting(*h.store, ProfileSection(i), "DisplayName", name);
      WriteSetting(*h.store, ProfileSection(i), "CFGFile", std::string(name) == "Red" ? "red" : "blue");
      m.ProfileName.AddItem(name);
    }
    WriteSetting(*h.store, "Profiles", "Count", 1);
    app.state.LastProfileIndex = 1;
    m.ProfileName.setListIndex(0);
    // Cleared last so that building the two profiles counts as no change.
    app.state.SettingsChanged = 0;
  }
};

// Maps a widget name to the model's text box among the nine boxes with spin buttons; an unknown
// name adds a failure and returns txtGamma so the caller still gets a reference.
TextBox& BoxNamed(FrmMain& m, const std::string& name) {
  for (TextBox* box : {&m.txtGamma, &m.txtGridSnapSize, &m.txtAngleSnapSize, &m.txtPanSpeed, &m.txtDepthClip,
                       &m.txtTurnFrames, &m.txtSensitivity_X, &m.txtSensitivity_Y, &m.txtMenuLimit})
    if (box->name() == name) return *box;
  ADD_FAILURE() << "no box " << name;
  return m.txtGamma;
}

TEST(Keyboard, TheProfileButtonTakesTheFocusAndItsKeysOpenTheMenuAtItsFirstItem) {
  const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys{
      {Qt::Key_Space, {}}, {Qt::Key_Return, {}}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Down, {}},
      {Qt::Key_Menu, {}},  {Qt::Key_F10, Qt::ShiftModifier}};
  // A fresh window for each key, so a menu or pressed look left from one key cannot make the next
  // one pass.
  for (auto [key, mods] : keys) {
    Window w;
    auto* button = w.Get<gui::PictureButton>("cmdProfiles");
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    button->setFocus();
    // The table keeps keys as int, so each one is cast back for keyClick.
    QTest::keyClick(button, static_cast<Qt::Key>(key), mods);
    auto* menu = w.Get<QMenu>("menuProfiles");
    EXPECT_TRUE(menu->isVisible()) << key;
    EXPECT_TRUE(w.m.menuProfiles.visible()) << key;
    EXPECT_TRUE(button->pressedLook()) << key;
    ASSERT_NE(menu->activeAction(), nullptr) << key;
    // Opened from the keyboard, the menu highlights its first item, menuNew; opened by the mouse
    // below, no item is active.
    EXPECT_EQ(menu->activeAction()->objectName(), "menuNew") << key;
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(w.m.menuProfiles.visible()) << key;
  }
  // The mouse opens it as before, without choosing an item.
  Window w;
  QTest::mouseClick(w.Get("cmdProfiles"), Qt::LeftButton);
  EXPECT_TRUE(w.Get<QMenu>("menuProfiles")->isVisible());
  EXPECT_EQ(w.Get<QMenu>("menuProfiles")->activeAction(), nullptr);
}

// Each value with spin buttons, stepped by its keys in one window and by its buttons in another:
// the same texts and the same reaction.
TEST(Keyboard, UpDownAndPageKeysInABoxStepItsValueAsItsSpinButtonsDo) {
  // One value: the category that shows it, the names of its box and its spin widget, and how the
  // start value is set in a window.
  struct Case {
    int panel;
    const char* box;
    const char* spin;
    std::function<void(Window&)> setUp;
  };
  // Grid snap starts from the state's GridSnapExponent rather than from the box's text, and that
  // exponent is compared between the two windows after each step.
  const std::vector<Case> cases{
      {1, "txtGamma", "UpDown1", [](Window& w) { w.m.txtGamma.setText(".5"); }},
      {3, "txtGridSnapSize", "UpDown2", [](Window& w) { w.app.state.GridSnapExponent = 3; }},
      {3, "txtAngleSnapSize", "UpDown3", [](Window& w) { w.m.txtAngleSnapSize.setText("85"); }},
      {3, "txtPanSpeed", "UpDown4", [](Window& w) { w.m.txtPanSpeed.setText("8"); }},
      {3, "txtDepthClip", "UpDown6", [](Window& w) { w.m.txtDepthClip.setText("205"); }},
      {3, "txtTurnFrames", "UpDown7", [](Window& w) { w.m.txtTurnFrames.setText("20"); }},
      {3, "txtSensitivity_X", "UpDown5", [](Window& w) { w.m.txtSensitivity_X.setText("3.5"); }},
      {3, "txtSensitivity_Y", "UpDown9", [](Window& w) { w.m.txtSensitivity_Y.setText("0.5"); }},
      {3, "txtMenuLimit", "UpDown8", [](Window& w) {
         // Selection 1 lets the menu limit step; with selection 0 it does not, as the end of this
         // test checks.
         w.m.popmenu.setSelected(1);
         w.m.txtMenuLimit.setText("10");
       }},
  };
  // Each key with the number of spin-button clicks it must equal: Up and Down one, PageUp and
  // PageDown ten, the sign giving the button.
  const std::vector<std::pair<Qt::Key, int>> keys{
      {Qt::Key_Up, 1}, {Qt::Key_Down, -1}, {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}};
  for (const auto& c : cases) {
    for (auto [key, steps] : keys) {
      // Two windows per value and key: `typed` gets the key, `clicked` gets the clicks, and their
      // results must agree. Nine values by four keys make thirty-six pairs.
      Window typed, clicked;
      for (Window* w : {&typed, &clicked}) {
        w->m.listView.setListIndex(c.panel);
        c.setUp(*w);
        // Cleared after the start value is set, so the flag measures only the step.
        w->app.state.SettingsChanged = 0;
      }
      auto* box = typed.Get<QLineEdit>(c.box);
      EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus) << c.box;
      box->setFocus();
      QTest::keyClick(box, key);
      auto* spin = clicked.Get<gui::UpDownWidget>(c.spin);
      // PageUp, for example, gives ten clicks on the up button.
      for (int i = 0; i < std::abs(steps); ++i)
        QTest::mouseClick(steps > 0 ? spin->upButton() : spin->downButton(), Qt::LeftButton);
      // The model box behind the typed widget must hold the same text as the widget, so a key step
      // reaches the model and not only the view.
      const TextBox& model = BoxNamed(typed.m, c.box);
      EXPECT_EQ(box->text(), clicked.Get<QLineEdit>(c.box)->text()) << c.box << " key " << key;
      EXPECT_EQ(model.text(), box->text().toStdString()) << c.box;
      EXPECT_EQ(typed.app.state.GridSnapExponent, clicked.app.state.GridSnapExponent) << c.box;
      // One key press, even PageUp's ten steps, leaves the flag at exactly 1.
      EXPECT_EQ(typed.app.state.SettingsChanged, 1) << c.box << " key " << key;
    }
  }
  // Bounds as the buttons keep them: ten steps up from 85 stop at 90; gamma .5 up ten is 0.7.
  Window w;
  w.m.listView.setListIndex(3);
  w.m.txtAngleSnapSize.setText("85");
  QTest::keyClick(w.Get<QLineEdit>("txtAngleSnapSize"), Qt::Key_PageUp);
  EXPECT_EQ(w.m.txtAngleSnapSize.text(), "90");
  w.m.listView.setListIndex(1);
  w.m.txtGamma.setText(".5");
  QTest::keyClick(w.Get<QLineEdit>("txtGamma"), Qt::Key_PageUp);
  EXPECT_EQ(w.m.txtGamma.text(), "0.7");
  // A disabled value (menu limit without "Side Popup") does not step.
  w.m.popmenu.setSelected(0);
  w.m.txtMenuLimit.setText("10");
  // Called on the model directly, so what is checked is the model's own rule, not a disabled
  // widget refusing clicks.
  w.m.UpDown8.UpClick();
  EXPECT_EQ(w.m.txtMenuLimit.text(), "10");
}

TEST(Keyboard, TheOtherSettingsListOpensItsMenuAndActsOnTheSelectedRowFromTheKeyboard) {
  // Both the Menu key and Shift+F10 open the context menu.
  for (auto [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}, std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
    Window w;
    w.m.listView.setListIndex(4);
    auto* tree = w.Get<QTreeWidget>("OtherSettingsList");
    tree->setFocus();
    QTest::keyClick(tree, key, mods);  // an empty list: only New
    auto* menu = w.Get<QMenu>("menuOtherSettings");
    ASSERT_TRUE(menu->isVisible()) << key;
    // With no rows only New is enabled, and it is the highlighted item.
    EXPECT_TRUE(w.m.menuOtherNew.enabled());
    EXPECT_FALSE(w.m.menuOtherDelete.enabled());
    EXPECT_FALSE(w.m.menuOtherChange.enabled());
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->objectName(), "menuOtherNew");
    QTest::keyClick(menu, Qt::Key_Escape);

    // Rows are added through the model; with row 1 selected, Delete and Change become enabled.
    w.m.OtherSettingsList.AddRow("key_a", "1");
    w.m.OtherSettingsList.AddRow("key_b", "2");
    w.m.OtherSettingsList.setSelected(1);
    QTest::keyClick(tree, key, mods);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(w.m.menuOtherDelete.enabled());
    EXPECT_TRUE(w.m.menuOtherChange.enabled());
    const QRect row = tree->visualItemRect(tree->topLevelItem(1));
    // The menu's top-left corner is the selected row's bottom-left corner in global coordinates.
    EXPECT_EQ(menu->pos(), tree->viewport()->mapToGlobal(row.bottomLeft())) << "the menu opens below the row";
    QTest::keyClick(menu, Qt::Key_Escape);
  }

  Window w;
  auto& list = w.m.OtherSettingsList;
  w.m.listView.setListIndex(4);
  list.AddRow("key_a", "1");
  list.AddRow("key_b", "2");
  auto* tree = w.Get<QTreeWidget>("OtherSettingsList");
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_Down);  // the first row
  QTest::keyClick(tree, Qt::Key_Down);
  // The second Down moves to the second row.
  ASSERT_EQ(list.selected(), 1);
  // The handler runs inside the dialog's own event loop, which the Return key below enters and
  // leaves only when the dialog closes; so the new value is typed and confirmed here.
  WhenModalOpens([](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), "frmEditSetting");
    EXPECT_FALSE(Find(modal, "txtName")->isEnabled()) << "Enter changes the value, as Change does";
    auto* value = Find<QLineEdit>(modal, "txtValue");
    value->selectAll();
    QTest::keyClicks(value, "7");
    QTest::keyClick(value, Qt::Key_Return);
  });
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_EQ(list.rows()[1].value, "7");
  EXPECT_EQ(w.app.state.SettingsChanged, 1);

  w.app.state.SettingsChanged = 0;
  // No modal handler is set, so Delete must remove the selected row without a question.
  QTest::keyClick(tree, Qt::Key_Delete);
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.rows()[0].key, "key_a");
  EXPECT_EQ(w.app.state.SettingsChanged, 1);
}

TEST(Keyboard, DeleteAndEnterInTheDriveListRemoveAndChangeTheSelectedDrive) {
  Harness h;
  h.drives.setTable({{'C', h.driveC}, {'D', h.home.path() / "d"}});
  h.dialogs.ExpectFolder((h.home.path() / "e").string());
  // Only constructs the views; the answers come from the harness's scripted dialogs, which hand
  // back the folder `e` when Enter changes a drive.
  gui::QtDialogs unused(h.drives);  // the views only: the answers are scripted
  gui::Gui views(*h.app, unused);
  views.mainWindow().BuildPanels();
  ShowDriveTable(*h.app);
  auto* tree = Find<QTreeWidget>(&views.mainWindow(), "DriveList");
  // Row 1 is expected to be drive D, as the check on 'D' below shows.
  h.main().DriveList.setSelected(1);
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_EQ(h.drives.table().at('D'), h.home.path() / "e");
  h.main().DriveList.setSelected(0);
  QTest::keyClick(tree, Qt::Key_Delete);
  // Delete on row 0 removes C, leaving D alone in the table.
  EXPECT_EQ(h.drives.table().count('C'), 0u);
  EXPECT_EQ(h.drives.table().size(), 1u);
}

TEST(Keyboard, EnterInTheDeleteQuestionIsNo) {
  Window w;
  w.TwoProfiles();
  WhenModalOpens([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Confirm Delete");
    // Both the default button and the focus are on No, so a bare Return cannot delete.
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->focusWidget(), box->button(QMessageBox::No)) << "the focus is on No";
    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
  });
  // The menu is opened and Delete chosen through the model, which brings up the question.
  w.m.cmdProfiles.Click();
  w.m.menuDelete.Click();
  EXPECT_EQ(w.m.ProfileName.count(), 2) << "nothing was deleted";
  // Blue's section stays at index 1 in the store, so nothing was renumbered either.
  EXPECT_EQ(ReadSetting(*w.h.store, ProfileSection(1), "DisplayName"), "Blue");
}

TEST(Keyboard, EscOrTheCloseBoxInTheSwitchingQuestionCallsTheSwitchOff) {
  const std::vector<std::pair<const char*, std::function<void(QMessageBox*)>>> ways{
      {"Esc", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
      {"close box", [](QMessageBox* box) { box->close(); }},
  };
  // A fresh window for each way of closing, so a switch done by one way cannot affect the other.
  for (const auto& [way, close] : ways) {
    Window w;
    w.TwoProfiles();
    // An unsaved edit, so that switching profiles asks whether to save.
    w.m.txtGamma.setText(".44");
    int buttons = 0;
    // A structured binding cannot be captured by a lambda in C++17, hence the named copy of
    // `close`.
    WhenModalOpens([&, close = close](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "Save?");
      // Counts only the buttons the box shows; hidden ones do not count.
      for (QAbstractButton* b : box->buttons()) buttons += b->isVisibleTo(box) ? 1 : 0;
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
      close(box);
    });
    auto* combo = w.Get<QComboBox>("ProfileName");
    // setCurrentIndex emits the same change signal as a pick from the list, which opens the
    // question.
    combo->setCurrentIndex(1);  // as the user's pick does
    EXPECT_EQ(buttons, 2) << way << ": the question shows Yes and No only";
    EXPECT_EQ(combo->currentIndex(), 0) << way << ": the selection goes back";
    EXPECT_EQ(w.m.ProfileName.listIndex(), 0) << way;
    EXPECT_EQ(w.m.txtGamma.text(), ".44") << way << ": nothing is lost";
    // Red's file keeps the text it was first written with.
    EXPECT_EQ(w.h.home.Read("dos/Yelto/red.cfg"), "gamma .3\r\n") << way << ": nothing is saved";
  }
}

// The keyboard: the category list shows where the focus is; Ctrl+Tab and Ctrl+PgDown,
// Ctrl+Shift+Tab and Ctrl+PgUp switch categories from any control; F1 opens the manual.
TEST(TheKeyboard, CtrlTabAndCtrlPageKeysSwitchCategoriesFromAnyControl) {
  Window w;
  // Focus only settles in the active window, so each focus check waits for it first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
  auto* categories = w.Get<QListWidget>("listView");
  // The last category, reached by Ctrl+PgUp from the first.
  const int last = w.m.listView.count() - 1;
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int category;  // where it leads
  } presses[] = {
      {Qt::Key_Tab, Qt::ControlModifier, 1},
      {Qt::Key_PageDown, Qt::ControlModifier, 2},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},  // Ctrl+Shift+Tab as X11 gives it
      {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0},
      {Qt::Key_PageUp, Qt::ControlModifier, last},  // round from the first to the last
      {Qt::Key_Tab, Qt::ControlModifier, 0},
  };
  // Each press starts from the category the one before left, so the order of the table matters: 0,
  // 1, 2, 1, 0, last, 0.
  for (const Press& press : presses) {
    // From a control of the panel showing, as far from the category list as it gets.
    QWidget* panel = w.Get(("OptionBox(" + std::to_string(w.m.listView.listIndex()) + ")").c_str());
    QWidget* from = nullptr;
    // Keeps the last focusable, enabled and visible child in findChildren order.
    for (QWidget* child : panel->findChildren<QWidget*>())
      if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() && child->isVisible()) from = child;
    ASSERT_NE(from, nullptr);
    from->setFocus();
    // setFocus may take effect only through the event loop, so the test waits for it before
    // pressing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return from->hasFocus(); }));
    QTest::keyClick(from, press.key, press.modifiers);
    EXPECT_EQ(w.m.listView.listIndex(), press.category) << from->objectName().toStdString();
    // The panel of the new category must show, not only the list's index change.
    EXPECT_TRUE(w.m.OptionBox[static_cast<std::size_t>(press.category)].visible());
    EXPECT_TRUE(categories->hasFocus()) << "the focus shows on the category list";
  }
}

TEST(TheKeyboard, TheCategoryListShowsWhetherItHasTheFocus) {
  Window w;
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
  auto* categories = w.Get<QListWidget>("listView");
  categories->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return categories->hasFocus(); }));
  // The list as drawn with the focus, compared with its look when ProfileName holds the focus.
  const QImage focused = categories->grab().toImage();
  w.Get("ProfileName")->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !categories->hasFocus(); }));
  const QImage elsewhere = categories->grab().toImage();
  EXPECT_NE(focused, elsewhere) << "the list looks the same with and without the focus";
  categories->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return categories->hasFocus(); }));
  // Getting the focus back restores exactly the first look.
  EXPECT_EQ(categories->grab().toImage(), focused);
}

TEST(TheKeyboard, F1OpensTheManualInTheDesktopsViewer) {
  Window w;
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
  test::TempFolder prefix;
  // The program is placed under a temporary prefix; the manual is expected at
  // share/doc/yelto-fe/README.md beside its bin folder.
  w.h.env.programPath = (prefix.path() / "bin" / "yelto_fe").string();
  const auto readme = prefix.path() / "share" / "doc" / "yelto-fe" / "README.md";
  std::filesystem::create_directories(readme.parent_path());
  std::ofstream(readme) << "# yelto_fe\n";
  // Installed before the key press so that the open request reaches it.
  ManualViewer viewer;
  QTest::keyClick(w.Get("ProfileName"), Qt::Key_F1);
  // F1 opens exactly one file, the README under the prefix.
  ASSERT_EQ(viewer.opened.size(), 1);
  EXPECT_EQ(viewer.opened[0].toLocalFile().toStdString(), readme.string());
}

}  // namespace
}  // namespace yfe

#include "KeyboardTest.moc"
