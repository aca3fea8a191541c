/*
 * Tests the month-plan file format from both ends. Fresh plans are saved and matched byte for byte
 * against a stored fixture, and fixtures or hand-built byte strings are loaded back. It also
 * covers the comma-separated line writer and reader, the day-column check and its repair,
 * rejection of malformed or oversized input, and save-failure reporting. The helpers in the
 * anonymous namespace read fixtures, save a plan into memory and build a fresh month. Tests that
 * touch the disk work inside a TempHome folder.
 */
#include "TempHome.h"
#include "TestPaths.h"
#include "data/FileIo.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads a fixture from the plans subfolder of the fixtures directory; qFatal stops the whole run
// when it cannot be read, so no check ever compares against an empty array by accident.
QByteArray fixture(const QString &name)
{
    QByteArray bytes;
    const Status status
        = FileIo::readAll(QStringLiteral(TURVALO_FIXTURES_DIR "/plans/") + name, bytes);
    if (!status)
        qFatal("missing fixture %s", qPrintable(name));
    return bytes;
}

// Serializes a plan into an in-memory buffer opened for writing; a failed save yields an empty
// array, which then fails whatever comparison uses it.
QByteArray savedBytes(const TMonthPlan &plan)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!SaveMonthPlan(plan, buffer))
        return {};
    return buffer.data();
}

// The result of BuildMonthRows is not checked here, so every caller passes a valid month id.
TMonthPlan newPlan(const QString &planId)
{
    TMonthPlan plan;
    BuildMonthRows(plan, planId, 0);
    return plan;
}

} // namespace

class TestPlanFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newPlanIsByteExact();
    void emptyCellsComeBackAsBlanks();
    void cellsSurviveRoundTrip_data();
    void cellsSurviveRoundTrip();
    void commaText_data();
    void commaText();
    void readCommaText_data();
    void readCommaText();
    void dayCheck_data();
    void dayCheck();
    void handEditedFile();
    void malformedFiles_data();
    void malformedFiles();
    void unreadableFiles();
    void readTakesWhatTheFileHolds();
    void saveFailureIsReported();
};

void TestPlanFile::newPlanIsByteExact()
{
    TempHome home;
    const QString path = home.filePath(QStringLiteral("01.2015.dpl"));
    // A byte-exact match with the fixture pins down everything a new plan's file holds: counts,
    // header, quoting, line ends and encoding.
    QVERIFY(SaveMonthPlan(newPlan(QStringLiteral("01.2015")), path).ok());
    QByteArray bytes;
    QVERIFY(FileIo::readAll(path, bytes).ok());
    QCOMPARE(bytes, fixture(QStringLiteral("01.2015.dpl")));
}

void TestPlanFile::emptyCellsComeBackAsBlanks()
{
    TMonthPlan plan;
    // The fixture has 32 rows: the header plus the 31 days of January. Empty values in its day
    // lines come back as a single blank each, while the holiday text stays.
    const PlanLoadResult result = LoadMonthPlan(plan, fixture(QStringLiteral("01.2015.dpl")),
                                                QStringLiteral("01.2015.dpl"));
    QCOMPARE(result.outcome, PlanLoadResult::Ok);
    QCOMPARE(plan.rowCount(), 32);
    QCOMPARE(plan.row(0), TMonthPlan::HeaderTexts());
    QCOMPARE(plan.row(1),
             (QStringList { u"01 Do"_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u"Neujahr"_s }));
    QCOMPARE(plan.row(2),
             (QStringList { u"02 Fr"_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s }));

    // Saving again quotes each blank cell as " " and leaves plain text such as Neujahr unquoted.
    // The file opens with the row count and the column count on their own CRLF lines, and the
    // header's umlaut is the single byte 0xE4, not UTF-8.
    const QByteArray again = savedBytes(plan);
    QVERIFY(again.contains("\r\n\"01 Do\",\" \",\" \",\" \",\" \",\" \",Neujahr\r\n"));
    QVERIFY(again.contains("\r\n\"31 Sa\",\" \",\" \",\" \",\" \",\" \",\" \"\r\n"));
    QVERIFY(again.startsWith("32\r\n7\r\nTag,Schicht,Dienstzeit,Pausen,T\xE4tigkeit,"));

    // From then on the form is stable.
    TMonthPlan reloaded;
    QCOMPARE(LoadMonthPlan(reloaded, again, QStringLiteral("x.dpl")).outcome, PlanLoadResult::Ok);
    QVERIFY(reloaded == plan);
    // Equal plans and identical bytes after a second save together show that load and save are
    // inverse from here on.
    QCOMPARE(savedBytes(reloaded), again);
}

void TestPlanFile::cellsSurviveRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    // Each text holds something the writer must quote, double or keep exactly: commas, quotes,
    // blanks at either end, a tab, a decimal comma, non-ASCII letters and a comma at the end.
    QTest::newRow("comma") << "Büro, Raum 3";
    QTest::newRow("quote") << "Schicht \"B\"";
    QTest::newRow("quotes only") << "\"\"";
    QTest::newRow("leading blank") << " U";
    QTest::newRow("trailing blank") << "U ";
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("hours") << "7,50";
    QTest::newRow("working time") << "08:00 - 16:30 Uhr";
    QTest::newRow("euro and umlauts") << "€ 5 für Ärger";
    QTest::newRow("comma at the end") << "a,";
}

void TestPlanFile::cellsSurviveRoundTrip()
{
    QFETCH(QString, text);
    TMonthPlan plan = newPlan(QStringLiteral("02.2015"));
    // February 2015 has 28 days, so row 28 is the file's last line and the plan has 29 rows with
    // the header; row 3 checks a line that is followed by a CRLF.
    plan.setCell(ActivityColumn, 3, text);
    plan.setCell(RemarkColumn, 28, text); // last cell of the last line
    TMonthPlan loaded;
    QCOMPARE(LoadMonthPlan(loaded, savedBytes(plan), QStringLiteral("x.dpl")).outcome,
             PlanLoadResult::Ok);
    QCOMPARE(loaded.rowCount(), 29);
    QCOMPARE(loaded.cell(ActivityColumn, 3), text);
    QCOMPARE(loaded.cell(RemarkColumn, 28), text);
    // The untouched hours cell next to the edited text is still one blank, so the text did not
    // spill into the following column.
    QCOMPARE(loaded.cell(HoursColumn, 3), QStringLiteral(" "));
}

void TestPlanFile::commaText_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("text");
    // Empty cells stay empty and unquoted. Cells that are blank or contain a quote, a comma or a
    // control character are quoted, and inner quotes are doubled. CR, LF and CRLF each become one
    // blank, so a cell never splits a line.
    QTest::newRow("plain") << QStringList { u"Tag"_s, u"Schicht"_s } << u"Tag,Schicht"_s;
    QTest::newRow("empty cells") << QStringList { u"a"_s, u""_s, u""_s } << u"a,,"_s;
    QTest::newRow("blank") << QStringList { u" "_s, u"01 Do"_s } << u"\" \",\"01 Do\""_s;
    QTest::newRow("quote doubled") << QStringList { u"x\"y"_s } << u"\"x\"\"y\""_s;
    QTest::newRow("comma") << QStringList { u"7,50"_s } << u"\"7,50\""_s;
    QTest::newRow("control character")
        << QStringList { QString(QChar(1)) } << QString(u'"' + QString(QChar(1)) + u'"');
    QTest::newRow("line breaks become blanks")
        << QStringList { u"a\r\nb\nc\rd"_s, u"e"_s } << u"\"a b c d\",e"_s;
}

void TestPlanFile::commaText()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, text);
    QCOMPARE(CommaText(cells), text);
}

void TestPlanFile::readCommaText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");
    // e is the empty string the reader pads with for columns the line never reaches; an empty
    // value that a comma opens comes back as " " instead.
    const QString e;
    QTest::newRow("new plan line")
        << u"\"01 Do\",,,,,,Neujahr"_s
        << QStringList { u"01 Do"_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u"Neujahr"_s };
    // A comma at the end opens one more value, which becomes a blank, so all seven columns are
    // present.
    QTest::newRow("trailing comma adds a value")
        << u"\"02 Fr\",,,,,,"_s
        << QStringList { u"02 Fr"_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s };
    QTest::newRow("short line") << u"a,b"_s << QStringList { u"a"_s, u"b"_s, e, e, e, e, e };
    QTest::newRow("one trailing comma") << u"a,"_s << QStringList { u"a"_s, u" "_s, e, e, e, e, e };
    // A blank after the last comma ends the line without adding a value, unlike a bare trailing
    // comma.
    QTest::newRow("comma then blank adds none")
        << u"a, "_s << QStringList { u"a"_s, e, e, e, e, e, e };
    QTest::newRow("empty line") << "" << QStringList(7);
    QTest::newRow("blanks only") << "   " << QStringList(7);
    // Outside quotes a blank ends a value, so an unquoted "01 Do" turns into two values and shifts
    // every following column by one.
    QTest::newRow("blank ends an unquoted value")
        << u"01 Do,x"_s << QStringList { u"01"_s, u"Do"_s, u"x"_s, e, e, e, e };
    QTest::newRow("blanks around values")
        << u"  a ,  b"_s << QStringList { u"a"_s, u"b"_s, e, e, e, e, e };
    // A quoted empty value "" becomes a blank, just like an unquoted empty one.
    QTest::newRow("doubled quotes")
        << u"\"a\"\"b\",\"\""_s << QStringList { u"a\"b"_s, u" "_s, e, e, e, e, e };
    QTest::newRow("unclosed quote runs to the end")
        << u"\"a,b"_s << QStringList { u"a,b"_s, e, e, e, e, e, e };
    QTest::newRow("text after a closing quote")
        << u"\"ab\"cd,e"_s << QStringList { u"ab"_s, u"cd"_s, u"e"_s, e, e, e, e };
    // The column count 7 bounds the list both ways: surplus values are dropped and missing ones
    // padded with empty strings, so every row here has exactly seven entries.
    QTest::newRow("values beyond the columns dropped")
        << u"1,2,3,4,5,6,7,8,9"_s
        << QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s };
}

void TestPlanFile::readCommaText()
{
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    QCOMPARE(ReadCommaText(line, 7), cells);
}

void TestPlanFile::dayCheck_data()
{
    QTest::addColumn<QByteArray>("dayLine");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("dayCell");
    // Of these day cells only the quoted two-digit "02 Fr" passes; the digits alone, a one-digit
    // day, a negative day and an empty line all fail the check.
    QTest::newRow("quoted") << QByteArray("\"02 Fr\",,,,,,") << int(PlanLoadResult::Ok) << "02 Fr";
    QTest::newRow("digits alone") << QByteArray("02,,,,,,") << int(PlanLoadResult::DayCheckFailed)
                                  << "02";
    QTest::newRow("one digit") << QByteArray("\"2 Fr\",,,,,,")
                               << int(PlanLoadResult::DayCheckFailed) << "2 Fr";
    QTest::newRow("empty line") << QByteArray() << int(PlanLoadResult::DayCheckFailed) << "";
    QTest::newRow("negative") << QByteArray("\"-1 Fr\",,,,,,")
                              << int(PlanLoadResult::DayCheckFailed) << "-1 Fr";
}

void TestPlanFile::dayCheck()
{
    QFETCH(QByteArray, dayLine);
    QFETCH(int, outcome);
    QFETCH(QString, dayCell);
    // A three-row plan with seven columns: a header holding only "Tag", day 1 with shift F, and
    // the line under test as day 2.
    const QByteArray bytes = "3\r\n7\r\nTag\r\n\"01 Do\",F\r\n" + dayLine + "\r\n";
    TMonthPlan plan;
    const PlanLoadResult result = LoadMonthPlan(plan, bytes, QStringLiteral("01.2015.dpl"));
    QCOMPARE(int(result.outcome), outcome);
    // A failed day check still counts as loaded, unlike the Error outcome, which leaves the plan
    // unchanged.
    QVERIFY(result.loaded());
    // Loading goes on past a bad day line.
    QCOMPARE(plan.rowCount(), 3);
    QCOMPARE(plan.cell(ShiftColumn, 1), QStringLiteral("F"));
    QCOMPARE(plan.cell(DayColumn, 2), dayCell);

    // The repair rebuilds the day column from the plan id; 2 January 2015 was a Friday, hence "02
    // Fr".
    QVERIFY(RepairDayColumn(plan, QStringLiteral("01.2015")));
    QCOMPARE(plan.cell(DayColumn, 2), QStringLiteral("02 Fr"));
}

void TestPlanFile::handEditedFile()
{
    // UTF-8 with a byte-order mark, LF line ends, the last line unterminated, one bad day line.
    TMonthPlan plan;
    const PlanLoadResult result = LoadMonthPlan(plan, fixture(QStringLiteral("hand-edited.dpl")),
                                                QStringLiteral("hand-edited.dpl"));
    QCOMPARE(result.outcome, PlanLoadResult::DayCheckFailed);
    QCOMPARE(plan.rowCount(), 4);
    // The byte-order mark is stripped and the UTF-8 text decoded, so the header's umlaut comes out
    // right.
    QCOMPARE(plan.cell(ActivityColumn, 0), QStringLiteral("Tätigkeit"));
    QCOMPARE(plan.row(2),
             (QStringList { u"02 Mo"_s, u"u"_s, u"08:00 - 16:00 Uhr"_s, u"00:30"_s,
                            u"Büro, Raum \"B\""_s, u"7,50"_s, u"Grüße Δ"_s }));
    // The bad day line is unquoted, so its blank splits "2 Di" into two values and pushes the
    // shift code K into the third column.
    QCOMPARE(plan.row(3),
             (QStringList { u"2"_s, u"Di"_s, u"K"_s, u" "_s, u" "_s, u" "_s, u" "_s }));
}

void TestPlanFile::malformedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The body shared by most rows: a header and two day lines. Every row below breaks the counts,
    // the line count or the whole format, and each must end in Error.
    const QByteArray days = "Tag\r\n\"01 Do\"\r\n\"02 Fr\"\r\n";
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("only the row count") << QByteArray("3\r\n");
    QTest::newRow("row count not a number") << "drei\r\n7\r\n" + days;
    QTest::newRow("row count with text after it") << "3x\r\n7\r\n" + days;
    QTest::newRow("column count not a number") << "3\r\n\r\n" + days;
    QTest::newRow("row count beyond int") << "99999999999\r\n7\r\n" + days;
    QTest::newRow("negative row count") << "-3\r\n7\r\n" + days;
    QTest::newRow("zero rows") << "0\r\n7\r\n" + days;
    QTest::newRow("two billion rows") << "2000000000\r\n7\r\n" + days;
    // Thirty-three rows is one more than the largest month plus its header.
    QTest::newRow("more rows than a month has")
        << QByteArray("33\r\n7\r\n") + QByteArray("\"01 Do\"\r\n").repeated(40);
    QTest::newRow("zero columns") << "3\r\n0\r\n" + days;
    QTest::newRow("ten thousand columns") << "3\r\n10000\r\n" + days;
    QTest::newRow("six columns") << "3\r\n6\r\n" + days;
    QTest::newRow("fewer lines than rows") << "4\r\n7\r\n" + days;
    // Thirty-two rows are declared, but only 18 day lines follow the two count lines: 20 lines in
    // all.
    QTest::newRow("32 rows in 20 lines")
        << QByteArray("32\r\n7\r\n") + QByteArray("\"01 Do\"\r\n").repeated(18);
    QTest::newRow("binary") << QByteArray("\x00\x01\xFF\xFE", 4);
}

void TestPlanFile::malformedFiles()
{
    QFETCH(QByteArray, bytes);
    // The target plan already holds an edit and is copied first, so the final comparison shows
    // that a failed load leaves it exactly as it was, not emptied.
    TMonthPlan plan = newPlan(QStringLiteral("03.2015"));
    plan.setCell(ShiftColumn, 2, QStringLiteral("Früh"));
    const TMonthPlan before = plan;
    const PlanLoadResult result = LoadMonthPlan(plan, bytes, QStringLiteral("/a/b/03.2015.dpl"));
    QCOMPARE(result.outcome, PlanLoadResult::Error);
    QVERIFY(!result.loaded());
    // The message names only the file name; the folder part "/a/b/" of the given path never
    // appears.
    QCOMPARE(
        result.message,
        QStringLiteral(
            "Die Daten konnten nicht geladen werden!\r\n\r\nFehlerhafte Datei: \"03.2015.dpl\""));
    QVERIFY(plan == before);
}

void TestPlanFile::unreadableFiles()
{
    TempHome home;
    TMonthPlan plan = newPlan(QStringLiteral("04.2015"));
    const TMonthPlan before = plan;

    // A missing file is an Error whose message ends with the quoted file name.
    PlanLoadResult result = LoadMonthPlan(plan, home.filePath(QStringLiteral("missing.dpl")));
    QCOMPARE(result.outcome, PlanLoadResult::Error);
    QVERIFY(result.message.endsWith(QStringLiteral("\"missing.dpl\"")));

    // Passing the folder itself as the path is also an Error.
    result = LoadMonthPlan(plan, home.path());
    QCOMPARE(result.outcome, PlanLoadResult::Error);

    // Far larger than any plan: refused without reading it.
    const QString huge = home.filePath(QStringLiteral("huge.dpl"));
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file begins with valid counts and is then grown to one byte past MaxPlanFileSize, so
    // only the size limit can make this load fail.
    QVERIFY(file.write("32\r\n7\r\n") > 0);
    QVERIFY(file.resize(MaxPlanFileSize + 1));
    file.close();
    result = LoadMonthPlan(plan, huge);
    QCOMPARE(result.outcome, PlanLoadResult::Error);
    QVERIFY(plan == before);

    const QString good = home.filePath(QStringLiteral("04.2015.dpl"));
    // In the same folder a normal April plan saves and loads with 31 rows, the header plus 30
    // days.
    QVERIFY(SaveMonthPlan(plan, good).ok());
    TMonthPlan loaded;
    QCOMPARE(LoadMonthPlan(loaded, good).outcome, PlanLoadResult::Ok);
    QCOMPARE(loaded.rowCount(), 31);
}

// A plan is a few kilobytes; reading one must not reserve room for the largest file allowed.
void TestPlanFile::readTakesWhatTheFileHolds()
{
    const QString path = QStringLiteral(TURVALO_FIXTURES_DIR "/plans/01.2015.dpl");
    const qint64 size = QFileInfo(path).size();
    QByteArray bytes;
    QVERIFY(FileIo::readAll(path, bytes, MaxPlanFileSize).ok());
    QCOMPARE(bytes.size(), size);
    // The capacity bound of twice the size plus 64 KiB shows the buffer grows with what is read
    // and is not sized to MaxPlanFileSize.
    QVERIFY2(bytes.capacity() < 2 * size + 64 * 1024,
             qPrintable(QString::number(bytes.capacity())));

    // A limit equal to the file size is accepted and one byte less is refused, so the limit
    // includes the last byte.
    QVERIFY(FileIo::readAll(path, bytes, size).ok());
    QVERIFY(!FileIo::readAll(path, bytes, size - 1).ok());
    QCOMPARE(bytes.size(), size);

    TMonthPlan plan;
    QCOMPARE(LoadMonthPlan(plan, path).outcome, PlanLoadResult::Ok);
    QCOMPARE(plan.rowCount(), 32);
}

void TestPlanFile::saveFailureIsReported()
{
    TempHome home;
    // The target's folder does not exist, so the write fails; the message names only the file, not
    // the path.
    const Status status = SaveMonthPlan(newPlan(QStringLiteral("06.2015")),
                                        home.filePath(QStringLiteral("missing/06.2015.dpl")));
    QVERIFY(!status.ok());
    QCOMPARE(status.message(),
             QStringLiteral("Die Datei \"06.2015.dpl\" konnte nicht gespeichert werden!"));

    // A QBuffer that was never opened cannot be written, and SaveMonthPlan reports that as a
    // failed Status.
    QBuffer closed;
    QVERIFY(!SaveMonthPlan(newPlan(QStringLiteral("06.2015")), closed).ok());
}

QTEST_GUILESS_MAIN(TestPlanFile)
#include "TestPlanFile.moc"
