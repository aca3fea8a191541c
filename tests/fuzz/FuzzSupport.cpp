/*
 * Gives the fuzz targets a private scratch folder, helpers to write and read files there, and
 * checks that end the run. The folder is made once, on first use, under /dev/shm when that is a
 * writable folder and otherwise under the system temp folder. It lasts for the whole process. Each
 * path goes through freshPath, which removes any file a previous input left, so every input starts
 * from nothing. A failed check prints to stderr and calls std::abort, which libFuzzer records as a
 * finding; differing saves print both byte arrays first.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

namespace {

// Every save syncs its file to disk; in memory that costs nothing.
QString baseFolder()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
}

const QTemporaryDir &folder()
{
    // A function-local static, so it is created on the first call and removed at exit by
    // QTemporaryDir. The XXXXXX becomes a unique suffix. If it cannot be made, fail aborts, so
    // callers never get an invalid folder.
    static const QTemporaryDir dir(baseFolder() + QStringLiteral("/turvalo-fuzz-XXXXXX"));
    if (!dir.isValid())
        fail("no temporary folder");
    return dir;
}

void printBytes(const char *label, const QByteArray &bytes)
{
    // The size printed is the full length, but only the first 400 bytes are shown as hex pairs. A
    // 1000-byte save prints "1000 bytes" followed by 400 pairs.
    std::fprintf(stderr, "%s (%lld bytes): %s\n", label, static_cast<long long>(bytes.size()),
                 bytes.left(400).toHex(' ').constData());
}

} // namespace

QString freshPath(const QString &name)
{
    const QString path = folder().filePath(name);
    // A missing file is no error here; the path is simply returned.
    QFile::remove(path);
    return path;
}

QString writeInput(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = freshPath(name);
    QFile file(path);
    // WriteOnly truncates the file. A short write counts as failure, while an empty input writes
    // an empty file and passes.
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size))
            != static_cast<qint64>(size))
        fail("cannot write the input file");
    return path;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array rather than aborting, so a later
    // comparison sees empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void fail(const char *what)
{
    std::fprintf(stderr, "turvalo fuzz: %s\n", what);
    std::abort();
}

void expectSameSave(const char *what, const QByteArray &first, const QByteArray &second)
{
    if (first == second)
        return;
    std::fprintf(stderr, "turvalo fuzz: %s: the second save differs from the first\n", what);
    printBytes("first", first);
    printBytes("second", second);
    std::abort();
}

bool refusedAsByteOrderMark(const Status &status)
{
    // Recognises the refusal by the wording of its message, so a changed message would make this
    // return false.
    return !status.ok()
        && status.message().contains(QStringLiteral("Kennung einer anderen Zeichenkodierung"));
}

void expectNoByteOrderMark(const QByteArray &save, TextEncoding encoding)
{
    // Only Windows-1252 saves are checked, against the UTF-8, UTF-16 LE and UTF-16 BE byte-order
    // marks.
    if (encoding == TextEncoding::Cp1252
        && (save.startsWith("\xEF\xBB\xBF") || save.startsWith("\xFF\xFE")
            || save.startsWith("\xFE\xFF")))
        fail("a Windows-1252 file was written that reads back in another encoding");
}

} // namespace Fuzz
