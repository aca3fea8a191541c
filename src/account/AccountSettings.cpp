/*
 * Converts the KONTO section of user.ini to and from AccountSettings: hundredths are written as
 * comma decimals and read back by ParseHundredths, and work days as a comma list of day names.
 * LoadAccountSettings resets the settings and then reads each key, keeping the default and
 * collecting a message for every value it rejects. SaveAccountSettings loads the whole file first,
 * so only the KONTO keys change.
 */
#include "account/AccountSettings.h"

#include "data/FileIo.h"
#include "data/GermanFormats.h"
#include "data/IniFile.h"

#include <QStringList>

#include <array>
#include <cstdlib>

namespace {

const QString Section = QStringLiteral("KONTO");
const QString KeyWeekly = QStringLiteral("Weekly");
const QString KeyDays = QStringLiteral("Days");
const QString KeyStart = QStringLiteral("Start");
const QString KeyBalance = QStringLiteral("Balance");
const QString KeyVacation = QStringLiteral("Vacation");
const QString KeyCarry = QStringLiteral("Carry");

// The index equals the bit of AccountSettings::WorkDays, Monday first, matching IsWorkDay's
// dayOfWeek() - 1.
const std::array<QString, 7> DayNames
    = { QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"), QStringLiteral("Do"),
        QStringLiteral("Fr"), QStringLiteral("Sa"), QStringLiteral("So") };

QString shortened(const QString &text)
{
    constexpr qsizetype shown = 40;
    return text.size() <= shown ? text : text.left(shown) + QStringLiteral("...");
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

int AccountSettings::WorkDayCount() const
{
    int count = 0;
    // Only bits 0 to 6 are counted, and higher bits are ignored; MondayToFriday (0x1F) gives 5.
    for (int bit = 0; bit < 7; ++bit)
        count += (WorkDays >> bit) & 1;
    return count;
}

QString HundredthsText(int hundredths)
{
    // The sign is split off so the division works on the magnitude: -1250 gives 12 and 50, then
    // "-12,50"; 5 gives "0,05".
    const int magnitude = std::abs(hundredths);
    const QString text = QString::number(magnitude / 100) + u',' + twoDigits(magnitude % 100);
    return hundredths < 0 ? u'-' + text : text;
}

QString SignedHundredthsText(int hundredths)
{
    // Zero and negative values keep the plain form: 0 gives "0,00", -300 gives "-3,00", and 425
    // gives "+4,25".
    return hundredths > 0 ? u'+' + HundredthsText(hundredths) : HundredthsText(hundredths);
}

QString DaysText(int hundredths)
{
    if (hundredths % 100 == 0)
        return QString::number(hundredths / 100);
    return HundredthsText(hundredths);
}

std::optional<int> ParseHundredths(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-')) {
        negative = trimmed[i] == u'-';
        ++i;
    }
    qint64 whole = 0;
    int digits = 0;
    // Only ASCII digits are taken, since the value is built from unicode() - '0'. At most nine
    // digits keep whole * 100 well inside qint64 before the range check.
    for (; i < trimmed.size() && trimmed[i].isDigit() && trimmed[i].unicode() < 128; ++i) {
        whole = whole * 10 + (trimmed[i].unicode() - u'0');
        if (++digits > 9)
            return std::nullopt;
    }
    int fraction = 0;
    int decimals = 0;
    if (i < trimmed.size() && (trimmed[i] == u',' || trimmed[i] == u'.')) {
        for (++i; i < trimmed.size() && trimmed[i].isDigit() && trimmed[i].unicode() < 128; ++i) {
            // A third decimal rejects the text instead of rounding it: "39,505" gives nothing.
            if (++decimals > 2)
                return std::nullopt;
            fraction = fraction * 10 + (trimmed[i].unicode() - u'0');
        }
        // One decimal means tenths: "39,5" reads 5, which becomes 50, so the result is 3950.
        if (decimals == 1)
            fraction *= 10;
    }
    // Leftover text rejects the input, and so does text with no digit at all, such as "", "-" or
    // ","; "39," is accepted as 3900.
    if (i != trimmed.size() || digits + decimals == 0)
        return std::nullopt;
    const qint64 value = whole * 100 + fraction;
    // value is the magnitude, so this also bounds negative input at -MaxBalance.
    if (value > MaxBalance)
        return std::nullopt;
    return int(negative ? -value : value);
}

QString WorkDaysText(int workDays)
{
    QStringList names;
    for (int bit = 0; bit < 7; ++bit) {
        if ((workDays >> bit) & 1)
            names.append(DayNames[size_t(bit)]);
    }
    return names.join(u',');
}

std::optional<int> ParseWorkDays(const QString &text)
{
    int days = 0;
    // An empty text, an empty part ("Mo,,Di") or a trailing comma yields an empty name, which
    // matches no day and rejects the whole text. A repeated name only sets its bit again.
    for (const QString &part : text.split(u',')) {
        const QString name = part.trimmed();
        bool known = false;
        for (int bit = 0; bit < 7; ++bit) {
            if (name.compare(DayNames[size_t(bit)], Qt::CaseInsensitive) == 0) {
                days |= 1 << bit;
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
    }
    if (days == 0)
        return std::nullopt;
    return days;
}

Status LoadAccountSettings(AccountSettings &settings, const QString &iniPath)
{
    // The reset comes first, so a file that cannot be read leaves every field at its default.
    settings = AccountSettings();
    IniFile ini;
    if (Status status = ini.load(iniPath); !status)
        return status;

    QStringList problems;
    auto complain = [&](const QString &key, const QString &value) {
        problems.append(QStringLiteral("Der Wert \"%1\" von \"%2\" in der Datei \"%3\" ist "
                                       "ungültig. Der Standardwert wird verwendet.")
                            .arg(shortened(value), key, FileIo::fileNameOf(iniPath)));
    };
    // A missing key keeps the default silently. A value that does not parse, or that lies outside
    // minimum to maximum, also keeps the default and is reported.
    auto readNumber = [&](const QString &key, int minimum, int maximum, int &target) {
        const std::optional<QString> text = ini.value(Section, key);
        if (!text)
            return;
        const std::optional<int> value = ParseHundredths(*text);
        if (value && *value >= minimum && *value <= maximum)
            target = *value;
        else
            complain(key, *text);
    };

    readNumber(KeyWeekly, 0, MaxWeeklyHours, settings.WeeklyHours);
    if (const std::optional<QString> text = ini.value(Section, KeyDays)) {
        if (const std::optional<int> days = ParseWorkDays(*text))
            settings.WorkDays = *days;
        else
            complain(KeyDays, *text);
    }
    if (const std::optional<QString> text = ini.value(Section, KeyStart)) {
        const QDate start = GermanFormats::ParseDate(text->trimmed());
        // A blank Start leaves the account not set up, with no message. Any other invalid date, or
        // a year before MinStartYear, is reported.
        if (start.isValid() && start.year() >= MinStartYear)
            settings.Start = start;
        else if (!text->trimmed().isEmpty())
            complain(KeyStart, *text);
    }
    readNumber(KeyBalance, -MaxBalance, MaxBalance, settings.OpeningBalance);
    readNumber(KeyVacation, 0, MaxVacationDays, settings.VacationEntitlement);
    readNumber(KeyCarry, -MaxVacationDays, MaxVacationDays, settings.OpeningVacation);

    // The failure lists every rejected key, one per line, while settings already hold the values
    // that did read.
    if (!problems.isEmpty())
        return Status::failure(problems.join(u'\n'));
    return Status::success();
}

Status SaveAccountSettings(const AccountSettings &settings, const QString &iniPath)
{
    IniFile ini;
    // The existing file is loaded so that its other sections and lines are written back; if it
    // cannot be loaded, nothing is written.
    if (Status status = ini.load(iniPath); !status)
        return status;
    ini.writeString(Section, KeyWeekly, HundredthsText(settings.WeeklyHours));
    ini.writeString(Section, KeyDays, WorkDaysText(settings.WorkDays));
    // An invalid Start is written as an empty value, which LoadAccountSettings reads back as not
    // set up.
    ini.writeString(Section, KeyStart,
                    settings.Start.isValid() ? GermanFormats::DateText(settings.Start) : QString());
    ini.writeString(Section, KeyBalance, HundredthsText(settings.OpeningBalance));
    ini.writeString(Section, KeyVacation, HundredthsText(settings.VacationEntitlement));
    ini.writeString(Section, KeyCarry, HundredthsText(settings.OpeningVacation));
    return ini.save();
}
