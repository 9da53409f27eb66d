// The main window grown, maximised and started again: its lists, preview and path boxes take the
// room, the buttons keep beside them, and the size survives a restart through the store file.
// Run offscreen with the other gui tests, and again on a real X server under a window manager
// (openbox), which frames, sizes and maximises the window as on a desktop.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <map>
#include <set>

#include "GuiTestSupport.h"
#include "app/Startup.h"
#include "gui/Gui.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using gui::MainWindow;
using test::Find;
using test::Harness;

// A home on which the program starts to its window without a question: the editor, its CFG
// file and one profile.
void PrepareHome(Harness& h) {
  h.WriteC("YELTO/YELTO.EXE", "");
  h.WriteC("YELTO/Yelto.cfg", "gamma .2\r\n");
  auto& store = *h.store;
  WriteSetting(store, "Init", "CommandLine", "C:\\YELTO\\YELTO.EXE");
  WriteSetting(store, "Profiles", "Count", 0);  // the highest index
  WriteSetting(store, "Profiles", "Default", 0);
  WriteSetting(store, "Profiles\\0", "DisplayName", "Red");
  WriteSetting(store, "Profiles\\0", "CFGFile", "Yelto");
}

bool UnderWindowManager() { return QGuiApplication::platformName() == "xcb"; }

// One run of the program on the harness's home and store, through the real dialogs and views.
struct ProgramRun {
  explicit ProgramRun(Harness& h)
      : dialogs(h.drives), app(Ports{*h.store, h.drives, dialogs, h.launcher, h.waiter, h.events, h.env, h.association}),
        views(app, dialogs) {
    EXPECT_EQ(RunStartup(app), StartupOutcome::Interactive);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
    QTest::qWait(UnderWindowManager() ? 300 : 0);  // the window manager frames and places it
  }
  ~ProgramRun() {
    app.state.SettingsChanged = 0;
    if (app.frmMain.visible()) app.frmMain.Close();
  }
  MainWindow& window() { return views.mainWindow(); }
  // Resizes the window as a window manager does, and waits until it has taken the size.
  bool ResizeTo(QSize size) {
    window().resize(size);
    return QTest::qWaitFor([&] { return window().size() == size; });
  }

  gui::QtDialogs dialogs;
  App app;
  gui::Gui views;
};

// Every named widget of the window, by name, with its place in its parent.
std::map<QString, QRect> Places(QWidget* root) {
  std::map<QString, QRect> places;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) places[w->objectName()] = w->geometry();
  return places;
}

// The pairs of sibling widgets, both shown, whose places overlap.
std::set<std::pair<QString, QString>> Overlaps(QWidget* root) {
  std::set<std::pair<QString, QString>> overlaps;
  auto named = root->findChildren<QWidget*>();
  for (QWidget* a : named)
    for (QWidget* b : named)
      if (a->objectName() < b->objectName() && a->parentWidget() == b->parentWidget() && a->isVisibleTo(root) &&
          b->isVisibleTo(root) && !a->objectName().startsWith("qt_") && !b->objectName().startsWith("qt_") &&
          a->geometry().intersects(b->geometry()))
        overlaps.insert({a->objectName(), b->objectName()});
  return overlaps;
}

// Named widgets that reach beyond their parent.
QStringList OutsideTheirParent(QWidget* root) {
  QStringList outside;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && w->isVisibleTo(root) && w->parentWidget() &&
        !w->parentWidget()->rect().contains(w->geometry()))
      outside << w->objectName();
  return outside;
}

TEST(WindowSize, AGrownWindowGivesItsRoomToTheListsAndKeepsTheButtonsBesideThem) {
  Harness h;
  PrepareHome(h);
  ProgramRun run(h);
  MainWindow& w = run.window();
  const QSize base = w.size();
  EXPECT_EQ(w.minimumSize(), base) << "the default size is the least";
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);

  auto& m = run.app.frmMain;
  std::vector<std::set<std::pair<QString, QString>>> overlapsBefore;
  for (int panel = 0; panel < m.listView.count(); ++panel) {
    m.listView.setListIndex(panel);
    overlapsBefore.push_back(Overlaps(&w));
  }
  m.listView.setListIndex(0);
  const auto before = Places(&w);
  const int dx = 400, dy = 300;
  ASSERT_TRUE(run.ResizeTo(base + QSize(dx, dy)));
  const auto after = Places(&w);

  // How each widget changed: width, height, left, top; each within a pixel of rounding.
  struct Change {
    const char* name;
    int width, height, left, top;
  } changes[] = {
      {"listView", 0, dy, 0, 0},  // the category list keeps its width
      {"OptionBox(0)", dx, dy, 0, 0},
      {"cmdAbout", 0, 0, 0, dy},
      {"cmdRun", 0, 0, dx, dy},
      {"cmdCancel", 0, 0, dx, dy},
      {"ProfileName", 0, 0, 0, 0},
      {"txtClass_Dir", dx, 0, 0, 0},
      {"cmdBrowseGame", 0, 0, dx, 0},
      {"TextureSourceList", dx, dy / 2, 0, 0},
      {"cmdAddWad", 0, 0, dx, 0},
      {"cmdDelWad", 0, 0, dx, 0},
      {"TextureName", dx, 0, 0, dy / 2},
      {"cmdBrowseTextures", 0, 0, dx, dy / 2},
      {"MDLPakList", dx, dy / 2, 0, dy / 2},
      {"cmdDelMDLPak", 0, 0, dx, dy / 2},
      {"txtDriver", dx, 0, 0, 0},
      {"cmdBrowseDriver", 0, 0, dx, 0},
      {"txtCommandline", dx, 0, 0, 0},
      {"txtBackupLocation", dx, 0, 0, 0},
      {"cmdBrowseBackups", 0, 0, dx, 0},
      {"txtGridSnapSize", 0, 0, 0, 0},
      {"OtherSettingsList", dx, dy, 0, 0},
      {"txtDosBoxProgram", dx, 0, 0, 0},
      {"cmdBrowseDosBoxConf", 0, 0, dx, 0},
      {"DriveList", dx, dy, 0, 0},
      {"cmdRemoveDrive", 0, 0, dx, 0},
      {"DosBoxCore", 0, 0, 0, dy},
      {"lblDosBoxCore", 0, 0, 0, dy},
      {"MapList", dx / 2, dy / 2, 0, 0},
      {"picMapOutline", dx - dx / 2, dy / 2, dx / 2, 0},
      {"txtMapInfo", dx, 0, 0, dy / 2},
      {"cmdMapDown", 0, 0, dx, 0},
      {"RecentMaps", dx, 0, 0, dy / 2},
      {"lblRecentMaps", 0, 0, 0, dy / 2},
      {"txtRunPreview", dx, dy / 2, 0, dy / 2},
      {"cmdCopyPreview", 0, 0, dx, dy / 2},
  };
  for (const Change& c : changes) {
    ASSERT_TRUE(before.count(c.name)) << c.name;
    const QRect a = before.at(c.name), b = after.at(c.name);
    EXPECT_NEAR(b.width() - a.width(), c.width, 1) << c.name;
    EXPECT_NEAR(b.height() - a.height(), c.height, 1) << c.name;
    EXPECT_NEAR(b.left() - a.left(), c.left, 1) << c.name;
    EXPECT_NEAR(b.top() - a.top(), c.top, 1) << c.name;
  }
  // On every panel nothing overlaps that did not at the default size, and nothing leaves its
  // parent.
  for (int panel = 0; panel < m.listView.count(); ++panel) {
    m.listView.setListIndex(panel);
    for (const auto& pair : Overlaps(&w))
      EXPECT_TRUE(overlapsBefore[static_cast<std::size_t>(panel)].count(pair))
          << "panel " << panel << ": " << pair.first.toStdString() << " overlaps " << pair.second.toStdString();
    EXPECT_EQ(OutsideTheirParent(&w), QStringList()) << "panel " << panel;
  }

  // Below the default size is refused.
  w.resize(base - QSize(100, 80));
  QTest::qWait(UnderWindowManager() ? 300 : 0);
  EXPECT_EQ(w.size(), base);
  EXPECT_EQ(Places(&w), before) << "back at the default size, every widget is where the twips put it";
}

std::string Stored(const char* key) { return ReadSetting(QtSettingsStore(), "Init", key); }

TEST(WindowSize, TheSizeAndTheMaximisedStateAreKeptAcrossARestart) {
  Harness h;
  PrepareHome(h);
  QSize base, grown;
  {
    ProgramRun first(h);
    base = first.window().size();
    grown = base + QSize(150, 100);  // within the smallest test screen (800 x 600)
    ASSERT_TRUE(first.ResizeTo(grown));
    first.app.frmMain.Close();
  }
  EXPECT_NE(h.StoreFileText().find("Int_Width="), std::string::npos) << h.StoreFileText();
  const std::string width = Stored("Int_Width"), height = Stored("Int_Height");
  EXPECT_GT(std::stoi(width), FrmMain::kDefaultWidth);
  EXPECT_GT(std::stoi(height), FrmMain::kDefaultHeight);
  EXPECT_EQ(Stored("Int_Maximized"), "0");
  const std::string left = Stored("Int_X"), top = Stored("Int_Y");
  {
    ProgramRun second(h);
    EXPECT_EQ(second.window().size(), grown) << "started again at the size it was left at";
    EXPECT_FALSE(second.window().isMaximized());
    second.window().showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.window().isMaximized(); }));
    QTest::qWait(UnderWindowManager() ? 300 : 0);
    EXPECT_GT(second.window().width(), grown.width());
    second.app.frmMain.Close();
  }
  EXPECT_EQ(Stored("Int_Maximized"), "1");
  EXPECT_EQ(Stored("Int_Width"), width) << "a maximised window keeps the size it returns to";
  EXPECT_EQ(Stored("Int_Height"), height);
  EXPECT_EQ(Stored("Int_X"), left) << "and the place it returns to";
  EXPECT_EQ(Stored("Int_Y"), top);
  {
    ProgramRun third(h);
    EXPECT_TRUE(QTest::qWaitFor([&] { return third.window().isMaximized(); })) << "started maximised";
    third.window().showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return third.window().size() == grown; })) << "and returns to its size";
  }

  // A stored size below the default is raised to it; one beyond the screen is kept on it.
  WriteSetting(*h.store, "Init", "Int_Width", 1000);
  WriteSetting(*h.store, "Init", "Int_Height", 900000);
  WriteSetting(*h.store, "Init", "Int_Maximized", 0);
  {
    ProgramRun fourth(h);
    const QRect room = fourth.window().screen()->availableGeometry();
    EXPECT_EQ(fourth.window().width(), base.width());
    EXPECT_GE(fourth.window().height(), base.height());
    EXPECT_LE(fourth.window().frameGeometry().height(), room.height() + 1);
  }
}


// Whether a window's frame, and each named button of it, lies whole within the available area of
// the screen the window is on.
void ExpectWholeOnItsScreen(QWidget* window, std::initializer_list<const char*> buttons = {}) {
  const QRect room = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  EXPECT_TRUE(room.contains(frame)) << window->objectName().toStdString() << " at " << frame.x() << "," << frame.y()
                                    << " " << frame.width() << "x" << frame.height() << " on " << room.width()
                                    << "x" << room.height();
  for (const char* name : buttons) {
    QWidget* button = Find(window, name);
    if (!button) continue;
    const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_TRUE(button->isVisible() && room.contains(global) && window->rect().contains(button->geometry())) << name;
  }
}

// Run again at QT_SCALE_FACTOR=2 under the window manager, on a screen the default size fits and
// on one it does not.
TEST(TheWindowOffTheScreen, AStoredPlaceBeyondTheScreensOpensWholeAndStaysStoredUntilTheWindowMoves) {
  Harness h;
  PrepareHome(h);
  for (auto [x, y] : {std::pair{15000, 12000}, std::pair{2625, 870}, std::pair{-9000, -600}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    WriteSetting(*h.store, "Init", "Int_X", x);
    WriteSetting(*h.store, "Init", "Int_Y", y);
    ProgramRun run(h);
    ExpectWholeOnItsScreen(&run.window(), {"cmdRun", "cmdCancel", "cmdAbout"});
    run.app.frmMain.Close();
    EXPECT_EQ(Stored("Int_X"), std::to_string(x)) << "the window was not moved: the stored place stays";
    EXPECT_EQ(Stored("Int_Y"), std::to_string(y));
  }
  // A window the user moves keeps its new place.
  WriteSetting(*h.store, "Init", "Int_X", 15000);
  {
    ProgramRun run(h);
    const QPoint to = run.window().screen()->availableGeometry().topLeft() + QPoint(20, 10);
    run.window().move(to);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.window().pos() == to; }));
    run.app.frmMain.Close();
  }
  EXPECT_LT(std::stoi(Stored("Int_X")), 15000);
}

TEST(TheWindowOffTheScreen, ADialogOverAWindowPartlyBeyondTheScreenOpensWholeOnIt) {
  Harness h;
  PrepareHome(h);
  ProgramRun run(h);
  auto& m = run.app.frmMain;
  const QRect room = run.window().screen()->availableGeometry();
  // The window moved by the user so that most of it lies beyond the screen's bottom-right corner.
  run.window().move(room.bottomRight() - QPoint(120, 90));
  (void)QTest::qWaitFor([&] { return run.window().pos() == room.bottomRight() - QPoint(120, 90); });
  struct Opening {
    const char* name;
    std::function<void()> open;
  } openings[] = {
      {"frmAbout", [&] { m.cmdAbout.Click(); }},
      {"frmDirSelect", [&] { m.cmdBrowseBackups.Click(); }},
  };
  for (const auto& opening : openings) {
    bool seen = false;
    test::WhenModalOpens([&](QWidget* dialog) {
      seen = true;
      EXPECT_EQ(dialog->objectName().toStdString(), opening.name);
      EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
      QTest::qWait(UnderWindowManager() ? 300 : 0);
      ExpectWholeOnItsScreen(dialog);
      dialog->close();
    });
    opening.open();
    EXPECT_TRUE(seen) << opening.name;
  }
}

}  // namespace
}  // namespace yfe
