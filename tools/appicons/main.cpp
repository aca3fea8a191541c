// Draws the program symbol into the hicolor icon theme's folders at build time, so the icons a
// desktop shows are the program's own drawing: <out>/<n>x<n>/apps/turvalo.png.

#include "gui/ProgramIcons.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("Aufruf: turvalo_appicons <Zielordner>\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString target = QString::fromLocal8Bit(argv[1]);
    for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        const QString folder = target + QStringLiteral("/%1x%1/apps").arg(size);
        const QString file = folder + QStringLiteral("/turvalo.png");
        if (!QDir().mkpath(folder) || !ProgramPixmap(IconId::Program, size).save(file, "PNG")) {
            std::fprintf(stderr, "%s kann nicht geschrieben werden.\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
