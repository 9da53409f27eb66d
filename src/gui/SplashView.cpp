#include "gui/SplashView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "gui/Binders.h"

namespace yfe::gui {

SplashView::SplashView(FormModel& model)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), model_(model) {
  setObjectName(Q(model.name()));
  setAttribute(Qt::WA_ShowWithoutActivating);
  QLabel* big = MakeLabel(this, frame_, layout_, Qt::AlignHCenter);
  big->setFrameStyle(QFrame::Box | QFrame::Plain);
  big->setLineWidth(1);
  QFont font = big->font();
  font.setPointSizeF(13.5);
  big->setFont(font);
  MakeLabel(this, note_, layout_, Qt::AlignHCenter);
  TwipScale scale(layout_.FitFactor());
  layout_.Apply(scale);
  setFixedSize(scale.size(3075, 765));
  if (auto* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  model_.onVisibleChanged = [this](bool shown) {
    if (!shown) return hide();
    show();
    // Start-up runs before the event loop: let the window system map and paint the splash now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
}

}  // namespace yfe::gui
