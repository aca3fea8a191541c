#pragma once

#include "data/TColor.h"

#include <QDate>
#include <QString>

class TMonthPlan;
struct TUserSettings;

// The figures of a month, each as a decimal text. Only day rows count.
QString CountWorkDays(const TMonthPlan &plan); // rows with hours
QString CountVacationDays(const TMonthPlan &plan); // "Schicht" is "U", any case, blanks around
QString CountSickDays(const TMonthPlan &plan); // the same with "K"

// The kind of a day row, which decides its colour. Earlier kinds win.
enum class TDayKind { SundayOrHoliday, Free, Vacation, Sick, Today, Normal };

// The "Schicht" code is compared untrimmed. Pass an invalid today for printouts, which have no
// today's row.
TDayKind DayKind(const TMonthPlan &plan, int row, const QString &planId, int region,
                 const QDate &today);
// For the current plan, the signed-in user's region and the clock's today; printouts pass
// forPrint to skip today's row.
TDayKind DayKind(const TMonthPlan &plan, int row, bool forPrint = false);

// The colour of a kind from the user's grid colours; white for a normal day.
TColor DayKindColor(TDayKind kind, const TUserSettings &settings);
