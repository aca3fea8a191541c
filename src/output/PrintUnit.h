#pragma once

#include "data/Status.h"
#include "output/PageCanvas.h"
#include "output/PrintRequest.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <array>

// The three printed pages about the month plan: the plan page, the hours proof
// "Stundennachweis" and the year overview "Jahresübersicht". Each is drawn once into a page
// image of fixed size and coordinates; preview, printout and saved files all come from it.
namespace PrintLayout {

constexpr int PortraitWidth = 2400;
constexpr int PortraitHeight = 3350;
constexpr int LandscapeWidth = 3350;
constexpr int LandscapeHeight = 2400;

// Font sizes as line heights in pixels.
constexpr int TitleFont = 60;
constexpr int UserFont = 48;
constexpr int TableFont = 42;

constexpr QRgb HeaderShade = 0xDADADA;
constexpr QRgb HolidayRed = 0xFF0000;

// The x of the eight vertical lines of the portrait tables; column c lies between edge c and
// edge c + 1.
constexpr std::array<int, 8> PlanColumnEdges = { 20, 140, 290, 600, 750, 1420, 1590, 2380 };
constexpr std::array<int, 8> ProofColumnEdges = { 200, 320, 470, 780, 930, 1600, 1770, 2300 };

// Every portrait table row is this high: text at its top, its bottom line 46 below.
constexpr int RowHeight = 50;
constexpr int FooterY = 3240;
constexpr int YearFooterY = 2290;

} // namespace PrintLayout

// The page image for the layout: 3 landscape, anything else portrait; true colour, all white.
QImage CreatePage(int printIndex);

// The plan page: every day with all seven columns, coloured by kind, and the month's figures.
void DrawPlanPage(PageCanvas &canvas, const PrintRequest &request);
// The hours proof: only the days that carry hours, without colours.
void DrawHoursProof(PageCanvas &canvas, const PrintRequest &request);
// The year overview, read from the twelve plan files of the year PrintTitle in UserDataFolder.
// A file that cannot be read leaves its month empty; the page is drawn whole, and the result
// then carries the message that names the file.
Status DrawYearOverview(PageCanvas &canvas, const PrintRequest &request);
// The year overview's twelve month lines and its totals.
Status DrawYearCells(PageCanvas &canvas, const PrintRequest &request);

// The parts that every page shares, in the current font: a title centred on the page, and the
// footer "Stand: 05.03.2015 14:07 Uhr" in the table font, ending at rightEdge. An invalid
// moment stands for the clock's now.
void DrawCentredTitle(PageCanvas &canvas, const QString &title, int y);
void DrawFooter(PageCanvas &canvas, const QDateTime &moment, int rightEdge, int y);
QString FooterText(const QDateTime &moment);

struct PrintedPage
{
    QImage Image;
    PageDrawing Drawing; // the same page, to be drawn again on a printer
    Status Result = Status::success(); // fails only when a year's plan file could not be read
};

// CreatePage and then the layout that PrintIndex selects.
PrintedPage DrawPrintPage(const PrintRequest &request);
