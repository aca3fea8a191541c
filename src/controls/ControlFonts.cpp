/*
 * Thin wrappers that pass font registration and Tahoma creation through to FontFaces.
 */
#include "controls/ControlFonts.h"

#include "data/FontFaces.h"

namespace ControlFonts {

void EnsureFontsRegistered()
{
    FontFaces::EnsureTahomaRegistered();
}

QFont Tahoma(int pointSize, bool bold)
{
    return FontFaces::Tahoma(pointSize, bold);
}

} // namespace ControlFonts
