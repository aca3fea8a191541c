/*
 * Builds the German date, time and number texts from fixed name tables and zero-padded numbers
 * rather than through QLocale formatting; QLocale is touched only by ApplyFormatSettings, which
 * sets the default. Day names are picked Sunday first through sundayFirstIndex, the longer texts
 * are put together from the shorter ones, and ParseDate reads back what DateText writes.
 */
#include "data/GermanFormats.h"

#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>

namespace GermanFormats {

namespace {

const std::array<const char *, 12> longMonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember",
};

// Sunday first, as the day-of-week index 0..6.
const std::array<const char *, 7> shortDayNames = { "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa" };
const std::array<const char *, 7> longDayNames = {
    "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag",
};

int sundayFirstIndex(const QDate &date)
{
    // dayOfWeek gives 1 for Monday up to 7 for Sunday; modulo 7 turns Sunday into 0 and leaves
    // Saturday at 6, the order of the name tables.
    return date.dayOfWeek() % 7;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

void ApplyFormatSettings()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

QString LongMonthName(int month)
{
    // An out-of-range month gives the empty text instead of indexing past the table.
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf8(longMonthNames[month - 1]);
}

QString ShortDayName(const QDate &date)
{
    return date.isValid() ? QString::fromUtf8(shortDayNames[sundayFirstIndex(date)]) : QString();
}

QString LongDayName(const QDate &date)
{
    return date.isValid() ? QString::fromUtf8(longDayNames[sundayFirstIndex(date)]) : QString();
}

QString DateText(const QDate &date)
{
    if (!date.isValid())
        return {};
    // The year is padded to four digits, so year 5 becomes "0005".
    return twoDigits(date.day()) + u'.' + twoDigits(date.month()) + u'.'
        + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString TimeText(const QTime &time)
{
    return time.isValid() ? twoDigits(time.hour()) + u':' + twoDigits(time.minute()) : QString();
}

QString LongTimeText(const QTime &time)
{
    return time.isValid() ? TimeText(time) + u':' + twoDigits(time.second()) : QString();
}

QString MonthCaption(const QDate &date)
{
    return date.isValid() ? LongMonthName(date.month()) + u' ' + QString::number(date.year())
                          : QString();
}

QString LongDateText(const QDate &date)
{
    if (!date.isValid())
        return {};
    return LongDayName(date) + QStringLiteral(", ") + twoDigits(date.day()) + QStringLiteral(". ")
        + MonthCaption(date);
}

QString NumberText(double value)
{
    QString text = QString::number(value, 'f', 2);
    // The number is first rounded to two decimals, so a small negative such as -0.001 would read
    // "-0.00"; it is shown without the sign.
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    // Only the decimal point is swapped, with no grouping: 1234.5 becomes "1234,50".
    text.replace(u'.', u',');
    return text;
}

QDate ParseDate(const QString &text)
{
    const QStringList parts = text.trimmed().split(u'.');
    if (parts.size() != 3)
        return {};
    bool dayOk = false;
    bool monthOk = false;
    bool yearOk = false;
    const int day = parts[0].toInt(&dayOk);
    const int month = parts[1].toInt(&monthOk);
    const int year = parts[2].toInt(&yearOk);
    // The year must be exactly four characters, while day and month may have one or two:
    // "3.10.2015" is read, "03.10.15" is not.
    if (!dayOk || !monthOk || !yearOk || parts[2].size() != 4)
        return {};
    // QDate gives an invalid date for an impossible day such as "31.02.2015", which callers test
    // with isValid().
    return QDate(year, month, day);
}

int IsoWeek(const QDate &date)
{
    // The year the week belongs to is not returned: 1 January 2016, a Friday, is in week 53.
    return date.weekNumber();
}

} // namespace GermanFormats
