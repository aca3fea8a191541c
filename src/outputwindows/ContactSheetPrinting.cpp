#include "outputwindows/ContactSheetPrinting.h"

#include "data/VarUnit.h"
#include "output/ContactSheet.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QString ContactPrinterName()
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (VarUnit::PrinterIndex >= 0 && VarUnit::PrinterIndex < printers.size())
        return printers.at(VarUnit::PrinterIndex);
    const QString standard = QPrinterInfo::defaultPrinterName();
    if (!standard.isEmpty())
        return standard;
    return printers.isEmpty() ? QString() : printers.first();
}

Status PrintContactSheet(const ContactSheet &sheet, const QString &printerName)
{
    const Status failed = Status::failure(
        QStringLiteral("Der Kontakt konnte nicht auf dem Drucker \"%1\" gedruckt werden!")
            .arg(printerName));
    // QPrinter takes the default printer for a name it does not know; the sheet must not end up
    // on another printer than the one named.
    if (QPrinterInfo::printerInfo(printerName).isNull())
        return failed;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    if (!printer.isValid())
        return failed;
    printer.setDocName(QStringLiteral("Kontakt drucken"));
    printer.setCreator(QStringLiteral("Turvalo"));
    QPainter painter;
    if (!painter.begin(&printer))
        return failed;
    // The sheet is stretched over the whole printable area, as its image would be.
    painter.setViewport(0, 0, printer.width(), printer.height());
    painter.setWindow(0, 0, ContactSheet::Width, ContactSheet::Height);
    DrawContactSheet(painter, sheet);
    if (!painter.end())
        return failed;
    return Status::success();
}
