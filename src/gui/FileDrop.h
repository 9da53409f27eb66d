// Files and folders dropped from a file manager onto a list: their host paths go to the list
// control's FilesDropped reaction, after the drop has ended, so that a message box the reaction
// shows never holds the file manager's drag.
#pragma once
#include <QAbstractItemView>

#include "model/Controls.h"

namespace yfe::gui {

// Lets `view` take drops of file URLs while `list` has a FilesDropped reaction.
void AcceptFileDrops(QAbstractItemView* view, ListBox& list);

// Lets a widget take drops of file URLs for `list` (a window: drops onto any of its widgets
// that take none themselves).
void AcceptFileDropsOn(QWidget* widget, ListBox& list);

}  // namespace yfe::gui
