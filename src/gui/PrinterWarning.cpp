/*
 * Shows one information box that tells the user in German that no printer was found and how to set
 * one up, including a PDF printer.
 */
#include "gui/PrinterWarning.h"

#include "gui/MessageBoxes.h"

void WarnNoPrinter()
{
    // This goes through ShowMessageBox, so tests can answer it and it is recorded.
    ShowMessageBox(
        QStringLiteral("Es wurde kein Drucker gefunden! Ohne Drucker können Probleme während der "
                       "Programmausführung auftreten.\n\nBitte richten Sie in den "
                       "Druckereinstellungen Ihres Systems einen Drucker ein und legen Sie ihn als "
                       "Standarddrucker fest. Sind keine Geräte vorhanden, können Sie einen "
                       "PDF-Drucker wie z.B. \"CUPS-PDF\" installieren und das Problem beheben."),
        MessageKind::Information);
}
