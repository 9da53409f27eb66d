// Helpers for driving real widgets: finding them by their control's name and answering the
// modal windows that a gesture opens.
#pragma once
#include <QApplication>
#include <QWidget>
#include <functional>

namespace yfe::test {

// Runs `act` on the next modal window that opens while the caller's gesture runs.
void WhenModalOpens(std::function<void(QWidget*)> act);

template <class W = QWidget>
W* Find(QWidget* root, const char* name) {
  W* widget = root->findChild<W*>(QString::fromLatin1(name));
  if (!widget) ADD_FAILURE() << "no widget named " << name;
  return widget;
}

}  // namespace yfe::test
