#pragma once

#include "data/Status.h"

#include <QString>

struct ContactSheet;

// The printer of this program run: the chosen one (VarUnit::PrinterIndex) while it exists, else
// the system's default; empty when there is none.
QString ContactPrinterName();
// Prints the sheet as the job "Kontakt drucken", scaled over the printable area.
Status PrintContactSheet(const ContactSheet &sheet, const QString &printerName);
