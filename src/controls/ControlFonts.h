#pragma once

#include <QFont>

// The controls are laid out for Tahoma. Where the system lacks it, the metric-compatible copy that
// Wine ships is registered with the application, so the geometry stays the same.
namespace ControlFonts {

// Registers the fonts once; call after the application object exists.
void EnsureFontsRegistered();

// Tahoma at the given point size, optionally bold.
QFont Tahoma(int pointSize = 8, bool bold = false);

} // namespace ControlFonts
