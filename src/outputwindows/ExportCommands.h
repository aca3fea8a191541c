#pragma once

#include "output/ExportPlanRequest.h"

// The main window's export commands, called after it has saved pending changes: the save
// dialog, the extension, the overwrite question, the export, and the offer to open the file.
// A failed export is shown in an error box and leaves an existing file as it was.

// "E&xcel-Tabelle": the plan as an .xls worksheet.
void ExportPlanToExcelCommand(const ExportPlanRequest &request);
// "&Richtext-Dokument": the plan as an .rtf document.
void ExportPlanToRtfCommand(const ExportPlanRequest &request);
// "&Kalender (iCalendar)...": the plan's month, or the whole year of the plan with the other
// months from their files in planFolder, as an .ics file; a dialog asks which.
void ExportPlanToCalendarCommand(const ExportPlanRequest &request, const QString &planFolder);
