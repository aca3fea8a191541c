#pragma once

#include "data/Status.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Whole-file reads and atomic writes. A write goes to a temporary file that replaces the
// target only when every byte arrived, so a failed write leaves the previous file whole.
namespace FileIo {

Status readAll(const QString &path, QByteArray &bytes);
// The same for a file that may hold at most maxSize bytes; a larger one fails unread. Only what
// the file holds is allocated, whatever the limit.
Status readAll(const QString &path, QByteArray &bytes, qint64 maxSize);
Status writeAll(const QString &path, const QByteArray &bytes);
Status writeAll(QIODevice &device, const QByteArray &bytes);

QString fileNameOf(const QString &path);
QString readFailedMessage(const QString &path);
QString writeFailedMessage(const QString &path);

} // namespace FileIo
