/*
 * Tests the About window as its form model and its Qt view together. A fixture loads and shows the
 * model and the view without a modal loop, so the tests can press, release, hover over and key the
 * close picture directly. After each step they check the model's state (border, picture, visible,
 * loaded) alongside the widget's. The picture window that Ctrl opens is met by a modal expectation
 * on the harness's dialogs, which answers it by clicking its image. The last test reaches the
 * About window through the main window's button and checks the form as the modal showing sees it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "GuiTestSupport.h"
#include "gui/AboutView.h"
#include "gui/MainWindow.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Find;
using test::Harness;

// The About window as cmdAbout shows it, but without a modal loop, so the test can act on it.
struct ShownAbout {
  Harness h;
  // Declared after h, so the harness exists when the view binds to its About form; m names that
  // same form, so model and view change together.
  gui::AboutView view{nullptr, h.app->frmAbout};
  FrmAbout& m = h.app->frmAbout;
  ShownAbout() {
    // The form is loaded before it is shown, as the tests that hide and reload it rely on.
    m.Load();
    m.Show();
    view.show();
  }
  // The close control is a picture label rather than a button, so mouse events are sent to the
  // label itself.
  QLabel* ok() { return Find<QLabel>(&view, "cmdOK"); }
};

TEST(AboutView, ReleasingTheCloseButtonWithCtrlAloneOpensTheHiddenWindow) {
  ShownAbout s;
  // Registered before the release, so that the picture window's modal showing is expected and
  // answered by a click on its image.
  s.h.dialogs.ExpectModal("frmBaby", [](FormModel& form) { static_cast<FrmBaby&>(form).ClickImage(); });
  QTest::mousePress(s.ok(), Qt::LeftButton);
  EXPECT_TRUE(s.m.cmdOK.border());
  QTest::mouseRelease(s.ok(), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(s.view.isVisible()) << "the About window stays behind the picture window";
  EXPECT_TRUE(s.m.cmdOK.border()) << "the border stays until the pointer reaches the background";

  // With Shift added to Ctrl, the same release hides the About window instead of opening the
  // picture.
  QTest::mouseRelease(s.ok(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(s.m.visible());
  EXPECT_FALSE(s.view.isVisible());
  EXPECT_TRUE(s.m.loaded()) << "hidden, not closed";
}

TEST(AboutView, TheCloseButtonTakesTheFocusAndTheKeysPressItAsTheMouseDoes) {
  ShownAbout s;
  auto* ok = s.ok();
  // Tab focus lets the keyboard reach the label at all; setFocus below only places the focus for
  // the key presses.
  EXPECT_TRUE(ok->focusPolicy() & Qt::TabFocus);
  ok->setFocus();
  s.h.dialogs.ExpectModal("frmBaby", [](FormModel& form) { static_cast<FrmBaby&>(form).ClickImage(); });
  QTest::keyClick(ok, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(s.m.visible()) << "Ctrl+Enter shows the picture, as Ctrl and a click do";
  // Space with no modifier acts like a plain click, which hides the window.
  QTest::keyClick(ok, Qt::Key_Space);
  EXPECT_FALSE(s.m.visible());
  EXPECT_TRUE(s.m.loaded()) << "hidden, as the mouse hides it";
}

TEST(AboutView, TheCloseButtonShowsItsHoverLookUntilThePointerReachesTheBackground) {
  ShownAbout s;
  const QImage normal = s.ok()->pixmap().toImage();
  // Hovering sets the model's picture index to 1, and the label's pixmap changes with it.
  QTest::mouseMove(s.ok(), QPoint(5, 5));
  EXPECT_EQ(s.m.cmdOK.picture(), 1);
  EXPECT_NE(s.ok()->pixmap().toImage(), normal);
  QTest::mouseMove(Find(&s.view, "lblTitle"), QPoint(2, 2));
  EXPECT_EQ(s.m.cmdOK.picture(), 1) << "labels change nothing";
  // Two pixels in from the bottom-right corner is background, away from every control, and it
  // restores picture 0.
  QTest::mouseMove(&s.view, QPoint(s.view.width() - 2, s.view.height() - 2));
  EXPECT_EQ(s.m.cmdOK.picture(), 0);
  EXPECT_EQ(s.ok()->pixmap().toImage(), normal);
}

TEST(AboutView, TheNotesKeepTheirScrollWhenHiddenAndStartOverAfterTheCloseBox) {
  ShownAbout s;
  auto* notes = Find<QPlainTextEdit>(&s.view, "Text1");
  ASSERT_GT(notes->verticalScrollBar()->maximum(), 0) << "the notes need scrolling";
  // Scrolling to half the range gives a non-zero position that a reset to 0 would visibly undo.
  notes->verticalScrollBar()->setValue(notes->verticalScrollBar()->maximum() / 2);
  const int scrolled = notes->verticalScrollBar()->value();
  ASSERT_GT(scrolled, 0);
  s.m.Hide();
  // Model and view are both shown again, because the fixture shows them separately rather than
  // through a modal loop.
  s.m.Show();  // a second showing of a hidden window
  s.view.show();
  EXPECT_EQ(notes->verticalScrollBar()->value(), scrolled);

  s.view.close();  // the close box unloads
  EXPECT_FALSE(s.m.visible());
  EXPECT_FALSE(s.m.loaded());
  s.m.Load();
  // Reloading after an unload starts the notes from the top, unlike the Hide and Show above.
  EXPECT_EQ(notes->verticalScrollBar()->value(), 0);
}

TEST(AboutView, TheAboutButtonShowsTheAboutWindowModally) {
  Harness h;
  gui::MainWindow window(*h.app);
  // The checks run inside the modal callback, so they see the form as it is while it shows;
  // MouseUpOnOK with no modifiers then ends it.
  h.dialogs.ExpectModal("frmAbout", [](FormModel& form) {
    auto& about = static_cast<FrmAbout&>(form);
    EXPECT_EQ(about.lblVersion.caption(), "0.92 Beta");
    EXPECT_EQ(about.cmdOK.picture(), 0);
    about.MouseUpOnOK(false, false, false);
  });
  QTest::mouseClick(Find<QAbstractButton>(&window, "cmdAbout"), Qt::LeftButton);
}

}  // namespace
}  // namespace yfe
