#pragma once

#include "data/PlanGridEditing.h"
#include "data/ShiftRotation.h"
#include "data/Status.h"
#include "data/TMonthPlan.h"
#include "data/TUserSettings.h"

#include <QDate>
#include <QList>
#include <QString>

class PlanSession;

// A rotation applied to a range of days.
struct TRotationFill
{
    TShiftRotation Rotation;
    QDate From;
    QDate To;
    // Days that already hold entries take the rotation's entry too ("U" and "K" never do).
    bool Overwrite = false;
};

// Where the plans of the range come from: the open plan for its month, the plan files of the
// folder for the others, and a new plan (day rows, holiday remarks) for a month without one.
struct TRotationSource
{
    QString Folder; // ends with "/"
    int Region = 0;
    TUserSettings Settings; // the shift modules switch and the automatic hours
    TShiftLookup FindShift;
    QString OpenPlanId; // empty: no open plan takes changes
    TMonthPlan OpenPlan;
};

enum class TRotationDayAction {
    Free, // the cycle has no entry for the day
    Filled,
    KeptEntry, // the day holds entries and is not overwritten
    KeptAbsence, // "U" or "K"
    NoRow, // the plan has no row for the day
};

struct TRotationDay
{
    QDate Date;
    QString Entry;
    TRotationDayAction Action = TRotationDayAction::Free;
};

// A month whose plan the fill changes.
struct TRotationMonth
{
    QString PlanId;
    TMonthPlan Plan; // the plan after the fill
    bool Created = false; // there was no plan file
    bool Open = false; // the open plan: its changes go through the session
    int Filled = 0;
};

struct TRotationResult
{
    QList<TRotationDay> Days; // every day of the range, in order
    QList<TRotationMonth> Months; // the months with filled days, in order
    int Filled = 0;
    int Kept = 0; // days with entries, "U" or "K" that stayed as they were
};

// The longest range one fill covers.
constexpr int MaxRotationYears = 2;

// Why the fill cannot run (no cycle, no start date, a range that is no range), or empty.
QString RotationFillProblem(const TRotationFill &fill);

// Works out the fill without writing anything: each day of the range with an entry gets it in
// "Schicht", and with the shift modules on the row takes the module's working time, break and
// hours, as typing the entry into the grid does. Fails with the message of a plan file that
// cannot be read; a damaged day column is repaired as opening the plan does.
Status PlanRotationFill(const TRotationFill &fill, const TRotationSource &source,
                        TRotationResult &result);

// Writes the months other than the open one, all or none, and then hands the open month's
// changes to the session as edits (unsaved, as typing is). When a file fails, no file and not
// the open plan changes.
Status CommitRotationFill(const TRotationResult &result, const QString &folder,
                          PlanSession *session);

// "48 Tage in 3 Monaten gefüllt, 5 vorhandene Tage beibehalten"
QString RotationSummaryText(const TRotationResult &result);
