/*
 * Builds the proposed file name for a plan export and makes sure a chosen path carries the
 * export's extension.
 */
#include "output/ExportFileName.h"

#include <QFileInfo>

QString ProposedExportFileName(const QString &planId, const QString &extension)
{
    QString month = planId;
    // Every dot is replaced: "03.2015" becomes "03-2015".
    month.replace(u'.', u'-');
    return QStringLiteral("Dienstplan ") + month + extension;
}

QString WithExportExtension(const QString &path, const QString &extension)
{
    const QString fileName = QFileInfo(path).fileName();
    // Only the file name is searched, so a dot in a folder name is never taken for an extension.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot >= 0 && fileName.mid(dot).compare(extension, Qt::CaseInsensitive) == 0)
        return path;
    return path + extension;
}
