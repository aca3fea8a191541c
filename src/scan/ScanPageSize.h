#pragma once

#include "data/Status.h"

#include <QSize>
#include <QString>

#include <optional>

// The page size fields of the scan dialog hold whole numbers of pixels as text.

// The largest page side that is ever allocated; larger pages are refused with a message.
constexpr int MaxPageSide = 20000;

// The text as a whole number in the 32-bit range (blanks around it allowed, a sign too), or
// nullopt.
std::optional<int> PageSideValue(const QString &text);
// The conversion's message for a text that is no such number.
QString InvalidIntegerMessage(const QString &text);

// The other side for a typed side, keeping the page's proportions: typed x other / typedSide,
// rounded halves to even, as text (it can exceed the 32-bit range for huge typed values).
QString ProportionalSide(qint64 typed, int pageTypedSide, int pageOtherSide);

// The size the two fields ask for, or a German message: not a number, 0, or larger than
// MaxPageSide.
Status ParsePageSize(const QString &widthText, const QString &heightText, QSize &size);
