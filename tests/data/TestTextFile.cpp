/*
 * Tests the text file layer: CP1252 encoding and decoding, splitting bytes into lines, detecting
 * and keeping a byte-order mark, and saving through TextFile::write. parse turns bytes into a
 * TextDocument holding the lines and the encoding it found, and serialize turns lines and an
 * encoding back into bytes. read and write do the same against a file and return a Status. The
 * save tests check that bytes survive repeated read-write rounds, that a failed or refused write
 * leaves the old file, and that messages quote the file's name.
 */
#include "TempHome.h"
#include "data/Cp1252.h"
#include "data/FileIo.h"
#include "data/TextFile.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cp1252RoundTrip_data();
    void cp1252RoundTrip();
    void charactersOutsideBecomeQuestionMarks();
    void lineEnds_data();
    void lineEnds();
    void byteOrderMarksKept_data();
    void byteOrderMarksKept();
    void leadingZeroWidthSpaceKept_data();
    void leadingZeroWidthSpaceKept();
    void failedWriteKeepsOldFile();
    void firstLineLikeByteOrderMark_data();
    void firstLineLikeByteOrderMark();
};

void TestTextFile::cp1252RoundTrip_data()
{
    // Each row must decode to its text and encode back to the same bytes; the unassigned byte maps
    // to the control character of the same number, so it round-trips too.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Tag,Schicht") << QStringLiteral("Tag,Schicht");
    QTest::newRow("umlauts") << QByteArray("T\xE4tigkeit \xDF") << QStringLiteral("Tätigkeit ß");
    QTest::newRow("euro and quotes") << QByteArray("\x80 \x84x\x93") << QStringLiteral("€ „x“");
    QTest::newRow("unassigned byte") << QByteArray("\x81") << QString(QChar(0x81));
}

void TestTextFile::cp1252RoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Cp1252::decode(bytes), text);
    QCOMPARE(Cp1252::encode(text), bytes);
}

void TestTextFile::charactersOutsideBecomeQuestionMarks()
{
    // Characters with no CP1252 byte become one question mark each, even the one outside the Basic
    // Multilingual Plane, which is two QChars in a QString.
    QCOMPARE(Cp1252::encode(QStringLiteral("a\u0394b\U0001F600c")), QByteArray("a?b?c"));
}

void TestTextFile::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // CRLF, a lone CR and a lone LF all end a line, a last line without an end is kept, and a
    // final line end adds no empty line.
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList { u"a"_s, u"b"_s };
    QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList { u"a"_s, u"b"_s };
    QTest::newRow("lf, last unterminated") << QByteArray("a\nb") << QStringList { u"a"_s, u"b"_s };
    QTest::newRow("empty lines kept")
        << QByteArray("a\r\n\r\n\nb") << QStringList { u"a"_s, u""_s, u""_s, u"b"_s };
    // LF followed by CR counts as two line ends, with an empty line between them.
    QTest::newRow("lf cr is two ends")
        << QByteArray("a\n\rb") << QStringList { u"a"_s, u""_s, u"b"_s };
    // An empty file has no lines at all, not a single empty one.
    QTest::newRow("empty file") << QByteArray() << QStringList {};
}

void TestTextFile::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const TextDocument document = TextFile::parse(bytes);
    QCOMPARE(document.lines, lines);
    // Without a mark, the file is taken as Cp1252.
    QCOMPARE(document.encoding, TextEncoding::Cp1252);
}

void TestTextFile::byteOrderMarksKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::newRow("cp1252") << QByteArray("M\xE4rz\r\nx\r\n") << int(TextEncoding::Cp1252);
    QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBFM\xC3\xA4rz\r\nx\r\n")
                           << int(TextEncoding::Utf8Bom);
    // The length is given because the literal holds zero bytes that would otherwise end it early.
    QTest::newRow("utf-16le") << QByteArray("\xFF\xFEM\0\xE4\0r\0z\0\r\0\n\0x\0\r\0\n\0", 20)
                              << int(TextEncoding::Utf16LeBom);
    QTest::newRow("utf-16be") << QByteArray("\xFE\xFF\0M\0\xE4\0r\0z\0\r\0\n\0x\0\r\0\n", 20)
                              << int(TextEncoding::Utf16BeBom);
}

void TestTextFile::byteOrderMarksKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    const TextDocument document = TextFile::parse(bytes);
    QCOMPARE(document.lines, (QStringList { QStringLiteral("März"), QStringLiteral("x") }));
    QCOMPARE(int(document.encoding), encoding);
    // serialize writes the detected mark and the CRLF ends back, so the bytes come out identical.
    QCOMPARE(TextFile::serialize(document.lines, document.encoding), bytes);
}

void TestTextFile::leadingZeroWidthSpaceKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                         "Anna\r\n");
    // The length keeps the embedded zero bytes, as in the mark rows above.
    QTest::newRow("utf-16le") << QByteArray("\xFF\xFE\xFF\xFE"
                                            "A\0\r\0\n\0",
                                            10);
    QTest::newRow("utf-16be") << QByteArray("\xFE\xFF\xFE\xFF\0A\0\r\0\n", 10);
}

// A U+FEFF after the file's own mark is part of the first line and must survive each save.
void TestTextFile::leadingZeroWidthSpaceKept()
{
    QFETCH(QByteArray, bytes);
    TempHome home;
    const QString path = home.filePath(QStringLiteral("user.dat"));
    QVERIFY(FileIo::writeAll(path, bytes).ok());
    // Two rounds show the character also survives a second save of a file that was already saved
    // once.
    for (int save = 0; save < 2; ++save) {
        TextDocument document;
        QVERIFY(TextFile::read(path, document).ok());
        QCOMPARE(document.lines.size(), 1);
        QVERIFY(document.lines.first().startsWith(QChar(0xFEFF)));
        QVERIFY(TextFile::write(path, document.lines, document.encoding).ok());
        QByteArray written;
        QVERIFY(FileIo::readAll(path, written).ok());
        QCOMPARE(written, bytes);
    }
}

void TestTextFile::failedWriteKeepsOldFile()
{
    TempHome home;
    const QString path = home.filePath(QStringLiteral("user.dat"));
    QVERIFY(TextFile::write(path, { QStringLiteral("Anna") }).ok());

    // A folder in the place of the temporary file's folder cannot take the write.
    const QString blocked = home.filePath(QStringLiteral("missing/user.dat"));
    // The folder missing does not exist, so the write fails, and the message quotes just the
    // file's name.
    const Status status = TextFile::write(blocked, { QStringLiteral("Bernd") });
    QVERIFY(!status.ok());
    QVERIFY(status.message().contains(QStringLiteral("\"user.dat\"")));

    QByteArray bytes;
    QVERIFY(FileIo::readAll(path, bytes).ok());
    // The earlier file is untouched: one line in CP1252 with CRLF and no mark.
    QCOMPARE(bytes, QByteArray("Anna\r\n"));
}

void TestTextFile::firstLineLikeByteOrderMark_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("refused");
    const int cp1252 = int(TextEncoding::Cp1252);
    // Only a Cp1252 file whose first line begins with a whole mark is refused; part of a mark, the
    // same characters later in the line, or a file that writes its own mark are saved.
    QTest::newRow("utf-16 le mark") << QStringLiteral("ÿþAnna") << cp1252 << true;
    QTest::newRow("utf-16 be mark") << QStringLiteral("þÿAnna") << cp1252 << true;
    QTest::newRow("utf-8 mark") << QStringLiteral("ï»¿Büro") << cp1252 << true;
    QTest::newRow("only part of a mark") << QStringLiteral("ï»Büro") << cp1252 << false;
    QTest::newRow("mark characters later") << QStringLiteral("Annaÿþ") << cp1252 << false;
    // Here the file starts with its own UTF-8 mark, so the first line cannot be taken for one when
    // read back.
    QTest::newRow("file with its own mark")
        << QStringLiteral("ÿþAnna") << int(TextEncoding::Utf8Bom) << false;
}

// A first line whose bytes form a byte-order mark would turn the whole file into another
// encoding when read back; such a save is refused and the file stays as it was.
void TestTextFile::firstLineLikeByteOrderMark()
{
    QFETCH(QString, first);
    QFETCH(int, encoding);
    QFETCH(bool, refused);
    TempHome home;
    const QString path = home.filePath(QStringLiteral("user.dat"));
    const QByteArray old("Anna\r\nBernd\r\n");
    QVERIFY(FileIo::writeAll(path, old).ok());

    const QStringList lines { first, QStringLiteral("Bernd"), QStringLiteral("Spätdienst") };
    const Status status = TextFile::write(path, lines, TextEncoding(encoding));
    QByteArray bytes;
    QVERIFY(FileIo::readAll(path, bytes).ok());
    if (refused) {
        QVERIFY(!status.ok());
        QVERIFY2(status.message().contains(QStringLiteral("\"user.dat\"")),
                 qPrintable(status.message()));
        // After a refusal, the file keeps its old bytes exactly.
        QCOMPARE(bytes, old);
    } else {
        QVERIFY2(status.ok(), qPrintable(status.message()));
        // After a save, parsing the bytes gives the same lines and the encoding that was asked
        // for.
        const TextDocument document = TextFile::parse(bytes);
        QCOMPARE(document.lines, lines);
        QCOMPARE(int(document.encoding), encoding);
    }
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "TestTextFile.moc"
