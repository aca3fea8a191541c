#pragma once

#include "data/Status.h"
#include "output/PageDrawing.h"

#include <QPageLayout>
#include <QString>

#include <optional>

// Printing a page on one of the system's printers, with the settings chosen for that printer
// in this run of the program.
namespace PagePrinter {

// The printer at this index of the system's list; empty when the index is out of range.
QString PrinterNameAt(int index);

// What the printer's settings dialog chose for the following jobs; none before it was used.
std::optional<QPageLayout> ChosenPageLayout(const QString &printerName);
void SetChosenPageLayout(const QString &printerName, const QPageLayout &layout);
void ForgetChosenPageLayouts();

// Shows the printer's settings dialog; the user's changes hold for the following jobs of this
// run. A printer that cannot be opened is passed over.
void ShowPrinterSetup(const QString &printerName);

// One job "Dienstplan" of one page: the drawing fills the printable area, landscape or
// portrait whatever the settings say. The chosen settings stay as they were.
Status PrintPage(const PageDrawing &drawing, bool landscape, const QString &printerName);

} // namespace PagePrinter
