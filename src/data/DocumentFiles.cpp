/*
 * Formats file sizes and dates for the documents list and copies files without leaving a partial
 * target. FormatFileSize picks its unit by integer division and leaves the digits to
 * GermanFormats::NumberText. CopyFileReplacing streams the source into a QSaveFile, which writes a
 * temporary file and replaces the target only on commit.
 */
#include "data/DocumentFiles.h"

#include "data/GermanFormats.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString CopyFailedMessage(const QString &target)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht kopiert werden!")
        .arg(QFileInfo(target).fileName());
}

} // namespace

QString FormatFileSize(qint64 size)
{
    constexpr qint64 kb = 1024;
    constexpr qint64 mb = kb * 1024;
    constexpr qint64 gb = mb * 1024;
    // Integer division picks the unit: 1536 / 1024 is 1, so 1536 bytes take the KB branch as 1.5
    // KB. 1023 fails every test and stays in bytes.
    if (size / gb > 0)
        return GermanFormats::NumberText(double(size) / double(gb)) + QStringLiteral(" GB");
    if (size / mb > 0)
        return GermanFormats::NumberText(double(size) / double(mb)) + QStringLiteral(" MB");
    if (size / kb > 0)
        return GermanFormats::NumberText(double(size) / double(kb)) + QStringLiteral(" KB");
    return QString::number(size) + QStringLiteral(" Byte");
}

QString FileSizeText(const QString &path)
{
    const QFileInfo info(path);
    // A missing path and a folder both give an empty text.
    if (!info.exists() || info.isDir())
        return QString();
    return FormatFileSize(info.size());
}

QString FileDateText(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return QString();
    const QDateTime changed = info.lastModified().toLocalTime();
    return GermanFormats::DateText(changed.date()) + QLatin1Char(' ')
        + GermanFormats::TimeText(changed.time());
}

QString JoinFolderAndName(const QString &folder, const QString &name)
{
    // An empty folder gives the bare name, with no leading separator.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool IsSameFile(const QString &first, const QString &second)
{
    // canonicalFilePath is empty for a path that does not exist, so two missing paths never count
    // as the same file.
    const QString a = QFileInfo(first).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

Status CopyFileReplacing(const QString &source, const QString &target)
{
    // Checked first, so a copy onto itself succeeds without reading or writing anything.
    if (IsSameFile(source, target))
        return Status::success();
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return Status::failure(CopyFailedMessage(target));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Status::failure(CopyFailedMessage(target));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return Status::failure(CopyFailedMessage(target));
    // Copies in 256 KiB chunks; read returns -1 on an error and 0 at the end of the source.
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read < 0) {
            // cancelWriting drops the temporary file, so the target stays as it was.
            out.cancelWriting();
            return Status::failure(CopyFailedMessage(target));
        }
        if (read == 0)
            break;
        if (out.write(buffer.constData(), read) != read) {
            out.cancelWriting();
            return Status::failure(CopyFailedMessage(target));
        }
    }
    // Flushed before the time is set, so no buffered bytes are still waiting to be written when
    // the time changes.
    if (!out.flush()) {
        out.cancelWriting();
        return Status::failure(CopyFailedMessage(target));
    }
    // A copy shows the date of its original, as the system's own copy does.
    out.setFileTime(sourceInfo.lastModified(), QFileDevice::FileModificationTime);
    if (!out.commit())
        return Status::failure(CopyFailedMessage(target));
    return Status::success();
}
