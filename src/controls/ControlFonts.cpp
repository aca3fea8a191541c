#include "controls/ControlFonts.h"

#include <QFile>
#include <QFontDatabase>

namespace ControlFonts {

void EnsureFontsRegistered()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return;
    // Only the regular face: the bold file that comes with it draws regular-weight letters, so
    // bold text is made from the regular face and looks bold.
    const QString path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(path))
        QFontDatabase::addApplicationFont(path);
}

QFont Tahoma(int pointSize, bool bold)
{
    EnsureFontsRegistered();
    QFont font(QStringLiteral("Tahoma"), pointSize);
    font.setBold(bold);
    return font;
}

} // namespace ControlFonts
