#pragma once

#include "data/TMonthPlan.h"

#include <QString>

// What an export of a month plan shows: the plan with its header row, the month it belongs to
// and the signed-in user. The statistics are counted from the plan itself.
struct ExportPlanRequest
{
    TMonthPlan Plan;
    QString PlanId; // "MM.yyyy"
    QString UserName;
};
