#pragma once

#include "data/Status.h"

#include <QString>
#include <QStringList>

class QIODevice;
struct ExportPlanRequest;

// The month plan as a Rich Text document: title, user, the plan as a bordered table and a small
// table of the month's figures. Windows-1252 with CR LF after every line.

// A plain text for the document: "\", "{" and "}" escaped, characters outside Windows-1252 as
// Unicode escapes ("\u8364?"), everything else unchanged.
QString RtfText(const QString &text);

// The lines of the document, without their line ends.
QStringList RtfExportLines(const ExportPlanRequest &request);

Status ExportPlanToRtf(const ExportPlanRequest &request, QIODevice &device);
// The same into a file, which is replaced only when the whole document was written.
Status ExportPlanToRtf(const ExportPlanRequest &request, const QString &fileName);
