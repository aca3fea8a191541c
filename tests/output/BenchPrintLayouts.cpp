/*
 * initTestCase saves a full month plan for each month of 2016 into m_dir and builds one request
 * for March 2016 whose UserDataFolder is that folder. Each benchmark copies the request and sets
 * the page kind and title. Inside QBENCHMARK it makes a fresh page with CreatePage and draws on it
 * through a PageCanvas, so every iteration starts from a new page. yearOverviewWithoutFiles asks
 * for 2015, a year with no saved files.
 */
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"
#include "output/PageCanvas.h"
#include "output/PrintRequest.h"
#include "output/PrintUnit.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// What opening the print window costs: each page drawn into its image, beside a plain white
// fill of the same image, and the year overview with the reading of twelve full month files.
class BenchPrintLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void whiteFill_data();
    void whiteFill();
    void emptyPageGrid();
    void planPage();
    void hoursProof();
    void yearOverview();
    void yearOverviewWithoutFiles();

private:
    PrintRequest m_request;
    QTemporaryDir m_dir;
};

namespace {

// A busy month: every day filled, every column with text.
TMonthPlan fullMonth(const QString &planId)
{
    // The shift for each row is chosen by first match: multiples of 7 get F, of 11 U and of 13 K,
    // and the rest get S followed by row % 3, so row 22 gets U and row 10 gets S1. Only S rows get
    // a working time, break, activity and hours. A remark already set by BuildMonthRows is kept,
    // and an empty one becomes "Seminar".
    TMonthPlan plan;
    BuildMonthRows(plan, planId, 17);
    for (int row = 1; row < plan.rowCount(); ++row) {
        const QString shift = row % 7 == 0 ? QStringLiteral("F")
            : row % 11 == 0                ? QStringLiteral("U")
            : row % 13 == 0                ? QStringLiteral("K")
                                           : QStringLiteral("S%1").arg(row % 3);
        const bool works = shift.startsWith(u'S');
        plan.setRow(row,
                    { plan.cell(DayColumn, row), shift,
                      works ? QStringLiteral("06:00 - 14:30 Uhr") : QString(),
                      works ? QStringLiteral("00:30") : QString(),
                      works ? QStringLiteral("Büro & Lager, Inventur") : QString(),
                      works ? QStringLiteral("8,00") : QString(),
                      IsEmptyCell(plan.cell(RemarkColumn, row)) ? QStringLiteral("Seminar")
                                                                : plan.cell(RemarkColumn, row) });
    }
    return plan;
}

} // namespace

void BenchPrintLayouts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // One file per month, named by PlanFileName inside m_dir, which is also the request's
    // UserDataFolder.
    for (int month = 1; month <= 12; ++month) {
        const QString planId = PlanId(2016, month);
        QVERIFY(SaveMonthPlan(fullMonth(planId), m_dir.filePath(PlanFileName(planId))).ok());
    }
    m_request.PrintTitle = QStringLiteral("Dienstplan für März 2016");
    m_request.PrintUser = QStringLiteral("Anna Meier");
    m_request.PlanId = QStringLiteral("03.2016");
    m_request.Plan = fullMonth(m_request.PlanId);
    m_request.Region = 17;
    m_request.PrintOptions.Remarks = true;
    m_request.UserDataFolder = m_dir.path() + u'/';
    m_request.Moment = QDateTime(QDate(2016, 3, 5), QTime(14, 7));
}

// One row for the plan page and one for the year overview, labelled by the orientation of the page
// CreatePage makes for each.
void BenchPrintLayouts::whiteFill_data()
{
    QTest::addColumn<int>("printIndex");
    QTest::newRow("portrait") << int(PrintRequest::PlanPage);
    QTest::newRow("landscape") << int(PrintRequest::YearOverview);
}

// Measures CreatePage alone, the cost every layout pays before any drawing.
void BenchPrintLayouts::whiteFill()
{
    QFETCH(int, printIndex);
    QBENCHMARK
    {
        const QImage page = CreatePage(printIndex);
        QVERIFY(!page.isNull());
    }
}

// The floor of the layouts: a white page with the plan table's lines and nothing else.
void BenchPrintLayouts::emptyPageGrid()
{
    // 33 rows of RowHeight give 34 horizontal lines from top to bottom inclusive, plus one
    // vertical line per column edge.
    QBENCHMARK
    {
        QImage page = CreatePage(PrintRequest::PlanPage);
        PageCanvas canvas(page);
        const int top = 300;
        const int bottom = top + 33 * PrintLayout::RowHeight;
        for (int x : PrintLayout::PlanColumnEdges)
            canvas.Line(x, top, x, bottom);
        for (int y = top; y <= bottom; y += PrintLayout::RowHeight)
            canvas.Line(PrintLayout::PlanColumnEdges.front(), y,
                        PrintLayout::PlanColumnEdges.back(), y);
    }
}

void BenchPrintLayouts::planPage()
{
    PrintRequest request = m_request;
    request.PrintIndex = PrintRequest::PlanPage;
    QBENCHMARK
    {
        QImage page = CreatePage(request.PrintIndex);
        PageCanvas canvas(page);
        DrawPlanPage(canvas, request);
    }
}

void BenchPrintLayouts::hoursProof()
{
    PrintRequest request = m_request;
    request.PrintIndex = PrintRequest::HoursProof;
    // The hours proof gets the month "03/2016" as its title.
    request.PrintTitle = QStringLiteral("03/2016");
    QBENCHMARK
    {
        QImage page = CreatePage(request.PrintIndex);
        PageCanvas canvas(page);
        DrawHoursProof(canvas, request);
    }
}

void BenchPrintLayouts::yearOverview()
{
    PrintRequest request = m_request;
    request.PrintIndex = PrintRequest::YearOverview;
    request.PrintTitle = QStringLiteral("2016");
    // Drawing returns a status, which must be ok on every iteration.
    QBENCHMARK
    {
        QImage page = CreatePage(request.PrintIndex);
        PageCanvas canvas(page);
        QVERIFY(DrawYearOverview(canvas, request).ok());
    }
}

void BenchPrintLayouts::yearOverviewWithoutFiles()
{
    PrintRequest request = m_request;
    request.PrintIndex = PrintRequest::YearOverview;
    // Only the title differs from yearOverview. No files were saved for 2015, and the overview
    // must still draw with an ok status.
    request.PrintTitle = QStringLiteral("2015");
    QBENCHMARK
    {
        QImage page = CreatePage(request.PrintIndex);
        PageCanvas canvas(page);
        QVERIFY(DrawYearOverview(canvas, request).ok());
    }
}

QTEST_MAIN(BenchPrintLayouts)
#include "BenchPrintLayouts.moc"
