/*
 * Drives the main window with real clicks, keys and mouse presses, and checks that the model it
 * mirrors (`h.main()`, `h.state()`) agrees. Each test builds a `Shown` fixture, which places the
 * window as start-up leaves it on panel 0 and, when it goes, closes without the save question.
 * `Snapshot` records every named widget's enabled state, check state, line-edit text and base
 * colour, so that a window changed by a click can be compared with one changed from code. The
 * tests cover switching panels, spin buttons, Esc and the close box, the Ctrl+Alt rescue, the
 * profile menu with Timer1, and the in-place editing of the other settings.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <map>

#include "GuiTestSupport.h"
#include "gui/MainWindow.h"
#include "gui/Widgets.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using gui::MainWindow;
using test::Find;
using test::Harness;

// The main window as start-up leaves it: placed, panels stacked, showing "Profile".
struct Shown {
  Harness h;
  MainWindow window{*h.app};
  Shown() {
    test::ShowAsStartUpLeavesIt(h, 0);
    // This is set after placement, so the start-up placement is not affected by it; the Ctrl+Alt
    // test overwrites it with the real screen height.
    h.state().ScreenHeight = 11520;
  }
  ~Shown() { test::CloseWithoutQuestion(h); }
};

// Every named widget's enabled state and value, to compare two windows.
std::map<QString, QString> Snapshot(QWidget* root) {
  std::map<QString, QString> out;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // Unnamed widgets cannot be keyed, and Qt's own children named `qt_...` are left out of the
    // comparison.
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    QString state = w->isEnabled() ? "on" : "off";
    // Only checkable buttons add a word, and only when checked, e.g. "on checked" against plain
    // "on".
    if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable()) state += box->isChecked() ? " checked" : "";
    // The base colour is included so that a disabled box, which takes the button face colour,
    // differs in the snapshot.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) state += " " + edit->text() + " " + edit->palette().color(QPalette::Base).name();
    // The map is keyed by object name, so if two widgets share a name, the last one found wins.
    out[w->objectName()] = state;
  }
  return out;
}

TEST(MainWindowView, ChoosingACategoryShowsOnlyItsPanelAtItsPlace) {
  Shown s;
  auto* list = Find<QListWidget>(&s.window, "listView");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
  EXPECT_EQ(s.h.main().listView.listIndex(), 3);
  // The panel rectangle is given in twips and scaled to pixels; panels 0 to 4 must all sit there,
  // with only the chosen one visible.
  const QRect place = s.window.scale().rect({1530, 480, 4845, 3285});
  for (int i = 0; i < 5; ++i) {
    auto* panel = Find(&s.window, QString("OptionBox(%1)").arg(i).toLatin1().constData());
    EXPECT_EQ(panel->isVisibleTo(&s.window), i == 3) << i;
    EXPECT_EQ(panel->geometry(), place) << i;
  }
}

TEST(MainWindowView, ARealClickAndTheSameChangeFromCodeAgree) {
  struct Case {
    int panel;
    const char* widget;
    std::function<void(FrmMain&)> fromCode;
  };
  // Each case pairs a panel and widget with the model change that a click on that widget should
  // equal.
  const std::vector<Case> cases{
      {2, "CreateBackups", [](FrmMain& m) { m.CreateBackups.setValue(1); }},
      {1, "LoadDriver", [](FrmMain& m) { m.LoadDriver.setValue(1); }},
      {0, "DrawModels", [](FrmMain& m) { m.DrawModels.setValue(1); }},
      {3, "popmenu(2)", [](FrmMain& m) { m.popmenu.setSelected(2); }},
  };
  for (const auto& c : cases) {
    // There are two fresh windows per case, so neither carries state from the other or from an
    // earlier case.
    Shown clicked, coded;
    clicked.h.main().listView.setListIndex(c.panel);
    coded.h.main().listView.setListIndex(c.panel);
    auto* button = Find<QAbstractButton>(&clicked.window, c.widget);
    // The click lands 6 pixels from the left edge, at mid-height.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    c.fromCode(coded.h.main());
    EXPECT_EQ(Snapshot(&clicked.window), Snapshot(&coded.window)) << c.widget;
    // Both ways must count as exactly one settings change.
    EXPECT_EQ(clicked.h.state().SettingsChanged, 1) << c.widget;
    EXPECT_EQ(coded.h.state().SettingsChanged, 1) << c.widget;
  }
  // Clearing backups by a click clears and disables the increment, as code does.
  Shown s;
  auto& m = s.h.main();
  m.listView.setListIndex(2);
  // Both boxes are set first, so that clearing backups has an increment to clear.
  m.CreateBackups.setValue(1);
  m.BackupIncrement.setValue(1);
  QTest::mouseClick(Find<QCheckBox>(&s.window, "CreateBackups"), Qt::LeftButton, {}, QPoint(6, 6));
  EXPECT_EQ(m.BackupIncrement.value(), 0);
  EXPECT_FALSE(Find<QCheckBox>(&s.window, "BackupIncrement")->isChecked());
  EXPECT_FALSE(Find(&s.window, "BackupIncrement")->isEnabled());
  EXPECT_EQ(Find(&s.window, "txtBackupLocation")->palette().color(QPalette::Base),
            QApplication::palette().color(QPalette::Button))
      << "a disabled box has the button face colour";
}

TEST(MainWindowView, SpinButtonsStepTheirBox) {
  Shown s;
  s.h.main().listView.setListIndex(1);
  auto* spin = Find<gui::UpDownWidget>(&s.window, "UpDown1");
  // From 0.22, two steps down end at 0.2 rather than lower.
  QTest::mouseClick(spin->upButton(), Qt::LeftButton);
  EXPECT_EQ(s.h.main().txtGamma.text(), "0.22");
  EXPECT_EQ(Find<QLineEdit>(&s.window, "txtGamma")->text(), "0.22");
  QTest::mouseClick(spin->downButton(), Qt::LeftButton);
  QTest::mouseClick(spin->downButton(), Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>(&s.window, "txtGamma")->text(), "0.2") << "clamped at the least gamma";
}

TEST(MainWindowView, EscWithUnsavedChangesAsksAndCancelKeepsTheWindow) {
  Shown s;
  // Typing into the box marks the settings changed, which is what makes Esc ask.
  QTest::keyClick(Find<QLineEdit>(&s.window, "txtClass_Dir"), Qt::Key_X);
  ASSERT_EQ(s.h.state().SettingsChanged, 1);
  // The answer is queued with the title and text the message must have; Cancel keeps the window
  // open.
  s.h.dialogs.ExpectMessage("Exit", MsgResult::Cancel, "Save settings before quiting?");
  QTest::keyClick(&s.window, Qt::Key_Escape);
  EXPECT_TRUE(s.window.isVisible());
  EXPECT_TRUE(s.h.main().visible());

  // No quits without saving, so the window closes.
  s.h.dialogs.ExpectMessage("Exit", MsgResult::No);
  s.window.close();  // the close box runs the same sequence
  EXPECT_FALSE(s.window.isVisible());
  EXPECT_FALSE(s.h.main().visible());
}

TEST(MainWindowView, CtrlAltPressOnTheSurfaceBringsTheWindowBackOnScreen) {
  Shown s;
  auto& m = s.h.main();
  // The screen's height as start-up takes it: the window rescued there lies whole on it.
  const int screen = s.window.scale().twips(s.window.screen()->geometry().height());
  s.h.state().ScreenHeight = screen;
  m.SetGeometry(2625, 9000, 6540, 4725);
  const QPoint surface = s.window.scale().point(2500, 4050);  // between the bottom buttons
  QTest::mouseClick(&s.window, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, surface);
  EXPECT_EQ(m.top, 9000) << "Ctrl+Alt+Shift moves nothing";
  QTest::mouseClick(&s.window, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, surface);
  // The window is moved up to end 480 twips above the screen's bottom; on an 11520-twip screen,
  // for example, the top becomes 11520 - 4725 - 480 = 6315.
  EXPECT_EQ(m.top, screen - 4725 - 480);
  EXPECT_EQ(m.left, 2625);
  // The on-screen position follows the model's new top.
  EXPECT_EQ(s.window.pos().y(), s.window.scale().px(screen - 4725 - 480));
}

TEST(MainWindowView, ProfileButtonOpensItsMenuAndTimer1RunsOnlyWhileItMatters) {
  Shown s;
  s.h.main().ProfileName.AddItem("Only one");
  EXPECT_FALSE(s.window.timer1().isActive());
  auto* button = Find<gui::PictureButton>(&s.window, "cmdProfiles");
  QTest::mouseClick(button, Qt::LeftButton);
  auto* menu = Find<QMenu>(&s.window, "menuProfiles");
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(button->pressedLook());
  EXPECT_FALSE(Find<QMenu>(&s.window, "menuProfiles")->actions()[2]->isEnabled()) << "Delete needs two profiles";
  // The menu opens at a fixed twip point of the window, mapped to global pixels.
  EXPECT_EQ(menu->pos(), s.window.mapToGlobal(s.window.scale().point(3720 + 255, 90)));
  EXPECT_TRUE(s.window.timer1().isActive());

  menu->hide();  // dismissed
  // This polls for up to about one second (100 × 10 ms) for the timer to stop itself once the menu
  // is gone.
  for (int i = 0; i < 100 && s.window.timer1().isActive(); ++i) QTest::qWait(10);
  EXPECT_FALSE(s.window.timer1().isActive());
  EXPECT_FALSE(button->pressedLook());
  EXPECT_EQ(s.h.state().ProfileMenuOpen, 0);
}

TEST(MainWindowView, OtherSettingsKeysAreEditedInPlaceAndTheRightButtonOpensTheMenu) {
  Shown s;
  auto& list = s.h.main().OtherSettingsList;
  list.AddRow("key_a", "1");
  list.AddRow("key_b", "2");
  std::vector<int> presses;
  // The hook records the button numbers (2 here for the right button) and shows the menu, which
  // the test expects at the pressed point.
  list.onMouseDown = [&](int button) {
    presses.push_back(button);
    if (button == 2) s.h.main().menuOtherSettings.Show(0, 0);
  };
  s.h.main().listView.setListIndex(4);
  auto* tree = Find<QTreeWidget>(&s.window, "OtherSettingsList");
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  const QPoint second = tree->visualItemRect(tree->topLevelItem(1)).center();
  QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, second);
  EXPECT_EQ(presses, std::vector<int>{2});
  // The right press selects the row under it before the hook runs.
  EXPECT_EQ(list.selected(), 1);
  auto* menu = Find<QMenu>(&s.window, "menuOtherSettings");
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->pos(), tree->viewport()->mapToGlobal(second));
  menu->hide();

  // Column 0 holds the key, so this edits the key and not the value.
  tree->editItem(tree->topLevelItem(1), 0);
  auto* editor = tree->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("renamed");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the delegate commits on the next turn of the loop
  EXPECT_EQ(list.rows()[1].key, "renamed");
  EXPECT_EQ(list.rows()[1].value, "2");
}

}  // namespace
}  // namespace yfe
