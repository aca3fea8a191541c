/*
 * Small file helpers for tests. Reading gives empty bytes when the file cannot be opened, writing
 * succeeds only when every byte was written, and a missing fixture ends the whole run through
 * qFatal.
 */
#include "TestFiles.h"

#include "TestPaths.h"

#include <QFile>

namespace TestFiles {

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(TURVALO_FIXTURES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

} // namespace TestFiles
