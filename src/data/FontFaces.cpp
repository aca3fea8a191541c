#include "data/FontFaces.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

#include <cmath>
#include <cstdlib>

namespace FontFaces {

namespace {

quint16 readU16(const QByteArray &table, int offset)
{
    return qFromBigEndian<quint16>(table.constData() + offset);
}

CellMetrics cellMetricsAt(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return FontCellMetrics(font);
}

} // namespace

void EnsureTahomaRegistered()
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
    EnsureTahomaRegistered();
    QFont font(QStringLiteral("Tahoma"), pointSize);
    font.setBold(bold);
    return font;
}

CellMetrics FontCellMetrics(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.isValid() ? raw.fontTable("head") : QByteArray();
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    // usWinAscent and usWinDescent at 74 and 76 of OS/2, unitsPerEm at 18 of head.
    if (head.size() >= 20 && os2.size() >= 78) {
        const int unitsPerEm = readU16(head, 18);
        const int winAscent = readU16(os2, 74);
        const int winDescent = readU16(os2, 76);
        if (unitsPerEm > 0 && winAscent + winDescent > 0) {
            const double pixels = raw.pixelSize();
            return { int(std::lround(winAscent * pixels / unitsPerEm)),
                     int(std::lround(winDescent * pixels / unitsPerEm)) };
        }
    }
    const QFontMetrics metrics(font);
    return { metrics.ascent(), metrics.descent() };
}

QFont TahomaWithCellHeight(int cellHeight, bool bold)
{
    QFont font = Tahoma(8, bold);
    if (cellHeight < 2) {
        font.setPixelSize(1);
        return font;
    }
    // The line grows with the pixel size but not in equal steps: start from the size the first
    // measure suggests and look at its neighbours.
    int size = cellHeight;
    const int first = cellMetricsAt(font, size).Height();
    if (first > 0)
        size = std::max(1, int(std::lround(double(cellHeight) * size / first)));
    int best = size;
    int bestMiss = std::abs(cellMetricsAt(font, size).Height() - cellHeight);
    for (int step = 1; step <= 4 && bestMiss > 0; ++step) {
        for (const int candidate : { size - step, size + step }) {
            if (candidate < 1)
                continue;
            const int miss = std::abs(cellMetricsAt(font, candidate).Height() - cellHeight);
            if (miss < bestMiss || (miss == bestMiss && candidate < best)) {
                best = candidate;
                bestMiss = miss;
            }
        }
    }
    font.setPixelSize(best);
    return font;
}

} // namespace FontFaces
