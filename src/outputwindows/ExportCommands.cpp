#include "outputwindows/ExportCommands.h"

#include "data/StorageFolders.h"
#include "gui/CommonDialogs.h"
#include "gui/MessageBoxes.h"
#include "output/ExportFileName.h"
#include "output/PlanExcelExport.h"
#include "output/PlanRtfExport.h"
#include "outputwindows/DesktopOpener.h"

#include <QFileInfo>

namespace {

struct ExportKind
{
    QString Extension;
    QString Filter;
    QString OpenQuestion;
    QString OpenFailed;
    Status (*Write)(const ExportPlanRequest &, const QString &);
};

void RunExportCommand(const ExportPlanRequest &request, const ExportKind &kind)
{
    const std::optional<QString> chosen = CommonDialogs::GetSaveFileName(
        QStringLiteral("Dienstplan speichern unter..."), GetSpecialFolderPath(CSIDL_PERSONAL),
        ProposedExportFileName(request.PlanId, kind.Extension), kind.Filter);
    if (!chosen)
        return;
    const QString fileName = WithExportExtension(*chosen, kind.Extension);
    if (QFileInfo::exists(fileName)
        && ShowMessageBox(QStringLiteral("Es existiert bereits eine Datei unter diesem Namen!\r"
                                         "Soll diese Datei überschrieben werden?"),
                          MessageKind::Question, MessageButtons::YesNo)
            != MessageResult::Yes)
        return;
    if (const Status status = kind.Write(request, fileName); !status) {
        ShowMessageBox(status.message(), MessageKind::Error);
        return;
    }
    if (ShowMessageBox(kind.OpenQuestion, MessageKind::Question, MessageButtons::YesNo)
            == MessageResult::Yes
        && !DesktopOpener::OpenFile(fileName))
        ShowMessageBox(kind.OpenFailed, MessageKind::Error);
}

} // namespace

void ExportPlanToExcelCommand(const ExportPlanRequest &request)
{
    RunExportCommand(request,
                     { QStringLiteral(".xls"), QStringLiteral("Excel-Tabelle (*.xls)"),
                       QStringLiteral("Soll die Excel-Tabelle jetzt angezeigt werden?"),
                       QStringLiteral("Excel konnte nicht gestartet werden!"),
                       [](const ExportPlanRequest &plan, const QString &fileName) {
                           return ExportPlanToExcel(plan, fileName);
                       } });
}

void ExportPlanToRtfCommand(const ExportPlanRequest &request)
{
    RunExportCommand(request,
                     { QStringLiteral(".rtf"), QStringLiteral("Richtext-Dokument (*.rtf)"),
                       QStringLiteral("Soll das Richtext-Dokument jetzt angezeigt werden?"),
                       QStringLiteral("Das Dokument konnte nicht geöffnet werden!"),
                       [](const ExportPlanRequest &plan, const QString &fileName) {
                           return ExportPlanToRtf(plan, fileName);
                       } });
}
