/*
 * Decides German holidays from a fixed table. Each entry gives its date as a fixed day, as an
 * offset from Easter Sunday or as an offset from the fourth Sunday of Advent, together with up to
 * three year periods whose region sets are united for a given year. A region set is a 32-bit mask
 * with one bit per region index 0..17. Region 17 is in every listed set, while region 0 only
 * counts where a period uses everyRegion. IsHoliday tries every entry on a date, but HolidayName
 * only the first one, so the table order matters. HolidayList turns plan rows into dates and looks
 * up their names.
 */
#include "data/Holidays.h"

#include "data/GermanFormats.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"

#include <array>
#include <initializer_list>
#include <limits>

namespace {

const std::array<const char *, RegionCount> regionNames = {
    "Kein Bundesland",
    "Baden-Württemberg",
    "Bayern",
    "Berlin",
    "Brandenburg",
    "Bremen",
    "Hamburg",
    "Hessen",
    "Mecklenburg-Vorpommern",
    "Niedersachsen",
    "Nordrhein-Westfalen",
    "Rheinland-Pfalz",
    "Saarland",
    "Sachsen",
    "Sachsen-Anhalt",
    "Schleswig-Holstein",
    "Thüringen",
    "Alle Bundesländer",
};

// The index of "Alle Bundesländer" in regionNames, added to every regional set below.
constexpr int allRegions = 17;

using RegionSet = quint32;

// Bits 0 through 17 all set, one for each region.
constexpr RegionSet everyRegion = (RegionSet(1) << RegionCount) - 1;

// Each listed index sets its bit: { 3, 17 } gives bits 3 and 17.
constexpr RegionSet regions(std::initializer_list<int> list)
{
    RegionSet set = 0;
    for (int region : list)
        set |= RegionSet(1) << region;
    return set;
}

// The fourth Sunday of Advent is the last Sunday before 25 December.
QDate fourthAdvent(int year)
{
    const QDate christmas(year, 12, 25);
    // A Sunday has day-of-week 7, so Christmas on a Sunday leads back to 18 December; in 2015,
    // with Christmas on a Friday (5), this gives 20 December.
    return christmas.addDays(-christmas.dayOfWeek());
}

enum class Base { Fixed, Easter, Advent4 };

// The regions a holiday applies to from one year to another, both included.
struct Period
{
    int from;
    int to;
    RegionSet regions;
};

constexpr int firstYear = 1;
constexpr int lastYear = std::numeric_limits<int>::max();

struct Holiday
{
    const char *name;
    Base base;
    int month; // Fixed only
    int day; // day of the month, or days after the base date
    std::array<Period, 3> periods; // a year's regions are the union of its periods
};

// Every year from 1 on, in every region, region 0 included.
constexpr Period always { firstYear, lastYear, everyRegion };

constexpr Period from(int year, RegionSet set)
{
    return { year, lastYear, set };
}

// Fronleichnam adds regions 7, 13 and 16 to this set.
constexpr RegionSet catholicSouthWest = regions({ 1, 2, 10, 11, 12, allRegions });

// In this order: the name look-up takes the first entry with the date.
// clang-format off
const std::array<Holiday, 23> holidayTable = { {
    { "Karfreitag",                Base::Easter,   0, -2,  { always } },
    { "Ostersonntag",              Base::Easter,   0,  0,  { always } },
    { "Ostermontag",               Base::Easter,   0,  1,  { always } },
    { "Christi Himmelfahrt",       Base::Easter,   0, 39,  { always } },
    { "Pfingstsonntag",            Base::Easter,   0, 49,  { always } },
    { "Pfingstmontag",             Base::Easter,   0, 50,  { always } },
    { "Neujahr",                   Base::Fixed,    1,  1,  { always } },
    { "Maifeiertag",               Base::Fixed,    5,  1,  { always } },
    { "Tag der Deutschen Einheit", Base::Fixed,   10,  3,  { from(1990, everyRegion) } },
    { "1. Weihnachtsfeiertag",     Base::Fixed,   12, 25,  { always } },
    { "2. Weihnachtsfeiertag",     Base::Fixed,   12, 26,  { always } },
    { "Totensonntag",              Base::Advent4,  0, -28, { always } },
    { "Volkstrauertag",            Base::Advent4,  0, -35, { always } },
    { "Allerheiligen",             Base::Fixed,   11,  1,  { from(firstYear, catholicSouthWest) } },
    { "Buß- und Bettag",           Base::Advent4,  0, -32, { Period { firstYear, 1994, everyRegion },
                                                             from(1995, regions({ 13, allRegions })) } },
    { "Fronleichnam",              Base::Easter,   0, 60,  { from(firstYear, catholicSouthWest | regions({ 7, 13, 16 })) } },
    { "Heilige 3 Könige",          Base::Fixed,    1,  6,  { from(firstYear, regions({ 1, 2, 14, allRegions })) } },
    { "Mariä Himmelfahrt",         Base::Fixed,    8, 15,  { from(firstYear, regions({ 2, 12, allRegions })) } },
    { "Reformationstag",           Base::Fixed,   10, 31,  { from(firstYear, regions({ 4, 8, 13, 14, 16, allRegions })),
                                                             from(2018, regions({ 5, 6, 9, 15 })),
                                                             Period { 2017, 2017, everyRegion } } },
    { "Internationaler Frauentag", Base::Fixed,    3,  8,  { from(2019, regions({ 3, allRegions })),
                                                             from(2023, regions({ 8 })) } },
    { "Weltkindertag",             Base::Fixed,    9, 20,  { from(2019, regions({ 16, allRegions })) } },
    { "Tag der Befreiung",         Base::Fixed,    5,  8,  { Period { 2020, 2020, regions({ 3, allRegions }) },
                                                             Period { 2025, 2025, regions({ 3, allRegions }) } } },
    { "Jahrestag des Volksaufstandes", Base::Fixed, 6, 17, { Period { 2028, 2028, regions({ 3, allRegions }) } } },
} };
// clang-format on

QDate dateIn(const Holiday &holiday, int year)
{
    switch (holiday.base) {
    case Base::Fixed:
        return QDate(year, holiday.month, holiday.day);
    case Base::Easter:
        return EasterSunday(year).addDays(holiday.day);
    case Base::Advent4:
        return fourthAdvent(year).addDays(holiday.day);
    }
    // Reached only for a base value outside the three enumerators.
    return {};
}

// For Reformationstag in 2017, the first period gives regions 4, 8, 13, 14, 16 and 17 and the 2017
// period adds all the others; from 2018 the second period adds 5, 6, 9 and 15.
RegionSet regionsIn(const Holiday &holiday, int year)
{
    RegionSet set = 0;
    // Periods an entry leaves out are value-initialised with an empty region set, so they add
    // nothing even where their years match.
    for (const Period &period : holiday.periods) {
        if (year >= period.from && year <= period.to)
            set |= period.regions;
    }
    return set;
}

int validRegion(int region)
{
    // Any index outside 0..17 is treated as region 0.
    return region >= 0 && region < RegionCount ? region : 0;
}

// The first table entry that falls on the date, or nullptr.
const Holiday *firstHolidayOn(const QDate &date)
{
    // Years before 1 are turned away before dateIn, matching the range of EasterSunday.
    if (!date.isValid() || date.year() < 1)
        return nullptr;
    for (const Holiday &holiday : holidayTable) {
        if (dateIn(holiday, date.year()) == date)
            return &holiday;
    }
    return nullptr;
}

bool appliesTo(const Holiday &holiday, int year, int region)
{
    // The set is shifted down by the region index and its lowest bit tested: Allerheiligen is true
    // for region 10 and false for region 3.
    return (regionsIn(holiday, year) >> validRegion(region)) & 1;
}

// Two leading digits as a number, else -1.
int leadingDay(const QString &text)
{
    // "07 Mo" gives 7; "7." and the empty text give -1.
    if (text.size() < 2 || !text.at(0).isDigit() || !text.at(1).isDigit())
        return -1;
    return text.at(0).digitValue() * 10 + text.at(1).digitValue();
}

} // namespace

QString RegionName(int region)
{
    if (region < 0 || region >= RegionCount)
        return {};
    return QString::fromUtf8(regionNames[region]);
}

QStringList RegionNames()
{
    QStringList names;
    for (const char *name : regionNames)
        names.append(QString::fromUtf8(name));
    return names;
}

QDate EasterSunday(int year)
{
    if (year < 1)
        return {};
    // The anonymous Gregorian computus (Meeus/Jones/Butcher), exact for every year.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

bool IsHoliday(const QDate &date, int region)
{
    if (!date.isValid() || date.year() < 1)
        return false;
    for (const Holiday &holiday : holidayTable) {
        // Unlike HolidayName, every entry on the date is tried, so a later entry that applies to
        // the region also makes the date a holiday.
        if (dateIn(holiday, date.year()) == date && appliesTo(holiday, date.year(), region))
            return true;
    }
    return false;
}

QString HolidayName(const QDate &date, int region)
{
    const Holiday *holiday = firstHolidayOn(date);
    // On 1 May 2008, Christi Himmelfahrt and Maifeiertag fall together, and the name of the
    // earlier row, Christi Himmelfahrt, is returned.
    if (!holiday || !appliesTo(*holiday, date.year(), region))
        return {};
    return QString::fromUtf8(holiday->name);
}

bool IsHoliday(const QDate &date)
{
    // The user's region is read at each call.
    return IsHoliday(date, VarUnit::UserSettings.Region);
}

QString HolidayName(const QDate &date)
{
    return HolidayName(date, VarUnit::UserSettings.Region);
}

QList<HolidayListEntry> HolidayList(const TMonthPlan &plan, const QString &planId, int region)
{
    QList<HolidayListEntry> entries;
    // Row 0 is not read; the day rows start at 1.
    for (int row = 1; row < plan.rowCount(); ++row) {
        int day = leadingDay(plan.cell(DayColumn, row));
        if (day < 0)
            day = row;
        const QString dateText
            = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) + u'.' + planId;
        const QDate date = GermanFormats::ParseDate(dateText);
        // A day the month lacks, such as row 31 in a 30-day month, gives an invalid date and is
        // skipped.
        if (!date.isValid())
            continue;
        const QString name = HolidayName(date, region);
        if (!name.isEmpty())
            entries.append({ dateText, name });
    }
    return entries;
}

QList<HolidayListEntry> HolidayList(const TMonthPlan &plan)
{
    // VarUnit::CurrentPlan serves as the plan's "MM.yyyy" month.
    return HolidayList(plan, VarUnit::CurrentPlan, VarUnit::UserSettings.Region);
}
