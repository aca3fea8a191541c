#pragma once

#include "account/AccountSettings.h"
#include "data/TMonthPlan.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The rules of the working-time account over the user's month plans. All figures are
// hundredths: hours for Soll, Ist and Saldo, days for the vacation.

// A month plan as the account finds it.
struct AccountPlan
{
    enum State { Missing, Loaded, Unreadable };
    State state = Missing;
    TMonthPlan plan;
    QString message; // why an unreadable plan could not be read
};

// Gives the plan of a month (year, 1..12).
using AccountPlanReader = std::function<AccountPlan(int year, int month)>;

// Reads the plan files MM.yyyy.dpl of a folder; the month planId ("MM.yyyy") is answered with
// openPlan instead, so unsaved edits of the open plan count. An empty planId reads files only.
AccountPlanReader FolderPlanReader(const QString &folder, const QString &planId = QString(),
                                   const TMonthPlan &openPlan = TMonthPlan());

// The figures of one month.
struct AccountMonth
{
    enum State {
        BeforeStart, // the whole month lies before the account's start
        NotRecorded, // no plan: the month adds nothing
        Unreadable, // the plan could not be read: the month adds nothing
        Recorded,
    };
    State state = BeforeStart;
    int Target = 0; // Soll
    int Actual = 0; // Ist
    int Balance = 0; // Saldo = Ist - Soll
    int VacationTaken = 0; // vacation days that count against the entitlement
    int SickDays = 0;

    bool counts() const { return state == Recorded; }
};

// Soll, Ist, vacation and sick days of a month plan of the month (year, month) for the
// region's holidays, counted from the account's start date. A plan without day rows gives a
// recorded month of zero actual hours.
AccountMonth ComputeAccountMonth(const AccountSettings &settings, int region, int year, int month,
                                 const TMonthPlan &plan);

// One year of the account.
struct AccountYear
{
    int Year = 0;
    std::array<AccountMonth, 12> Months;
    std::array<int, 12> RunningBalance {}; // laufender Saldo at the end of each month
    std::array<int, 12> VacationLeft {}; // Resturlaub at the end of each month
    int OpeningBalance = 0; // running balance when the year begins
    int Target = 0; // totals of the recorded months
    int Actual = 0;
    int Balance = 0;
    int VacationTaken = 0;
    int SickDays = 0;
    int Entitlement = 0;
    int CarryOver = 0; // remainder brought in from the year before (or the opening remainder)
    int CarryLapsed = 0; // what was left of the carry-over on 1 April
    int VacationLeftAtEnd = 0;
    QStringList Problems; // messages of unreadable plans
};

// The account's years from the year of its start to lastYear; empty when the account is not
// set up or lastYear lies before its start. Carry-over taken in January to March is used
// before the year's entitlement; what is left of it lapses after 31 March (the opening
// remainder of an account that starts after March does not lapse). A negative
// remainder (more taken than there was) is carried over as it is and never lapses.
QList<AccountYear> ComputeAccountYears(const AccountSettings &settings, int region,
                                       const AccountPlanReader &reader, int lastYear);

// The running balance at the end of the month: the opening balance plus the balances of the
// recorded months from the start up to and including it. The opening balance for a month before
// the start.
int RunningBalanceUpTo(const AccountSettings &settings, int region, const AccountPlanReader &reader,
                       int year, int month);
