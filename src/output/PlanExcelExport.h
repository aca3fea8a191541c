#pragma once

#include "data/Status.h"

#include <QString>

class QIODevice;
struct ExportPlanRequest;

// The month plan as a worksheet: the title in row 0, the user in row 1, the plan with its column
// titles from row 3 on, every cell as text, and the four figures of the month below it.
Status ExportPlanToExcel(const ExportPlanRequest &request, QIODevice &device);
// The same into a file, which is replaced only when the whole sheet was written.
Status ExportPlanToExcel(const ExportPlanRequest &request, const QString &fileName);
