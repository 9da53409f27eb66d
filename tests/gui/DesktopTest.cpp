// The splash among the windows of start-up: it never lies above a dialog. Run offscreen with the
// other gui tests, and again on a real X server under a window manager (openbox), where the
// window system's own stacking decides what lies on top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/Startup.h"
#include "gui/Gui.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
using test::WhenModalOpens;

struct StartingApp {
  Harness h;
  gui::QtDialogs dialogs{h.drives};
  App app{Ports{*h.store, h.drives, dialogs, h.launcher, h.waiter, h.events, h.env, h.association}};
  gui::Gui views{app, dialogs};
};

// The window that the window system shows at a point of the screen.
QWidget* OnTopAt(QPoint global) { return QApplication::topLevelAt(global); }

// Waits until the window system shows `dialog` (a window manager stacks it a moment after it
// maps), then checks that it, not the splash, is on top at its centre and at its default button.
void ExpectOnTop(QWidget* dialog, QWidget* splash) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QTest::qWait(QGuiApplication::platformName() == "xcb" ? 300 : 0);
  EXPECT_FALSE(splash->isVisible()) << "the splash steps aside while " << dialog->windowTitle().toStdString() << " shows";
  std::vector<QPoint> points{dialog->mapToGlobal(dialog->rect().center())};
  for (auto* button : dialog->findChildren<QPushButton*>())
    if (button->isDefault() && button->isVisible()) points.push_back(button->mapToGlobal(button->rect().center()));
  for (QPoint point : points) EXPECT_EQ(OnTopAt(point), dialog) << dialog->windowTitle().toStdString();
}

TEST(SplashView, AsksForNoPlaceAboveOtherWindows) {
  StartingApp s;
  EXPECT_FALSE(s.views.splash().windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(SplashView, StepsAsideWhileAMessageShowsAndComesBackAfterIt) {
  StartingApp s;
  QWidget* splash = &s.views.splash();
  s.app.frmSplash.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
  WhenModalOpens([splash](QWidget* box) {
    ExpectOnTop(box, splash);
    QTest::keyClick(box, Qt::Key_Return);
  });
  s.dialogs.MessageBox("Could not find Yelto.exe!", "Initialization Error", MsgIcon::Warning, MsgButtons::OK);
  EXPECT_TRUE(splash->isVisible()) << "start-up goes on behind the splash";
  s.app.frmSplash.Hide();
  EXPECT_FALSE(splash->isVisible());
}

// The first run without the editor: the warning, then the folder picker, each above the splash
// and answered with the keyboard and the mouse as a user would.
TEST(SplashView, NeverCoversTheFirstRunsMessageOrTheFolderPicker) {
  StartingApp s;
  QWidget* splash = &s.views.splash();
  bool pickerSeen = false;
  WhenModalOpens([&](QWidget* box) {
    EXPECT_EQ(box->windowTitle(), "Initialization Error");
    ExpectOnTop(box, splash);
    WhenModalOpens([&](QWidget* picker) {
      pickerSeen = true;
      EXPECT_EQ(picker->objectName(), "frmDirSelect");
      ExpectOnTop(picker, splash);
      QTest::keyClick(picker, Qt::Key_Escape);
    });
    auto* ok = qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  EXPECT_EQ(RunStartup(s.app), StartupOutcome::Ended);
  EXPECT_TRUE(pickerSeen);
  EXPECT_FALSE(splash->isVisible());
}

}  // namespace
}  // namespace yfe
