#include "output/PlanCalendarExport.h"

#include "data/FileIo.h"
#include "data/Hours.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace {

const QString TimeZoneId = QStringLiteral("Europe/Berlin");

// Central European time with the summer time rules in force since 1996: from the last Sunday of
// March, 02:00 CET, to the last Sunday of October, 03:00 CEST.
const char *const TimeZoneLines[] = {
    "BEGIN:VTIMEZONE",
    "TZID:Europe/Berlin",
    "BEGIN:DAYLIGHT",
    "TZOFFSETFROM:+0100",
    "TZOFFSETTO:+0200",
    "TZNAME:CEST",
    "DTSTART:19700329T020000",
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
    "END:DAYLIGHT",
    "BEGIN:STANDARD",
    "TZOFFSETFROM:+0200",
    "TZOFFSETTO:+0100",
    "TZNAME:CET",
    "DTSTART:19701025T030000",
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU",
    "END:STANDARD",
    "END:VTIMEZONE",
};

// A text value: backslash, semicolon, comma and line breaks escaped; other control characters,
// which a text value may not hold, become blanks.
QString EscapedText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        switch (ch) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u';':
            out += QStringLiteral("\\;");
            break;
        case u',':
            out += QStringLiteral("\\,");
            break;
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QStringLiteral("\\n");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        default:
            out += (ch < 0x20 || ch == 0x7F) ? QChar(u' ') : QChar(ch);
        }
    }
    return out;
}

// One content line in UTF-8 with its CR LF, folded so that no line is longer than 75 octets;
// a character is never split between two lines.
QByteArray FoldedLine(const QString &line)
{
    constexpr qsizetype MaxOctets = 75;
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 50 + 2);
    qsizetype used = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype next = i + 1;
        while (next < bytes.size() && (quint8(bytes.at(next)) & 0xC0) == 0x80)
            ++next;
        if (used + (next - i) > MaxOctets) {
            out += "\r\n ";
            used = 1;
        }
        out.append(bytes.constData() + i, next - i);
        used += next - i;
        i = next;
    }
    out += "\r\n";
    return out;
}

// A cell's text without surrounding blanks; empty for an empty cell and for the blank form of
// an edit mask ("  :  ", "  ,  ").
QString CellValue(const QString &text)
{
    const QString value = TrimCell(text);
    QString marks = value;
    marks.remove(u' ');
    if (marks == QLatin1String(":") || marks == QLatin1String(","))
        return QString();
    return value;
}

QString DateValue(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString LocalTimeValue(const QDate &date, int minutes)
{
    const auto twoDigits = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return DateValue(date) + u'T' + twoDigits(minutes / 60) + twoDigits(minutes % 60)
        + QStringLiteral("00");
}

// The event of one day, or nothing for a day without a shift and without a working time.
std::optional<QStringList> DayEvent(const TMonthPlan &plan, int row, const QDate &date,
                                    const QString &userName, const QString &stamp)
{
    const QString shift = CellValue(plan.cell(ShiftColumn, row));
    const QString workTime = plan.cell(WorkTimeColumn, row);
    const std::optional<int> start = ReadClockTime(workTime.mid(0, 5));
    const std::optional<int> end = ReadClockTime(workTime.mid(8, 5));
    const bool timed = start && end;
    if (!timed && shift.isEmpty())
        return std::nullopt;

    QStringList lines;
    lines << QStringLiteral("BEGIN:VEVENT")
          << QStringLiteral("UID:") + CalendarEventUid(userName, date)
          << QStringLiteral("DTSTAMP:") + stamp;
    if (timed) {
        // Local wall-clock times: on the days of the clock change the shift keeps its hours.
        // An end before the start is on the next morning; equal times span no time, as the
        // hours count them.
        const QDate endDate = *end < *start ? date.addDays(1) : date;
        lines << QStringLiteral("DTSTART;TZID=") + TimeZoneId + u':' + LocalTimeValue(date, *start)
              << QStringLiteral("DTEND;TZID=") + TimeZoneId + u':' + LocalTimeValue(endDate, *end);
    } else {
        lines << QStringLiteral("DTSTART;VALUE=DATE:") + DateValue(date)
              << QStringLiteral("DTEND;VALUE=DATE:") + DateValue(date.addDays(1));
    }

    const QString activity = CellValue(plan.cell(ActivityColumn, row));
    QStringList title;
    if (!shift.isEmpty())
        title << shift;
    if (!activity.isEmpty())
        title << activity;
    if (title.isEmpty())
        title << QStringLiteral("Dienst");
    lines << QStringLiteral("SUMMARY:") + EscapedText(title.join(QStringLiteral(" - ")));

    QStringList details;
    const auto detail = [&details, &plan, row](const QString &caption, PlanColumn column) {
        const QString value = CellValue(plan.cell(column, row));
        if (!value.isEmpty())
            details << caption + QStringLiteral(": ") + value;
    };
    detail(QStringLiteral("Pausen"), BreaksColumn);
    detail(QStringLiteral("Stunden"), HoursColumn);
    detail(QStringLiteral("Bemerkung"), RemarkColumn);
    if (!details.isEmpty())
        lines << QStringLiteral("DESCRIPTION:") + EscapedText(details.join(u'\n'));
    if (!shift.isEmpty())
        lines << QStringLiteral("CATEGORIES:") + EscapedText(shift);
    lines << QStringLiteral("END:VEVENT");
    return lines;
}

} // namespace

Status CalendarMonthsOfYear(const QString &folder, const CalendarMonth &openPlan,
                            QList<CalendarMonth> &months)
{
    months.clear();
    const QDate first = PlanFirstDay(openPlan.PlanId);
    if (!first.isValid())
        return Status::success();
    QList<CalendarMonth> found;
    for (int month = 1; month <= 12; ++month) {
        const QString planId = PlanId(first.year(), month);
        if (planId == openPlan.PlanId) {
            found.append(openPlan);
            continue;
        }
        const QString path = folder + PlanFileName(planId);
        if (!QFileInfo::exists(path))
            continue;
        CalendarMonth entry { planId, TMonthPlan() };
        // A damaged day column does not matter here: the rows stand for the days in order.
        const PlanLoadResult loaded = LoadMonthPlan(entry.Plan, path);
        if (!loaded.loaded())
            return Status::failure(loaded.message);
        found.append(entry);
    }
    months = found;
    return Status::success();
}

QString CalendarEventUid(const QString &userName, const QDate &date)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(userName.toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(DateValue(date).toLatin1());
    return QString::fromLatin1(hash.result().toHex().left(40))
        + QStringLiteral("@dienstplan.turvalo");
}

QByteArray PlanCalendarText(const CalendarExportRequest &request)
{
    const QString stamp = request.Stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QByteArray out;
    const auto add = [&out](const QString &line) {
        out += FoldedLine(line);
    };
    add(QStringLiteral("BEGIN:VCALENDAR"));
    add(QStringLiteral("VERSION:2.0"));
    add(QStringLiteral("PRODID:-//Nordavik//Turvalo//DE"));
    add(QStringLiteral("CALSCALE:GREGORIAN"));
    for (const char *line : TimeZoneLines)
        add(QString::fromLatin1(line));
    for (const CalendarMonth &month : request.Months) {
        const QDate first = PlanFirstDay(month.PlanId);
        if (!first.isValid())
            continue;
        const int days = qMin(DaysOfMonth(first.year(), first.month()), month.Plan.rowCount() - 1);
        for (int row = 1; row <= days; ++row) {
            const std::optional<QStringList> event
                = DayEvent(month.Plan, row, first.addDays(row - 1), request.UserName, stamp);
            if (event) {
                for (const QString &line : *event)
                    add(line);
            }
        }
    }
    add(QStringLiteral("END:VCALENDAR"));
    return out;
}

Status ExportPlanToCalendar(const CalendarExportRequest &request, QIODevice &device)
{
    return FileIo::writeAll(device, PlanCalendarText(request));
}

Status ExportPlanToCalendar(const CalendarExportRequest &request, const QString &fileName)
{
    return FileIo::writeAll(fileName, PlanCalendarText(request));
}
