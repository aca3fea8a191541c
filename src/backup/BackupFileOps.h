#pragma once

#include <QString>

#include <functional>

// The file operations of a run, apart so that tests can make any one of them fail.
struct TBackupFileOps
{
    using Operation = std::function<bool(const QString &source, const QString &target)>;

    // Copies a file to a target that does not exist yet and checks the copy against the source.
    Operation copy;
    // Moves a file or link to a name that does not exist yet, within one file system.
    Operation move;

    static TBackupFileOps Real();
};

bool CopyFileChecked(const QString &source, const QString &target);
bool MoveFileEntry(const QString &source, const QString &target);
