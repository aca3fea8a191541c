// The month plan file: a plan that loads saves, and the save loads again. The first save may
// differ from the second only where a cell that the file left empty comes back as one blank.
#include "FuzzSupport.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"

#include <QBuffer>

namespace {

QByteArray saved(const TMonthPlan &plan)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!SaveMonthPlan(plan, buffer))
        Fuzz::fail("a plan cannot be saved");
    return buffer.data();
}

TMonthPlan reloaded(const QByteArray &save)
{
    TMonthPlan plan;
    if (!LoadMonthPlan(plan, save, QStringLiteral("01.2015.dpl")).loaded())
        Fuzz::fail("a saved plan does not load");
    return plan;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TMonthPlan plan;
    if (!LoadMonthPlan(plan, bytes, QStringLiteral("01.2015.dpl")).loaded())
        return 0;
    const QByteArray firstSave = saved(plan);
    const QByteArray secondSave = saved(reloaded(firstSave));

    for (int row = 0; row < plan.rowCount(); ++row)
        for (int col = 0; col < plan.colCount(); ++col)
            if (plan.cell(col, row).isEmpty())
                plan.setCell(col, row, QStringLiteral(" "));
    Fuzz::expectSameSave("plan, empty cells as blanks", saved(plan), secondSave);
    Fuzz::expectSameSave("plan", secondSave, saved(reloaded(secondSave)));
    return 0;
}
