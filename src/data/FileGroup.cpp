/*
 * Replaces a group of files so that all take their new bytes or, as far as restoring allows, none
 * does. The first pass writes each content to a temporary file beside its target and keeps the
 * target's old bytes in memory. Any failure in that pass removes every temporary and touches no
 * target. The second pass renames the temporaries over their targets in order. On the first failed
 * rename, the files already replaced are put back.
 */
#include "data/FileGroup.h"

#include "data/FileIo.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// Large enough for every data file of a user; a plan is a few kilobytes.
constexpr qint64 MaxOldFileSize = 64 * 1024 * 1024;

struct Pending
{
    QString target;
    QString temporary;
    std::optional<QByteArray> old; // nothing: the target did not exist
};

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

// Replaces the target by the temporary file in one step (also over an existing file).
bool replaceWith(const QString &temporary, const QString &target)
{
    std::error_code error;
    // The error_code form reports a failure instead of throwing.
    std::filesystem::rename(nativePath(temporary), nativePath(target), error);
    return !error;
}

// The failure of one file when every file is as it was.
Status unchangedFailure(const QString &path)
{
    return Status::failure(FileIo::writeFailedMessage(path)
                           + QStringLiteral("\r\n\r\nEs wurde keine Datei geändert."));
}

void removeTemporaries(const QList<Pending> &pending, qsizetype from)
{
    for (qsizetype i = from; i < pending.size(); ++i)
        QFile::remove(pending.at(i).temporary);
}

} // namespace

Status ReplaceFilesTogether(const QList<TFileContent> &files)
{
    QList<Pending> pending;
    for (const TFileContent &file : files) {
        Pending entry;
        entry.target = file.Path;
        // A folder in the way is not read: its replacement fails, and the files replaced
        // before it go back.
        const QFileInfo info(file.Path);
        if (info.isFile()) {
            QByteArray old;
            // FileIo::readAll is given MaxOldFileSize as its limit; when it refuses, the group's
            // temporaries are removed before any target changes.
            if (!FileIo::readAll(file.Path, old, MaxOldFileSize)) {
                removeTemporaries(pending, 0);
                return unchangedFailure(file.Path);
            }
            entry.old = old;
        }
        // The temporary sits in the target's folder, so the later rename stays within that folder;
        // with auto-remove off, it outlives this pass of the loop.
        QTemporaryFile temporary(file.Path + QStringLiteral(".XXXXXX"));
        temporary.setAutoRemove(false);
        const bool opened = temporary.open();
        if (opened)
            entry.temporary = temporary.fileName();
        const bool written
            = opened && temporary.write(file.Bytes) == file.Bytes.size() && temporary.flush();
        if (opened) {
            // An existing target passes on its permissions, and a new file gets read and write for
            // the owner and read for everyone else.
            temporary.setPermissions(entry.old ? QFile::permissions(file.Path)
                                               : QFile::ReadOwner | QFile::WriteOwner
                                             | QFile::ReadGroup | QFile::ReadOther);
            temporary.close();
        }
        // Removes this entry's temporary and all earlier ones; no target has been touched yet.
        if (!written) {
            if (opened)
                QFile::remove(entry.temporary);
            removeTemporaries(pending, 0);
            return unchangedFailure(file.Path);
        }
        pending.append(entry);
    }

    for (qsizetype i = 0; i < pending.size(); ++i) {
        if (replaceWith(pending.at(i).temporary, pending.at(i).target))
            continue;
        // Removes the temporary of the failed entry and those of all later entries; the earlier
        // ones were already renamed away.
        removeTemporaries(pending, i);
        QStringList lost;
        // Undoes in reverse order: with three files where the third fails, the second and then the
        // first get their old bytes back, or are removed if they were new.
        for (qsizetype done = i - 1; done >= 0; --done) {
            const Pending &back = pending.at(done);
            const bool restored = back.old ? bool(FileIo::writeAll(back.target, *back.old))
                                           : QFile::remove(back.target);
            if (!restored)
                lost.append(QStringLiteral("Die Datei \"%1\" konnte nicht wiederhergestellt "
                                           "werden!")
                                .arg(FileIo::fileNameOf(back.target)));
        }
        if (lost.isEmpty())
            return unchangedFailure(pending.at(i).target);
        return Status::failure(FileIo::writeFailedMessage(pending.at(i).target) + u'\n'
                               + lost.join(u'\n'));
    }
    return Status::success();
}
