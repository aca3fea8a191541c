/*
 * initTestCase draws one full plan page once and keeps it in m_page. Each benchmark then encodes
 * that same image inside QBENCHMARK, so only the writing is measured, not the drawing. The file
 * benchmarks save through SavePageFile to one fixed path per format in m_dir, so each iteration
 * overwrites the last one's file, and savePng adds a PNG figure.
 */
#include "data/MonthPlan.h"
#include "data/TMonthPlan.h"
#include "output/PageImageWriter.h"
#include "output/PrintRequest.h"
#include "output/PrintUnit.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

// What saving the plan page costs: as JPG and as PDF, each written to a file, beside a bare
// JPEG encode of the same page into memory. Saving should stay within 1.3 times the bare encode.
class BenchPageWriters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bareJpegEncode();
    void saveJpg();
    void savePdf();
    void savePng();

private:
    QImage m_page;
    QTemporaryDir m_dir;
};

void BenchPageWriters::initTestCase()
{
    PrintRequest request;
    request.PrintIndex = PrintRequest::PlanPage;
    request.PrintTitle = QStringLiteral("Dienstplan für März 2015");
    request.PrintUser = QStringLiteral("Anna Meier");
    // Rows from 1 on get a shift, "F" on every seventh row, plus the same working time, activity
    // and hours, so the page is full of text.
    BuildMonthRows(request.Plan, QStringLiteral("03.2015"), 17);
    for (int row = 1; row < request.Plan.rowCount(); ++row) {
        request.Plan.setCell(ShiftColumn, row,
                             row % 7 == 0 ? QStringLiteral("F") : QStringLiteral("S1"));
        request.Plan.setCell(WorkTimeColumn, row, QStringLiteral("06:00 - 14:30 Uhr"));
        request.Plan.setCell(ActivityColumn, row, QStringLiteral("Büro & Lager, Inventur"));
        request.Plan.setCell(HoursColumn, row, QStringLiteral("8,00"));
    }
    request.PlanId = QStringLiteral("03.2015");
    // A fixed moment keeps the drawn content the same on every run.
    request.Moment = QDateTime(QDate(2015, 3, 5), QTime(14, 7));
    m_page = DrawPrintPage(request).Image;
    // Makes sure the benchmarks measure a page of 2400 by 3350.
    QCOMPARE(m_page.size(), QSize(2400, 3350));
    QVERIFY(m_dir.isValid());
}

void BenchPageWriters::bareJpegEncode()
{
    // The byte array, buffer and writer are made anew in each iteration, so every encode writes
    // into empty memory at SavedJpegQuality.
    QBENCHMARK
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setQuality(SavedJpegQuality);
        QVERIFY(writer.write(m_page));
    }
}

void BenchPageWriters::saveJpg()
{
    const QString path = m_dir.filePath(QStringLiteral("Plan.jpg"));
    QBENCHMARK
    {
        QVERIFY(SavePageFile(m_page, PageFileType::Jpg, path).ok());
    }
}

void BenchPageWriters::savePdf()
{
    const QString path = m_dir.filePath(QStringLiteral("Plan.pdf"));
    QBENCHMARK
    {
        QVERIFY(SavePageFile(m_page, PageFileType::Pdf, path).ok());
    }
}

void BenchPageWriters::savePng()
{
    const QString path = m_dir.filePath(QStringLiteral("Plan.png"));
    QBENCHMARK
    {
        QVERIFY(SavePageFile(m_page, PageFileType::Png, path).ok());
    }
}

QTEST_MAIN(BenchPageWriters)
#include "BenchPageWriters.moc"
