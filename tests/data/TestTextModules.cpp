/*
 * Checks the shift module file, a run of fixed 51-byte records that each hold four length-prefixed
 * windows-1252 texts, and the job module file, a line-based list of activities, against a fixture
 * and against hand-built bytes. Every test gets a fresh temporary home from init(), and the shift
 * and job file paths are derived inside it. The path-taking routines that read, write, delete,
 * swap and find shift records come first, then damaged files, failed writes, the job list with its
 * encodings and prefix matching. The last test drives the overloads that take their folder from
 * VarUnit::UserDataFolder and their record from VarUnit::ShiftRecordBuffer, so it sets and clears
 * that shared state itself.
 */
#include "FileSizeLimit.h"
#include "TempHome.h"
#include "TestPaths.h"
#include "data/FileIo.h"
#include "data/TextFile.h"
#include "data/TextModules.h"
#include "data/VarUnit.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The fixture holds exactly the three records of fixtureRecords, 153 bytes; its folder comes from
// a macro set at build time.
const QString fixture = QStringLiteral(TURVALO_FIXTURES_DIR "/shift.tmd");

// The modules of the fixture, in file order.
const QList<TShiftRecord> fixtureRecords = {
    { u"Früh"_s, u"06:00 - 14:00 Uhr"_s, u"00:30"_s, u"7,50"_s },
    { u"Spät"_s, u"14:00 - 22:45 Uhr"_s, u"00:45"_s, u"8,00"_s },
    { u"N"_s, u"22:00 - 06:00 Uhr"_s, u"  :  "_s, u"  ,  "_s },
};

// A read failure only warns, so the comparison that follows reports the mismatch.
QByteArray fileBytes(const QString &path)
{
    QByteArray bytes;
    if (!FileIo::readAll(path, bytes))
        qWarning("cannot read %s", qPrintable(path));
    return bytes;
}

QByteArray fixtureBytes()
{
    return fileBytes(fixture);
}

// Slices record n out of the fixture: record 2 is bytes 102 to 152.
QByteArray fixtureRecord(int n)
{
    return fixtureBytes().mid(n * 51, 51);
}

bool putFile(const QString &path, const QByteArray &bytes)
{
    return FileIo::writeAll(path, bytes).ok();
}

// An empty list here means either no modules or a damaged or unreadable file; only the warning
// tells them apart.
QStringList shiftNames(const QString &path)
{
    QStringList names;
    if (!LoadShiftNames(path, names))
        qWarning("damaged or unreadable %s", qPrintable(path));
    return names;
}

} // namespace

class TestTextModules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new TempHome per test gives each test an empty folder, so a missing shift or job file is
    // the starting state.
    void init();

    void recordsMatchFixtureBytes();
    void textsConvertedAndCut_data();
    void textsConvertedAndCut();
    void bytesAfterTextsIgnored();
    void listRows();
    void writeReplacesAndAppends();
    void deleteRecord_data();
    void deleteRecord();
    void swapRecords();
    void missingShiftFile();
    void findShiftModule_data();
    void findShiftModule();

    void damagedShiftFile_data();
    void damagedShiftFile();
    void damagedFileKeepsUnreadBytes();
    void failedWritesKeepOldFile();

    void loadJobModules();
    void jobFileKeepsEncoding_data();
    void jobFileKeepsEncoding();
    void matchJobModule_data();
    void matchJobModule();

    void userFilesThroughBuffer();

private:
    std::unique_ptr<TempHome> m_home;
    QString m_shift;
    QString m_job;
};

void TestTextModules::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    // ShiftModuleFile and JobModuleFile are given the folder with a trailing slash.
    m_shift = ShiftModuleFile(m_home->path() + u'/');
    m_job = JobModuleFile(m_home->path() + u'/');
}

void TestTextModules::recordsMatchFixtureBytes()
{
    QList<TShiftRecord> records;
    QVERIFY(ReadShiftModules(fixture, records).ok());
    QCOMPARE(records, fixtureRecords);

    // Index n always equals the current record count, so each call appends to the file that the
    // first call created.
    for (int n = 0; n < fixtureRecords.size(); ++n)
        QVERIFY(WriteShiftRecord(m_shift, n, fixtureRecords.at(n)).ok());
    const QByteArray bytes = fileBytes(m_shift);
    // Three records of 51 bytes: a length byte and 20 bytes of name, a length byte and 17 bytes of
    // work time, then a length byte and 5 bytes each for break and hours.
    QCOMPARE(bytes.size(), 153);
    QCOMPARE(bytes, fixtureBytes());
    // Length bytes at 0, 21, 39 and 45; "Früh" is four bytes with ü as 0xFC.
    QCOMPARE(bytes.left(5),
             QByteArray("\x04"
                        "Fr\xFCh"));
    // The work time "06:00 - 14:00 Uhr" fills its 17 bytes exactly. The literals around this check
    // are split after each \x escape, because a following hex digit such as F, 0 or 7 would
    // otherwise be read into the escape.
    QCOMPARE(bytes.at(21), char(17));
    QCOMPARE(bytes.mid(39, 6),
             QByteArray("\x05"
                        "00:30"));
    QCOMPARE(bytes.mid(45, 5),
             QByteArray("\x04"
                        "7,50"));
    QCOMPARE(bytes.mid(51, 5),
             QByteArray("\x04"
                        "Sp\xE4t"));
}

void TestTextModules::textsConvertedAndCut_data()
{
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QString>("workTime");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("storedWorkTime");
    // Names stop at 20 bytes: "Frühdienst Station 4b" has 21 characters and loses the "b".
    QTest::newRow("name cut to 20") << "Frühdienst Station 4b"
                                    << "06:00 - 14:00 Uhr"
                                    << "Frühdienst Station 4"
                                    << "06:00 - 14:00 Uhr";
    // Characters that windows-1252 cannot hold become "?". The emoji becomes a single "?" although
    // it is two UTF-16 units, and the work time is cut to its 17 bytes.
    QTest::newRow("outside the code page") << "Δ-Dienst 😀"
                                           << "06:00 - 14:00 Uhr!!"
                                           << "?-Dienst ?"
                                           << "06:00 - 14:00 Uhr";
    // The limit counts windows-1252 bytes, where the euro sign is one byte, so twenty of them fill
    // the name and only the "x" is dropped.
    QTest::newRow("euro sign one byte")
        << QString(20, QChar(0x20AC)) + u'x' << "" << QString(20, QChar(0x20AC)) << "";
}

void TestTextModules::textsConvertedAndCut()
{
    QFETCH(QString, shift);
    QFETCH(QString, workTime);
    QFETCH(QString, stored);
    QFETCH(QString, storedWorkTime);

    // Break and hours are cut to five characters: "00:30:00" keeps "00:30" and "10,255" keeps
    // "10,25".
    const TShiftRecord record
        = TShiftRecord::fromTexts(shift, workTime, u"00:30:00"_s, u"10,255"_s);
    QCOMPARE(record.Shift, stored);
    QCOMPARE(record.WorkTime, storedWorkTime);
    QCOMPARE(record.BreakTime, QStringLiteral("00:30"));
    QCOMPARE(record.Hours, QStringLiteral("10,25"));

    // Texts set directly are cut the same way when written.
    const TShiftRecord direct { shift, workTime, u"00:30:00"_s, u"10,255"_s };
    // A record built without fromTexts still gives 51 bytes, and reading those bytes back gives
    // the same texts that fromTexts produced.
    const QByteArray bytes = direct.toBytes();
    QCOMPARE(bytes.size(), 51);
    QCOMPARE(TShiftRecord::fromBytes(bytes), record);
}

void TestTextModules::bytesAfterTextsIgnored()
{
    QByteArray bytes = fixtureBytes();
    // Bytes 5 to 20 are the unused tail of the 20-byte name field, because "Früh" has length 4.
    bytes.replace(5, 16, QByteArray(16, 'X')); // after "Früh"
    // Byte 101 is the last byte of the hours field of record 1: its length byte sits at 96 and
    // "8,00" fills 97 to 100. Only the length bytes decide how much of each field is read.
    bytes.replace(51 + 46 + 4, 1, "9"); // after "8,00"
    QVERIFY(putFile(m_shift, bytes));
    QList<TShiftRecord> records;
    QVERIFY(ReadShiftModules(m_shift, records).ok());
    QCOMPARE(records, fixtureRecords);
}

void TestTextModules::listRows()
{
    QVERIFY(putFile(m_shift, fixtureBytes()));
    QList<QStringList> rows;
    // LoadShiftModules gives one row of four strings per record, in the field order of
    // TShiftRecord.
    QVERIFY(LoadShiftModules(m_shift, rows).ok());
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(1),
             (QStringList { u"Spät"_s, u"14:00 - 22:45 Uhr"_s, u"00:45"_s, u"8,00"_s }));
    QCOMPARE(shiftNames(m_shift), (QStringList { u"Früh"_s, u"Spät"_s, u"N"_s }));
}

void TestTextModules::writeReplacesAndAppends()
{
    const TShiftRecord one { u"1"_s, u"06:00 - 14:00 Uhr"_s, u"00:30"_s, u"7,50"_s };
    // Index 0 on a missing file creates the file with just that record.
    QVERIFY(WriteShiftRecord(m_shift, 0, one).ok()); // creates the file
    QCOMPARE(fileBytes(m_shift), one.toBytes());

    QVERIFY(putFile(m_shift, fixtureBytes()));
    // An index inside the file overwrites that record in place and leaves the bytes of its
    // neighbours untouched.
    QVERIFY(WriteShiftRecord(m_shift, 1, one).ok());
    QCOMPARE(fileBytes(m_shift), fixtureRecord(0) + one.toBytes() + fixtureRecord(2));

    // Index 3 equals the record count, so the record is appended, giving 4 × 51 = 204 bytes.
    QVERIFY(WriteShiftRecord(m_shift, 3, fixtureRecords.at(1)).ok());
    QCOMPARE(shiftNames(m_shift), (QStringList { u"Früh"_s, u"1"_s, u"N"_s, u"Spät"_s }));
    QCOMPARE(QFileInfo(m_shift).size(), 204);

    // Beyond the end would leave a gap: refused, the file stays as it is.
    const Status status = WriteShiftRecord(m_shift, 5, one);
    // With four records, index 5 would skip index 4, so the write fails, and the message names the
    // file in quotes.
    QVERIFY(!status.ok());
    QVERIFY(status.message().contains(QStringLiteral("\"shift.tmd\"")));
    QCOMPARE(QFileInfo(m_shift).size(), 204);
}

void TestTextModules::deleteRecord_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("first") << 0 << QStringList { u"Spät"_s, u"N"_s }
                           << fixtureRecord(1) + fixtureRecord(2);
    QTest::newRow("middle") << 1 << QStringList { u"Früh"_s, u"N"_s }
                            << fixtureRecord(0) + fixtureRecord(2);
    QTest::newRow("last") << 2 << QStringList { u"Früh"_s, u"Spät"_s }
                          << fixtureRecord(0) + fixtureRecord(1);
}

void TestTextModules::deleteRecord()
{
    QFETCH(int, n);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, bytes);
    QVERIFY(putFile(m_shift, fixtureBytes()));
    // Deleting closes the gap: the remaining records move up with their bytes unchanged.
    QVERIFY(DeleteShiftRecord(m_shift, n).ok());
    QCOMPARE(fileBytes(m_shift), bytes);
    QCOMPARE(shiftNames(m_shift), names);

    // Two records remain, so index 2 is past the end; the call fails and writes nothing.
    QVERIFY(!DeleteShiftRecord(m_shift, 2).ok());
    QCOMPARE(fileBytes(m_shift), bytes);
}

void TestTextModules::swapRecords()
{
    QVERIFY(putFile(m_shift, fixtureBytes()));
    // Swapping 2 and 1 exchanges the two trailing records, whichever index comes first.
    QVERIFY(SwapShiftRecords(m_shift, 2, 1).ok());
    QCOMPARE(fileBytes(m_shift), fixtureRecord(0) + fixtureRecord(2) + fixtureRecord(1));
    QVERIFY(SwapShiftRecords(m_shift, 0, 1).ok());
    QCOMPARE(shiftNames(m_shift), (QStringList { u"N"_s, u"Früh"_s, u"Spät"_s }));

    // Index 3 is past the end of three records, so the swap fails and the order stays.
    QVERIFY(!SwapShiftRecords(m_shift, 2, 3).ok());
    QCOMPARE(shiftNames(m_shift), (QStringList { u"N"_s, u"Früh"_s, u"Spät"_s }));
}

void TestTextModules::missingShiftFile()
{
    QList<QStringList> rows { { u"old"_s } };
    // A missing file is not an error: the list is cleared and stays empty.
    QVERIFY(LoadShiftModules(m_shift, rows).ok());
    QVERIFY(rows.isEmpty());
    QVERIFY(shiftNames(m_shift).isEmpty());

    TShiftRecord buffer = fixtureRecords.at(0);
    // Reading from a missing file also reports success, but it leaves the buffer as it was.
    QVERIFY(ReadShiftRecord(m_shift, 0, buffer).ok());
    QCOMPARE(buffer, fixtureRecords.at(0));
    // Deleting from a missing file succeeds without creating the file, as the last check confirms.
    QVERIFY(DeleteShiftRecord(m_shift, 0).ok());
    QVERIFY(!FindShiftModule(m_shift, u"Früh"_s, buffer));
    QVERIFY(!QFile::exists(m_shift));
}

void TestTextModules::findShiftModule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("found"); // record index, -1 for none
    // Only A to Z are compared without case, so "früh" matches "Früh" but not "FRÜH", whose Ü
    // differs from ü.
    QTest::newRow("lower finds mixed case") << "früh" << 1;
    QTest::newRow("umlaut case counts") << "FRÜH" << 0;
    // F, R and H are compared without case while Ü must match exactly, so "frÜh" matches only
    // "FRÜH".
    QTest::newRow("A to Z folded only") << "frÜh" << 0;
    // Of "N" and "n", the earlier record wins.
    QTest::newRow("first of two equal names") << "n" << 2;
    QTest::newRow("digit") << "1" << 4;
    QTest::newRow("empty") << "" << -1;
    // The typed name is not trimmed, and it must equal the whole name, not just a prefix.
    QTest::newRow("trailing blank") << "1 " << -1;
    QTest::newRow("prefix only") << "Sp" << -1;
}

void TestTextModules::findShiftModule()
{
    QFETCH(QString, name);
    QFETCH(int, found);
    const QList<TShiftRecord> modules = {
        { u"FRÜH"_s, u"05:00 - 13:00 Uhr"_s, u"00:30"_s, u"7,50"_s },
        { u"Früh"_s, u"06:00 - 14:00 Uhr"_s, u"00:30"_s, u"7,50"_s },
        { u"N"_s, u"22:00 - 06:00 Uhr"_s, u"00:45"_s, u"7,25"_s },
        { u"n"_s, u"21:00 - 05:00 Uhr"_s, u"00:45"_s, u"7,25"_s },
        { u"1"_s, u"06:00 - 14:00 Uhr"_s, u"00:30"_s, u"7,50"_s },
    };
    for (int n = 0; n < modules.size(); ++n)
        QVERIFY(WriteShiftRecord(m_shift, n, modules.at(n)).ok());

    // A sentinel record shows whether a failed search touched the buffer.
    const TShiftRecord before { u"x"_s, u""_s, u""_s, u""_s };
    TShiftRecord buffer = before;
    // For an intact file the problem text is cleared on every outcome, whether a name is found or
    // not.
    QString problem = u"old"_s;
    // Only a match fills the buffer; no match leaves the sentinel in place.
    QCOMPARE(FindShiftModule(m_shift, name, buffer, &problem), found >= 0);
    QCOMPARE(buffer, found >= 0 ? modules.at(found) : before);
    QVERIFY(problem.isEmpty());
}

void TestTextModules::damagedShiftFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<TShiftRecord>>("records");
    QTest::addColumn<QString>("detail");

    // Ten stray bytes follow three whole records: the three are returned, and the message gives
    // the size of the rest.
    QTest::newRow("incomplete record at the end")
        << fixtureBytes() + fixtureRecord(0).left(10) << fixtureRecords << "10 Byte";
    // With fewer than 51 bytes no record is whole, so nothing is read.
    QTest::newRow("shorter than one record")
        << fixtureRecord(0).left(50) << QList<TShiftRecord>() << "50 Byte";

    QByteArray longName = fixtureBytes();
    // A length byte of 200 is capped at the field size of 20, so the name reads on into the filler
    // bytes.
    longName[51] = char(200);
    // The 16 bytes after the 4 of "Spät" give the 20-character name expected below.
    longName.replace(51 + 5, 16, "abcdefghijklmnop");
    QList<TShiftRecord> cutName = fixtureRecords;
    cutName[1].Shift = u"Spätabcdefghijklmnop"_s;
    // Records are counted from 1 in the message.
    QTest::newRow("name length 200") << longName << cutName << "Nr. 2";

    QByteArray longHours = fixtureBytes();
    // In record 3, which starts at offset 102, the hours length 6 and the break length 255 exceed
    // the 5-byte fields. Capped at 5, both read the same blank texts as before, so the records
    // match the fixture while the message points at "Nr. 3".
    longHours[102 + 45] = char(6);
    longHours[102 + 39] = char(255);
    QList<TShiftRecord> cutHours = fixtureRecords;
    QTest::newRow("break and hours too long") << longHours << cutHours << "Nr. 3";
}

void TestTextModules::damagedShiftFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<TShiftRecord>, records);
    QFETCH(QString, detail);
    QVERIFY(putFile(m_shift, bytes));

    QList<TShiftRecord> read;
    const Status status = ReadShiftModules(m_shift, read);
    QVERIFY(!status.ok());
    QVERIFY2(status.message().contains(QStringLiteral("\"shift.tmd\"")),
             qPrintable(status.message()));
    QVERIFY2(status.message().contains(detail), qPrintable(status.message()));
    // Whatever could be read is still handed back along with the failing status.
    QCOMPARE(read, records);

    // The routines that read go on with the whole records and pass the message on.
    QList<QStringList> rows;
    // LoadShiftModules returns the same message, with one row per readable record.
    QCOMPARE(LoadShiftModules(m_shift, rows).message(), status.message());
    QCOMPARE(rows.size(), records.size());
    if (!records.isEmpty()) {
        TShiftRecord buffer;
        QString problem;
        // Finding still works over the readable records and reports the damage through the problem
        // text.
        QVERIFY(FindShiftModule(m_shift, records.last().Shift, buffer, &problem));
        QCOMPARE(buffer, records.last());
        QCOMPARE(problem, status.message());
        // Reading a single record returns the same message and still fills the buffer.
        QCOMPARE(ReadShiftRecord(m_shift, 0, buffer).message(), status.message());
        QCOMPARE(buffer, records.first());
    }
}

void TestTextModules::damagedFileKeepsUnreadBytes()
{
    // Changing one module leaves every other byte of a damaged file as it was.
    QByteArray bytes = fixtureBytes() + "rest";
    // Byte 51 is the name length of record 2; 99 exceeds its field and damages the file, and
    // "rest" adds four stray bytes.
    bytes[51] = char(99);
    QVERIFY(putFile(m_shift, bytes));
    // Only the 51 bytes of record 0 are replaced; the damaged record and the stray tail stay byte
    // for byte.
    QVERIFY(WriteShiftRecord(m_shift, 0, fixtureRecords.at(2)).ok());
    QCOMPARE(fileBytes(m_shift), fixtureRecord(2) + bytes.mid(51));

    // Deleting drops just those 51 bytes.
    QVERIFY(DeleteShiftRecord(m_shift, 0).ok());
    QCOMPARE(fileBytes(m_shift), bytes.mid(51));

    // Appending takes the place of the incomplete rest.
    QVERIFY(WriteShiftRecord(m_shift, 2, fixtureRecords.at(0)).ok());
    // Two whole records and "rest" remain, so appending at index 2 writes over the four stray
    // bytes instead of after them.
    QCOMPARE(fileBytes(m_shift), bytes.mid(51, 102) + fixtureRecord(0));
}

void TestTextModules::failedWritesKeepOldFile()
{
    QVERIFY(putFile(m_shift, fixtureBytes()));
    // Both files are written before the limit is set, so they start out whole.
    QVERIFY(TextFile::write(m_job, { u"Büro"_s }).ok());

    // Every rewrite below is larger than 60 bytes: 102 after the delete, 204 after the append, 153
    // after the swap, and 240 for twenty lines of "Bürokratie" with CRLF.
    FileSizeLimit limit(60);
    // Where the limit cannot be set, the test is skipped instead of failing.
    if (!limit.isActive())
        QSKIP("no file size limits on this system");

    // Each change rewrites the file; a write that fails must not cost the old one.
    Status status = DeleteShiftRecord(m_shift, 0);
    // The failure names the file, and the old 153 bytes are still there.
    QVERIFY(!status.ok());
    QVERIFY(status.message().contains(QStringLiteral("\"shift.tmd\"")));
    QCOMPARE(fileBytes(m_shift), fixtureBytes());

    QVERIFY(!WriteShiftRecord(m_shift, 3, fixtureRecords.at(0)).ok());
    QVERIFY(!SwapShiftRecords(m_shift, 0, 1).ok());
    QCOMPARE(fileBytes(m_shift), fixtureBytes());

    const QStringList many(20, QStringLiteral("Bürokratie"));
    status = SaveJobModules(m_job, many);
    QVERIFY(!status.ok());
    QVERIFY(status.message().contains(QStringLiteral("\"job.tmd\"")));
    // The job file keeps its earlier windows-1252 content.
    QCOMPARE(fileBytes(m_job), QByteArray("B\xFCro\r\n"));
}

void TestTextModules::loadJobModules()
{
    QStringList activities { u"old"_s };
    // A missing job file clears the list and counts as success.
    QVERIFY(LoadJobModules(m_job, activities).ok());
    QVERIFY(activities.isEmpty());

    // Blank and whitespace-only lines are dropped and leading blanks are kept. A bare LF ends a
    // line just as CRLF does, and the trailing CR and tab do not reach the last activity.
    QVERIFY(putFile(m_job,
                    "B\xFCro\r\n   \r\n\r\n  Lager\nEinsatz \xBB"
                    "Nord\xAB\r\t\r\n"));
    QVERIFY(LoadJobModules(m_job, activities).ok());
    QCOMPARE(activities, (QStringList { u"Büro"_s, u"  Lager"_s, u"Einsatz »Nord«"_s }));

    // Saving writes windows-1252 with CRLF after every line, the last one included.
    QVERIFY(SaveJobModules(m_job, activities).ok());
    QCOMPARE(fileBytes(m_job), QByteArray("B\xFCro\r\n  Lager\r\nEinsatz \xBBNord\xAB\r\n"));

    // With the file removed, saving creates a new one, again in windows-1252.
    QVERIFY(QFile::remove(m_job));
    QVERIFY(SaveJobModules(m_job, { u"Büro"_s }).ok());
    QCOMPARE(fileBytes(m_job), QByteArray("B\xFCro\r\n"));
}

void TestTextModules::jobFileKeepsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("windows-1252") << QByteArray("B\xFCro\r\n\x80-Kasse\r\n");
    // Splitting after \xBF keeps the B of "Büro" from being read into the escape.
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF"
                                             "B\xC3\xBCro\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n");
    // The explicit size 14 keeps the embedded zero bytes: two for the mark and twelve for "Büro"
    // and CRLF in UTF-16LE.
    QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFE"
                                                "B\0\xFC\0r\0o\0\r\0\n\0",
                                                14);
}

void TestTextModules::jobFileKeepsEncoding()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(putFile(m_job, bytes));
    QStringList activities;
    QVERIFY(LoadJobModules(m_job, activities).ok());
    QCOMPARE(activities.first(), QStringLiteral("Büro"));

    // Saving unchanged lines gives the file's bytes back exactly, mark and encoding included.
    QVERIFY(SaveJobModules(m_job, activities).ok());
    QCOMPARE(fileBytes(m_job), bytes);

    // "Ärztin" fits all three encodings, so the appended line must come back and the encoding
    // found by parse must not change.
    activities.append(QStringLiteral("Ärztin"));
    QVERIFY(SaveJobModules(m_job, activities).ok());
    const TextDocument document = TextFile::parse(fileBytes(m_job));
    QCOMPARE(document.encoding, TextFile::parse(bytes).encoding);
    QCOMPARE(document.lines, activities);
}

void TestTextModules::matchJobModule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("match"); // empty for none
    // Matching is by prefix, with A to Z compared without case, and the first activity in list
    // order wins: both "Büro" and "Bürokratie" start with "bü".
    QTest::newRow("prefix, first wins") << "bü"
                                        << "Büro";
    // "Ü" is not folded to "ü", so "BÜROK" matches nothing.
    QTest::newRow("longer prefix") << "BÜROK"
                                   << "";
    QTest::newRow("ascii case only") << "büROK"
                                     << "Bürokratie";
    QTest::newRow("longer than activity") << "Büro Meier"
                                          << "";
    // The typed text is trimmed to "einsatz" before matching.
    QTest::newRow("typed text trimmed") << "  einsatz "
                                        << "Einsatz Nord";
    // Blanks at the start of an activity stay part of it, so "lager" is no prefix of "  Lager".
    QTest::newRow("activity blanks kept") << "lager"
                                          << "";
    // Trimming turns the typed "  Lager" into "Lager", which again misses "  Lager".
    QTest::newRow("with the blanks") << "  Lager"
                                     << "";
    QTest::newRow("whole text") << "einsatz nord"
                                << "Einsatz Nord";
    // Blanks alone trim to nothing, and an empty text matches no activity.
    QTest::newRow("blank") << "   "
                           << "";
}

void TestTextModules::matchJobModule()
{
    QFETCH(QString, typed);
    QFETCH(QString, match);
    const QStringList activities { u"Büro"_s, u"Bürokratie"_s, u"  Lager"_s, u"Einsatz Nord"_s };
    // No match is an empty optional, compared here as an empty string.
    QCOMPARE(MatchJobModule(typed, activities).value_or(QString()), match);
}

void TestTextModules::userFilesThroughBuffer()
{
    // These overloads take their folder from the shared VarUnit::UserDataFolder. It points at the
    // same temporary home, so m_shift names the file they write.
    VarUnit::UserDataFolder = m_home->path() + u'/';
    VarUnit::ShiftRecordBuffer
        = TShiftRecord::fromTexts(u"1"_s, u"06:00 - 14:00 Uhr"_s, u"00:30"_s, u"7,50"_s);
    // WriteShiftRecord(n) writes the record held in VarUnit::ShiftRecordBuffer.
    QVERIFY(WriteShiftRecord(0).ok());
    VarUnit::ShiftRecordBuffer = fixtureRecords.at(1);
    QVERIFY(WriteShiftRecord(1).ok());
    QCOMPARE(fileBytes(m_shift).size(), 102);

    // A match is copied into the buffer.
    QVERIFY(FindShiftModule(u"1"_s));
    QCOMPARE(VarUnit::ShiftRecordBuffer,
             (TShiftRecord { u"1"_s, u"06:00 - 14:00 Uhr"_s, u"00:30"_s, u"7,50"_s }));
    // No match leaves the buffer holding "1".
    QVERIFY(!FindShiftModule(u"2"_s));
    QCOMPARE(VarUnit::ShiftRecordBuffer.Shift, QStringLiteral("1"));

    QVERIFY(SwapShiftRecords(0, 1).ok()); // "1" moves down and stays in the buffer
    QCOMPARE(VarUnit::ShiftRecordBuffer.Shift, QStringLiteral("1"));
    // ReadShiftRecord(0) loads the record now at the top, "Spät", into the buffer.
    QVERIFY(ReadShiftRecord(0).ok());
    QCOMPARE(VarUnit::ShiftRecordBuffer, fixtureRecords.at(1));
    QVERIFY(DeleteShiftRecord(0).ok());
    QStringList names;
    QVERIFY(LoadShiftNames(names).ok());
    QCOMPARE(names, QStringList { u"1"_s });

    QVERIFY(SaveJobModules({ u"Büro"_s }).ok());
    QStringList activities;
    QVERIFY(LoadJobModules(activities).ok());
    QCOMPARE(activities, QStringList { u"Büro"_s });
    // Cleared so that later tests do not inherit the folder.
    VarUnit::UserDataFolder.clear();
}

QTEST_GUILESS_MAIN(TestTextModules)
#include "TestTextModules.moc"
