/*
 * Builds a month plan for the id in memory, optionally sets the shift cell of one day, and saves
 * it into a buffer with the program's own save code; empty bytes when building or saving fails.
 */
#include "TestPlans.h"

#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"

#include <QBuffer>

namespace TestPlans {

QByteArray PlanFileBytes(const QString &planId, int day, const QString &shift)
{
    TMonthPlan plan;
    if (!BuildMonthRows(plan, planId, 0))
        return {};
    if (day > 0)
        plan.setCell(ShiftColumn, day, shift);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return SaveMonthPlan(plan, buffer).ok() ? buffer.data() : QByteArray();
}

} // namespace TestPlans
