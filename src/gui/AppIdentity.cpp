#include "gui/AppIdentity.h"

#include <QApplication>
#include <string>

#include "gui/Pictures.h"
#include "launch/DesktopEntry.h"

namespace yfe::gui {

void SetApplicationIdentity() {
  QApplication::setWindowIcon(AppIcon());
  // Qt wants the entry's name without ".desktop".
  std::string entry = kDesktopFileName;
  const std::string suffix = ".desktop";
  if (entry.ends_with(suffix)) entry.resize(entry.size() - suffix.size());
  QGuiApplication::setDesktopFileName(QString::fromStdString(entry));
}

}  // namespace yfe::gui
