/*
 * Writes a month plan and its four monthly figures into a TXLSExport sheet, straight to a device
 * or, for a file, through an in-memory buffer that FileIo::writeAll then stores.
 */
#include "output/PlanExcelExport.h"

#include "data/FileIo.h"
#include "data/Hours.h"
#include "data/MonthPlan.h"
#include "data/MonthStatistics.h"
#include "output/ExportPlanRequest.h"
#include "output/TXLSExport.h"

#include <QBuffer>

Status ExportPlanToExcel(const ExportPlanRequest &request, QIODevice &device)
{
    const TMonthPlan &plan = request.Plan;
    const int rows = plan.rowCount();

    TXLSExport sheet(device);
    sheet.Write(0, 0, QStringLiteral("Dienstplan für ") + PlanCaption(request.PlanId));
    sheet.Write(0, 1, request.UserName);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < plan.colCount(); ++col)
            sheet.Write(quint16(col), quint16(row + 3), plan.cell(col, row));
    }
    sheet.Write(0, quint16(rows + 4), QStringLiteral("Arbeitstage: ") + CountWorkDays(plan));
    sheet.Write(0, quint16(rows + 5), QStringLiteral("Arbeitsstunden: ") + SumHours(plan));
    sheet.Write(0, quint16(rows + 6), QStringLiteral("Urlaubstage: ") + CountVacationDays(plan));
    sheet.Write(0, quint16(rows + 7), QStringLiteral("Krankentage: ") + CountSickDays(plan));
    return sheet.Finish();
}

Status ExportPlanToExcel(const ExportPlanRequest &request, const QString &fileName)
{
    // Building in a buffer first means a failed sheet never reaches the file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (const Status status = ExportPlanToExcel(request, buffer); !status)
        return status;
    return FileIo::writeAll(fileName, buffer.data());
}
