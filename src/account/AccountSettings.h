#pragma once

#include "data/Status.h"

#include <QDate>
#include <QString>

#include <optional>

// The working-time account of a user, section KONTO of user.ini. Hours and days are held in
// hundredths (39,00 hours is 3900), so sums never drift.
struct AccountSettings
{
    // Bits 0 to 6 stand for Monday to Sunday (QDate::dayOfWeek() - 1).
    static constexpr int MondayToFriday = 0x1F;

    int WeeklyHours = 0; // hundredths of an hour
    int WorkDays = MondayToFriday;
    QDate Start; // the account runs from this day; none: not set up
    int OpeningBalance = 0; // hundredths of an hour, may be negative
    int VacationEntitlement = 0; // hundredths of a day per year
    int OpeningVacation = 0; // hundredths of a day carried into the first year

    bool IsSetUp() const { return Start.isValid(); }
    bool IsWorkDay(const QDate &date) const { return (WorkDays >> (date.dayOfWeek() - 1)) & 1; }
    int WorkDayCount() const;

    bool operator==(const AccountSettings &other) const = default;
};

// The largest values the settings accept: a week has 168 hours, a year 366 days.
constexpr int MaxWeeklyHours = 168 * 100;
constexpr int MaxBalance = 100000 * 100;
constexpr int MaxVacationDays = 366 * 100;
// Plans are kept for the years of the Gregorian calendar in use.
constexpr int MinStartYear = 1900;

// "39,00", "-12,50", "0,00": hundredths with "," and two decimals.
QString HundredthsText(int hundredths);
// The same with a sign before a positive value ("+4,25"); for balances.
QString SignedHundredthsText(int hundredths);
// Days: "30" when whole, "27,50" otherwise.
QString DaysText(int hundredths);
// "39", "39,5", "39,50", "-3.25": an optional sign, digits and up to two decimals after "," or
// "."; blanks around are ignored. Nothing when the text is not such a number.
std::optional<int> ParseHundredths(const QString &text);

// "Mo,Di,Mi,Do,Fr" for the bits of AccountSettings::WorkDays, and back; the names in any
// order and case. Nothing for an unknown name or an empty set.
QString WorkDaysText(int workDays);
std::optional<int> ParseWorkDays(const QString &text);

// Reads the section KONTO; a missing file, section or key gives its default (no start date:
// the account is not set up). A value that cannot be read keeps its default and is named in
// the message, one line per key; a file that cannot be read gives all defaults and its message.
Status LoadAccountSettings(AccountSettings &settings, const QString &iniPath);

// Writes the keys of KONTO and keeps every other line of the file. A file that exists but cannot
// be read is left alone, since writing it would lose the sections of others.
Status SaveAccountSettings(const AccountSettings &settings, const QString &iniPath);
