/*
 * The real copy and move operations that TBackupFileOps::Real hands to a backup run. Each refuses
 * an existing target and reports success as a bool.
 */
#include "backup/BackupFileOps.h"

#include "data/FileIo.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// A broken link does not exist for QFileInfo, yet it still takes up its name.
bool isEntry(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

} // namespace

// The whole file passes through memory. Success requires that the file read back from the target
// equals the source byte for byte.
bool CopyFileChecked(const QString &source, const QString &target)
{
    QByteArray bytes;
    if (!FileIo::readAll(source, bytes) || QFileInfo::exists(target)
        || !FileIo::writeAll(target, bytes)) {
        return false;
    }
    QByteArray copied;
    return FileIo::readAll(target, copied) && copied == bytes;
}

bool MoveFileEntry(const QString &source, const QString &target)
{
    // Checked first because std::filesystem::rename can replace an existing target.
    if (isEntry(QFileInfo(target)))
        return false;
    // Not QFile::rename: it copies when a rename fails, and it cannot move a broken link.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(source.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    return !error;
}

TBackupFileOps TBackupFileOps::Real()
{
    return { CopyFileChecked, MoveFileEntry };
}
