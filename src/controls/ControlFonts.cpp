#include "ControlFonts.h"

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
    for (const char *file :
         { "/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf" }) {
        const QString path = QString::fromLatin1(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

QFont Tahoma(int pointSize, bool bold)
{
    EnsureFontsRegistered();
    QFont font(QStringLiteral("Tahoma"), pointSize);
    font.setBold(bold);
    return font;
}

} // namespace ControlFonts
