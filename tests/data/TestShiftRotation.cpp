/*
 * Tests how a shift cycle typed by the user is split into entries and written back, and how
 * rotations are read from and written to the ROTATION section of user.ini. Each test function gets
 * a fresh TempHome from init and drops it in cleanup; iniPath points into that home. The write
 * tests compare exact bytes: Count followed by NameN, CycleN and StartN keys, CRLF line ends and
 * dates as day.month.year. Reading a damaged section keeps every named rotation but returns a
 * failing Status that names the rotation and the file.
 */
#include "TempHome.h"
#include "TestFiles.h"
#include "data/ShiftRotation.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The rotations of a user in their own section of user.ini, and the cycle as the user writes it.
class TestShiftRotation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void cycleText_data();
    void cycleText();
    void writeKeepsEveryOtherLine();
    void fewerRotationsLeaveNoOldKeys();
    void damagedSectionIsReadAndReported();
    void unreadableFileIsNotWritten();

private:
    // Valid only between init and cleanup, while m_home holds a home.
    QString iniPath() const { return m_home->filePath(u"user.ini"_s); }
    std::unique_ptr<TempHome> m_home;
};

void TestShiftRotation::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
}

void TestShiftRotation::cleanup()
{
    // Drops the home after each test function, before init creates the next one.
    m_home.reset();
}

void TestShiftRotation::cycleText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("written");

    // A dash stands for a free day and becomes an empty entry; writing the entries turns it back
    // into a dash.
    QTest::newRow("codes and free days")
        << u"F F S S N N - - - -"_s
        << QStringList { u"F"_s, u"F"_s, u"S"_s, u"S"_s, u"N"_s, u"N"_s, {}, {}, {}, {} }
        << u"F F S S N N - - - -"_s;
    // An en dash counts as a dash, runs of blanks shrink to one and outer blanks go, so the
    // written text is the normalized form.
    QTest::newRow("dash and extra blanks")
        << u"  Früh \u2013   Spät  "_s << QStringList { u"Früh"_s, {}, u"Spät"_s }
        << u"Früh - Spät"_s;
    // Blanks alone give no entries and an empty text.
    QTest::newRow("empty") << u"   "_s << QStringList {} << QString();
}

void TestShiftRotation::cycleText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, entries);
    QFETCH(QString, written);
    QCOMPARE(ParseRotationEntries(typed), entries);
    QCOMPARE(RotationEntriesText(entries), written);
}

void TestShiftRotation::writeKeepsEveryOtherLine()
{
    const QByteArray original = TestFiles::Fixture(u"settings/user-handedited.ini"_s);
    QVERIFY(TestFiles::WriteBytes(iniPath(), original));
    const QList<TShiftRotation> rotations {
        { u"Wechselschicht"_s, ParseRotationEntries(u"F F S S N N - - - -"_s), QDate(2015, 3, 2) },
        { u"Büro"_s, ParseRotationEntries(u"B B B B B - -"_s), QDate(2016, 2, 29) },
    };
    QVERIFY(WriteShiftRotations(rotations, iniPath()).ok());

    const QByteArray written = TestFiles::ReadBytes(iniPath());
    // The hand-edited bytes stay in front unchanged and the new section follows them.
    QVERIFY(written.startsWith(original));
    // Start dates use two-digit day and month fields; 29.02.2016 shows that a leap day is written
    // as it is.
    QCOMPARE(written.mid(original.size()),
             QByteArray("[ROTATION]\r\nCount=2\r\nName1=Wechselschicht\r\n"
                        "Cycle1=F F S S N N - - - -\r\nStart1=02.03.2015\r\nName2=B\xFCro\r\n"
                        "Cycle2=B B B B B - -\r\nStart2=29.02.2016\r\n"));
    QList<TShiftRotation> read;
    QVERIFY(ReadShiftRotations(read, iniPath()).ok());
    // Reading the file back gives the same list, so names, cycles and dates round-trip.
    QCOMPARE(read, rotations);
}

void TestShiftRotation::fewerRotationsLeaveNoOldKeys()
{
    QList<TShiftRotation> rotations { { u"A"_s, { u"F"_s }, QDate(2015, 1, 1) },
                                      { u"B"_s, { u"S"_s }, QDate(2015, 1, 2) },
                                      { u"C"_s, { u"N"_s }, QDate(2015, 1, 3) } };
    QVERIFY(WriteShiftRotations(rotations, iniPath()).ok());
    // Dropping the middle one of three rotations must renumber C to 2 and leave no Name3, Cycle3
    // or Start3 behind.
    rotations.removeAt(1);
    QVERIFY(WriteShiftRotations(rotations, iniPath()).ok());
    QCOMPARE(TestFiles::ReadBytes(iniPath()),
             QByteArray("[ROTATION]\r\nCount=2\r\nName1=A\r\nCycle1=F\r\nStart1=01.01.2015\r\n"
                        "Name2=C\r\nCycle2=N\r\nStart2=03.01.2015\r\n"));
    // An empty list still writes the section, with Count=0.
    QVERIFY(WriteShiftRotations({}, iniPath()).ok());
    QCOMPARE(TestFiles::ReadBytes(iniPath()), QByteArray("[ROTATION]\r\nCount=0\r\n"));
}

void TestShiftRotation::damagedSectionIsReadAndReported()
{
    // One section holds lower-case names, a 31st of February, an empty name, no Start for rotation
    // 2, no rotation 3 though Count is 4, and a date without leading zeros.
    QVERIFY(TestFiles::WriteBytes(iniPath(),
                                  "[rotation]\r\ncount=4\r\nName1=Ohne Datum\r\nCycle1=F S\r\n"
                                  "Start1=31.02.2015\r\nName2=\r\nCycle2=X\r\n"
                                  "Name4=Vier\r\nCycle4=N\r\nStart4=1.4.2015\r\n"));
    QList<TShiftRotation> read;
    const Status status = ReadShiftRotations(read, iniPath());
    QVERIFY(!status.ok());
    QVERIFY(status.message().contains(u"\"Ohne Datum\""_s));
    QVERIFY(status.message().contains(u"\"user.ini\""_s));
    // Nothing with a name is dropped: the rotation without a date can still be corrected.
    QCOMPARE(read.size(), 2);
    // The rotation whose date cannot exist is kept with an invalid Start.
    QCOMPARE(read.at(0).Name, u"Ohne Datum"_s);
    QVERIFY(!read.at(0).Start.isValid());
    // Rotation 2, which has no name, is dropped; rotation 4 is still read though 3 is missing, and
    // 1.4.2015 reads as 1 April.
    QCOMPARE(read.at(1), (TShiftRotation { u"Vier"_s, { u"N"_s }, QDate(2015, 4, 1) }));
}

void TestShiftRotation::unreadableFileIsNotWritten()
{
    // A folder where user.ini should be cannot be read; writing must not replace it.
    QVERIFY(QDir().mkpath(iniPath() + u"/inside"_s));
    QList<TShiftRotation> read;
    // A failed read leaves the output list empty.
    QVERIFY(!ReadShiftRotations(read, iniPath()).ok());
    QVERIFY(read.isEmpty());
    // The write fails because the file cannot be read first, and the folder stays in place with
    // its content.
    QVERIFY(!WriteShiftRotations({ { u"A"_s, { u"F"_s }, QDate(2015, 1, 1) } }, iniPath()).ok());
    QVERIFY(QFileInfo(iniPath()).isDir());
    QVERIFY(QFileInfo::exists(iniPath() + u"/inside"_s));
}

QTEST_GUILESS_MAIN(TestShiftRotation)
#include "TestShiftRotation.moc"
