// The Launch panel's widgets and the DOSBox panel's run settings, driven as a user does: real
// drops of file URLs, keys in the map list, the preview and the drop-down of recent maps.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTime>
#include <QUrl>
#include <chrono>
#include <random>
#include <set>

#include "GuiTestSupport.h"
#include "gui/MainWindow.h"
#include "gui/MapOutlineView.h"
#include "settings/LaunchSettings.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using gui::MainWindow;
using test::Find;
using test::Harness;

constexpr int kLaunch = 6, kDosBox = 5;

struct Shown {
  Harness h;
  MainWindow window{*h.app};
  Shown() {
    h.PlaceEditorAndTwoMaps();
    test::ShowAsStartUpLeavesIt(h, kLaunch);
  }
  ~Shown() { test::CloseWithoutQuestion(h); }
  QWidget* Panel(int index) { return Find(&window, QString("OptionBox(%1)").arg(index).toLatin1().constData()); }
};

QUrl UrlOf(const std::filesystem::path& path) { return QUrl::fromLocalFile(QString::fromStdString(path.string())); }

// A drop of `urls` onto `target` as a file manager makes it: enter, then drop.
void Drop(QWidget* target, const QList<QUrl>& urls) {
  QMimeData mime;
  mime.setUrls(urls);
  QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  EXPECT_TRUE(enter.isAccepted()) << "takes file drops";
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  EXPECT_TRUE(drop.isAccepted());
}

QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

TEST(LaunchPanelView, MapsDroppedOntoTheWindowOrTheListJoinTheListInOrder) {
  Shown s;
  auto* list = Find<QListWidget>(&s.window, "MapList");
  s.h.main().listView.setListIndex(0);  // the drop works whatever panel shows
  Drop(&s.window, {UrlOf(s.h.driveC / "MAPS/B.MAP"), UrlOf(s.h.driveC / "MAPS/A.MAP")});
  EXPECT_TRUE(QTest::qWaitFor([&] { return list->count() == 2; }));
  auto other = s.h.home.Write("elsewhere/c.map", "");
  Drop(list->viewport(), {UrlOf(other)});
  EXPECT_TRUE(QTest::qWaitFor([&] { return list->count() == 3; }));
  EXPECT_EQ(Items(list), (QStringList{QStringLiteral("C:\\MAPS\\B.MAP"), QStringLiteral("C:\\MAPS\\A.MAP"), QString::fromStdString(other.string())}));
  EXPECT_EQ(LoadLaunchLists(*s.h.store).maps.size(), 3u);
}

TEST(LaunchPanelView, DeleteRemovesTheSelectedMapAndEnterRuns) {
  Shown s;
  s.h.main().MapList.SetEntries({"C:\\MAPS\\A.MAP", "C:\\MAPS\\B.MAP"});
  auto* list = Find<QListWidget>(&s.window, "MapList");
  list->setFocus();
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(Items(list), QStringList{"C:\\MAPS\\B.MAP"});
  QTest::keyClick(list, Qt::Key_Return);
  // DOSBox starts in the background; the window's timer hands the result over.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !s.h.main().runStartJob.pending(); }));
  ASSERT_EQ(s.h.launcher.starts.size(), 1u) << "Enter in the list runs";
  EXPECT_NE(s.h.home.Read("dos/YELTO/Yelto_fe.bat").find("YELTO.EXE C:\\MAPS\\B.MAP\r\n"), std::string::npos);
}

TEST(LaunchPanelView, ThePreviewFollowsTheSettingsAndCopies) {
  Shown s;
  auto* preview = Find<QPlainTextEdit>(&s.window, "txtRunPreview");
  EXPECT_TRUE(preview->isReadOnly());
  EXPECT_TRUE(QFontInfo(preview->font()).fixedPitch());
  EXPECT_TRUE(QTest::qWaitFor([&] { return preview->toPlainText().contains("YELTO.EXE\n"); })) << preview->toPlainText().toStdString();
  s.h.main().listView.setListIndex(kDosBox);
  auto* core = Find<QComboBox>(&s.window, "DosBoxCore");
  core->setCurrentIndex(core->findText("dynamic"));
  EXPECT_EQ(s.h.main().DosBoxCore.text(), "dynamic");
  auto* cycles = Find<QComboBox>(&s.window, "DosBoxCycles");
  cycles->lineEdit()->clear();
  QTest::keyClicks(cycles->lineEdit(), "40000");
  EXPECT_EQ(s.h.main().DosBoxCycles.text(), "40000");
  s.h.main().MapList.AddItem("C:\\MAPS\\A.MAP");
  s.h.main().listView.setListIndex(kLaunch);
  EXPECT_TRUE(QTest::qWaitFor([&] { return preview->toPlainText().contains("[cpu]\ncore=dynamic\ncycles=fixed 40000\n"); }))
      << preview->toPlainText().toStdString();
  EXPECT_TRUE(preview->toPlainText().contains("YELTO.EXE C:\\MAPS\\A.MAP\n"));
  QTest::mouseClick(Find<QPushButton>(&s.window, "cmdCopyPreview"), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), preview->toPlainText());
}

TEST(LaunchPanelView, MissingRecentMapsAreGreyedAndAPresentOneJoinsTheList) {
  Shown s;
  StoreLaunchLists(*s.h.store, {{}, {"C:\\MAPS\\GONE.MAP", "C:\\MAPS\\A.MAP"}});
  s.h.main().RecentMaps.DropDown();
  auto* recent = Find<QComboBox>(&s.window, "RecentMaps");
  auto* model = qobject_cast<QStandardItemModel*>(recent->model());
  ASSERT_EQ(recent->count(), 2);
  EXPECT_FALSE(model->item(0)->isEnabled());
  EXPECT_TRUE(model->item(1)->isEnabled());
  recent->setCurrentIndex(1);
  EXPECT_EQ(s.h.main().MapList.entries(), std::vector<std::string>{"C:\\MAPS\\A.MAP"});
  EXPECT_EQ(recent->currentIndex(), -1);
}

// A map of one square brush, 64 units wide.
std::string BoxMap() {
  std::string box = "{\n\"classname\" \"worldspawn\"\n{\n";
  for (const char* plane : {"( 0 0 0 ) ( 0 1 0 ) ( 0 0 1 )", "( 64 0 0 ) ( 64 0 1 ) ( 64 1 0 )",
                            "( 0 0 0 ) ( 0 0 1 ) ( 1 0 0 )", "( 0 64 0 ) ( 1 64 0 ) ( 0 64 1 )",
                            "( 0 0 0 ) ( 1 0 0 ) ( 0 1 0 )", "( 0 0 16 ) ( 0 1 16 ) ( 1 0 16 )"})
    box += std::string(plane) + " a 0 0 0 1 1\n";
  return box + "}\n}\n";
}

// The map's line and its outline follow the selected map as the panel's timer hands the
// background reading over; a map saved again is drawn again.
TEST(LaunchPanelView, TheMapLineAndOutlineFollowTheSelectedMap) {
  Shown s;
  s.h.WriteC("MAPS/A.MAP", BoxMap());
  s.h.main().MapList.SetEntries({"C:\\MAPS\\B.MAP", "C:\\MAPS\\A.MAP"});
  s.h.main().MapList.setListIndex(1);
  auto* line = Find<QLabel>(&s.window, "txtMapInfo");
  EXPECT_TRUE(QTest::qWaitFor([&] { return line->text().startsWith("1 entity, 1 brush."); })) << line->text().toStdString();
  EXPECT_EQ(Find<QLabel>(&s.window, "lblMapInfo")->buddy(), line);

  auto* outline = Find(&s.window, "picMapOutline");
  auto* list = Find(&s.window, "MapList");
  EXPECT_GT(outline->geometry().left(), list->geometry().right()) << "beside the list";
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(outline)->text(QAccessible::Name).isEmpty());
  // The one square brush fills the middle of the drawing, its fill darker than the background.
  const QColor background = outline->palette().base().color();
  EXPECT_TRUE(QTest::qWaitFor([&] { return dynamic_cast<gui::MapOutlineView*>(outline)->drawn(); }));
  const QImage drawn = outline->grab().toImage();
  EXPECT_LT(QColor(drawn.pixel(drawn.rect().center())).lightness(), background.lightness());

  s.h.main().MapList.setListIndex(0);  // B.MAP is no map
  EXPECT_TRUE(QTest::qWaitFor([&] { return line->text().startsWith("Cannot read this map"); })) << line->text().toStdString();
  const QImage empty = outline->grab().toImage();
  EXPECT_EQ(QColor(empty.pixel(empty.rect().center())), background);
}

// A leak file of many points spread far beyond the map: the picture holds the cells the path
// crosses (no more than the grid has), drawn away from the window's thread, and the view paints
// the path in red over the map; a resize draws it again at the new size.
TEST(LaunchPanelView, ALeakFileOfManyPointsIsPaintedFromTheCellsItCrosses) {
  Shown s;
  s.h.WriteC("MAPS/A.MAP", BoxMap());
  std::string points;
  std::mt19937 random(33);
  std::uniform_real_distribution<double> coordinate(-4096, 4096);
  for (int i = 0; i < 20000; ++i)
    points += std::to_string(coordinate(random)) + ' ' + std::to_string(coordinate(random)) + " 0\n";
  const auto pts = s.h.WriteC("MAPS/A.pts", points);
  std::filesystem::last_write_time(pts, std::filesystem::last_write_time(s.h.driveC / "MAPS/A.MAP") + std::chrono::seconds(1));
  s.h.main().MapList.SetEntries({"C:\\MAPS\\A.MAP"});
  auto* view = dynamic_cast<gui::MapOutlineView*>(Find(&s.window, "picMapOutline"));
  ASSERT_NE(view, nullptr);
  const MapOutlineBox& picture = s.h.main().picMapOutline;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !picture.leak().empty() && view->drawn(); }, 20000));
  EXPECT_LE(picture.leak().centres.size(), std::size_t{kPathPixelsAcross} * kPathPixelsAcross);
  auto reds = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)) == QColor(220, 30, 30);
    return count;
  };
  const QImage drawn = view->grab().toImage();
  EXPECT_GT(reds(drawn), drawn.width() * drawn.height() / 4) << "a random path over the whole picture";

  view->resize(view->size() + QSize(60, 40));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->drawn(); }));
  const QImage larger = view->grab().toImage();
  EXPECT_EQ(larger.size(), drawn.size() + QSize(60, 40) * larger.devicePixelRatio());
  EXPECT_GT(reds(larger), reds(drawn));
}

// A screen reader reads the map line as the screen shows it, beside its label, and whole where
// a narrow window cuts it short.
TEST(LaunchPanelView, TheMapLineIsReadAsTheScreenShowsIt) {
  Shown s;
  s.h.WriteC("MAPS/A.MAP", BoxMap());
  s.h.main().MapList.SetEntries({"C:\\MAPS\\A.MAP"});
  s.h.main().MapList.setListIndex(0);
  auto* line = Find<QLabel>(&s.window, "txtMapInfo");
  ASSERT_TRUE(QTest::qWaitFor([&] { return line->text().startsWith("1 entity, 1 brush."); })) << line->text().toStdString();
  auto spoken = [line] { return QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name); };
  const QString whole = QString::fromStdString("Map: " + s.h.main().txtMapInfo.caption());
  EXPECT_TRUE(whole.contains("Textures:")) << whole.toStdString();
  EXPECT_EQ(spoken(), whole);

  line->resize(line->fontMetrics().horizontalAdvance("1 entity"), line->height());
  EXPECT_NE("Map: " + line->text(), whole) << "cut short on the screen";
  EXPECT_EQ(spoken(), whole);
}

// With "Keep this window open while Yelto runs", the panel says since when Yelto runs and the
// greyed Run button says why it is grey, until that DOSBox ends.
TEST(LaunchPanelView, KeepingTheWindowOpenSaysThatYeltoRunsAndWhyRunIsGrey) {
  Shown s;
  s.window.BuildPanels();
  Find<QCheckBox>(&s.window, "KeepWindowOpen")->click();
  auto* run = Find<QPushButton>(&s.window, "cmdRun");
  auto* state = Find<QLabel>(&s.window, "lblRunState");
  EXPECT_TRUE(state->text().isEmpty());
  const QString before = QTime::currentTime().toString("HH:mm");
  run->click();
  // DOSBox starts in the background; the window's timer hands the result over.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !s.h.main().runStartJob.pending(); }));
  const QString after = QTime::currentTime().toString("HH:mm");
  ASSERT_EQ(s.h.launcher.starts.size(), 1u);
  EXPECT_TRUE(s.window.isVisible());
  EXPECT_FALSE(run->isEnabled());
  EXPECT_TRUE(state->text() == "Yelto is running in DOSBox since " + before ||
              state->text() == "Yelto is running in DOSBox since " + after)
      << state->text().toStdString();
  EXPECT_TRUE(state->isVisible());
  EXPECT_TRUE(run->toolTip().startsWith("Greyed while Yelto runs in DOSBox (since ")) << run->toolTip().toStdString();

  s.h.launcher.runsGoing = false;
  s.h.main().tmrRunWatch.Tick();
  EXPECT_TRUE(run->isEnabled());
  EXPECT_TRUE(state->text().isEmpty());
  EXPECT_TRUE(run->toolTip().isEmpty());
}

// Every new control can be reached: a name for the screen reader, and on each panel a letter
// that no other control of the panel (or the window's buttons) uses.
TEST(LaunchPanelView, NewControlsHaveAccessibleNamesAndTheirOwnMnemonics) {
  Shown s;
  s.window.BuildPanels();
  for (int panel : {kLaunch, kDosBox}) {
    std::set<QChar> letters;
    auto take = [&](const QString& text, const QString& name) {
      int at = text.indexOf('&');
      if (at < 0 || at + 1 >= text.size()) return;
      EXPECT_TRUE(letters.insert(text[at + 1].toLower()).second) << name.toStdString() << " on panel " << panel;
    };
    for (const char* button : {"cmdAbout", "cmdRun", "cmdCancel"})
      take(Find<QPushButton>(&s.window, button)->text(), button);
    for (QWidget* w : s.Panel(panel)->findChildren<QWidget*>()) {
      if (auto* label = qobject_cast<QLabel*>(w)) take(label->text(), w->objectName());
      if (auto* button = qobject_cast<QAbstractButton*>(w)) take(button->text(), w->objectName());
    }
  }
  for (const char* name : {"MapList", "RecentMaps", "txtRunPreview", "DosBoxCore", "DosBoxCycles", "DosBoxMachine",
                           "txtDosBoxMemory", "DosBoxFullScreen", "DosBoxCaptureMouse", "DosBoxWindowFromVideoMode"})
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Find(&s.window, name))->text(QAccessible::Name).isEmpty())
        << name;
  for (const char* name : {"lblMapList", "lblMapInfo", "lblRecentMaps", "lblRunPreview", "lblDosBoxCore", "lblDosBoxCycles",
                           "lblDosBoxMachine", "lblDosBoxMemory"})
    EXPECT_NE(Find<QLabel>(&s.window, name)->buddy(), nullptr) << name;
}

}  // namespace
}  // namespace yfe
