#pragma once

#include <QDate>
#include <QString>

class TMonthPlan;

// A plan is named by its plan id "MM.yyyy" (for example "01.2015"); its file is the plan id
// followed by ".dpl" in the user's data folder.

int DaysOfMonth(int year, int month); // 0 for a month outside 1..12
bool IsLeapYear(int year);

QString PlanId(int year, int month); // "01.2015"
// The first day of the month of a plan id; an invalid date unless the id is "MM.yyyy".
QDate PlanFirstDay(const QString &planId);
QString PlanCaption(const QString &planId); // "Januar 2015", empty for a bad id
QString PlanFileName(const QString &planId); // "01.2015.dpl"
QString PlanIdFromFileName(const QString &fileName); // "01.2015.dpl" -> "01.2015"
// "Januar 2015" -> "01.2015.dpl"; empty unless the month name is one of the twelve and the
// year has four digits.
QString PlanFileNameFromCaption(const QString &caption);

// The text of a day cell: "01 Do".
QString DayCellText(const QDate &date);
// The date of a day row: the first two characters of its day cell with the plan id.
QDate PlanRowDate(const TMonthPlan &plan, int row, const QString &planId);

// Makes the plan an empty plan of the month with the holiday names of the region as remarks.
// The header row stays. False, and the plan unchanged, when planId is not a plan id.
bool BuildMonthRows(TMonthPlan &plan, const QString &planId, int region);
// Rewrites the day cells of the month's days that the plan has rows for.
bool RepairDayColumn(TMonthPlan &plan, const QString &planId);
// Writes holiday names into empty remark cells; an existing remark is never overwritten.
void FillHolidayRemarks(TMonthPlan &plan, const QString &planId, int region);

// The same for the current plan and the signed-in user's region.
bool BuildMonthRows(TMonthPlan &plan);
bool RepairDayColumn(TMonthPlan &plan);
void FillHolidayRemarks(TMonthPlan &plan);

// True when the plan file of the month ("05") and year ("2015") exists in the folder.
bool PlanExists(const QString &folder, const QString &month, const QString &year);
// The same in the signed-in user's data folder.
bool PlanExists(const QString &month, const QString &year);
// "Der Dienstplan "Mai 2015" existiert bereits!"
QString PlanExistsMessage(const QString &month, const QString &year);
