// The front end's own pictures, drawn in code: the window icon, the two images of the profile
// button, the About window's banner and close button looks, and the hidden picture window's
// picture.
#pragma once
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace yfe::gui {

QIcon AppIcon();
// The images of ImageList: 0 the button's face with its glyph, 1 the bevel drawn over or under
// it. The released picture draws 0 then 1 (a raised edge on top); the pressed one 1 then 0.
QPixmap ProfileButtonImage(int index, QSize size);
QPixmap ProfileButtonPicture(bool pressed, QSize size);
QPixmap AboutBanner(QSize size);
// look 0: normal, 1: under the pointer.
QPixmap AboutOkPicture(int look, QSize size);
QPixmap BabyPicture(QSize size);

}  // namespace yfe::gui
