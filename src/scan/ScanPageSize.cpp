/*
 * Parses and checks the scan dialog's page-size fields and derives one side from the other in the
 * proportions of the scanned page.
 */
#include "scan/ScanPageSize.h"

#include "scan/GraphUnit.h"

#include <limits>

std::optional<int> PageSideValue(const QString &text)
{
    bool ok = false;
    // Parsing as 64-bit first lets values outside the int range, such as 3000000000, be rejected
    // instead of wrapping.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

QString InvalidIntegerMessage(const QString &text)
{
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
}

QString ProportionalSide(qint64 typed, int pageTypedSide, int pageOtherSide)
{
    // A page side of 0 or a negative typed value gives "0" instead of dividing by zero; for
    // example, typed 1000 on a 2000 x 3000 page gives 1500.
    if (pageTypedSide <= 0 || typed < 0)
        return QStringLiteral("0");
    return QString::number(MulDivRoundEven(typed, pageOtherSide, pageTypedSide));
}

Status ParsePageSize(const QString &widthText, const QString &heightText, QSize &size)
{
    // The width is checked first, so the message names the first bad field; size is left untouched
    // on any failure.
    const std::optional<int> width = PageSideValue(widthText);
    if (!width)
        return Status::failure(InvalidIntegerMessage(widthText));
    const std::optional<int> height = PageSideValue(heightText);
    if (!height)
        return Status::failure(InvalidIntegerMessage(heightText));
    if (*width <= 0 || *height <= 0)
        return Status::failure(
            QStringLiteral("Die Seite muss mindestens 1 Pixel breit und 1 Pixel hoch sein!"));
    if (*width > MaxPageSide || *height > MaxPageSide)
        return Status::failure(
            QStringLiteral("Die Seite darf höchstens %1 x %1 Pixel groß sein!").arg(MaxPageSide));
    size = QSize(*width, *height);
    return Status::success();
}
