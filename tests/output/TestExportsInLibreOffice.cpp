/*
 * Writes one plan with ExportPlanToExcel and ExportPlanToRtf and has LibreOffice convert each file
 * to UTF-8 text, so the tests see what a real office suite reads. testPlan supplies texts with
 * braces, backslashes, quotes and commas, and characters both inside and outside Windows-1252.
 * convert runs soffice headless with its own profile under the shared TempHome and returns the
 * text it wrote, and parseCsv splits the CSV into rows. initTestCase runs first and fails the
 * whole test when soffice is not on the path.
 */
#include "TempHome.h"
#include "data/Cp1252.h"
#include "data/FileIo.h"
#include "data/MonthPlan.h"
#include "data/TMonthPlan.h"
#include "output/ExportPlanRequest.h"
#include "output/PlanExcelExport.h"
#include "output/PlanRtfExport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

namespace {

// A March plan with the texts that are easy to get wrong.
ExportPlanRequest testPlan()
{
    ExportPlanRequest request;
    request.PlanId = QStringLiteral("03.2015");
    request.UserName = QStringLiteral("Jörg Weiß");
    request.Plan.setRow(0, TMonthPlan::HeaderTexts());
    BuildMonthRows(request.Plan, request.PlanId, 0);
    TMonthPlan &plan = request.Plan;
    // The row index is the day, so days 2 and 3 get full duty rows, and the first cell keeps the
    // day text written by BuildMonthRows.
    plan.setRow(2,
                { plan.cell(0, 2), QStringLiteral("F1"), QStringLiteral("06:00 - 14:30 Uhr"),
                  QStringLiteral("00:30"), QStringLiteral("Büro"), QStringLiteral("8,00"),
                  QStringLiteral("{Frühdienst} in C:\\Daten\\Plan") });
    // Braces and backslashes are RTF control characters, and "ő" lies outside Windows-1252.
    plan.setRow(3,
                { plan.cell(0, 3), QStringLiteral("S"), QStringLiteral("12:00 - 20:15 Uhr"),
                  QStringLiteral("00:45"), QStringLiteral("Kasse 5 €"), QStringLiteral("7,50"),
                  QStringLiteral("Győr } \\ {") });
    // Day 10 is vacation and day 11 sick; day 20 gets a remark that needs CSV quoting.
    plan.setCell(ShiftColumn, 10, QStringLiteral("U"));
    plan.setCell(ShiftColumn, 11, QStringLiteral("K"));
    plan.setCell(RemarkColumn, 20, QStringLiteral("Grüße, \"Zitat\""));
    return request;
}

// What a text looks like after the trip through Windows-1252.
QString inCodePage(const QString &text)
{
    // Characters that Windows-1252 cannot hold come back changed; the worksheet expectation is
    // built this way.
    return Cp1252::decode(Cp1252::encode(text));
}

// A doubled quote inside quotes gives one quote, commas split fields, LF ends a row and CR is
// dropped. A row is stored only at its LF, so text after the last LF is not returned.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            if (ch == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += ch;
                ++i;
            } else if (ch == u'"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == u',') {
            row.append(field);
            field.clear();
        } else if (ch == u'\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else if (ch != u'\r') {
            field += ch;
        }
    }
    return rows;
}

} // namespace

class TestExportsInLibreOffice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void calcReadsTheWorksheet();
    void writerReadsTheDocument();

private:
    // Converts the file with LibreOffice's filter into the folder "out"; the text it wrote.
    QString convert(const QString &file, const QString &filter, const QString &extension);

    // Holds the exported files, the output folder "out" and LibreOffice's profile.
    TempHome m_home;
    // Set by initTestCase; convert starts this path.
    QString m_soffice;
};

void TestExportsInLibreOffice::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (m_soffice.isEmpty())
        QFAIL("LibreOffice (soffice) is not installed; scripts/install-deps.sh installs it with "
              "libreoffice-calc-nogui and libreoffice-writer-nogui");
}

QString TestExportsInLibreOffice::convert(const QString &file, const QString &filter,
                                          const QString &extension)
{
    const QString outFolder = m_home.filePath(QStringLiteral("out"));
    // A profile of its own, so no running LibreOffice and no real profile is involved.
    const QString profile
        = QUrl::fromLocalFile(m_home.filePath(QStringLiteral("profile"))).toString();
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start(m_soffice,
                  { QStringLiteral("-env:UserInstallation=") + profile,
                    QStringLiteral("--headless"), QStringLiteral("--norestore"),
                    QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outFolder,
                    file });
    // Waits up to four minutes. On timeout the process is killed and reaped, and the empty result
    // fails the caller's check.
    if (!soffice.waitForFinished(240000)) {
        soffice.kill();
        soffice.waitForFinished();
        qWarning("LibreOffice did not finish the conversion");
        return {};
    }
    // LibreOffice names its output after the complete base name of the input, so "Dienstplan
    // 03-2015.xls" becomes "Dienstplan 03-2015.csv" in out.
    const QString converted
        = QDir(outFolder).filePath(QFileInfo(file).completeBaseName() + extension);
    QByteArray bytes;
    if (!FileIo::readAll(converted, bytes)) {
        // The merged output of soffice shows why no file appeared.
        qWarning("LibreOffice wrote nothing: %s", soffice.readAll().constData());
        return {};
    }
    QString text = QString::fromUtf8(bytes);
    // A leading byte order mark would otherwise stick to the first field or line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

void TestExportsInLibreOffice::calcReadsTheWorksheet()
{
    const ExportPlanRequest request = testPlan();
    const QString path = m_home.filePath(QStringLiteral("Dienstplan 03-2015.xls"));
    QVERIFY(ExportPlanToExcel(request, path).ok());

    // Comma-separated, text in quotes where needed, UTF-8.
    const QString csv = convert(path, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                QStringLiteral(".csv"));
    QVERIFY(!csv.isEmpty());

    // Every expected row is seven fields wide, as wide as the plan's rows.
    const QStringList blankRow(7, QString());
    const auto onlyFirst = [&](const QString &text) {
        QStringList row = blankRow;
        row[0] = text;
        return row;
    };
    // Expected: title, user and a blank row, then every plan row as it comes back from
    // Windows-1252, then a blank row and the totals.
    QList<QStringList> expected { onlyFirst(QStringLiteral("Dienstplan für März 2015")),
                                  onlyFirst(QStringLiteral("Jörg Weiß")), blankRow };
    for (int row = 0; row < request.Plan.rowCount(); ++row) {
        QStringList cells;
        for (const QString &cell : request.Plan.row(row))
            cells.append(inCodePage(cell));
        expected.append(cells);
    }
    // Two working days (days 2 and 3), 8,00 + 7,50 = 15,50 hours, one vacation day (U on day 10)
    // and one sick day (K on day 11).
    expected << blankRow << onlyFirst(QStringLiteral("Arbeitstage: 2"))
             << onlyFirst(QStringLiteral("Arbeitsstunden: 15,50"))
             << onlyFirst(QStringLiteral("Urlaubstage: 1"))
             << onlyFirst(QStringLiteral("Krankentage: 1"));
    QCOMPARE(parseCsv(csv), expected);
    // These texts fit Windows-1252, so they must arrive unchanged.
    QVERIFY(csv.contains(QStringLiteral("{Frühdienst} in C:\\Daten\\Plan")));
    QVERIFY(csv.contains(QStringLiteral("Kasse 5 €")));
}

void TestExportsInLibreOffice::writerReadsTheDocument()
{
    const ExportPlanRequest request = testPlan();
    const QString path = m_home.filePath(QStringLiteral("Dienstplan 03-2015.rtf"));
    QVERIFY(ExportPlanToRtf(request, path).ok());

    const QString text
        = convert(path, QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral(".txt"));
    QVERIFY(!text.isEmpty());

    // The plain text has one line per paragraph, and every table cell is a paragraph.
    QStringList lines = text.split(u'\n');
    // Drops the empty entry after the final line break, then any CR left by CR LF line ends.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // Title and user stand between empty paragraphs; the header row is spelled out here instead of
    // being taken from plan row 0.
    QStringList expected { QString(),
                           QStringLiteral("Dienstplan für März 2015"),
                           QString(),
                           QStringLiteral("Jörg Weiß"),
                           QString(),
                           QStringLiteral("Tag"),
                           QStringLiteral("Schicht"),
                           QStringLiteral("Dienstzeit"),
                           QStringLiteral("Pause"),
                           QStringLiteral("Tätigkeit"),
                           QStringLiteral("Stunden"),
                           QStringLiteral("Bemerkung") };
    for (int row = 1; row < request.Plan.rowCount(); ++row)
        expected += request.Plan.row(row);
    // After the table come an empty paragraph, the totals table as four captions followed by four
    // values, and a closing empty paragraph.
    expected << QString() << QStringLiteral("Arbeitstage") << QStringLiteral("Arbeitsstunden")
             << QStringLiteral("Urlaubstage") << QStringLiteral("Krankentage")
             << QStringLiteral("2") << QStringLiteral("15,50") << QStringLiteral("1")
             << QStringLiteral("1") << QString();
    QCOMPARE(lines, expected);
    // Typed as they are, also outside the code page.
    QVERIFY(lines.contains(QStringLiteral("{Frühdienst} in C:\\Daten\\Plan")));
    // Unlike the worksheet, the RTF keeps "ő", which lies outside Windows-1252.
    QVERIFY(lines.contains(QStringLiteral("Győr } \\ {")));
}

QTEST_GUILESS_MAIN(TestExportsInLibreOffice)
#include "TestExportsInLibreOffice.moc"
