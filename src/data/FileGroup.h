#pragma once

#include "data/Status.h"

#include <QByteArray>
#include <QList>
#include <QString>

// New contents for a group of files that belong together (the months of one rotation fill).
struct TFileContent
{
    QString Path;
    QByteArray Bytes;
};

// Writes all files or none. Every new content first goes to a temporary file beside its target
// (named as a killed save leaves it, so the leftover clean-up finds it); only when all of them
// are complete do they replace their targets, one after the other. When a replacement fails,
// the files replaced before it get their old bytes back and the files that did not exist are
// removed, so that every file is as it was. The message names the file that failed.
Status ReplaceFilesTogether(const QList<TFileContent> &files);
