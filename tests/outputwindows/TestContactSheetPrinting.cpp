/*
 * Tests contact sheet printing against a cups-pdf queue that is set up once, with every test
 * skipping when that setup reported a problem. One test checks which printer name follows from the
 * global VarUnit::PrinterIndex, another that a printed sheet arrives as a PDF named after its job,
 * and the last that an unknown printer yields a failing Status with a German message and no
 * output. Cleanup resets the global index after each test.
 */
#include "CupsPdfQueue.h"
#include "data/VarUnit.h"
#include "output/ContactSheet.h"
#include "outputwindows/ContactSheetPrinting.h"

#include <QFileInfo>
#include <QPrinterInfo>
#include <QTest>

// The contact sheet on a real cups-pdf queue, which is also the system's default printer.
class TestContactSheetPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void chosenPrinter_data();
    void chosenPrinter();
    void printsAsJobKontaktDrucken();
    void unknownPrinterIsReported();

private:
    CupsPdfQueue m_queue;
    QString m_setUpProblem;
};

void TestContactSheetPrinting::initTestCase()
{
    // An empty result means the queue is ready; any text is kept and turned into a skip in each
    // test instead of a failure.
    m_setUpProblem = m_queue.setUp();
}

void TestContactSheetPrinting::cleanup()
{
    // PrinterIndex is process-wide, so a value left by one data row would leak into the next test.
    VarUnit::PrinterIndex = -1;
}

void TestContactSheetPrinting::chosenPrinter_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("the chosen printer") << 0 << true;
    QTest::newRow("none chosen: the default") << -1 << false;
    QTest::newRow("an index beyond the list: the default") << 1000 << false;
}

void TestContactSheetPrinting::chosenPrinter()
{
    if (!m_setUpProblem.isEmpty())
        QSKIP(qPrintable(m_setUpProblem));
    QFETCH(int, offset);
    QFETCH(bool, chosen);
    const int index = int(QPrinterInfo::availablePrinterNames().indexOf(m_queue.name()));
    QVERIFY(index >= 0);
    // With the queue at, say, index 2, the first row sets 2, while the other rows set -1 or 1000
    // directly and still expect the queue, as the default printer.
    VarUnit::PrinterIndex = chosen ? index + offset : offset;
    QCOMPARE(ContactPrinterName(), m_queue.name());
}

void TestContactSheetPrinting::printsAsJobKontaktDrucken()
{
    if (!m_setUpProblem.isEmpty())
        QSKIP(qPrintable(m_setUpProblem));
    ContactSheet sheet;
    sheet.Title = ContactSheet::TitleFor(QStringLiteral("Meier"), QStringLiteral("Anna"));
    sheet.Captions.at(0) = QStringLiteral("Telefon:");
    sheet.Values.at(0) = QStringLiteral("030 1234567");
    sheet.CaptionColumnWidth = 120;
    sheet.ValueColumnWidth = 200;

    const Status status = PrintContactSheet(sheet, m_queue.name());
    QVERIFY2(status, qPrintable(status.message()));
    const QString pdf = m_queue.waitForPdf();
    QVERIFY2(!pdf.isEmpty(), "no PDF arrived");
    // cups-pdf names the file after the job.
    QVERIFY2(QFileInfo(pdf).fileName().contains(QStringLiteral("Kontakt_drucken")),
             qPrintable(pdf));
}

void TestContactSheetPrinting::unknownPrinterIsReported()
{
    if (!m_setUpProblem.isEmpty())
        QSKIP(qPrintable(m_setUpProblem));
    const ContactSheet sheet;
    // The sheet is left default-built, since only the printer lookup is under test.
    const Status status = PrintContactSheet(sheet, QStringLiteral("Kein-Drucker"));
    QVERIFY(!status);
    QCOMPARE(status.message(),
             QStringLiteral("Der Kontakt konnte nicht auf dem Drucker \"Kein-Drucker\" gedruckt "
                            "werden!"));
    // Nothing went to the default printer instead.
    QVERIFY(m_queue.waitForPdf(3000).isEmpty());
}

QTEST_MAIN(TestContactSheetPrinting)
#include "TestContactSheetPrinting.moc"
