/*
 * Exports month plans to iCalendar text with PlanCalendarText and reads the result back with
 * libical, so each check sees the events as a real reader would. Parse turns the bytes into a
 * ParsedCalendar and collects the X-LIC-ERROR texts that the parser and icalrestriction_check
 * leave on the calendar and its direct children. FormFault checks the line form that libical
 * forgives. MonthWithDay and Request build the input with a fixed DTSTAMP, so stamps and UIDs
 * compare exactly. The cases cover summer-time changes, escaping, folding, days without duty,
 * extra rows, stable UIDs across exports and gathering a year's plans from a folder.
 */
#include "TempHome.h"
#include "TestPlans.h"
#include "data/FileIo.h"
#include "data/MonthPlan.h"
#include "output/PlanCalendarExport.h"

#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include <libical/ical.h>

using namespace Qt::StringLiterals;

namespace {

// An event as a real iCalendar reader sees it.
struct ParsedEvent
{
    QString Uid;
    QString Summary;
    QString Description;
    QString Categories;
    // True only when both DTSTART and DTEND are DATE values; one date and one date-time counts as
    // timed.
    bool AllDay = false;
    QString Start; // as written: "20150310T220000" or "20150305"
    QString End;
    QString TimeZone; // the TZID of DTSTART and DTEND, when they agree
    bool ZoneOfTheFile = false; // the times resolve through the file's own VTIMEZONE
    QString StartUtc; // "2015-03-10T21:00:00Z", timed events only
    QString EndUtc;
    // DTSTAMP as libical writes it, for example "20150310T093000Z" for FixedStamp.
    QString Stamp;
};

struct ParsedCalendar
{
    QString ProdId;
    QString Version;
    // Empty means the reader accepted the file; it also gathers the CATEGORIES check made in
    // Parse.
    QStringList Errors; // what the reader found wrong
    QList<ParsedEvent> Events;
};

// Maps a null C string from libical to a null QString, so an absent value compares equal to
// QString().
QString Text(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Converts through the zone attached to the time itself. A time tied to the file's VTIMEZONE at
// 22:00 on 2015-03-10, in winter time, gives "2015-03-10T21:00:00Z". It is only meaningful for
// timed values, which is why Parse skips it for all-day events.
QString UtcText(const icaltimetype &time)
{
    const time_t seconds = icaltime_as_timet_with_zone(time, icaltime_get_timezone(time));
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC).toString(Qt::ISODate);
}

// Empty when the property or its TZID parameter is missing, so a time without a zone and an absent
// property give the same empty zone.
QString ParameterTzid(icalcomponent *event, icalproperty_kind kind)
{
    icalproperty *property = icalcomponent_get_first_property(event, kind);
    if (!property)
        return QString();
    icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    return tzid ? Text(icalparameter_get_tzid(tzid)) : QString();
}

ParsedCalendar Parse(const QByteArray &bytes)
{
    ParsedCalendar parsed;
    // The bytes are read as a C string; QByteArray keeps a terminating NUL after its data.
    icalcomponent *calendar = icalparser_parse_string(bytes.constData());
    // Anything but a VCALENDAR at the top level, including a parse that yields nothing, is one
    // error, and nothing else is read; the component is freed either way.
    if (!calendar || icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
        parsed.Errors << QStringLiteral("no calendar");
        if (calendar)
            icalcomponent_free(calendar);
        return parsed;
    }
    // The reader's own checks of the required and allowed properties; what it finds wrong, also
    // while parsing, stands in X-LIC-ERROR properties.
    icalrestriction_check(calendar);
    // Applied to the calendar and to each direct child only, so errors inside nested components,
    // such as the sub-components of a VTIMEZONE, are not collected.
    const auto collectErrors = [&parsed](icalcomponent *component) {
        for (icalproperty *error
             = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY);
             error; error = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY))
            parsed.Errors << Text(icalproperty_get_xlicerror(error));
    };
    collectErrors(calendar);
    parsed.ProdId = Text(
        icalproperty_get_prodid(icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY)));
    parsed.Version = Text(icalproperty_get_version(
        icalcomponent_get_first_property(calendar, ICAL_VERSION_PROPERTY)));
    // Looks the zone up among the file's own VTIMEZONE components; when the file defines none with
    // that TZID it is null and no event can count as ZoneOfTheFile.
    icaltimezone *berlin = icalcomponent_get_timezone(calendar, "Europe/Berlin");

    // Every direct child is checked for errors, VTIMEZONE included, but only VEVENTs become
    // ParsedEvents, in the order they stand in the file.
    for (icalcomponent *component = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT);
         component; component = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        collectErrors(component);
        if (icalcomponent_isa(component) != ICAL_VEVENT_COMPONENT)
            continue;
        ParsedEvent event;
        event.Uid = Text(icalcomponent_get_uid(component));
        event.Summary = Text(icalcomponent_get_summary(component));
        event.Description = Text(icalcomponent_get_description(component));
        if (icalproperty *categories
            = icalcomponent_get_first_property(component, ICAL_CATEGORIES_PROPERTY)) {
            event.Categories = Text(icalproperty_get_categories(categories));
            // A second CATEGORIES property counts as an error, so the export must put each event's
            // categories into one property.
            if (icalcomponent_get_next_property(component, ICAL_CATEGORIES_PROPERTY))
                parsed.Errors << QStringLiteral("more than one CATEGORIES");
        }
        const icaltimetype start = icalcomponent_get_dtstart(component);
        const icaltimetype end = icalcomponent_get_dtend(component);
        event.AllDay = start.is_date && end.is_date;
        event.Start = Text(icaltime_as_ical_string(start));
        event.End = Text(icaltime_as_ical_string(end));
        // TimeZone stays empty when DTSTART and DTEND name different zones.
        const QString startZone = ParameterTzid(component, ICAL_DTSTART_PROPERTY);
        if (startZone == ParameterTzid(component, ICAL_DTEND_PROPERTY))
            event.TimeZone = startZone;
        // Compares zone pointers: both times must resolve to exactly the VTIMEZONE found above,
        // not merely to a zone of the same name.
        event.ZoneOfTheFile = berlin && icaltime_get_timezone(start) == berlin
            && icaltime_get_timezone(end) == berlin;
        if (!event.AllDay) {
            event.StartUtc = UtcText(start);
            event.EndUtc = UtcText(end);
        }
        event.Stamp = Text(icaltime_as_ical_string(icalcomponent_get_dtstamp(component)));
        parsed.Events << event;
    }
    // The texts were all copied into QStrings by Text, so freeing the tree here leaves
    // ParsedCalendar intact.
    icalcomponent_free(calendar);
    return parsed;
}

// What the reader would forgive: every line ends with CR LF, is at most 75 octets long and is
// whole UTF-8 on its own (no character split by the folding).
QString FormFault(const QByteArray &bytes)
{
    // The last line must be ended too; otherwise a file ending in an unterminated line would pass.
    if (!bytes.endsWith("\r\n"))
        return QStringLiteral("no CR LF at the end");
    // Dropping the final CR LF and splitting on LF leaves one entry per line. Each entry but the
    // last must still end with CR, while the last had its CR LF removed here.
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (i + 1 < lines.size() && !line.endsWith('\r'))
            return QStringLiteral("line %1 ends with a bare LF").arg(i + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r'))
            return QStringLiteral("line %1 holds a bare CR").arg(i + 1);
        // The 75 octets exclude the CR LF; a folded continuation line counts its leading space.
        if (line.size() > 75)
            return QStringLiteral("line %1 has %2 octets").arg(i + 1).arg(line.size());
        // Each line is decoded alone and statelessly, so a multi-byte character split by a fold
        // leaves an incomplete sequence and raises an error. "€" takes three octets, so folding by
        // octet count alone can cut it.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(line);
        if (decoder.hasError())
            return QStringLiteral("line %1 is not whole UTF-8").arg(i + 1);
        Q_UNUSED(decoded);
    }
    return QString();
}

// Every DTSTAMP then reads "20150310T093000Z"; secondExportKeepsTheUids adds 20 days to get
// "20150330T093000Z".
const QDateTime FixedStamp(QDate(2015, 3, 10), QTime(9, 30), Qt::UTC);

// A plan of the month with only the given day filled.
CalendarMonth MonthWithDay(const QString &planId, int day, const QStringList &cells)
{
    // Row 0 gets the header and BuildMonthRows the day rows; the row index is the day number, so
    // the cells go into that day's row.
    CalendarMonth month { planId, TMonthPlan() };
    month.Plan.setRow(0, TMonthPlan::HeaderTexts());
    BuildMonthRows(month.Plan, planId, 0);
    // cells[0] goes into column 1; with fewer cells the remaining columns keep what BuildMonthRows
    // wrote.
    for (qsizetype col = 0; col < cells.size(); ++col)
        month.Plan.setCell(int(col) + 1, day, cells.at(col));
    return month;
}

CalendarExportRequest Request(const QList<CalendarMonth> &months,
                              const QString &user = QStringLiteral("Anna"))
{
    // Months, user and stamp in that order; the default user is the one the UID checks in dutyDays
    // expect.
    return { months, user, FixedStamp };
}

// 200 characters of the piece repeated.
QString Remark200(const QString &piece)
{
    // Repeats until at least 200 UTF-16 units, then cuts to exactly 200; with "€" that is 200
    // signs, 600 octets in UTF-8.
    QString remark;
    while (remark.size() < 200)
        remark += piece;
    remark.truncate(200);
    return remark;
}

} // namespace

// The iCalendar export read back with libical.
class TestCalendarExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dutyDays_data();
    void dutyDays();
    void textsAreEscaped();
    void daysWithoutDuty_data();
    void daysWithoutDuty();
    void everyDayOfTheMonth_data();
    void everyDayOfTheMonth();
    void secondExportKeepsTheUids();
    void yearOfThePlan();
    void yearWithAnUnreadableMonth();
};

void TestCalendarExport::dutyDays_data()
{
    // Cells: Schicht, Dienstzeit, Pausen, Tätigkeit, Stunden, Bemerkung.
    QTest::addColumn<QString>("planId");
    QTest::addColumn<int>("day");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("startUtc"); // empty for an all-day event
    QTest::addColumn<QString>("endUtc");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("categories");

    const auto s = [](const char *text) {
        return QString::fromUtf8(text);
    };
    // 22:00 to 06:00 ends on the next day, and in winter time both convert by one hour, to 21:00Z
    // and 05:00Z. The blank remark " " adds no Bemerkung line, and SUMMARY joins shift and
    // activity with " - ".
    QTest::newRow("night shift over midnight")
        << s("03.2015") << 10
        << QStringList { s("N"), s("22:00 - 06:00 Uhr"), s("00:45"), s("Station 3"), s("7,25"),
                         s(" ") }
        << s("20150310T220000") << s("20150311T060000") << s("2015-03-10T21:00:00Z")
        << s("2015-03-11T05:00:00Z") << s("N - Station 3") << s("Pausen: 00:45\nStunden: 7,25")
        << s("N");
    // Summer time begins on Sunday 2015-03-29. 22:00 on the Saturday still converts by one hour,
    // but 06:00 on the Sunday converts by two, giving 04:00Z.
    QTest::newRow("night into the last Sunday of March")
        << s("03.2015") << 28 << QStringList { s("N"), s("22:00 - 06:00 Uhr") }
        << s("20150328T220000") << s("20150329T060000") << s("2015-03-28T21:00:00Z")
        << s("2015-03-29T04:00:00Z") << s("N") << QString() << s("N");
    // Both times fall after the change, so each converts by two hours.
    QTest::newRow("day shift on the last Sunday of March")
        << s("03.2015") << 29 << QStringList { s("1"), s("06:00 - 14:00 Uhr"), s("00:30") }
        << s("20150329T060000") << s("20150329T140000") << s("2015-03-29T04:00:00Z")
        << s("2015-03-29T12:00:00Z") << s("1") << s("Pausen: 00:30") << s("1");
    // In 2027 the change falls on 28 March, so the zone's rule is checked in a second year as
    // well.
    QTest::newRow("night into the last Sunday of March 2027")
        << s("03.2027") << 27 << QStringList { s("N"), s("22:00 - 06:00 Uhr") }
        << s("20270327T220000") << s("20270328T060000") << s("2027-03-27T21:00:00Z")
        << s("2027-03-28T04:00:00Z") << s("N") << QString() << s("N");
    // Summer time ends on 2015-10-25. 22:00 the evening before converts by two hours to 20:00Z,
    // and 06:00 afterwards by one hour to 05:00Z.
    QTest::newRow("night into the last Sunday of October")
        << s("10.2015") << 24 << QStringList { s("N"), s("22:00 - 06:00 Uhr") }
        << s("20151024T220000") << s("20151025T060000") << s("2015-10-24T20:00:00Z")
        << s("2015-10-25T05:00:00Z") << s("N") << QString() << s("N");
    // Both ends lie after the change and convert by one hour.
    QTest::newRow("late shift on the last Sunday of October")
        << s("10.2015") << 25 << QStringList { s("S"), s("14:00 - 22:00 Uhr") }
        << s("20151025T140000") << s("20151025T220000") << s("2015-10-25T13:00:00Z")
        << s("2015-10-25T21:00:00Z") << s("S") << QString() << s("S");
    // The break mask "  :  " counts as empty and is left out of the description; the non-ASCII
    // texts must survive UTF-8 encoding and folding.
    QTest::newRow("umlauts and euro")
        << s("04.2015") << 7 << QStringList { s("Früh"),  s("06:00 - 14:00 Uhr"),
                                              s("  :  "), s("Büro Süd: 5 € Zulage für Überstunden"),
                                              s("8,00"),  s("Grüße") }
        << s("20150407T060000") << s("20150407T140000") << s("2015-04-07T04:00:00Z")
        << s("2015-04-07T12:00:00Z") << s("Früh - Büro Süd: 5 € Zulage für Überstunden")
        << s("Stunden: 8,00\nBemerkung: Grüße") << s("Früh");
    // Commas, semicolons and backslashes must read back unchanged after escaping, and the two
    // characters backslash and n must not become a line break.
    QTest::newRow("comma, semicolon and backslash")
        << s("04.2015") << 8 << QStringList { s("S,1"),  s("08:00 - 16:00 Uhr"),
                                              QString(), s("Akte 3;4, Ordner C:\\Plan\\"),
                                              QString(), s("a;b,c\\d\\n") }
        << s("20150408T080000") << s("20150408T160000") << s("2015-04-08T06:00:00Z")
        << s("2015-04-08T14:00:00Z") << s("S,1 - Akte 3;4, Ordner C:\\Plan\\")
        << s("Bemerkung: a;b,c\\d\\n") << s("S,1");
    // A shift code without working time gives an all-day event whose DTEND is the following day,
    // since an all-day end is exclusive.
    QTest::newRow("only U") << s("05.2015") << 4 << QStringList { s("U") } << s("20150504")
                            << s("20150505") << QString() << QString() << s("U") << QString()
                            << s("U");
    // " K " is trimmed to "K", and the blank masks of time, break and hours count as empty, so the
    // event is all-day.
    QTest::newRow("shift code with the blank masks")
        << s("05.2015") << 31
        << QStringList { s(" K "), s("  :   -   :   Uhr"), s("  :  "), s(" "), s("  ,  ") }
        << s("20150531") << s("20150601") << QString() << QString() << s("K") << QString()
        << s("K");
    // Without a shift code the activity alone is the summary and there is no CATEGORIES; the time
    // runs into the next year.
    QTest::newRow("working time without a shift")
        << s("12.2015") << 31
        << QStringList { QString(), s("20:00 - 02:00 Uhr"), s("00:30"), s("Silvesterdienst"),
                         s("5,50") }
        << s("20151231T200000") << s("20160101T020000") << s("2015-12-31T19:00:00Z")
        << s("2016-01-01T01:00:00Z") << s("Silvesterdienst") << s("Pausen: 00:30\nStunden: 5,50")
        << QString();
    // Folded over several lines; the second one cuts every fold through a character unless the
    // folding keeps characters whole.
    for (const QString &piece : { s("Grüße aus Köln – 5 € für Überstunden, bitte; "), s("€") }) {
        const QString remark = Remark200(piece);
        // Each row is named after the first five characters of its piece.
        QTest::addRow("remark of 200 characters: %s", qPrintable(piece.left(5)))
            << s("06.2015") << 1
            << QStringList { s("F"), QString(), QString(), QString(), QString(), remark }
            << s("20150601") << s("20150602") << QString() << QString() << s("F")
            << s("Bemerkung: ") + remark << s("F");
    }
}

void TestCalendarExport::dutyDays()
{
    QFETCH(QString, planId);
    QFETCH(int, day);
    QFETCH(QStringList, cells);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, startUtc);
    QFETCH(QString, endUtc);
    QFETCH(QString, summary);
    QFETCH(QString, description);
    QFETCH(QString, categories);

    // Only this one day is filled, so exactly one event is expected.
    const QByteArray bytes = PlanCalendarText(Request({ MonthWithDay(planId, day, cells) }));
    QVERIFY2(FormFault(bytes).isEmpty(), qPrintable(FormFault(bytes)));
    const ParsedCalendar calendar = Parse(bytes);
    QVERIFY2(calendar.Errors.isEmpty(), qPrintable(calendar.Errors.join(u" | "_s)));
    QCOMPARE(calendar.Version, QStringLiteral("2.0"));
    QCOMPARE(calendar.ProdId, QStringLiteral("-//Nordavik//Turvalo//DE"));
    QCOMPARE(calendar.Events.size(), 1);

    const ParsedEvent &event = calendar.Events.first();
    // Day 1 is the plan's first day, so day 10 of "03.2015" gives 2015-03-10, the date the UID is
    // derived from.
    const QDate date = PlanFirstDay(planId).addDays(day - 1);
    QCOMPARE(event.Uid, CalendarEventUid(QStringLiteral("Anna"), date));
    // A row with empty UTC times is an all-day case, and the reader must agree.
    QCOMPARE(event.AllDay, startUtc.isEmpty());
    QCOMPARE(event.Start, start);
    QCOMPARE(event.End, end);
    // The zone checks apply only to timed events, since date values carry no TZID.
    if (!event.AllDay) {
        QCOMPARE(event.TimeZone, QStringLiteral("Europe/Berlin"));
        QVERIFY(event.ZoneOfTheFile);
    }
    QCOMPARE(event.StartUtc, startUtc);
    QCOMPARE(event.EndUtc, endUtc);
    QCOMPARE(event.Summary, summary);
    QCOMPARE(event.Description, description);
    QCOMPARE(event.Categories, categories);
    QCOMPARE(event.Stamp, QStringLiteral("20150310T093000Z"));
}

// Readers forgive a bare ";" or "," in a text; the file has them escaped all the same.
void TestCalendarExport::textsAreEscaped()
{
    const QStringList cells { u"S;1,2"_s, u"08:00 - 16:00 Uhr"_s,
                              QString(),  u"Akte 3;4, C:\\Plan"_s,
                              QString(),  u"a\\n"_s };
    QByteArray bytes = PlanCalendarText(Request({ MonthWithDay(u"04.2015"_s, 8, cells) }));
    // Removing CR LF followed by a space undoes the folding, so each property stands on one line.
    // Splitting on LF keeps each line's CR, which is why the expected lines end with \r.
    bytes.replace("\r\n ", "");
    const QList<QByteArray> lines = bytes.split('\n');
    // In the file, ";" and "," are preceded by a backslash and a backslash is doubled.
    QVERIFY(lines.contains("SUMMARY:S\\;1\\,2 - Akte 3\\;4\\, C:\\\\Plan\r"));
    // The remark's literal backslash-n appears as a doubled backslash followed by n, not as the
    // escape for a line break.
    QVERIFY(lines.contains("DESCRIPTION:Bemerkung: a\\\\n\r"));
    QVERIFY(lines.contains("CATEGORIES:S\\;1\\,2\r"));
}

void TestCalendarExport::daysWithoutDuty_data()
{
    QTest::addColumn<QStringList>("cells");
    // A remark alone, with no shift and no time, yields no event.
    QTest::newRow("holiday remark only")
        << QStringList { QString(), QString(), QString(),
                         QString(), QString(), QStringLiteral("Neujahr") };
    // A blank shift and a blank time mask yield no event, even with activity and hours filled.
    QTest::newRow("activity and hours without a time")
        << QStringList { QStringLiteral(" "), QStringLiteral("  :   -   :   Uhr"), QString(),
                         QStringLiteral("Büro"), QStringLiteral("8,00") };
    // 25:00 is not a valid hour, so the time gives nothing and, without a shift, no event remains.
    QTest::newRow("unusable working time")
        << QStringList { QString(), QStringLiteral("25:00 - 16:00 Uhr") };
}

void TestCalendarExport::daysWithoutDuty()
{
    QFETCH(QStringList, cells);
    const QByteArray bytes = PlanCalendarText(Request({ MonthWithDay(u"01.2015"_s, 1, cells) }));
    const ParsedCalendar calendar = Parse(bytes);
    // Writing no events must still give a calendar the reader accepts.
    QVERIFY2(calendar.Errors.isEmpty(), qPrintable(calendar.Errors.join(u" | "_s)));
    QCOMPARE(calendar.Events.size(), 0);
}

void TestCalendarExport::everyDayOfTheMonth_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("February 2015") << 29;
    // A hand-edited file may have more day rows than the month: they name no day.
    QTest::newRow("February 2015 with three rows too many") << 32;
}

void TestCalendarExport::everyDayOfTheMonth()
{
    QFETCH(int, rows);
    CalendarMonth month { QStringLiteral("02.2015"), TMonthPlan() };
    month.Plan.setRow(0, TMonthPlan::HeaderTexts());
    // The row count includes header row 0. With 29 rows, rows 1 to 28 hold the days; with 32 rows,
    // rows 29 to 31 name days February 2015 does not have.
    month.Plan.setRowCount(rows);
    // BuildMonthRows is not called, so column 0 stays empty and the day comes from the row index
    // alone.
    for (int row = 1; row < rows; ++row) {
        month.Plan.setCell(ShiftColumn, row, QStringLiteral("F"));
        month.Plan.setCell(WorkTimeColumn, row, QStringLiteral("06:00 - 14:00 Uhr"));
    }

    const ParsedCalendar calendar = Parse(PlanCalendarText(Request({ month })));
    QVERIFY2(calendar.Errors.isEmpty(), qPrintable(calendar.Errors.join(u" | "_s)));
    // One event for each real day, in day order, each starting at 06:00 on its own date.
    QCOMPARE(calendar.Events.size(), 28);
    QSet<QString> uids;
    for (int day = 1; day <= 28; ++day) {
        const ParsedEvent &event = calendar.Events.at(day - 1);
        QCOMPARE(event.Start, QDate(2015, 2, day).toString(u"yyyyMMdd'T060000'"_s));
        uids.insert(event.Uid);
    }
    // Twenty-eight distinct UIDs: no two days share one.
    QCOMPARE(uids.size(), 28);
}

void TestCalendarExport::secondExportKeepsTheUids()
{
    const QStringList early { QStringLiteral("1"), QStringLiteral("06:00 - 14:00 Uhr") };
    // Three events: a timed one on day 2, U on day 3 and K on day 31.
    CalendarMonth march = MonthWithDay(QStringLiteral("03.2015"), 2, early);
    march.Plan.setCell(ShiftColumn, 3, QStringLiteral("U"));
    march.Plan.setCell(ShiftColumn, 31, QStringLiteral("K"));
    const ParsedCalendar first = Parse(PlanCalendarText(Request({ march })));

    // The corrected plan, exported later.
    march.Plan.setCell(WorkTimeColumn, 2, QStringLiteral("07:00 - 15:00 Uhr"));
    march.Plan.setCell(ShiftColumn, 3, QStringLiteral("K"));
    CalendarExportRequest later = Request({ march });
    // A later stamp shows that DTSTAMP follows the request while the UIDs must stay the same.
    later.Stamp = FixedStamp.addDays(20);
    const ParsedCalendar second = Parse(PlanCalendarText(later));

    QCOMPARE(first.Events.size(), 3);
    QCOMPARE(second.Events.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // UIDs depend only on user and date, so changed times or shift codes keep them. Matching
        // by position works because both exports list the same days in order.
        QCOMPARE(second.Events.at(i).Uid, first.Events.at(i).Uid);
        QCOMPARE(second.Events.at(i).Stamp, QStringLiteral("20150330T093000Z"));
    }
    QCOMPARE(second.Events.at(0).Start, QStringLiteral("20150302T070000"));
    QCOMPARE(second.Events.at(1).Summary, QStringLiteral("K"));

    // Another user's plan of the same days does not touch Anna's events, and no UID shows the
    // user's name.
    const ParsedCalendar other
        = Parse(PlanCalendarText(Request({ march }, QStringLiteral("Jörg"))));
    QCOMPARE(other.Events.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(other.Events.at(i).Uid != first.Events.at(i).Uid);
        QVERIFY(!first.Events.at(i).Uid.contains(QStringLiteral("Anna")));
    }
}

void TestCalendarExport::yearOfThePlan()
{
    TempHome home;
    const QString folder = home.path() + u'/';
    // Files for January, March and December 2015 and for May 2014. Judging by the expected events,
    // each puts the given shift on the given day.
    QVERIFY(FileIo::writeAll(folder + u"01.2015.dpl"_s,
                             TestPlans::PlanFileBytes(u"01.2015"_s, 5, u"F"_s)));
    QVERIFY(FileIo::writeAll(folder + u"03.2015.dpl"_s,
                             TestPlans::PlanFileBytes(u"03.2015"_s, 2, u"U"_s)));
    QVERIFY(FileIo::writeAll(folder + u"12.2015.dpl"_s,
                             TestPlans::PlanFileBytes(u"12.2015"_s, 24, u"U"_s)));
    QVERIFY(FileIo::writeAll(folder + u"05.2014.dpl"_s,
                             TestPlans::PlanFileBytes(u"05.2014"_s, 6, u"U"_s)));
    // The open plan of March, changed since it was saved.
    const CalendarMonth open = MonthWithDay(u"03.2015"_s, 2, { u"K"_s });

    QList<CalendarMonth> months;
    // The open plan replaces the saved March file, and the 2014 file is left out because the open
    // plan is from 2015; the months come back in calendar order.
    QVERIFY(CalendarMonthsOfYear(folder, open, months));
    QStringList ids;
    for (const CalendarMonth &month : months)
        ids << month.PlanId;
    QCOMPARE(ids, QStringList({ u"01.2015"_s, u"03.2015"_s, u"12.2015"_s }));

    const ParsedCalendar calendar = Parse(PlanCalendarText(Request(months)));
    QVERIFY2(calendar.Errors.isEmpty(), qPrintable(calendar.Errors.join(u" | "_s)));
    QStringList days;
    for (const ParsedEvent &event : calendar.Events)
        days << event.Start + u' ' + event.Summary;
    // March shows K from the open plan, not the U on day 2 of the saved file.
    QCOMPARE(days, QStringList({ u"20150105 F"_s, u"20150302 K"_s, u"20151224 U"_s }));
}

void TestCalendarExport::yearWithAnUnreadableMonth()
{
    TempHome home;
    const QString folder = home.path() + u'/';
    QVERIFY(FileIo::writeAll(folder + u"01.2015.dpl"_s,
                             TestPlans::PlanFileBytes(u"01.2015"_s, 5, u"F"_s)));
    // Promises 32 rows and holds none.
    QVERIFY(FileIo::writeAll(folder + u"07.2015.dpl"_s, "32\r\n7\r\n"));

    // The list starts non-empty to show that a failure clears it rather than leaving old or
    // partial months in it.
    QList<CalendarMonth> months { MonthWithDay(u"05.2015"_s, 1, { u"U"_s }) };
    const Status status
        = CalendarMonthsOfYear(folder, MonthWithDay(u"03.2015"_s, 2, { u"K"_s }), months);
    QVERIFY(!status);
    // The message names the unreadable file in quotes.
    QVERIFY2(status.message().contains(u"\"07.2015.dpl\""_s), qPrintable(status.message()));
    QVERIFY(months.isEmpty());
}

QTEST_GUILESS_MAIN(TestCalendarExport)
#include "TestCalendarExport.moc"
