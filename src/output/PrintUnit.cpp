/*
 * Draws the printed pages into a QImage through a PageCanvas. DrawPrintPage creates a white page,
 * landscape only for the year overview, and passes it to the drawer of the requested layout. The
 * plan page and the hours proof share one pattern: a top line, a header row, day rows each closed
 * by RowEnd, vertical column lines drawn afterwards from the table top down to the last row line,
 * the figures below and the footer at FooterY. The running y is passed by reference, so every
 * row's position depends on the rows drawn before it.
 */
#include "output/PrintUnit.h"

#include "data/Clock.h"
#include "data/GermanFormats.h"
#include "data/Hours.h"
#include "data/MonthStatistics.h"

using namespace PrintLayout;

namespace {

const QString WorkHoursLabel = QStringLiteral("Arbeitsstunden:");

// Ends a table row: its bottom line lies 46 below its text, the next row starts 4 below that.
void RowEnd(PageCanvas &canvas, int &y, int left, int right, bool withLine)
{
    // Each row is 50 high: a row starting at y 96 gets its line at 142, and the next row starts at
    // 146.
    y += 46;
    if (withLine)
        canvas.Line(left, y, right, y);
    y += 4;
}

// The label stands before the hours column as if it were followed by a blank.
void DrawWorkHoursLabel(PageCanvas &canvas, int columnEdge, int y)
{
    // Right-aligning against the column edge with a trailing blank's width leaves a gap of one
    // blank before the hours sum.
    canvas.TextOut(columnEdge - canvas.TextWidth(WorkHoursLabel + u' '), y, WorkHoursLabel);
}

} // namespace

void DrawCentredTitle(PageCanvas &canvas, const QString &title, int y)
{
    canvas.TextOut(canvas.Width() / 2 - canvas.TextWidth(title) / 2, y, title);
}

void DrawFooter(PageCanvas &canvas, const QDateTime &moment, int rightEdge, int y)
{
    canvas.SetFont(TableFont);
    canvas.SetTextColor(Qt::black);
    // An invalid moment falls back to the current clock time.
    const QString text = FooterText(moment.isValid() ? moment : Clock::now());
    canvas.TextOut(rightEdge - canvas.TextWidth(text), y, text);
}

QString FooterText(const QDateTime &moment)
{
    return QStringLiteral("Stand: ") + GermanFormats::DateText(moment.date()) + u' '
        + GermanFormats::TimeText(moment.time()) + QStringLiteral(" Uhr");
}

QImage CreatePage(int printIndex)
{
    const bool landscape = printIndex == PrintRequest::YearOverview;
    QImage page(landscape ? LandscapeWidth : PortraitWidth,
                landscape ? LandscapeHeight : PortraitHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

void DrawPlanPage(PageCanvas &canvas, const PrintRequest &request)
{
    const auto &edges = PlanColumnEdges;
    const int left = edges.front();
    const int right = edges.back();
    const PrintRequest::Options &options = request.PrintOptions;
    const TMonthPlan &plan = request.Plan;

    canvas.SetTextColor(Qt::black);
    canvas.SetFont(TitleFont, true);
    DrawCentredTitle(canvas, TrimCell(request.PrintTitle), 20);
    // The user line sits below the title, and when it is shown it pushes the table down by 60.
    int y = 92;
    if (options.User) {
        canvas.SetFont(UserFont);
        canvas.TextOut(left, y, TrimCell(request.PrintUser));
        y += 60;
    }

    canvas.SetFont(TableFont);
    canvas.Line(left, y, right, y);
    // The table's top line is kept so that the vertical column lines can be drawn from it once all
    // rows are done.
    const int top = y;
    canvas.SetFont(TableFont, true);
    y += 4;
    // The shade is filled before any text so the titles stay on top; it spans y - 3 to y + 45
    // within the row.
    if (options.Header)
        canvas.FillRect(left, y - 3, right, y + 45, QColor::fromRgb(HeaderShade));
    // edges needs ColumnCount + 1 entries, because the fill and the hours box also read edges[c +
    // 1].
    for (int c = 0; c < TMonthPlan::ColumnCount; ++c)
        canvas.TextOut(edges[c] + 10, y, plan.cell(c, 0));
    canvas.SetFont(TableFont);
    RowEnd(canvas, y, left, right, options.Grid);

    for (int row = 1; row < plan.rowCount(); ++row) {
        // Printouts have no today's row.
        const TDayKind kind = DayKind(plan, row, request.PlanId, request.Region, QDate());
        const std::optional<QColor> fill = options.Colors ? request.DayColor(kind) : std::nullopt;
        for (int c = 0; c < TMonthPlan::ColumnCount; ++c) {
            const bool red = c == DayColumn && kind == TDayKind::SundayOrHoliday;
            canvas.SetTextColor(red ? QColor::fromRgb(HolidayRed) : QColor(Qt::black));
            if (fill)
                canvas.FillRect(edges[c] + 1, y - 1, edges[c + 1] - 1, y + 45, *fill);
            // Only the hours are kept in their column; a long text runs on over the next ones.
            if (c == HoursColumn)
                canvas.TextRect(edges[c] + 10, y, edges[c + 1] - 15, y + 40, plan.cell(c, row),
                                Qt::AlignRight);
            else
                canvas.TextOut(edges[c] + 10, y, plan.cell(c, row));
        }
        RowEnd(canvas, y, left, right, options.Grid);
    }
    // Resets the colour after a red day cell so the figures and footer are drawn in black.
    canvas.SetTextColor(Qt::black);

    if (options.Grid) {
        // Each line ends at y - 4, the last row's bottom line, because RowEnd added 4 after
        // drawing it.
        for (const int edge : edges)
            canvas.Line(edge, top, edge, y - 4);
        y += 8;
        canvas.TextOut(left, y, QStringLiteral("Arbeitstage: ") + CountWorkDays(plan));
        DrawWorkHoursLabel(canvas, edges[HoursColumn], y);
        canvas.TextRect(edges[HoursColumn] + 10, y, edges[HoursColumn + 1] - 15, y + 40,
                        SumHours(plan), Qt::AlignRight);
        canvas.TextOut(left, y + 50, QStringLiteral("Urlaubstage: ") + CountVacationDays(plan));
        canvas.TextOut(left, y + 100, QStringLiteral("Krankentage: ") + CountSickDays(plan));
    }

    DrawFooter(canvas, request.Moment, right, FooterY);
}

void DrawHoursProof(PageCanvas &canvas, const PrintRequest &request)
{
    const auto &edges = ProofColumnEdges;
    const int left = edges.front();
    const int right = edges.back();
    const TMonthPlan &plan = request.Plan;

    canvas.SetTextColor(Qt::black);
    canvas.SetFont(TitleFont, true);
    DrawCentredTitle(canvas, QStringLiteral("Stundennachweis"), 200);
    canvas.SetFont(UserFont);
    canvas.TextOut(210, 300, QStringLiteral("für: ") + request.PrintUser);
    canvas.TextOut(210, 360, QStringLiteral("Monat/Jahr: ") + request.PrintTitle);

    const int top = 460;
    canvas.SetFont(TableFont);
    canvas.Line(left, top, right, top);
    canvas.SetFont(TableFont, true);
    int y = top + 4;
    // With the remarks option the columns run from 0 through RemarkColumn, otherwise only through
    // HoursColumn.
    const int lastColumn = request.PrintOptions.Remarks ? RemarkColumn : HoursColumn;
    for (int c = 0; c <= lastColumn; ++c)
        canvas.TextOut(edges[c] + 10, y, plan.cell(c, 0));
    canvas.SetFont(TableFont);
    RowEnd(canvas, y, left, right, true);

    for (int row = 1; row < plan.rowCount(); ++row) {
        // Days with an empty hours cell are left out and do not advance y, so the proof lists only
        // days with hours.
        if (IsEmptyCell(plan.cell(HoursColumn, row)))
            continue;
        for (int c = 0; c <= lastColumn; ++c)
            canvas.TextRect(edges[c] + 10, y, edges[c + 1] - 15, y + 40, plan.cell(c, row),
                            c == HoursColumn ? Qt::AlignRight : Qt::AlignLeft);
        RowEnd(canvas, y, left, right, true);
    }

    // All eight lines, so that without remarks the table ends in an empty framed column.
    for (const int edge : edges)
        canvas.Line(edge, top, edge, y - 4);

    y += 10;
    canvas.TextOut(210, y, QStringLiteral("Arbeitstage: ") + CountWorkDays(plan));
    DrawWorkHoursLabel(canvas, edges[HoursColumn], y);
    canvas.TextRect(edges[HoursColumn] + 10, y, edges[HoursColumn + 1] - 15, y + 40, SumHours(plan),
                    Qt::AlignRight);

    DrawFooter(canvas, request.Moment, right, FooterY);
}

PrintedPage DrawPrintPage(const PrintRequest &request)
{
    PrintedPage page;
    page.Image = CreatePage(request.PrintIndex);
    {
        PageCanvas canvas(page.Image);
        switch (request.PrintIndex) {
        case PrintRequest::PlanPage:
            DrawPlanPage(canvas, request);
            break;
        case PrintRequest::HoursProof:
            DrawHoursProof(canvas, request);
            break;
        case PrintRequest::YearOverview:
            // Only the year overview sets Result; the other layouts leave its default value.
            page.Result = DrawYearOverview(canvas, request);
            break;
        // An unknown layout index yields the blank white page.
        default:
            break;
        }
        page.Drawing = canvas.Drawing();
    }
    return page;
}
