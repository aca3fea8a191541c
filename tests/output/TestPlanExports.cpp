/*
 * Checks the plan exports to an Excel worksheet and an RTF document against hand-written fixture
 * files and against rules of the byte format. A worksheet is split back into length-prefixed
 * records and its text cells are collected by row and column, so the tests can check the layout
 * and the encoding of single records. RTF output is checked line by line for escaping and
 * character encoding. The remaining tests cover export file names and failures: size limits,
 * unwritable or missing folders, a folder in place of the file and a device that stops taking
 * bytes, each of which must leave any older file untouched.
 */
#include "FileSizeLimit.h"
#include "TempHome.h"
#include "TestPaths.h"
#include "data/FileIo.h"
#include "data/MonthPlan.h"
#include "data/TMonthPlan.h"
#include "output/ExportFileName.h"
#include "output/ExportPlanRequest.h"
#include "output/PlanExcelExport.h"
#include "output/PlanRtfExport.h"
#include "output/TXLSExport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <QtEndian>

namespace {

// A missing fixture aborts the whole test run through qFatal, since no comparison would mean
// anything without it.
QByteArray fixture(const QString &name)
{
    QByteArray bytes;
    if (!FileIo::readAll(QStringLiteral(TURVALO_FIXTURES_DIR "/export/") + name, bytes))
        qFatal("missing fixture %s", qPrintable(name));
    return bytes;
}

// An unreadable file yields a visible marker rather than empty bytes, so a comparison shows what
// went wrong.
QByteArray fileBytes(const QString &path)
{
    QByteArray bytes;
    if (!FileIo::readAll(path, bytes))
        return QByteArrayLiteral("<unreadable>");
    return bytes;
}

// The plan of small-plan.xls: the header and two days.
ExportPlanRequest smallPlan()
{
    // Row 1 holds seven cells and row 2 leaves hours empty, matching small-plan.xls.
    ExportPlanRequest request;
    request.PlanId = QStringLiteral("03.2015");
    request.UserName = QStringLiteral("Anna Müller");
    request.Plan.setRowCount(3);
    request.Plan.setRow(0, TMonthPlan::HeaderTexts());
    request.Plan.setRow(1,
                        { QStringLiteral("01 So"), QStringLiteral("1"),
                          QStringLiteral("08:00 - 16:30 Uhr"), QStringLiteral("00:30"),
                          QStringLiteral("Büro"), QStringLiteral("8,00"), QString() });
    request.Plan.setRow(2,
                        { QStringLiteral("02 Mo"), QStringLiteral("U"), QString(), QString(),
                          QString(), QString(), QStringLiteral("Urlaub") });
    return request;
}

// The header row is set before the day rows are built for the plan id.
ExportPlanRequest monthPlan(const QString &planId)
{
    ExportPlanRequest request;
    request.PlanId = planId;
    request.UserName = QStringLiteral("Jörg Weiß");
    request.Plan.setRow(0, TMonthPlan::HeaderTexts());
    BuildMonthRows(request.Plan, planId, 0);
    return request;
}

// The plan of february-2015.rtf.
ExportPlanRequest februaryPlan()
{
    // Rows 2 to 5 are the days 2 to 5 of February 2015; their first cell is kept from the built
    // month so only the shift texts change.
    ExportPlanRequest request = monthPlan(QStringLiteral("02.2015"));
    TMonthPlan &plan = request.Plan;
    plan.setRow(2,
                { plan.cell(0, 2), QStringLiteral("1"), QStringLiteral("08:00 - 16:30 Uhr"),
                  QStringLiteral("00:30"), QStringLiteral("Büro"), QStringLiteral("8,00") });
    plan.setRow(3,
                { plan.cell(0, 3), QStringLiteral("2"), QStringLiteral("12:00 - 20:15 Uhr"),
                  QStringLiteral("00:45"), QStringLiteral("Kasse"), QStringLiteral("7,50") });
    plan.setCell(ShiftColumn, 4, QStringLiteral("U"));
    plan.setCell(ShiftColumn, 5, QStringLiteral("k"));
    plan.setCell(RemarkColumn, 5, QStringLiteral("krank gemeldet"));
    return request;
}

// A failed export returns empty bytes, which then fail any comparison with a fixture.
QByteArray excelBytes(const ExportPlanRequest &request)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!ExportPlanToExcel(request, buffer))
        return {};
    return buffer.data();
}

QByteArray rtfBytes(const ExportPlanRequest &request)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!ExportPlanToRtf(request, buffer))
        return {};
    return buffer.data();
}

// A worksheet record: its type and its payload without the four-byte head.
struct Record
{
    quint16 type = 0;
    QByteArray data;
};

// Splits a worksheet into its records; an empty list when the lengths do not add up.
QList<Record> records(const QByteArray &bytes)
{
    // Each record is a little-endian type and a little-endian length followed by that many bytes.
    QList<Record> list;
    qsizetype at = 0;
    while (at + 4 <= bytes.size()) {
        const auto type = qFromLittleEndian<quint16>(bytes.constData() + at);
        const auto length = qFromLittleEndian<quint16>(bytes.constData() + at + 2);
        // A length running past the end makes the whole list empty.
        if (at + 4 + length > bytes.size())
            return {};
        list.append({ type, bytes.mid(at + 4, length) });
        at += 4 + length;
    }
    // Leftover bytes too short for a record head also make the list empty; for example three
    // trailing bytes return nothing.
    return at == bytes.size() ? list : QList<Record>();
}

// Reads a little-endian 16-bit value at the given byte offset of the payload.
quint16 field(const Record &record, int offset)
{
    return qFromLittleEndian<quint16>(record.data.constData() + offset);
}

// The text cells of a worksheet by row, each row a map from column to text.
QMap<int, QMap<int, QString>> labels(const QByteArray &bytes)
{
    QMap<int, QMap<int, QString>> cells;
    for (const Record &record : records(bytes)) {
        // Only records of this type are taken: row at offset 0, column at 2 and the Latin-1 text
        // from offset 8.
        if (record.type == 0x0204)
            cells[field(record, 0)][field(record, 2)] = QString::fromLatin1(record.data.mid(8));
    }
    return cells;
}

// One record written by the writer, between its BOF and EOF.
QByteArray singleRecord(const std::function<void(TXLSExport &)> &write)
{
    // A fresh buffer holds nothing but the framing the writer adds and the one record written.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TXLSExport sheet(buffer);
    write(sheet);
    // A failed finish or unexpected framing returns empty bytes, which fail the record comparison.
    if (!sheet.Finish())
        return {};
    const QByteArray bytes = buffer.data();
    if (!bytes.startsWith(QByteArray::fromHex("090808000000100001000000"))
        || !bytes.endsWith(QByteArray::fromHex("0a000000")))
        return {};
    // Drops the fixed 12 leading and 4 trailing bytes checked above, leaving just the written
    // record.
    return bytes.mid(12, bytes.size() - 16);
}

// A device that takes a given number of bytes and then fails, as a full disk does.
class FailingDevice : public QIODevice
{
public:
    // The device opens itself for writing, so writers can use it at once.
    explicit FailingDevice(qint64 capacity)
        : m_capacity(capacity)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    // Reading always fails; the device is only written to.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        // A write larger than the remaining capacity is refused whole, never taken in part; with
        // capacity 0 every non-empty write fails.
        if (length > m_capacity)
            return -1;
        m_capacity -= length;
        return length;
    }

private:
    qint64 m_capacity;
};

} // namespace

class TestPlanExports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void excelMatchesHandWrittenSheet();
    void excelSheetLayout_data();
    void excelSheetLayout();
    void textRecords_data();
    void textRecords();
    void numberRecords_data();
    void numberRecords();
    void rtfMatchesHandWrittenDocument();
    void rtfPlainTexts_data();
    void rtfPlainTexts();
    void rtfEscapesTextsOfThePlan();
    void exportFileNames_data();
    void exportFileNames();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();
    void failingDevice_data();
    void failingDevice();
};

void TestPlanExports::excelMatchesHandWrittenSheet()
{
    const QByteArray expected = fixture(QStringLiteral("small-plan.xls"));
    QCOMPARE(excelBytes(smallPlan()), expected);

    // The file form writes the same bytes over whatever the file held.
    TempHome home;
    // The old file of 5000 bytes is larger than the export, so any tail not cut off would show in
    // the comparison.
    const QString path = home.filePath(QStringLiteral("Plan.xls"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    QVERIFY(old.write(QByteArray(5000, 'x')) == 5000);
    old.close();
    QVERIFY(ExportPlanToExcel(smallPlan(), path).ok());
    QCOMPARE(fileBytes(path), expected);
}

void TestPlanExports::excelSheetLayout_data()
{
    QTest::addColumn<QString>("planId");
    QTest::addColumn<int>("recordCount");
    QTest::addColumn<int>("lastDayRow");

    // One record before and one after the cells, two title rows, 29 rows of seven cells each for
    // the header and 28 days, and four summary rows: 1 + 2 + 203 + 4 + 1 = 211 records.
    QTest::newRow("February 2015") << QStringLiteral("02.2015") << 1 + 2 + 29 * 7 + 4 + 1 << 31;
    QTest::newRow("February 2016") << QStringLiteral("02.2016") << 1 + 2 + 30 * 7 + 4 + 1 << 32;
    // March has 31 days, so 1 + 2 + 32 x 7 + 4 + 1 = 232 records and the last day lands on row 3 +
    // 31 = 34.
    QTest::newRow("March 2015") << QStringLiteral("03.2015") << 232 << 34;
}

void TestPlanExports::excelSheetLayout()
{
    QFETCH(QString, planId);
    QFETCH(int, recordCount);
    QFETCH(int, lastDayRow);

    ExportPlanRequest request = monthPlan(planId);
    request.Plan.setCell(HoursColumn, 1, QStringLiteral("8,50"));
    request.Plan.setCell(ShiftColumn, 2, QStringLiteral("K"));
    const QByteArray bytes = excelBytes(request);
    const QList<Record> list = records(bytes);
    QCOMPARE(list.size(), recordCount);
    QCOMPARE(list.first().type, quint16(0x0809));
    QCOMPARE(list.last().type, quint16(0x000A));
    // Every record between the first and the last must be a text cell, so numbers are written as
    // text here.
    for (qsizetype i = 1; i + 1 < list.size(); ++i)
        QCOMPARE(list.at(i).type, quint16(0x0204));

    // The maps are ordered, so keys() come sorted and can be compared with the ascending list
    // built below.
    const auto cells = labels(bytes);
    QList<int> expectedRows { 0, 1 };
    for (int row = 3; row <= lastDayRow; ++row)
        expectedRows.append(row);
    for (int row = lastDayRow + 2; row <= lastDayRow + 5; ++row)
        expectedRows.append(row);
    // Row 2 and the row after the last day stay empty, since no text cell is written there.
    QCOMPARE(cells.keys(), expectedRows);

    QCOMPARE(cells[0].keys(), QList<int> { 0 });
    QCOMPARE(cells[0][0], QStringLiteral("Dienstplan für ") + PlanCaption(planId));
    QCOMPARE(cells[1][0], QStringLiteral("Jörg Weiß"));
    // Plan row r lands on sheet row r + 3, and its cells are written even when empty, in column
    // order.
    for (int row = 0; row < request.Plan.rowCount(); ++row)
        QCOMPARE(cells[row + 3].values(), request.Plan.row(row));
    // The hours set on plan row 1 appear on sheet row 4, column 5.
    QCOMPARE(cells[4][5], QStringLiteral("8,50"));
    // The summary counts one working day from the row with hours and one sick day from the "K"
    // shift set on plan row 2.
    QCOMPARE(cells[lastDayRow + 2],
             (QMap<int, QString> { { 0, QStringLiteral("Arbeitstage: 1") } }));
    QCOMPARE(cells[lastDayRow + 3][0], QStringLiteral("Arbeitsstunden: 8,50"));
    QCOMPARE(cells[lastDayRow + 4][0], QStringLiteral("Urlaubstage: 0"));
    QCOMPARE(cells[lastDayRow + 5][0], QStringLiteral("Krankentage: 1"));
}

void TestPlanExports::textRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("empty") << QString() << QByteArray::fromHex("0402 0800 0200 0400 0000 0000");
    QTest::newRow("umlaut, one byte each")
        << QStringLiteral("Tätigkeit")
        << QByteArray::fromHex("0402 1100 0200 0400 0000 0900 54e47469676b656974");
    QTest::newRow("euro sign in, Hungarian o out")
        << QStringLiteral("€ő?") << QByteArray::fromHex("0402 0b00 0200 0400 0000 0300 803f3f");
    // A character beyond 16 bits turns into a single question mark, not one per half.
    QTest::newRow("a character beyond 16 bits is one ?")
        << QStringLiteral("a\U0001F600b")
        << QByteArray::fromHex("0402 0b00 0200 0400 0000 0300 613f62");
    // Three hundred characters are cut to the first 255.
    QTest::newRow("cut to 255 characters")
        << QString(300, u'x')
        << QByteArray::fromHex("0402 0701 0200 0400 0000 ff00") + QByteArray(255, 'x');
}

void TestPlanExports::textRecords()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, record);
    // Each text is written at the same cell, so only length and text vary between the rows.
    QCOMPARE(singleRecord([&](TXLSExport &sheet) { sheet.Write(4, 2, text); }), record);
}

void TestPlanExports::numberRecords_data()
{
    QTest::addColumn<bool>("isInteger");
    QTest::addColumn<int>("integer");
    QTest::addColumn<double>("number");
    QTest::addColumn<QByteArray>("record");

    // The two record heads differ; the rows show which integers still take the shorter form.
    const QByteArray rk = QByteArray::fromHex("7e02 0a00 0200 0400 0000");
    const QByteArray number = QByteArray::fromHex("0302 0e00 0200 0400 0000");
    QTest::newRow("integer") << true << 5 << 0.0 << rk + QByteArray::fromHex("16000000");
    QTest::newRow("negative integer") << true << -1 << 0.0 << rk + QByteArray::fromHex("feffffff");
    // 536870911 and -536870912 are the last values that fit the short form; one step beyond either
    // switches to the record with an eight-byte number.
    QTest::newRow("largest in 30 bits")
        << true << (1 << 29) - 1 << 0.0 << rk + QByteArray::fromHex("feffff7f");
    QTest::newRow("smallest in 30 bits")
        << true << -(1 << 29) << 0.0 << rk + QByteArray::fromHex("02000080");
    QTest::newRow("integer beyond 30 bits")
        << true << (1 << 29) << 0.0 << number + QByteArray::fromHex("000000000000c041");
    QTest::newRow("negative integer beyond 30 bits")
        << true << -(1 << 29) - 1 << 0.0 << number + QByteArray::fromHex("000080000000c0c1");
    QTest::newRow("floating point")
        << false << 0 << 8.5 << number + QByteArray::fromHex("0000000000002140");
}

// Integers go through the qint32 overload and the floating-point row through the double overload,
// so both writing paths are covered.
void TestPlanExports::numberRecords()
{
    QFETCH(bool, isInteger);
    QFETCH(int, integer);
    QFETCH(double, number);
    QFETCH(QByteArray, record);
    QCOMPARE(singleRecord([&](TXLSExport &sheet) {
                 if (isInteger)
                     sheet.Write(4, 2, qint32(integer));
                 else
                     sheet.Write(4, 2, number);
             }),
             record);
}

void TestPlanExports::rtfMatchesHandWrittenDocument()
{
    const QByteArray expected = fixture(QStringLiteral("february-2015.rtf"));
    const QByteArray bytes = rtfBytes(februaryPlan());
    QCOMPARE(bytes, expected);
    // Sixteen lines before the days, nine per day for the 28 days of February, and twelve after
    // them: 280 lines.
    QCOMPARE(bytes.count("\r\n"), 16 + 28 * 9 + 12);
    QVERIFY(bytes.endsWith("}\r\n\r\n"));
    // March has 31 days, so 16 + 31 x 9 + 12 = 307 lines.
    QCOMPARE(RtfExportLines(monthPlan(QStringLiteral("03.2015"))).size(), 307);

    TempHome home;
    const QString path = home.filePath(QStringLiteral("Plan.rtf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old file of 50000 bytes is far larger than the export, so a left-over tail would fail
    // the comparison.
    QVERIFY(old.write(QByteArray(50000, 'x')) == 50000);
    old.close();
    QVERIFY(ExportPlanToRtf(februaryPlan(), path).ok());
    QCOMPARE(fileBytes(path), expected);
}

void TestPlanExports::rtfPlainTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("umlaut as its byte") << QStringLiteral("Büro") << QByteArray("B\xfcro");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("backslash") << QStringLiteral("C:\\Daten") << QByteArray("C:\\\\Daten");
    QTest::newRow("braces") << QStringLiteral("{Früh}") << QByteArray("\\{Fr\xfch\\}");
    QTest::newRow("euro sign as its byte") << QStringLiteral("5 €") << QByteArray("5 \x80");
    // A character outside the code page is written as an escape with a question mark in its place.
    QTest::newRow("outside the code page") << QStringLiteral("Győr?") << QByteArray("Gy\\u337?r?");
    QTest::newRow("beyond 16 bits: both halves")
        << QStringLiteral("\U0001F600") << QByteArray("\\u-10179?\\u-8704?");
}

// A text of the plan in the "Tätigkeit" cell of 1 February 2015.
void TestPlanExports::rtfPlainTexts()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    // Every other cell of the row stays empty, so only the activity text changes the line.
    ExportPlanRequest request = monthPlan(QStringLiteral("02.2015"));
    request.Plan.setCell(ActivityColumn, 1, text);
    const QList<QByteArray> lines = rtfBytes(request).split('\n');
    QCOMPARE(lines.value(23),
             "\\cellx10206\\pard\\intbl\\b0 01 So\\cell \\cell \\cell \\cell " + written
                 + "\\cell \\cell \\cell\\row\r");
}

void TestPlanExports::rtfEscapesTextsOfThePlan()
{
    ExportPlanRequest request = monthPlan(QStringLiteral("03.2015"));
    request.UserName = QStringLiteral("Müller {A\\B} ő");
    const QList<QByteArray> lines = rtfBytes(request).split('\n');
    // Each line ends in a carriage return and line feed, so splitting at '\n' leaves a trailing
    // empty piece: 308 pieces for 307 lines.
    QCOMPARE(lines.size(), 307 + 1);
    QCOMPARE(lines.at(2), QByteArray("\\b\\fs24 Dienstplan f\\'fcr M\xe4rz 2015\\par\r"));
    // The user name is escaped like plan texts: braces and backslashes get a backslash, umlauts
    // stay single bytes, other characters become escapes.
    QCOMPARE(lines.at(4), QByteArray("M\xfcller \\{A\\\\B\\} \\u337?\\par\r"));
}

void TestPlanExports::exportFileNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("written");

    QTest::newRow("xls kept") << QStringLiteral("/d/Plan.xls") << QStringLiteral(".xls")
                              << QStringLiteral("/d/Plan.xls");
    QTest::newRow("XLS kept") << QStringLiteral("/d/Plan.XLS") << QStringLiteral(".xls")
                              << QStringLiteral("/d/Plan.XLS");
    QTest::newRow("txt gets xls") << QStringLiteral("/d/Plan.txt") << QStringLiteral(".xls")
                                  << QStringLiteral("/d/Plan.txt.xls");
    // Only the exact extension is kept, in any letter case; ".xlsx" is not taken as ".xls".
    QTest::newRow("xlsx gets xls") << QStringLiteral("/d/Plan.xlsx") << QStringLiteral(".xls")
                                   << QStringLiteral("/d/Plan.xlsx.xls");
    QTest::newRow("none gets rtf")
        << QStringLiteral("/d/Plan") << QStringLiteral(".rtf") << QStringLiteral("/d/Plan.rtf");
    QTest::newRow("RTF kept") << QStringLiteral("/d/Plan.RTF") << QStringLiteral(".rtf")
                              << QStringLiteral("/d/Plan.RTF");
    // A dot in a folder name is not an extension of the file.
    QTest::newRow("dot of the folder") << QStringLiteral("/d/x.rtf/Plan") << QStringLiteral(".rtf")
                                       << QStringLiteral("/d/x.rtf/Plan.rtf");
}

void TestPlanExports::exportFileNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, extension);
    QFETCH(QString, written);
    QCOMPARE(WithExportExtension(chosen, extension), written);
    // The proposed name is independent of the chosen path and only follows the plan id and the
    // extension.
    QCOMPARE(ProposedExportFileName(QStringLiteral("03.2015"), extension),
             QStringLiteral("Dienstplan 03-2015") + extension);
}

void TestPlanExports::failedExportKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("failure");

    // Each of the two formats is run against each of the four failures, giving eight rows.
    for (const QString &format : { QStringLiteral("xls"), QStringLiteral("rtf") }) {
        for (const QString &failure :
             { QStringLiteral("file size limit"), QStringLiteral("read-only folder"),
               QStringLiteral("missing folder"), QStringLiteral("folder of that name") })
            QTest::addRow("%s, %s", qPrintable(format), qPrintable(failure)) << format << failure;
    }
}

void TestPlanExports::failedExportKeepsTheOldFile()
{
    QFETCH(QString, format);
    QFETCH(QString, failure);
    const ExportPlanRequest request = monthPlan(QStringLiteral("03.2015"));
    const auto exportTo = [&](const QString &target) {
        return format == QLatin1String("xls") ? ExportPlanToExcel(request, target)
                                              : ExportPlanToRtf(request, target);
    };

    TempHome home;
    const QDir folder(home.filePath(QStringLiteral("Ablage")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString oldPath = folder.filePath(QStringLiteral("Plan.") + format);
    const QByteArray old("an older file of that name\r\n");
    QVERIFY(FileIo::writeAll(oldPath, old).ok());

    QString path = oldPath;
    Status status = Status::success();
    if (failure == QLatin1String("file size limit")) {
        // A limit of 1000 bytes is below the size of a whole month's export, so the write must
        // fail; it holds only inside this block.
        const FileSizeLimit limit(1000);
        if (!limit.isActive())
            QSKIP("no file size limits on this system");
        status = exportTo(path);
    } else if (failure == QLatin1String("read-only folder")) {
        // The folder's permissions are kept to be restored later, so the temporary home can still
        // be removed.
        const auto permissions = QFile::permissions(folder.path());
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(folder.filePath(QStringLiteral("probe")));
        // A probe file shows whether read-only is enforced; a user who may still write there makes
        // the case meaningless.
        const bool enforced = !probe.open(QIODevice::WriteOnly);
        if (enforced)
            status = exportTo(path);
        else
            probe.remove();
        // Permissions are restored before any skip, as QSKIP returns from the test at once.
        QVERIFY(QFile::setPermissions(folder.path(), permissions));
        if (!enforced)
            QSKIP("this user may write into read-only folders");
    } else if (failure == QLatin1String("missing folder")) {
        // Nothing may be created at a path whose folder does not exist.
        path = home.filePath(QStringLiteral("fehlt/Plan.") + format);
        status = exportTo(path);
        QVERIFY(!QFileInfo::exists(path));
    } else {
        // A folder already holds the target name; the export must fail and leave that folder
        // empty.
        path = folder.filePath(QStringLiteral("Ordner.") + format);
        QVERIFY(folder.mkdir(QFileInfo(path).fileName()));
        status = exportTo(path);
        QVERIFY(QDir(path).isEmpty());
    }

    // Every failure gives the same message naming the target file, even where the target differs
    // from the older file.
    QVERIFY(!status.ok());
    QCOMPARE(status.message(),
             QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden!")
                 .arg(QFileInfo(path).fileName()));
    QCOMPARE(fileBytes(oldPath), old);
    // Hidden files are listed too, so no temporary file of the failed export may remain next to
    // the old one.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden),
             QStringList(QFileInfo(oldPath).fileName()));
}

void TestPlanExports::failingDevice_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("capacity");
    QTest::newRow("xls, nothing written") << QStringLiteral("xls") << 0;
    QTest::newRow("xls, stops in the middle") << QStringLiteral("xls") << 1000;
    QTest::newRow("rtf, nothing written") << QStringLiteral("rtf") << 0;
    QTest::newRow("rtf, stops in the middle") << QStringLiteral("rtf") << 1000;
}

void TestPlanExports::failingDevice()
{
    QFETCH(QString, format);
    QFETCH(int, capacity);
    const ExportPlanRequest request = monthPlan(QStringLiteral("03.2015"));
    // Capacity 0 fails the first write; 1000 lets the export start and then fail partway.
    FailingDevice device(capacity);
    const Status status = format == QLatin1String("xls") ? ExportPlanToExcel(request, device)
                                                         : ExportPlanToRtf(request, device);
    // A failed device write must surface as a failed status with a message, whichever write fails.
    QVERIFY(!status.ok());
    QVERIFY(!status.message().isEmpty());
}

QTEST_GUILESS_MAIN(TestPlanExports)
#include "TestPlanExports.moc"
