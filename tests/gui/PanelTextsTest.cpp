// The panels other than the first are built when they first show, while the window's scale is
// fixed when the window is made: their texts are measured from the models. These tests hold
// that list of texts to what the builders really make.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QWidget>

#include "GuiTestSupport.h"
#include "gui/MainWindow.h"
#include "gui/PanelTexts.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using gui::MainWindow;
using test::Find;
using test::Harness;

QString PanelName(std::size_t panel) { return QString("OptionBox(%1)").arg(panel); }

QString Line(const Control* control, int measure, QSize needed) {
  return QString("%1 %2 %3x%4").arg(QString::fromStdString(control->name())).arg(measure).arg(needed.width()).arg(needed.height());
}

TEST(PanelTexts, ListEveryMeasuredControlOfEachPanelAndMeasureItAsItsWidget) {
  Harness h;
  MainWindow window{*h.app};
  const double lazy = window.scale().factor();
  window.BuildPanels();
  gui::TextMeasurer measurer(&window);
  for (std::size_t panel = 1; panel < h.main().OptionBox.size(); ++panel) {
    QWidget* frame = window.findChild<QWidget*>(PanelName(panel));
    ASSERT_NE(frame, nullptr);
    QStringList built, listed;
    for (const auto& item : window.layout().MeasuredWidgets())
      if (item.widget != frame && frame->isAncestorOf(item.widget)) built << Line(item.control, item.measure, gui::NeededSize(item.widget));
    for (const gui::PanelText& text : gui::PanelTexts(h.main(), panel))
      listed << Line(text.control, text.measure, measurer.Needed(text));
    EXPECT_EQ(built.join('\n').toStdString(), listed.join('\n').toStdString()) << "panel " << panel;
  }
  EXPECT_EQ(lazy, window.layout().FitFactor()) << "the scale that every panel, once built, needs";
}

// A main window as start-up leaves it, showing "Profile"; `atOnce` builds every panel with it.
struct Window {
  Harness h;
  MainWindow window{*h.app};
  explicit Window(bool atOnce) {
    if (atOnce) window.BuildPanels();
    test::ShowAsStartUpLeavesIt(h, 0);
  }
  ~Window() { test::CloseWithoutQuestion(h); }
  // The named widgets that Tab reaches from the category list, in order, with their places.
  QStringList TabWalk() {
    QStringList walk;
    QWidget* start = Find(&window, "listView");
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain())
      if (w->isVisibleTo(&window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
        walk << QString("%1 %2,%3 %4x%5")
                    .arg(w->objectName())
                    .arg(w->geometry().x())
                    .arg(w->geometry().y())
                    .arg(w->width())
                    .arg(w->height());
    return walk;
  }
};

TEST(Panels, APanelIsBuiltWhenItFirstShowsAtItsPlacesAndInTheTabOrderOfOneBuiltWithTheWindow) {
  Window lazy(false), atOnce(true);
  EXPECT_EQ(lazy.window.findChild<QWidget*>("txtCommandline"), nullptr) << "not built before it shows";
  // The window grows before the panel is built: the new widgets take the growth too.
  for (Window* w : {&lazy, &atOnce}) {
    w->window.resize(w->window.size() + QSize(90, 60));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->window.layout().extra() != QSize(0, 0); }));
  }
  for (int panel : {2, 3, 6, 7, 1, 5, 4}) {
    for (Window* w : {&lazy, &atOnce}) w->h.main().listView.setListIndex(panel);
    EXPECT_EQ(lazy.TabWalk().join('\n').toStdString(), atOnce.TabWalk().join('\n').toStdString()) << "panel " << panel;
  }
}

}  // namespace
}  // namespace yfe
