#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <QTimer>

namespace yfe::test {

void WhenModalOpens(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  auto seen = std::make_shared<QWidget*>(nullptr);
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

}  // namespace yfe::test
