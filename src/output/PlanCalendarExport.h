#pragma once

#include "data/Status.h"
#include "data/TMonthPlan.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class QIODevice;

// The duty days of month plans as an iCalendar file for calendar programs: one event per day
// with a shift or a working time, timed in Europe/Berlin for a working time and all-day for a
// shift code alone. UTF-8, CR LF, lines folded at 75 octets.

// One month of the export: the plan with its header row and its plan id "MM.yyyy".
struct CalendarMonth
{
    QString PlanId;
    TMonthPlan Plan;
};

struct CalendarExportRequest
{
    QList<CalendarMonth> Months;
    // The user whose plans they are: with the date it makes each event's UID, so that a
    // calendar that imports a corrected plan again updates its events instead of doubling them.
    QString UserName;
    // The moment of the export (DTSTAMP).
    QDateTime Stamp;
};

// The months of a year for the export: the open plan as it is (with its unsaved edits), the
// other months from their files in the folder; months without a file are left out. Fails with
// the load message of the first file that cannot be read, and then gives no months.
Status CalendarMonthsOfYear(const QString &folder, const CalendarMonth &openPlan,
                            QList<CalendarMonth> &months);

// The UID of the user's event on that day; the same for every export.
QString CalendarEventUid(const QString &userName, const QDate &date);

// The whole file.
QByteArray PlanCalendarText(const CalendarExportRequest &request);

Status ExportPlanToCalendar(const CalendarExportRequest &request, QIODevice &device);
// The same into a file, which is replaced only when the whole calendar was written.
Status ExportPlanToCalendar(const CalendarExportRequest &request, const QString &fileName);
