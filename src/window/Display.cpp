/*
 * Chooses Qt's display platform from environment variables. While a DisplayGuard lives, Qt's
 * messages are silenced and its fatal message becomes one line and exit status 1.
 */
#include "window/Display.h"

#include <unistd.h>

#include <QtGlobal>
#include <cstdio>

namespace yfe::window {

namespace {

QtMessageHandler previousHandler = nullptr;

void HoldBackMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fputs(kNoDisplayLine, stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  _exit(1);  // inside Qt's constructor: nothing of it can be unwound safely
}

}  // namespace

std::optional<std::string> ChoosePlatform(const std::function<std::string(const char*)>& variable) {
  if (!variable("QT_QPA_PLATFORM").empty()) return std::string();
  // A Wayland session that also has DISPLAY set gives "wayland;xcb", so X11 is tried second.
  bool wayland = !variable("WAYLAND_DISPLAY").empty() || variable("XDG_SESSION_TYPE") == "wayland";
  bool x11 = !variable("DISPLAY").empty();
  if (wayland) return std::string(x11 ? "wayland;xcb" : "wayland");
  if (x11) return std::string("xcb");
  return std::nullopt;
}

// Keeps the replaced handler so that the destructor can restore it.
DisplayGuard::DisplayGuard() { previousHandler = qInstallMessageHandler(HoldBackMessages); }

DisplayGuard::~DisplayGuard() { qInstallMessageHandler(previousHandler); }

}  // namespace yfe::window
