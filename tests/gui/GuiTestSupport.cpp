/*
 * Helpers shared by the gui tests. WhenModalOpens polls the active modal widget every 10 ms from
 * whatever event loop the caller's gesture runs, acts once on the first one that is not `over`,
 * then stops its timer and schedules its deletion before calling `act`.
 */
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <QTimer>

namespace yfe::test {

void WhenModalOpens(std::function<void(QWidget*)> act, QWidget* over) {
  auto* timer = new QTimer;
  auto seen = std::make_shared<QWidget*>(over);
  QObject::connect(timer, &QTimer::timeout, [timer, act, seen] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == *seen) return;
    *seen = modal;
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start(10);
}

void ShowAsStartUpLeavesIt(Harness& h, int category) {
  auto& m = h.main();
  m.SetGeometry(2625, 870, 6540, 4725);
  for (auto& box : m.OptionBox) box.setPlace({1530, 480, 4845, 3285});
  m.listView.setListIndex(category);
  m.Show();
  // Cleared after Show so the test starts with nothing to save.
  h.state().SettingsChanged = 0;
}

void CloseWithoutQuestion(Harness& h) {
  h.state().SettingsChanged = 0;
  if (h.main().visible()) h.main().Close();
}

}  // namespace yfe::test
