/*
 * Hands a file to the desktop's default application, unless a replacement opener has been set,
 * which then decides alone.
 */
#include "outputwindows/DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace DesktopOpener {

namespace {

Opener &replacement()
{
    static Opener opener;
    return opener;
}

} // namespace

bool OpenFile(const QString &path)
{
    if (replacement())
        return replacement()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SetOpener(Opener opener)
{
    replacement() = std::move(opener);
}

} // namespace DesktopOpener
