/*
 * Keeps the page layout accepted in each printer's setup dialog and prints one page drawing
 * through Qt's printing. The layouts live in one map keyed by printer name for the whole process.
 * ShowPrinterSetup stores a layout only after the dialog is accepted. PreparePrinter applies the
 * stored layout to every new QPrinter for that name, both for the next setup dialog and for
 * PrintPage. PrintPage then changes only the orientation on its own QPrinter and maps the
 * drawing's page coordinates onto the printer's full area before replaying it.
 */
#include "outputwindows/PagePrinter.h"

#include <QApplication>
#include <QMap>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace PagePrinter {

namespace {

QMap<QString, QPageLayout> &chosenLayouts()
{
    // Function-local static: built on first use and shared by all functions here until
    // ForgetChosenPageLayouts empties it.
    static QMap<QString, QPageLayout> layouts;
    return layouts;
}

void PreparePrinter(QPrinter &printer, const QString &printerName)
{
    printer.setPrinterName(printerName);
    // A printer without a stored layout keeps the defaults QPrinter gives it.
    if (const auto layout = ChosenPageLayout(printerName))
        printer.setPageLayout(*layout);
}

} // namespace

QString PrinterNameAt(int index)
{
    // The list is asked again on each call, so the index counts in the system's list as it is now.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    return index >= 0 && index < printers.size() ? printers.at(index) : QString();
}

std::optional<QPageLayout> ChosenPageLayout(const QString &printerName)
{
    const auto found = chosenLayouts().constFind(printerName);
    if (found == chosenLayouts().constEnd())
        return std::nullopt;
    return *found;
}

void SetChosenPageLayout(const QString &printerName, const QPageLayout &layout)
{
    // insert replaces any earlier layout stored for the same name.
    chosenLayouts().insert(printerName, layout);
}

void ForgetChosenPageLayouts()
{
    chosenLayouts().clear();
}

void ShowPrinterSetup(const QString &printerName)
{
    if (printerName.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, printerName);
    // Neither the dialog nor the print job runs on a printer that cannot be used.
    if (!printer.isValid())
        return;
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    // Qt's dialog hands its settings to the printer inside its own exec().
    if (dialog.exec() == QDialog::Accepted)
        SetChosenPageLayout(printerName, printer.pageLayout());
}

Status PrintPage(const PageDrawing &drawing, bool landscape, const QString &printerName)
{
    if (printerName.isEmpty())
        return Status::failure(QStringLiteral("Es ist kein gültiger Drucker ausgewählt!"));
    const Status failed = Status::failure(
        QStringLiteral("Die Seite konnte nicht auf dem Drucker \"%1\" gedruckt werden!")
            .arg(printerName));
    // The job gets its own printer object, so the chosen settings keep their orientation.
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, printerName);
    if (!printer.isValid())
        return failed;
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("Dienstplan"));
    QPainter painter;
    if (!painter.begin(&printer))
        return failed;
    // Stretched over the whole printable area, as the page image would be.
    painter.setViewport(0, 0, printer.width(), printer.height());
    // Window and viewport scale x and y separately. A page 2000 units wide on a printer 4000
    // pixels wide is drawn at twice its width, whatever the height ratio.
    painter.setWindow(QRect(QPoint(0, 0), drawing.PageSize()));
    drawing.Replay(painter);
    if (!painter.end())
        return failed;
    return Status::success();
}

} // namespace PagePrinter
