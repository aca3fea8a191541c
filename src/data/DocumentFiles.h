#pragma once

#include "data/Status.h"

#include <QString>

// The file work of the documents folder: size and date texts as the documents list shows them,
// and copies that never leave a half-written or lost file behind.

// "0 Byte", "1023 Byte", "1,50 KB", "1,00 MB", "2,25 GB": whole bytes below 1 KB, else two
// decimals in the largest unit that holds at least one.
QString FormatFileSize(qint64 size);
// The size text of the file at the path; empty when there is no such file.
QString FileSizeText(const QString &path);
// The file's last change in local time, "05.03.2015 14:07"; empty when there is no such file.
QString FileDateText(const QString &path);

// The folder and the name with exactly one separator between them.
QString JoinFolderAndName(const QString &folder, const QString &name);

// True when both paths name the same existing file (also through links).
bool IsSameFile(const QString &first, const QString &second);

// Copies the file to the target path, replacing a file there. The bytes go to a temporary file
// beside the target that replaces it only when the copy is complete, so a failed copy leaves an
// existing target as it was. The copy keeps the source's modification time. Copying a file onto
// itself leaves it alone and succeeds.
Status CopyFileReplacing(const QString &source, const QString &target);
