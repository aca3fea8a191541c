/*
 * Tests the helpers for document files: the size and date texts in German number and date form,
 * and CopyFileReplacing, which replaces a target file with a copy of its source. QtTest calls init
 * before each test function, giving every test a fresh temporary folder, and path() names files
 * inside it. The copy tests check that the copy carries over the source's modification time, that
 * a failed copy keeps the old target and leaves no temporary file beside it, and that copying a
 * file onto itself, directly or through links, keeps its contents.
 */
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "data/DocumentFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

class TestDocumentFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void sizeText_data();
    void sizeText();
    void textsOfAMissingFile();
    void dateText();
    void copies_data();
    void copies();
    void failedCopyLeavesTheTargetWhole();
    void copyOntoItselfKeepsTheFile();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Held by pointer so init can replace it for each test; replacing it deletes the old folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDocumentFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDocumentFiles::sizeText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << QStringLiteral("0 Byte");
    QTest::newRow("largest in bytes") << qint64(1023) << QStringLiteral("1023 Byte");
    // From 1024 bytes up, sizes use two decimals and a comma: 1536 / 1024 = 1.5, written "1,50
    // KB".
    QTest::newRow("1 KB") << qint64(1024) << QStringLiteral("1,00 KB");
    QTest::newRow("1.5 KB") << qint64(1536) << QStringLiteral("1,50 KB");
    // One byte short of a megabyte rounds up but stays in kilobytes.
    QTest::newRow("largest in KB") << qint64(1048575) << QStringLiteral("1024,00 KB");
    // 1024 * 1024 = 1048576 is the first size shown in megabytes.
    QTest::newRow("1 MB") << qint64(1048576) << QStringLiteral("1,00 MB");
    QTest::newRow("1 GB") << qint64(1073741824) << QStringLiteral("1,00 GB");
    // The qint64 cast comes before the multiplication: 5 * 1073741824 = 5368709120 would overflow
    // an int; halved it is 2684354560 bytes, or 2,50 GB.
    QTest::newRow("beyond 32 bits") << qint64(5) * 1073741824 / 2 << QStringLiteral("2,50 GB");
}

void TestDocumentFiles::sizeText()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(FormatFileSize(size), text);
}

void TestDocumentFiles::textsOfAMissingFile()
{
    QVERIFY(WriteBytes(path(QStringLiteral("a.txt")), QByteArray(1536, 'x')));
    QCOMPARE(FileSizeText(path(QStringLiteral("a.txt"))), QStringLiteral("1,50 KB"));
    // A missing file gives an empty text, not "0 Byte".
    QCOMPARE(FileSizeText(path(QStringLiteral("gone.txt"))), QString());
    QCOMPARE(FileDateText(path(QStringLiteral("gone.txt"))), QString());
    // A folder is no document.
    QCOMPARE(FileSizeText(m_dir->path()), QString());
}

void TestDocumentFiles::dateText()
{
    const QString file = path(QStringLiteral("a.txt"));
    QVERIFY(WriteBytes(file, "x"));
    QFile handle(file);
    QVERIFY(handle.open(QIODevice::ReadWrite));
    // The file gets a known local time; the text shows day.month.year and hours:minutes, with the
    // seconds dropped.
    QVERIFY(handle.setFileTime(QDateTime(QDate(2015, 3, 5), QTime(14, 7, 59)),
                               QFileDevice::FileModificationTime));
    handle.close();
    QCOMPARE(FileDateText(file), QStringLiteral("05.03.2015 14:07"));
}

void TestDocumentFiles::copies_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("target"); // null: no target file before
    QTest::newRow("new file") << QByteArray("neu\r\n") << QByteArray();
    // A short source over a 5000-byte target checks that the target is cut to the new length, not
    // only overwritten at its start.
    QTest::newRow("replaces a longer file") << QByteArray("kurz") << QByteArray(5000, 'a');
    QTest::newRow("empty file") << QByteArray("") << QByteArray("alt");
    QTest::newRow("larger than one buffer")
        << QByteArray(600 * 1024 + 7, '\xE4') << QByteArray("alt");
}

void TestDocumentFiles::copies()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, target);
    const QString from = path(QStringLiteral("quelle.pdf"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("ziel"))));
    const QString to = path(QStringLiteral("ziel/quelle.pdf"));
    QVERIFY(WriteBytes(from, source));
    // Only a null row means no target file; QByteArray("") in the "empty file" row is empty but
    // not null, so that row does write a target.
    if (!target.isNull())
        QVERIFY(WriteBytes(to, target));
    QFile handle(from);
    QVERIFY(handle.open(QIODevice::ReadWrite));
    const QDateTime changed(QDate(2014, 12, 24), QTime(18, 30));
    // A fixed modification time on the source lets the test see that the copy carries it over.
    QVERIFY(handle.setFileTime(changed, QFileDevice::FileModificationTime));
    handle.close();

    QVERIFY(CopyFileReplacing(from, to).ok());
    QCOMPARE(ReadBytes(to), source);
    // The source itself must stay unchanged.
    QCOMPARE(ReadBytes(from), source);
    QCOMPARE(QFileInfo(to).lastModified(), changed);
    // No temporary file is left beside the target.
    QCOMPARE(QDir(path(QStringLiteral("ziel"))).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("quelle.pdf") });
}

void TestDocumentFiles::failedCopyLeavesTheTargetWhole()
{
    const QString from = path(QStringLiteral("scan.jpg"));
    const QString to = path(QStringLiteral("ziel/scan.jpg"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("ziel"))));
    QVERIFY(WriteBytes(to, "altes Dokument"));

    // The source is missing.
    Status copied = CopyFileReplacing(from, to);
    QVERIFY(!copied.ok());
    // The message names only the file name, not its folder.
    QCOMPARE(copied.message(),
             QStringLiteral("Die Datei \"scan.jpg\" konnte nicht kopiert werden!"));
    QCOMPARE(ReadBytes(to), QByteArray("altes Dokument"));

    // The disk fills up during the copy.
    QVERIFY(WriteBytes(from, QByteArray(300 * 1024, 'j')));
    {
        // The limit is below the 300 KB source, so the copy cannot finish; the inner block keeps
        // the limit only around this one copy.
        const FileSizeLimit limit(100 * 1024);
        if (!limit.isActive())
            QSKIP("no file size limits on this system");
        QVERIFY(!CopyFileReplacing(from, to).ok());
    }
    QCOMPARE(ReadBytes(to), QByteArray("altes Dokument"));
    // A failed copy leaves no partial file beside the target.
    QCOMPARE(QDir(path(QStringLiteral("ziel"))).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("scan.jpg") });

    // A missing target folder is not made by a copy.
    QVERIFY(!CopyFileReplacing(from, path(QStringLiteral("fehlt/scan.jpg"))).ok());
    // Checks that the failed copy did not create the folder.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("fehlt"))));
}

void TestDocumentFiles::copyOntoItselfKeepsTheFile()
{
    const QString file = path(QStringLiteral("brief.txt"));
    QVERIFY(WriteBytes(file, "einzige Kopie"));
    // Copying a file onto itself must not empty it before reading it.
    QVERIFY(CopyFileReplacing(file, file).ok());
    QCOMPARE(ReadBytes(file), QByteArray("einzige Kopie"));

    // The same folder reached through a link, and a link to the file itself.
    QVERIFY(QFile::link(m_dir->path(), path(QStringLiteral("verweis"))));
    // Through the folder link the target path differs but names the same file, which must keep its
    // contents.
    QVERIFY(CopyFileReplacing(file, path(QStringLiteral("verweis/brief.txt"))).ok());
    QCOMPARE(ReadBytes(file), QByteArray("einzige Kopie"));
    QVERIFY(QFile::link(file, path(QStringLiteral("brief-link.txt"))));
    QVERIFY(CopyFileReplacing(path(QStringLiteral("brief-link.txt")), file).ok());
    QCOMPARE(ReadBytes(file), QByteArray("einzige Kopie"));
    // IsSameFile sees through the folder link; a missing file does not match an existing one.
    QVERIFY(IsSameFile(file, path(QStringLiteral("verweis/brief.txt"))));
    QVERIFY(!IsSameFile(file, path(QStringLiteral("fehlt.txt"))));
}

QTEST_GUILESS_MAIN(TestDocumentFiles)
#include "TestDocumentFiles.moc"
