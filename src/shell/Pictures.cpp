// The pictures come from the Qt resources built from resources/*.png (see CMakeLists.txt).
#include "shell/Pictures.h"

#include <QPixmap>

namespace velmora {

QIcon ProgramIcon() { return QIcon(QPixmap::fromImage(ProgramIconImage())); }

QImage ProgramIconImage() { return QImage(QStringLiteral(":/velmora/icon.png")); }

QImage HelpPicture() { return QImage(QStringLiteral(":/velmora/help.png")); }

}  // namespace velmora
