/*
 * Draws the landscape year overview: twelve month lines of 31 day cells, an hours column and three
 * count columns, with the totals below. DrawYearOverview draws the title, the user, the optional
 * header shading, the grid lines and the labels, and it blanks the day cells that each month
 * lacks. DrawYearCells then fills the cells from each month's plan file. Its status is passed on
 * once the legend and the footer are drawn. Months without a file stay empty, and unreadable files
 * are collected so that the whole page is still drawn and one message names them at the end.
 */
#include "data/FileIo.h"
#include "data/GermanFormats.h"
#include "data/Hours.h"
#include "data/MonthPlan.h"
#include "data/MonthStatistics.h"
#include "data/PlanFile.h"
#include "output/PrintUnit.h"

#include <QFileInfo>
#include <QStringList>

using namespace PrintLayout;

namespace {

// The matrix: a header row and one line per month, a column for the month names and one per
// day, then, each after a gap, the hours column and the three count columns.
constexpr int MatrixTop = 500;
constexpr int MatrixRowHeight = 50;
constexpr int MatrixBottom = MatrixTop + 13 * MatrixRowHeight; // 1150
constexpr int NameLeft = 200;
constexpr int DaysLeft = 400;
constexpr int DayWidth = 70;
constexpr int DaysRight = DaysLeft + 31 * DayWidth; // 2570
constexpr int HoursLeft = 2620;
constexpr int HoursRight = 2780;
constexpr int CountsLeft = 2830;
constexpr int CountWidth = 120;
constexpr int CountsRight = CountsLeft + 3 * CountWidth; // 3190

// Where the month's figures end: hours, work, vacation and sick days.
constexpr std::array<int, 4> FigureEdges = { 2760, 2910, 3030, 3150 };

// Texts start 4 pixels below the top line of their row; month 1 to 12.
constexpr int MonthTextY(int month)
{
    // Example: month 1 gives 500 + 50 + 4 = 554, just below the header row's bottom line at 550.
    return MatrixTop + MatrixRowHeight * month + 4;
}
// The totals stand 20 pixels lower than a thirteenth month would.
constexpr int TotalsY = MonthTextY(13) + 20; // 1174

QString TwoDigits(int value)
{
    // Example: 7 becomes "07"; used both for the day headings and for the month part of a plan id.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

void DrawRightAligned(PageCanvas &canvas, int edge, int y, const QString &text)
{
    // The text ends at edge, because its start is moved left by its measured width in the current
    // font.
    canvas.TextOut(edge - canvas.TextWidth(text), y, text);
}

// The loader's own message for one file; several are named in one message.
QString UnreadableFilesMessage(const QStringList &paths, const QString &firstMessage)
{
    // A single unreadable file keeps the loader's message unchanged; file names are listed only
    // for two or more.
    if (paths.size() == 1)
        return firstMessage;
    QStringList names;
    for (const QString &path : paths)
        names << u'"' + FileIo::fileNameOf(path) + u'"';
    return QStringLiteral("Die Daten konnten nicht geladen werden!\r\n\r\nFehlerhafte Dateien: ")
        + names.join(QStringLiteral(", "));
}

} // namespace

Status DrawYearOverview(PageCanvas &canvas, const PrintRequest &request)
{
    const QColor shade = QColor::fromRgb(HeaderShade);

    canvas.SetTextColor(Qt::black);
    canvas.SetFont(TitleFont, true);
    DrawCentredTitle(canvas, QStringLiteral("Jahresübersicht ") + request.PrintTitle, 200);
    canvas.SetFont(UserFont);
    canvas.TextOut(210, 400, request.PrintUser);

    // The shading covers the header row over the days and the figure columns, and the name column
    // below the header, so the "Monat/Tag" cell stays white.
    if (request.PrintOptions.Header) {
        const int headerBottom = MatrixTop + MatrixRowHeight;
        canvas.FillRect(DaysLeft, MatrixTop, DaysRight, headerBottom, shade);
        canvas.FillRect(HoursLeft, MatrixTop, HoursRight, headerBottom, shade);
        canvas.FillRect(CountsLeft, MatrixTop, CountsRight, headerBottom, shade);
        canvas.FillRect(NameLeft, headerBottom, DaysLeft, MatrixBottom, shade);
    }

    // Fourteen horizontal lines, i from 0 to 13, bound the header and the twelve month rows; the
    // gaps before HoursLeft and before CountsLeft stay unlined.
    for (int i = 0; i <= 13; ++i) {
        const int y = MatrixTop + MatrixRowHeight * i;
        canvas.Line(NameLeft, y, DaysRight, y);
        canvas.Line(HoursLeft, y, HoursRight, y);
        canvas.Line(CountsLeft, y, CountsRight, y);
    }
    canvas.Line(NameLeft, MatrixTop, NameLeft, MatrixBottom);
    // 32 vertical lines give 31 day cells, the last line at DaysRight.
    for (int k = 0; k <= 31; ++k)
        canvas.Line(DaysLeft + DayWidth * k, MatrixTop, DaysLeft + DayWidth * k, MatrixBottom);
    for (const int x : { HoursLeft, HoursRight, CountsLeft, CountsLeft + CountWidth,
                         CountsLeft + 2 * CountWidth, CountsRight })
        canvas.Line(x, MatrixTop, x, MatrixBottom);

    canvas.SetFont(TableFont);
    const int headerY = MatrixTop + 4;
    canvas.TextOut(210, headerY, QStringLiteral("Monat/Tag"));
    // Each heading starts 10 pixels right of its cell's left line: day 1 at 410, day 31 at 410 +
    // 30 * 70 = 2510.
    for (int day = 1; day <= 31; ++day)
        canvas.TextOut(410 + DayWidth * (day - 1), headerY, TwoDigits(day));
    canvas.TextOut(2630, headerY, QStringLiteral("Stunden"));
    canvas.TextOut(2880, headerY, QStringLiteral("A"));
    canvas.TextOut(3000, headerY, QStringLiteral("U"));
    canvas.TextOut(3120, headerY, QStringLiteral("K"));

    // toInt yields 0 for a title that is not a number; here the year only decides the month
    // lengths.
    const int year = request.PrintTitle.toInt();
    for (int month = 1; month <= 12; ++month) {
        const int y = MonthTextY(month);
        canvas.TextOut(210, y, GermanFormats::LongMonthName(month));
        // The days a month lacks lose their cells; the month's own lines stay.
        const int days = DaysOfMonth(year, month);
        // Example: a 30-day month in row y = 554 is blanked from x 2501 to 2571 and y 551 to 599,
        // inside the lines at 2500, 550 and 600.
        if (days < 31)
            canvas.FillRect(days * DayWidth + 401, y - 3, DaysRight + 1, y + 45, Qt::white);
    }

    // A failure here does not stop the page: the legend and the footer are still drawn, and the
    // status is returned at the end.
    const Status cells = DrawYearCells(canvas, request);

    // DrawYearCells leaves its own font and colour behind, so both are set again for the legend.
    canvas.SetFont(TableFont);
    canvas.SetTextColor(Qt::black);
    canvas.TextOut(210, 1300, QStringLiteral("A = Arbeitstage"));
    canvas.TextOut(210, 1350, QStringLiteral("U = Urlaubstage"));
    canvas.TextOut(210, 1400, QStringLiteral("K = Krankentage"));

    DrawFooter(canvas, request.Moment, 3150, YearFooterY);
    return cells;
}

Status DrawYearCells(PageCanvas &canvas, const PrintRequest &request)
{
    canvas.SetFont(TableFont);
    canvas.SetTextColor(Qt::black);
    const QColor grey = QColor::fromRgb(HeaderShade);

    QStringList hoursTexts;
    int workDays = 0;
    int vacationDays = 0;
    int sickDays = 0;
    QStringList unreadable;
    QString firstMessage;
    // One plan object serves all twelve months, each loaded into it in turn.
    TMonthPlan plan;

    for (int month = 1; month <= 12; ++month) {
        const int y = MonthTextY(month);
        // Example: month 3 gives "03." followed by the title; the folder is joined to the file
        // name without a separator, so it must end with one.
        const QString planId = TwoDigits(month) + u'.' + request.PrintTitle;
        const QString path = request.UserDataFolder + planId + QStringLiteral(".dpl");
        // A month without a file is skipped without a message and adds nothing to the totals.
        if (!QFileInfo::exists(path))
            continue;
        // A damaged day line still shows what the file holds; an unreadable file leaves the
        // month empty and is named afterwards.
        const PlanLoadResult loaded = LoadMonthPlan(plan, path);
        if (!loaded.loaded()) {
            // Only the first failing file's message is kept, for the case that no other file
            // fails.
            if (unreadable.isEmpty())
                firstMessage = loaded.message;
            unreadable << path;
            continue;
        }

        // Rows start at 1, so row k is drawn in day cell k, starting at x = 410 + 70 * (k - 1).
        for (int k = 1; k < plan.rowCount(); ++k) {
            const int x = 410 + DayWidth * (k - 1);
            const TDayKind kind = DayKind(plan, k, planId, request.Region, QDate());
            std::optional<QColor> fill;
            // With colours on, every day takes the colour DayColor gives for its kind; without
            // them, only Sundays and holidays are shaded grey.
            if (request.PrintOptions.Colors)
                fill = request.DayColor(kind);
            else if (kind == TDayKind::SundayOrHoliday)
                fill = grey;
            if (fill)
                canvas.FillRect(x - 9, y - 3, x + 59, y + 45, *fill);

            // A time without a shift code is a plain work day.
            const QString shift = plan.cell(ShiftColumn, k);
            const bool plainWork = IsEmptyCell(shift) && !IsEmptyCell(plan.cell(WorkTimeColumn, k));
            canvas.TextOut(x, y, plainWork ? QStringLiteral("A") : shift);
        }

        // The figures come as text: the three counts are summed as integers, while the hours texts
        // are kept for SumHoursList.
        const QString hours = SumHours(plan);
        const QString work = CountWorkDays(plan);
        const QString vacation = CountVacationDays(plan);
        const QString sick = CountSickDays(plan);
        DrawRightAligned(canvas, FigureEdges[0], y, hours);
        DrawRightAligned(canvas, FigureEdges[1], y, work);
        DrawRightAligned(canvas, FigureEdges[2], y, vacation);
        DrawRightAligned(canvas, FigureEdges[3], y, sick);
        hoursTexts << hours;
        workDays += work.toInt();
        vacationDays += vacation.toInt();
        sickDays += sick.toInt();
    }

    // The totals are drawn even when no month had a file, then from an empty list and zero counts.
    DrawRightAligned(canvas, FigureEdges[0], TotalsY, SumHoursList(hoursTexts));
    DrawRightAligned(canvas, FigureEdges[1], TotalsY, QString::number(workDays));
    DrawRightAligned(canvas, FigureEdges[2], TotalsY, QString::number(vacationDays));
    DrawRightAligned(canvas, FigureEdges[3], TotalsY, QString::number(sickDays));

    if (unreadable.isEmpty())
        return Status::success();
    return Status::failure(UnreadableFilesMessage(unreadable, firstMessage));
}
