/*
 * Runs the three export commands through one sequence in RunExportCommand: the save dialog in the
 * personal folder, the added extension, the overwrite question, the write, and then the offer to
 * open the result. Each command supplies only its texts, its proposed name and a callable that
 * writes the file. The calendar command first asks for month or year and gathers the months before
 * that sequence starts. Each failure is shown in a message box and ends the command.
 */
#include "outputwindows/ExportCommands.h"

#include "data/Clock.h"
#include "data/MonthPlan.h"
#include "data/StorageFolders.h"
#include "gui/CommonDialogs.h"
#include "gui/DialogExec.h"
#include "gui/MessageBoxes.h"
#include "output/ExportFileName.h"
#include "output/PlanCalendarExport.h"
#include "output/PlanExcelExport.h"
#include "output/PlanRtfExport.h"
#include "outputwindows/CalendarExportUnit.h"
#include "outputwindows/DesktopOpener.h"

#include <QFileInfo>

#include <functional>

namespace {

// The texts that set one export apart: the extension added to the chosen name, the dialog's
// filter, and the question and the error around opening the file.
struct ExportKind
{
    QString Extension;
    QString Filter;
    QString OpenQuestion;
    QString OpenFailed;
};

void RunExportCommand(const QString &proposedName, const ExportKind &kind,
                      const std::function<Status(const QString &)> &write)
{
    const std::optional<QString> chosen = CommonDialogs::GetSaveFileName(
        QStringLiteral("Dienstplan speichern unter..."), GetSpecialFolderPath(CSIDL_PERSONAL),
        proposedName, kind.Filter);
    // Cancelling the save dialog ends the command with nothing written and no message.
    if (!chosen)
        return;
    // The extension is added before the existence check, so the question concerns the file that
    // will really be written.
    const QString fileName = WithExportExtension(*chosen, kind.Extension);
    // Any answer but Yes keeps the existing file and ends the command.
    if (QFileInfo::exists(fileName)
        && ShowMessageBox(QStringLiteral("Es existiert bereits eine Datei unter diesem Namen!\r"
                                         "Soll diese Datei überschrieben werden?"),
                          MessageKind::Question, MessageButtons::YesNo)
            != MessageResult::Yes)
        return;
    // After a failed write the open offer is skipped; the message comes from the export itself.
    if (const Status status = write(fileName); !status) {
        ShowMessageBox(status.message(), MessageKind::Error);
        return;
    }
    // The open error is shown only after the user said Yes and the opener refused the file.
    if (ShowMessageBox(kind.OpenQuestion, MessageKind::Question, MessageButtons::YesNo)
            == MessageResult::Yes
        && !DesktopOpener::OpenFile(fileName))
        ShowMessageBox(kind.OpenFailed, MessageKind::Error);
}

} // namespace

void ExportPlanToExcelCommand(const ExportPlanRequest &request)
{
    const ExportKind kind { QStringLiteral(".xls"), QStringLiteral("Excel-Tabelle (*.xls)"),
                            QStringLiteral("Soll die Excel-Tabelle jetzt angezeigt werden?"),
                            QStringLiteral("Excel konnte nicht gestartet werden!") };
    // The lambda holds the request by reference; it is called only inside RunExportCommand, while
    // the request still lives.
    RunExportCommand(
        ProposedExportFileName(request.PlanId, kind.Extension), kind,
        [&request](const QString &fileName) { return ExportPlanToExcel(request, fileName); });
}

void ExportPlanToRtfCommand(const ExportPlanRequest &request)
{
    const ExportKind kind { QStringLiteral(".rtf"), QStringLiteral("Richtext-Dokument (*.rtf)"),
                            QStringLiteral("Soll das Richtext-Dokument jetzt angezeigt werden?"),
                            QStringLiteral("Das Dokument konnte nicht geöffnet werden!") };
    RunExportCommand(
        ProposedExportFileName(request.PlanId, kind.Extension), kind,
        [&request](const QString &fileName) { return ExportPlanToRtf(request, fileName); });
}

void ExportPlanToCalendarCommand(const ExportPlanRequest &request, const QString &planFolder)
{
    TFormCalendarExport choice(request.PlanId);
    // Cancelling the choice ends the command before any file is read or the save dialog appears.
    if (ExecDialog(choice) != QDialog::Accepted)
        return;
    const bool wholeYear = choice.WholeYear();

    CalendarExportRequest calendar;
    calendar.UserName = request.UserName;
    // The open month goes along with its plan as the request holds it; in the year case
    // CalendarMonthsOfYear receives it together with planFolder.
    const CalendarMonth open { request.PlanId, request.Plan };
    if (wholeYear) {
        // A month file that cannot be read would leave a gap in the calendar: say so, write
        // nothing.
        if (const Status status = CalendarMonthsOfYear(planFolder, open, calendar.Months);
            !status) {
            ShowMessageBox(status.message(), MessageKind::Error);
            return;
        }
    } else {
        calendar.Months.append(open);
    }

    const ExportKind kind { QStringLiteral(".ics"), QStringLiteral("iCalendar-Datei (*.ics)"),
                            QStringLiteral("Soll der Kalender jetzt angezeigt werden?"),
                            QStringLiteral("Der Kalender konnte nicht geöffnet werden!") };
    // The year's file name is "Dienstplan " with the year of the plan's first day; the month keeps
    // the usual proposed name.
    const QString proposedName = wholeYear
        ? QStringLiteral("Dienstplan %1.ics").arg(PlanFirstDay(request.PlanId).year())
        : ProposedExportFileName(request.PlanId, kind.Extension);
    RunExportCommand(proposedName, kind, [&calendar](const QString &fileName) {
        // The stamp is taken inside the writer, so it records the moment of writing rather than
        // the moment of the dialogs.
        calendar.Stamp = Clock::now();
        return ExportPlanToCalendar(calendar, fileName);
    });
}
