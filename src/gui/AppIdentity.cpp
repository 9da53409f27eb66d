/*
 * Gives the application its window icon, and gives Qt the desktop entry name taken from
 * kDesktopFileName with any ".desktop" suffix dropped.
 */
#include "gui/AppIdentity.h"

#include <QApplication>
#include <string>

#include "launch/DesktopEntry.h"

namespace yfe::gui {

void SetApplicationIdentity(const QIcon& icon) {
  QApplication::setWindowIcon(icon);
  // Qt wants the entry's name without ".desktop".
  std::string entry = kDesktopFileName;
  const std::string suffix = ".desktop";
  // A name without the suffix is passed on unchanged.
  if (entry.ends_with(suffix)) entry.resize(entry.size() - suffix.size());
  QGuiApplication::setDesktopFileName(QString::fromStdString(entry));
}

}  // namespace yfe::gui
