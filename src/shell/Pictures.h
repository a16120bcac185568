// The program's two pictures, embedded in the binary: its icon and the help picture.
#pragma once

#include <QIcon>
#include <QImage>

namespace velmora {

// The icon of every window's title bar, 32 x 32 in 16 colours.
QIcon ProgramIcon();
// The same icon as a picture, as the About window shows it.
QImage ProgramIconImage();
// The help window's picture, 510 x 387, white on black.
QImage HelpPicture();

}  // namespace velmora
