// The front end's own pictures, drawn in code: the window icon, the two images of the profile
// button, the About window's banner and close button looks, and the hidden picture window's
// picture. Each is drawn for a size in device-independent pixels at a device pixel ratio (the
// screen's), so that it is sharp at any scale.
#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <vector>

namespace yfe::gui {

QIcon AppIcon();
// The icon's pictures, one for each size it comes in: drawn on images, so that any thread may
// draw them (start-up draws them while Qt connects to the display).
std::vector<QImage> AppIconImages();
QIcon AppIcon(const std::vector<QImage>& images);
// The images of ImageList: 0 the button's face with its glyph, 1 the bevel drawn over or under
// it. The released picture draws 0 then 1 (a raised edge on top); the pressed one 1 then 0.
QPixmap ProfileButtonImage(int index, QSize size, qreal ratio = 1.0);
QPixmap ProfileButtonPicture(bool pressed, QSize size, qreal ratio = 1.0);
QPixmap AboutBanner(QSize size, qreal ratio = 1.0);
// look 0: normal, 1: under the pointer.
QPixmap AboutOkPicture(int look, QSize size, qreal ratio = 1.0);
QPixmap BabyPicture(QSize size, qreal ratio = 1.0);

}  // namespace yfe::gui
