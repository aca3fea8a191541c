/*
 * Reads whole files into byte arrays and writes them through QSaveFile, turning every failure into
 * a Status whose German message names only the file name, not its directory. The bounded read
 * checks the reported size first, then reads in 64 KiB pieces and checks the running total again,
 * so a file that grows while it is read still fails. The path write sends the bytes through the
 * device overload, then flushes and commits, and cancels the save on any failed step.
 */
#include "data/FileIo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FileIo {

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString readFailedMessage(const QString &path)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden!").arg(fileNameOf(path));
}

QString writeFailedMessage(const QString &path)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden!")
        .arg(fileNameOf(path));
}

Status readAll(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(readFailedMessage(path));
    bytes = file.readAll();
    // readAll gives an empty array both for an empty file and on an error, so only error() tells
    // the two apart.
    if (file.error() != QFileDevice::NoError)
        return Status::failure(readFailedMessage(path));
    return Status::success();
}

Status readAll(const QString &path, QByteArray &bytes, qint64 maxSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return Status::failure(readFailedMessage(path));
    QByteArray read;
    // In pieces: the size can change while the file is read.
    char chunk[64 * 1024];
    for (;;) {
        const qint64 count = file.read(chunk, sizeof chunk);
        if (count < 0)
            return Status::failure(readFailedMessage(path));
        if (count == 0)
            break;
        // With maxSize 100000, the first piece brings 65536 bytes and the second would make
        // 131072, so the read fails there.
        if (read.size() + count > maxSize)
            return Status::failure(readFailedMessage(path));
        read.append(chunk, count);
    }
    // The caller's array is assigned only here, so it keeps its old contents on every failure.
    bytes = read;
    return Status::success();
}

Status writeAll(QIODevice &device, const QByteArray &bytes)
{
    // A short write counts as a failure, as does the -1 of a failed one.
    if (device.write(bytes) != bytes.size())
        return Status::failure(QStringLiteral("Die Daten konnten nicht geschrieben werden!"));
    return Status::success();
}

Status writeAll(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(writeFailedMessage(path));
    // flush() before commit(): a write that fails only when the buffer goes out (a full disk)
    // must not replace the old file with a short one.
    if (!writeAll(file, bytes) || !file.flush() || !file.commit()) {
        file.cancelWriting();
        return Status::failure(writeFailedMessage(path));
    }
    return Status::success();
}

} // namespace FileIo
