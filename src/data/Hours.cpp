/*
 * Reads clock times and German decimal hours from plan texts and turns them into hour totals
 * formatted by GermanFormats::NumberText. ReadClockTime turns "H" or "H:MM" into minutes after
 * midnight. A work time is read as two five-character fields at offsets 0 and 8, and CalcWorkHours
 * subtracts the break from the span between them, wrapping past midnight. SumHoursList adds
 * decimal hour texts and counts unreadable ones as zero; SumHours feeds it the hours column of a
 * plan.
 */
#include "data/Hours.h"

#include "data/GermanFormats.h"
#include "data/TMonthPlan.h"

#include <cmath>

namespace {

std::optional<int> readClockPart(QStringView part, int maximum)
{
    part = part.trimmed();
    // At most nine digits, so the value stays below 1,000,000,000 and cannot overflow an int.
    if (part.isEmpty() || part.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar ch : part) {
        // Only ASCII digits are allowed after trimming, so signs and inner spaces make the part
        // unreadable.
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        value = value * 10 + (ch.unicode() - u'0');
    }
    if (value > maximum)
        return std::nullopt;
    return value;
}

// A decimal number with "," and an optional sign; none when the text is not one.
std::optional<double> readDecimal(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    double value = 0;
    double scale = 1;
    bool anyDigit = false;
    bool afterComma = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        // Only the first comma is taken as the decimal mark; a second one fails as a non-digit,
        // and a lone comma fails for want of a digit.
        if (ch == u',' && !afterComma) {
            afterComma = true;
            continue;
        }
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        anyDigit = true;
        const int digit = ch.unicode() - u'0';
        if (afterComma) {
            scale /= 10;
            value += digit * scale;
        } else {
            value = value * 10 + digit;
        }
    }
    // A very long string of digits can grow to infinity, which is refused here.
    if (!anyDigit || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

std::optional<int> ReadClockTime(const QString &text)
{
    const QStringView view(text);
    const qsizetype colon = view.indexOf(u':');
    // Without a colon the whole text counts as hours: "7" gives 420 and "7:30" gives 450, while
    // "24:00" and "7:" fail.
    const std::optional<int> hours = readClockPart(colon < 0 ? view : view.left(colon), 23);
    if (!hours)
        return std::nullopt;
    int minutes = 0;
    if (colon >= 0) {
        const std::optional<int> part = readClockPart(view.mid(colon + 1), 59);
        if (!part)
            return std::nullopt;
        minutes = *part;
    }
    return *hours * 60 + minutes;
}

bool IsValidWorkTime(const QString &workTime)
{
    // In "08:00 - 16:30" the fields are "08:00" and "16:30"; the three characters between them are
    // not looked at.
    return ReadClockTime(workTime.mid(0, 5)) && ReadClockTime(workTime.mid(8, 5));
}

QString CalcWorkHours(const QString &workTime, const QString &breakTime)
{
    const std::optional<int> start = ReadClockTime(workTime.mid(0, 5));
    const std::optional<int> end = ReadClockTime(workTime.mid(8, 5));
    if (!start || !end)
        return InvalidHoursText;
    // A missing or unreadable break counts as no break.
    const int pause = ReadClockTime(breakTime).value_or(0);

    int span = *end - *start;
    if (span < 0)
        span += 24 * 60; // over midnight
    const int net = span - pause;
    if (net < 0)
        return InvalidHoursText;

    // Minutes are cut down to hundredths of an hour, never rounded up.
    const int hundredths = (net % 60) * 10 / 6;
    return GermanFormats::NumberText(net / 60 + hundredths / 100.0);
}

QString SumHoursList(const QStringList &hours)
{
    double sum = 0;
    for (const QString &entry : hours) {
        QString text = entry.trimmed();
        text.remove(u' ');
        text.replace(u'.', u',');
        text.replace(u':', u',');
        // Empty entries and a lone comma left over from "." or ":" are skipped without a value.
        if (text.isEmpty() || text == QLatin1String(","))
            continue;
        // Since ":" became ",", an entry "7:30" counts as 7,30 hours.
        sum += readDecimal(text).value_or(0);
    }
    // A total of zero or below, such as "-2" plus "1", gives "0,00".
    if (sum > 0)
        return GermanFormats::NumberText(sum);
    return QStringLiteral("0,00");
}

QString SumHours(const TMonthPlan &plan)
{
    QStringList hours;
    // Row 0 is skipped, as in HolidayList.
    for (int row = 1; row < plan.rowCount(); ++row)
        hours.append(plan.cell(HoursColumn, row));
    return SumHoursList(hours);
}
