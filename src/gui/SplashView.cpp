#include "gui/SplashView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "gui/Binders.h"

namespace yfe::gui {

SplashView::SplashView(FormModel& model) : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), model_(model) {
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
  model_.onVisibleChanged = [this](bool) { Follow(true); };
  qApp->installEventFilter(this);
}

// Shown while the model says so and no modal window is showing. `paintNow` lets the window
// system map and paint it at once (start-up runs before the event loop); not from inside another
// window's showing or hiding, where it waits for the next turn of events.
void SplashView::Follow(bool paintNow) {
  std::erase_if(modals_, [](const QPointer<QWidget>& modal) { return !modal || !modal->isVisible(); });
  bool shown = model_.visible() && modals_.empty();
  if (shown == isVisible()) return;
  if (!shown) return hide();
  // No task bar shows the splash: it carries the smallest of the application icon's pictures
  // only, which the window system takes much faster than all of them.
  const QIcon icon = QApplication::windowIcon();
  if (!testAttribute(Qt::WA_WState_Created) && !icon.isNull()) setWindowIcon(QIcon(icon.pixmap(16)));
  show();
  if (paintNow) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool SplashView::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::Show && type != QEvent::Hide) return false;
  auto* window = qobject_cast<QWidget*>(watched);
  if (!window || window == this || !window->isWindow() || !window->isModal()) return false;
  std::erase(modals_, window);
  if (type == QEvent::Show) modals_.emplace_back(window);
  Follow(false);
  return false;
}

}  // namespace yfe::gui
