#pragma once

#include <QFont>

// The program is laid out for Tahoma, the windows and the printed pages alike. Where the system
// lacks it, the metric-compatible copy that Wine ships is registered with the application, so
// the geometry stays the same.
namespace FontFaces {

// Registers the fonts once; call after the application object exists.
void EnsureTahomaRegistered();

// Tahoma at the given point size, optionally bold.
QFont Tahoma(int pointSize = 8, bool bold = false);

// The line of a font at its pixel size as Windows measures it: the ascent and descent hold the
// internal leading, the room for accents above capitals. They come from the font's Windows
// metrics, since Qt may report the tighter typographic ones (it does for Tahoma).
struct CellMetrics
{
    int Ascent = 0;
    int Descent = 0;
    int Height() const { return Ascent + Descent; }
};
CellMetrics FontCellMetrics(const QFont &font);

// Tahoma whose line (ascent plus descent, as above) is cellHeight pixels high, optionally bold;
// where no pixel size gives that height exactly, the nearest one (the smaller on a tie).
QFont TahomaWithCellHeight(int cellHeight, bool bold = false);

} // namespace FontFaces
