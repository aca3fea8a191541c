#pragma once

#include "data/TColor.h"

#include <QString>

#include <optional>

// The text forms of a colour in the settings files: one of the twenty colour names
// ("clWhite"), or "$" and eight upper-case hex digits of the $00BBGGRR value.
QString ColorToString(TColor color);

// A colour name (any case), or a number: decimal, "$" hex or "0x" hex; a negative decimal
// stands for its 32-bit pattern. Blanks around the text are ignored. Anything else, or a
// number beyond 32 bits, gives no colour.
std::optional<TColor> StringToColor(const QString &text);

// An integer as the settings files hold it: decimal with an optional sign, or "$" or "0x"
// followed by at most eight hex digits (taken as a 32-bit value, so "$FFFFFFFF" is -1).
// Blanks around the text are ignored; anything else gives no value.
std::optional<int> StringToInteger(const QString &text);
