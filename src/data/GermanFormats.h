#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The date, time and number texts of the program. They are German whatever the locale says,
// because file names, plan captions and the Sunday test rely on them.
namespace GermanFormats {

// Sets the process-wide locale to German (Germany); called once, first thing at start.
void ApplyFormatSettings();

QString LongMonthName(int month); // 1 = "Januar"
QString ShortDayName(const QDate &date); // "So", "Mo", ...
QString LongDayName(const QDate &date); // "Sonntag", "Montag", ...

QString DateText(const QDate &date); // "03.10.2015"
QString TimeText(const QTime &time); // "14:07"
QString LongTimeText(const QTime &time); // "14:07:09"
QString MonthCaption(const QDate &date); // "Oktober 2015" ("mmmm yyyy")
QString LongDateText(const QDate &date); // "Samstag, 03. Oktober 2015" ("dddd, dd. mmmm yyyy")
QString NumberText(double value); // "%f": two decimals, "," and no thousands separator

// Reads "dd.MM.yyyy" (one or two digits for day and month); an invalid date when it is not one.
QDate ParseDate(const QString &text);

// ISO 8601: weeks begin on Monday, week 1 holds the year's first Thursday.
int IsoWeek(const QDate &date);

} // namespace GermanFormats
