// Helpers for driving real widgets: finding them by their control's name and answering the
// modal windows that a gesture opens.
#pragma once
#include <QApplication>
#include <QWidget>
#include <functional>

#include "support/TestSupport.h"

namespace yfe::test {

// Runs `act` on the next modal window that opens while the caller's gesture runs; with `over`,
// on the next one other than `over` (a dialog opened from within a modal window).
void WhenModalOpens(std::function<void(QWidget*)> act, QWidget* over = nullptr);

// Leaves the main window's model as start-up does: placed, the panels stacked, category
// `category` showing, nothing changed.
void ShowAsStartUpLeavesIt(Harness& h, int category);
// Closes the main window without the question about unsaved settings.
void CloseWithoutQuestion(Harness& h);

template <class W = QWidget>
W* Find(QWidget* root, const char* name) {
  W* widget = root->findChild<W*>(QString::fromLatin1(name));
  if (!widget) ADD_FAILURE() << "no widget named " << name;
  return widget;
}

}  // namespace yfe::test
