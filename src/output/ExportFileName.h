#pragma once

#include <QString>

// File names of the plan exports.

// "Dienstplan 03-2015.xls" for the plan id "03.2015" and the extension ".xls".
QString ProposedExportFileName(const QString &planId, const QString &extension);

// The chosen name, with the extension appended unless its own extension (from the last "." of
// the file name on) is that one in any case: "Plan.XLS" stays, "Plan.txt" becomes "Plan.txt.xls".
QString WithExportExtension(const QString &path, const QString &extension);
