/*
 * Qt Test suite that draws the printable pages into images and checks them pixel by pixel and
 * through the list of texts each PageCanvas records. The helpers in the anonymous namespace build
 * month plans and PrintRequests, run the matching layout routine through draw() and read back
 * colours with probes and ink tests. initTestCase fixes Clock to Moment for the whole run, so
 * every footer compares against Footer; footerFromTheClock changes the clock and puts Moment back.
 * The year overview tests save plan files into a QTemporaryDir and point the request's
 * UserDataFolder at it, so each of those tests sees only the files it wrote.
 */
#include "data/Clock.h"
#include "data/FontFaces.h"
#include "data/Hours.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"
#include "data/TUserSettings.h"
#include "output/PageCanvas.h"
#include "output/PrintRequest.h"
#include "output/PrintUnit.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One expected pixel: its position and a 24-bit colour without alpha, compared by checkProbes;
// Q_DECLARE_METATYPE below lets lists of probes travel through QTest data columns.
struct Probe
{
    int x = 0;
    int y = 0;
    QRgb rgb = 0;
};
using Probes = QList<Probe>;

// What a layout drew: the page, its texts and the year overview's outcome.
struct Drawn
{
    // The page after drawing; texts are copied out of the canvas before the canvas goes out of
    // scope.
    QImage image;
    QList<PageText> texts;
    // Stays success for the plan page and hours proof, since draw() only stores the status
    // returned by the year overview.
    Status status = Status::success();
};

// Colours are plain 0xRRGGBB, matching rgbAt, which strips the alpha byte. The rows of
// planPageDayKinds_data tie Color2 to Sundays and holidays, Color3 to "F"/"f", Color4 to "U"/"u"
// and Color5 to "K"/"k".
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb LineGrey = 0x666666;
constexpr QRgb Shade = 0xDADADA;
constexpr QRgb Color2 = 0xFFC8C8;
constexpr QRgb Color3 = 0xFFFF9F;
constexpr QRgb Color4 = 0xDCC8FF;
constexpr QRgb Color5 = 0xAAFFFF;

// Every request built here carries this moment, and Clock is fixed to it, so Footer holds for
// every page; the footer shows minutes only, the seconds of the moment do not appear.
const QDateTime Moment(QDate(2015, 3, 5), QTime(14, 7, 59));
const QString Footer = QStringLiteral("Stand: 05.03.2015 14:07 Uhr");

QRgb rgbAt(const QImage &image, int x, int y)
{
    // RGB32 pixels carry 0xFF in the alpha byte, so masking is needed before comparing with the
    // constants above.
    return image.pixel(x, y) & 0xFFFFFF;
}

template<typename Test> bool anyPixel(const QImage &image, const QRect &area, Test test)
{
    // Bounds are inclusive: QRect bottom() is top + height - 1, so QRect(0, 0, 400, 20) scans rows
    // 0 to 19. Returns at the first match; an empty rectangle yields false.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

int countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    // Same inclusive scan as anyPixel, but counts every match instead of stopping; used to compare
    // regular and bold ink.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

bool isInk(QRgb pixel)
{
    // A pixel counts as ink when its grey level is under 128, so light anti-aliased edges don't
    // count but LineGrey (grey 102) does: any area crossing a grid line "has ink".
    return qGray(pixel) < 128;
}

bool isRed(QRgb pixel)
{
    // Only strong red counts: Color2 (green 200) fails the green test, so a coloured row fill is
    // never taken for a red day number.
    return qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool hasInk(const QImage &image, const QRect &area)
{
    return anyPixel(image, area, isInk);
}

bool hasRed(const QImage &image, const QRect &area)
{
    return anyPixel(image, area, isRed);
}

QString hex(QRgb rgb)
{
    // Formats a colour for failure messages, e.g. 0x666666 becomes "#666666", padded to six
    // upper-case digits.
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

void checkProbes(const QImage &image, const Probes &probes)
{
    // QVERIFY2 returns from this helper, so the first mismatching probe ends the check and is the
    // one reported, with its position and both colours.
    for (const Probe &probe : probes) {
        const QString where = QStringLiteral("(%1, %2)").arg(probe.x).arg(probe.y);
        QVERIFY2(rgbAt(image, probe.x, probe.y) == probe.rgb,
                 qPrintable(where + QStringLiteral(" is ") + hex(rgbAt(image, probe.x, probe.y))
                            + QStringLiteral(", expected ") + hex(probe.rgb)));
    }
}

// The first text drawn with these characters; one far off the page when there is none.
PageText textOf(const QList<PageText> &texts, const QString &text)
{
    for (const PageText &drawn : texts) {
        if (drawn.Text == text)
            return drawn;
    }
    // A text that was not drawn comes back with X and Y at -100000, far off any page, so position
    // comparisons against it fail instead of matching a real text.
    PageText missing;
    missing.X = missing.Y = -100000;
    return missing;
}

bool hasText(const QList<PageText> &texts, const QString &text)
{
    // Relies on the sentinel Y of textOf; an empty PageText would otherwise look like a drawn one.
    return textOf(texts, text).Y != -100000;
}

QStringList strings(std::initializer_list<const char *> texts)
{
    // Literals are decoded as UTF-8 so titles like "Tätigkeit" compare equal to the strings the
    // layouts draw.
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// The texts drawn with their top at y, left to right as drawn.
QStringList textsAt(const QList<PageText> &texts, int y)
{
    // Matches on exact Y, so a text one pixel off its row is not found; order is the order of
    // drawing, which the tests use for column order.
    QStringList found;
    for (const PageText &drawn : texts) {
        if (drawn.Y == y)
            found << drawn.Text;
    }
    return found;
}

// The width a text has in the pages' table font.
int tableWidth(const QString &text)
{
    // The tiny scratch image only gives the canvas a device; the width comes from the same table
    // font the layouts use, so a label's expected X can be computed, e.g. 1420 - width of
    // "Arbeitsstunden: " with its trailing blank.
    QImage scratch(10, 10, QImage::Format_RGB32);
    PageCanvas canvas(scratch);
    canvas.SetFont(PrintLayout::TableFont);
    return canvas.TextWidth(text);
}

// An empty plan of the month, its day cells filled.
TMonthPlan monthPlan(const QString &planId)
{
    TMonthPlan plan;
    // BuildMonthRows fills the day cells for the plan id; planPageRows takes rowCount() - 1 as the
    // number of days of the month.
    BuildMonthRows(plan, planId, 0);
    return plan;
}

void setDay(TMonthPlan &plan, int day, const QString &shift, const QString &hours = QString(),
            const QString &activity = QString())
{
    // The shift is always written, even when empty. Any non-empty hours, even blanks only, also
    // set a fixed work time and break and store the hours text unchanged, so " 4,25 " keeps its
    // blanks.
    plan.setCell(ShiftColumn, day, shift);
    if (!hours.isEmpty()) {
        plan.setCell(WorkTimeColumn, day, QStringLiteral("08:00 - 16:30 Uhr"));
        plan.setCell(BreaksColumn, day, QStringLiteral("00:30"));
        plan.setCell(HoursColumn, day, hours);
    }
    // Activity is set only when given, so earlier setDay calls for the same day keep theirs.
    if (!activity.isEmpty())
        plan.setCell(ActivityColumn, day, activity);
}

PrintRequest request(int index, const TMonthPlan &plan, const QString &planId)
{
    PrintRequest request;
    request.PrintIndex = index;
    // The plan page title comes from PlanCaption; the other pages get a "MM/YYYY" title cut from
    // the "MM.YYYY" plan id (two characters, a slash, everything from index 3), which the hours
    // proof shows as "Monat/Jahr: ...".
    request.PrintTitle = index == PrintRequest::PlanPage
        ? QString(QStringLiteral("Dienstplan für ") + PlanCaption(planId))
        : QString(planId.left(2) + u'/' + planId.mid(3));
    request.PrintUser = QStringLiteral("Anna Meier");
    request.Plan = plan;
    request.PlanId = planId;
    // With the fixed moment on the request, the footer does not depend on the clock;
    // footerFromTheClock clears it to test the other path.
    request.Moment = Moment;
    return request;
}

Drawn draw(const PrintRequest &request)
{
    Drawn drawn;
    // CreatePage sizes the page by print index; the canvas lives in an inner block so its drawing
    // is finished when the block ends, and its texts are read while it still exists.
    drawn.image = CreatePage(request.PrintIndex);
    {
        PageCanvas canvas(drawn.image);
        // Any index other than the plan page and the hours proof goes to the year overview, the
        // only routine whose Status is kept.
        switch (request.PrintIndex) {
        case PrintRequest::PlanPage:
            DrawPlanPage(canvas, request);
            break;
        case PrintRequest::HoursProof:
            DrawHoursProof(canvas, request);
            break;
        default:
            drawn.status = DrawYearOverview(canvas, request);
            break;
        }
        drawn.texts = canvas.Texts();
    }
    return drawn;
}

// A year overview of the plans in the folder.
PrintRequest yearRequest(const QString &folder, const QString &year)
{
    // The year overview has no Plan or PlanId; it reads plan files from UserDataFolder, to which a
    // slash is appended so file names can follow directly.
    PrintRequest request;
    request.PrintIndex = PrintRequest::YearOverview;
    request.PrintTitle = year;
    request.PrintUser = QStringLiteral("Anna Meier");
    request.UserDataFolder = folder + u'/';
    request.Moment = Moment;
    return request;
}

bool savePlan(const QTemporaryDir &dir, const QString &planId, const TMonthPlan &plan)
{
    // The file is named by PlanFileName inside the temporary folder, where yearRequest points the
    // overview; ok() lets tests QVERIFY the save.
    return SaveMonthPlan(plan, dir.filePath(PlanFileName(planId))).ok();
}

int yearRowY(int month)
{
    // Month rows of the year overview are 50 pixels apart: month 1 at 554, month 3 at 654, month
    // 12 at 1104, with the totals row below at 1174.
    return 554 + 50 * (month - 1);
}

int yearDayX(int day)
{
    // Day cells are 70 pixels apart: day 1 at 410, day 2 at 480, day 31 at 2510, which
    // yearWithoutFiles finds as the X of "31".
    return 410 + 70 * (day - 1);
}

} // namespace

// Needed so Probe, and with it Probes, can be used as a QTest data column type.
Q_DECLARE_METATYPE(Probe)

class TestPrintLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void fontCellHeights_data();
    void fontCellHeights();
    void boldLooksBold();

    void createPage_data();
    void createPage();
    void canvasRectanglesAndLines();
    void canvasTextWithoutBackground();
    void canvasTextInRectangle();
    void canvasTextStandsBelowItsPoint();
    void canvasTextMatchesPlainDrawing_data();
    void canvasTextMatchesPlainDrawing();

    void planPageRows_data();
    void planPageRows();
    void planPageOptions_data();
    void planPageOptions();
    void planPageDayKinds_data();
    void planPageDayKinds();
    void planPageTexts();
    void longActivity();

    void hoursProof_data();
    void hoursProof();
    void hoursProofWithoutHours();
    void hoursProofHasNoColours();

    void yearMissingDays_data();
    void yearMissingDays();
    void yearOnlyMarch();
    void yearWithoutFiles();
    void yearColours_data();
    void yearColours();
    void yearUnreadableFiles();
    void yearDamagedDayLine();

    void drawPrintPage_data();
    void drawPrintPage();
    void footerFromTheClock();
};

void TestPrintLayouts::initTestCase()
{
    // Fixed once for all tests so every footer and anything else taken from Clock is the same in
    // each run.
    Clock::setFixed(Moment);
}

void TestPrintLayouts::cleanupTestCase()
{
    Clock::reset();
}

void TestPrintLayouts::fontCellHeights_data()
{
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<bool>("bold");
    // Three cell heights, each regular and bold: six rows.
    for (const int height : { 60, 48, 42 }) {
        for (const bool bold : { false, true }) {
            QTest::addRow("%d %s", height, bold ? "bold" : "regular") << height << bold;
        }
    }
}

void TestPrintLayouts::fontCellHeights()
{
    QFETCH(int, cellHeight);
    QFETCH(bool, bold);
    const QFont font = FontFaces::TahomaWithCellHeight(cellHeight, bold);
    // The font resolves to the requested family rather than a substitute, and its cell height is
    // exactly the one asked for.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Tahoma"));
    QCOMPARE(FontFaces::FontCellMetrics(font).Height(), cellHeight);
    QCOMPARE(font.bold(), bold);

    // The letters fit the line: accents above capitals and descenders stay inside it.
    QImage image(400, 100, QImage::Format_RGB32);
    // White background so any dark pixel comes from the text drawn at y 20.
    image.fill(Qt::white);
    {
        PageCanvas canvas(image);
        canvas.SetFont(cellHeight, bold);
        canvas.TextOut(10, 20, QStringLiteral("ÄÖÜgjpy"));
    }
    // No ink in rows 0 to 19 above the cell and none from 20 + cellHeight down (rows 80 to 99 for
    // height 60); some ink in the cell's first six rows shows the accents reach its top.
    QVERIFY(!hasInk(image, QRect(0, 0, 400, 20)));
    QVERIFY(!hasInk(image, QRect(0, 20 + cellHeight, 400, 100 - 20 - cellHeight)));
    QVERIFY(hasInk(image, QRect(0, 20, 400, 6)));
}

void TestPrintLayouts::boldLooksBold()
{
    // Regular text goes into rows 0 to 99 and bold into rows 100 to 199, each measured separately
    // below.
    QImage image(1200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        PageCanvas canvas(image);
        canvas.SetFont(42);
        canvas.TextOut(0, 0, QStringLiteral("Stundennachweis"));
        canvas.SetFont(42, true);
        canvas.TextOut(0, 100, QStringLiteral("Stundennachweis"));
    }
    const int regular = countPixels(image, QRect(0, 0, 1200, 100), isInk);
    const int bold = countPixels(image, QRect(0, 100, 1200, 100), isInk);
    // Bold must give more than a quarter more ink pixels, in integer arithmetic: 4000 regular
    // pixels need more than 5000 bold ones.
    QVERIFY2(bold > regular * 5 / 4, qPrintable(QStringLiteral("%1 %2").arg(bold).arg(regular)));
}

void TestPrintLayouts::createPage_data()
{
    QTest::addColumn<int>("printIndex");
    QTest::addColumn<QSize>("size");
    // Indices 1 and 2 give portrait pages, 3 a landscape page with width and height swapped.
    QTest::newRow("plan page") << 1 << QSize(2400, 3350);
    QTest::newRow("hours proof") << 2 << QSize(2400, 3350);
    QTest::newRow("year overview") << 3 << QSize(3350, 2400);
}

void TestPrintLayouts::createPage()
{
    QFETCH(int, printIndex);
    QFETCH(QSize, size);
    const QImage page = CreatePage(printIndex);
    QCOMPARE(page.size(), size);
    // A fresh page is opaque, 32 bits deep and entirely white; QImage equality compares format and
    // every pixel.
    QVERIFY(!page.hasAlphaChannel());
    QCOMPARE(page.depth(), 32);
    QImage white(size, page.format());
    white.fill(Qt::white);
    QCOMPARE(page, white);
}

void TestPrintLayouts::canvasRectanglesAndLines()
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        PageCanvas canvas(image);
        // Arguments are left, top, right and bottom with the far edges left out: the blue covers x
        // 10 to 19 and y 10 to 14, as the probes at (20, 14) and (19, 15) show.
        canvas.FillRect(10, 10, 20, 15, Qt::blue);
        // Lines take LineGrey and a width of two pixels without being given a colour.
        canvas.Line(30, 40, 50, 40);
        canvas.Line(70, 60, 60, 60);
        // Vertical from 10 to 30: columns 79 and 80, rows 10 to 29.
        canvas.Line(80, 10, 80, 30);
    }
    checkProbes(image,
                { { 10, 10, 0x0000FF },
                  { 19, 14, 0x0000FF },
                  { 20, 14, White },
                  { 19, 15, White },
                  { 9, 10, White },
                  { 10, 9, White },
                  // A line at y covers the rows y - 1 and y, its end point left out.
                  { 30, 39, LineGrey },
                  { 30, 40, LineGrey },
                  { 49, 40, LineGrey },
                  { 50, 40, White },
                  { 29, 40, White },
                  { 30, 38, White },
                  { 30, 41, White },
                  // Drawn backwards, the start is in and the end is out.
                  { 70, 60, LineGrey },
                  { 61, 59, LineGrey },
                  { 60, 60, White },
                  { 71, 60, White },
                  // A line at x covers the columns x - 1 and x.
                  { 79, 10, LineGrey },
                  { 80, 29, LineGrey },
                  { 80, 30, White },
                  { 78, 20, White },
                  { 81, 20, White } });
}

void TestPrintLayouts::canvasTextWithoutBackground()
{
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        PageCanvas canvas(image);
        // The yellow fill stands for whatever is already on the page; text drawn over it must
        // leave it untouched outside the glyphs.
        canvas.FillRect(0, 0, 300, 100, Qt::yellow);
        canvas.SetFont(42);
        canvas.TextOut(10, 10, QStringLiteral("I I"));
    }
    QVERIFY(hasInk(image, QRect(10, 10, 40, 42)));
    // Between the letters and around them the page stays as it was.
    const int blank = tableWidth(QStringLiteral("I "));
    QCOMPARE(rgbAt(image, 10 + blank - 2, 30), QColor(Qt::yellow).rgb() & 0xFFFFFF);
    QCOMPARE(rgbAt(image, 5, 30), QColor(Qt::yellow).rgb() & 0xFFFFFF);
}

void TestPrintLayouts::canvasTextInRectangle()
{
    QImage image(600, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The canvas is kept alive here so its recorded texts can be read after both calls; the
    // rectangle arguments are left, top, right and bottom.
    PageCanvas canvas(image);
    canvas.SetFont(42);
    // Too long for its rectangle: cut at both sides, its end at the right edge.
    canvas.TextRect(200, 20, 300, 60, QStringLiteral("WWWWWWWWWW"), Qt::AlignRight);
    // "&" is a character like any other.
    canvas.TextRect(400, 20, 500, 60, QStringLiteral("&"), Qt::AlignLeft);
    const QList<PageText> texts = canvas.Texts();
    QCOMPARE(texts.size(), 2);
    // Right-aligned means the text's end sits on the right edge 300, so a text wider than the box
    // starts left of 200 and the clip cuts it at both sides.
    QCOMPARE(texts[0].X + texts[0].Width, 300);
    // The clip is the rectangle turned into x, y, width and height: 300 - 200 by 60 - 20.
    QCOMPARE(texts[0].Clip, QRect(200, 20, 100, 40));
    QCOMPARE(texts[1].X, 400);
    // A positive width shows "&" produced a glyph of its own.
    QVERIFY(texts[1].Width > 0);

    QVERIFY(hasInk(image, QRect(200, 20, 100, 40)));
    // No ink left of 200 or between 300 and 399: the overlong text is cut at both sides of its
    // box.
    QVERIFY(!hasInk(image, QRect(0, 0, 200, 100)));
    QVERIFY(!hasInk(image, QRect(300, 0, 100, 100)));
    QVERIFY(hasInk(image, QRect(400, 20, 100, 40)));
}

void TestPrintLayouts::canvasTextMatchesPlainDrawing_data()
{
    // The rows cover blanks at the end, symbols that need other fonts, mixed writing direction, a
    // tab and a line feed, each of which must draw exactly as QPainter::drawText does.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<bool>("bold");
    QTest::newRow("times") << QStringLiteral("06:00 - 14:30 Uhr") << 42 << false;
    QTest::newRow("umlauts and ampersand") << QStringLiteral("Büro & Lager, Größe") << 42 << false;
    QTest::newRow("bold") << QStringLiteral("Dienstplan für März 2016") << 58 << true;
    QTest::newRow("small") << QStringLiteral("Seite 1 von 1") << 17 << false;
    QTest::newRow("trailing blanks") << QStringLiteral("Frei   ") << 42 << false;
    QTest::newRow("other fonts") << QStringLiteral("✓ → € ½ Ωmega") << 42 << false;
    QTest::newRow("right to left") << QStringLiteral("Schicht שלום 12") << 42 << false;
    QTest::newRow("tab") << QStringLiteral("a\tb") << 42 << false;
    QTest::newRow("line feed") << QStringLiteral("oben\nunten") << 42 << false;
}

// Texts are laid out once per page and drawn from their glyphs; the pixels and the widths are
// those of drawing each text at its baseline.
void TestPrintLayouts::canvasTextMatchesPlainDrawing()
{
    QFETCH(QString, text);
    QFETCH(int, cellHeight);
    QFETCH(bool, bold);
    QImage drawn(900, 160, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QImage expected = drawn;
    // The ascent from FontCellMetrics turns the canvas's top-left position into the baseline that
    // drawText expects.
    int ascent = 0;
    QFont font;
    {
        PageCanvas canvas(drawn);
        canvas.SetFont(cellHeight, bold);
        font = canvas.Font();
        // Twice: the second time comes from the laid-out text.
        canvas.TextOut(13, 20, text);
        // Right-aligned in the box from 20 to 800 and 90 to 150, so the expected drawing starts at
        // 800 minus the advance and is clipped to QRect(20, 90, 780, 60).
        canvas.TextRect(20, 90, 800, 150, text, Qt::AlignRight);
        ascent = FontFaces::FontCellMetrics(font).Ascent;
        const QFontMetrics metrics(font, &drawn);
        // Each recorded width equals the advance QFontMetrics gives on the same image, blanks at
        // the end included.
        for (const PageText &shown : canvas.Texts())
            QCOMPARE(shown.Width, metrics.horizontalAdvance(text));
    }
    {
        QPainter painter(&expected);
        // The reference uses anti-aliased black text in the canvas's font, so the canvas must draw
        // the same way for the images to match.
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(13, 20 + ascent), text);
        // The clip is set only after the first text, so it limits just the right-aligned one.
        painter.setClipRect(QRect(20, 90, 780, 60));
        painter.drawText(
            QPoint(800 - QFontMetrics(font, &expected).horizontalAdvance(text), 90 + ascent), text);
    }
    // Both texts together must give the same pixels as the plain drawing, compared over the whole
    // image.
    QCOMPARE(drawn, expected);
}

void TestPrintLayouts::canvasTextStandsBelowItsPoint()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        PageCanvas canvas(image);
        canvas.SetFont(42);
        canvas.TextOut(10, 50, QStringLiteral("H"));
    }
    // The capital starts below the internal leading and ends on the baseline, 35 pixels down.
    QVERIFY(!hasInk(image, QRect(0, 0, 300, 55)));
    // Ink in rows 55 to 69 and 80 to 84 is the capital's body; with the baseline at 50 + 35 = 85,
    // rows from 86 on stay white.
    QVERIFY(hasInk(image, QRect(10, 55, 40, 15)));
    QVERIFY(hasInk(image, QRect(10, 80, 40, 5)));
    QVERIFY(!hasInk(image, QRect(0, 86, 300, 114)));
}

void TestPrintLayouts::planPageRows_data()
{
    QTest::addColumn<bool>("user");
    QTest::addColumn<QString>("planId");
    QTest::addColumn<int>("topLine");
    QTest::addColumn<int>("lastLine");

    // The user line puts the title's line at 152 instead of 92. The last line is topLine + 50 *
    // (days + 1): 152 + 50 * 32 = 1752 for 31 days and 152 + 50 * 29 = 1602 for 28.
    QTest::newRow("31 days with the user line") << true << "03.2015" << 152 << 1752;
    QTest::newRow("31 days without the user line") << false << "03.2015" << 92 << 1692;
    QTest::newRow("28 days") << true << "02.2015" << 152 << 1602;
    QTest::newRow("29 days") << true << "02.2016" << 152 << 1652;
    QTest::newRow("30 days without the user line") << false << "04.2015" << 92 << 1642;
}

void TestPrintLayouts::planPageRows()
{
    QFETCH(bool, user);
    QFETCH(QString, planId);
    QFETCH(int, topLine);
    QFETCH(int, lastLine);

    TMonthPlan plan = monthPlan(planId);
    // Days 2 and 5 have hours (day 5 without a shift), day 3 is "U" and day 4 "K": two work days,
    // one vacation day, one sick day and 8,00 + 7,50 = 15,50 hours.
    setDay(plan, 2, QStringLiteral("S1"), QStringLiteral("8,00"));
    setDay(plan, 3, QStringLiteral("U"));
    setDay(plan, 4, QStringLiteral("K"));
    setDay(plan, 5, QString(), QStringLiteral("7,50"));
    PrintRequest printRequest = request(PrintRequest::PlanPage, plan, planId);
    printRequest.PrintOptions.User = user;
    const Drawn drawn = draw(printRequest);

    // The header texts stand 4 pixels under the title's line, the days 50 pixels apart from the
    // row after it.
    const int headerY = topLine + 4;
    const int firstDayY = headerY + 50;
    const int days = plan.rowCount() - 1;
    // Checks the data row against the row arithmetic before any drawing is looked at, so a wrong
    // table row fails here.
    QCOMPARE(lastLine, firstDayY + 50 * days - 4);
    const int summaryY = lastLine + 12;

    QCOMPARE(
        textsAt(drawn.texts, headerY),
        strings({ "Tag", "Schicht", "Dienstzeit", "Pausen", "Tätigkeit", "Stunden", "Bemerkung" }));
    for (const PageText &text : drawn.texts) {
        if (text.Y == headerY) {
            QVERIFY(text.Bold);
            QCOMPARE(text.CellHeight, 42);
        }
    }
    // The first day's label stands in the first row at x 30.
    QCOMPARE(textOf(drawn.texts, plan.cell(DayColumn, 1)).Y, firstDayY);
    QCOMPARE(textOf(drawn.texts, plan.cell(DayColumn, 1)).X, 30);
    QCOMPARE(textOf(drawn.texts, plan.cell(DayColumn, days)).Y, firstDayY + 50 * (days - 1));
    QCOMPARE(textOf(drawn.texts, QStringLiteral("Arbeitstage: 2")).Y, summaryY);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("Urlaubstage: 1")).Y, summaryY + 50);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("Krankentage: 1")).Y, summaryY + 100);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("15,50")).Y, summaryY);
    // The footer stays at y 3240 whatever the length of the month or the user line.
    QCOMPARE(textOf(drawn.texts, Footer).Y, 3240);
    if (user)
        QCOMPARE(textOf(drawn.texts, QStringLiteral("Anna Meier")).Y, 92);
    else
        QVERIFY(!hasText(drawn.texts, QStringLiteral("Anna Meier")));

    // Lines are two pixels thick, as canvasRectanglesAndLines shows: y - 1 and y. The frame runs
    // from x 19/20 to 2379/2380, the first column line at 139/140 stops at the last line.
    checkProbes(drawn.image,
                { // The line under the title, and none above it.
                  { 1300, topLine - 2, White },
                  { 1300, topLine - 1, LineGrey },
                  { 1300, topLine, LineGrey },
                  { 20, topLine, LineGrey },
                  { 18, topLine + 20, White },
                  // The shaded header row and the line under it.
                  { 1300, topLine + 1, Shade },
                  { 1300, headerY + 44, Shade },
                  { 1300, headerY + 45, LineGrey },
                  { 1300, headerY + 46, LineGrey },
                  // The line under the last day, the column lines down to it.
                  { 1300, lastLine - 1, LineGrey },
                  { 1300, lastLine, LineGrey },
                  { 1300, lastLine + 1, White },
                  { 139, firstDayY + 100, LineGrey },
                  { 140, firstDayY + 100, LineGrey },
                  { 140, firstDayY - 2, LineGrey },
                  { 141, firstDayY - 2, White },
                  { 140, lastLine + 1, White },
                  { 2380, topLine + 1, LineGrey },
                  { 2380, lastLine - 2, LineGrey },
                  { 2381, lastLine - 2, White },
                  { 20, lastLine + 1, White } });
    // The summary has ink in x 20 to 419, and nothing else is drawn between it and the footer.
    QVERIFY(hasInk(drawn.image, QRect(20, summaryY, 400, 40)));
    QVERIFY(!hasInk(drawn.image, QRect(0, summaryY + 150, 2400, 3240 - summaryY - 150)));
    // Footer ink lies in x 1800 to 2379, towards the right edge of the page.
    QVERIFY(hasInk(drawn.image, QRect(1800, 3240, 580, 42)));
}

void TestPrintLayouts::planPageOptions_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("colors");
    QTest::addColumn<Probes>("probes");
    QTest::addColumn<bool>("summary");

    // March 2015 with the user line: 1 March is a Sunday (y 206), then F, U, K and a plain day
    // with hours at y 256, 306, 356 and 406.
    const Probes always { { 1300, 151, LineGrey },
                          { 1300, 152, LineGrey },
                          { 1300, 150, White },
                          { 1300, 253, White },
                          { 1300, 420, White } };

    // With every option: shaded header, grid lines under it and between days, and each day kind in
    // its own fill with the column line at 139/140 drawn over it.
    QTest::newRow("all on") << true << true << true
                            << (always
                                + Probes { { 25, 154, Shade },
                                           { 1300, 154, Shade },
                                           { 1300, 202, LineGrey },
                                           { 22, 215, Color2 },
                                           { 1300, 215, Color2 },
                                           { 1300, 265, Color3 },
                                           { 1300, 255, Color3 },
                                           { 1300, 300, Color3 },
                                           { 1300, 301, LineGrey },
                                           { 1300, 315, Color4 },
                                           { 1300, 365, Color5 },
                                           { 138, 265, Color3 },
                                           { 139, 265, LineGrey },
                                           { 140, 265, LineGrey },
                                           { 141, 265, Color3 },
                                           { 2378, 265, Color3 },
                                           { 2379, 265, LineGrey } })
                            << true;
    // Without the grid the header shading runs on where the column line would be and no lines are
    // left; the last column of these rows shows that the summary goes with the grid.
    QTest::newRow("grid off") << false << true << true
                              << (always
                                  + Probes { { 1300, 154, Shade },
                                             { 1300, 202, White },
                                             { 1300, 265, Color3 },
                                             { 1300, 301, White },
                                             { 139, 265, White },
                                             { 140, 265, White },
                                             { 140, 420, White },
                                             { 2379, 265, White },
                                             { 140, 180, Shade } })
                              << false;
    // Without the header option the header row is white, while the grid still draws the column
    // line through it.
    QTest::newRow("header off") << true << false << true
                                << (always
                                    + Probes { { 25, 154, White },
                                               { 1300, 154, White },
                                               { 1300, 200, White },
                                               { 140, 180, LineGrey },
                                               { 1300, 265, Color3 } })
                                << true;
    // Without colours the day fills are white, but the header keeps its shading.
    QTest::newRow("colours off") << true << true << false
                                 << (always
                                     + Probes { { 1300, 154, Shade },
                                                { 22, 215, White },
                                                { 1300, 215, White },
                                                { 1300, 265, White },
                                                { 1300, 315, White },
                                                { 1300, 365, White },
                                                { 140, 265, LineGrey } })
                                 << true;
    QTest::newRow("all off") << false << false << false
                             << (always
                                 + Probes { { 1300, 154, White },
                                            { 1300, 202, White },
                                            { 1300, 265, White },
                                            { 140, 265, White } })
                             << false;
}

void TestPrintLayouts::planPageOptions()
{
    QFETCH(bool, grid);
    QFETCH(bool, header);
    QFETCH(bool, colors);
    QFETCH(Probes, probes);
    QFETCH(bool, summary);

    const QString planId = QStringLiteral("03.2015");
    TMonthPlan plan = monthPlan(planId);
    setDay(plan, 2, QStringLiteral("F"));
    setDay(plan, 3, QStringLiteral("U"));
    setDay(plan, 4, QStringLiteral("K"));
    setDay(plan, 5, QStringLiteral("S1"), QStringLiteral("8,00"));
    PrintRequest printRequest = request(PrintRequest::PlanPage, plan, planId);
    printRequest.PrintOptions.Grid = grid;
    printRequest.PrintOptions.Header = header;
    printRequest.PrintOptions.Colors = colors;
    const Drawn drawn = draw(printRequest);

    checkProbes(drawn.image, probes);
    // The Sunday's day number is red whatever the colours.
    QVERIFY(hasRed(drawn.image, QRect(30, 206, 110, 42)));
    QVERIFY(!hasRed(drawn.image, QRect(30, 256, 110, 42)));
    // With 31 days and the user line the summary starts at 1752 + 12 = 1764.
    QCOMPARE(!textsAt(drawn.texts, 1764).isEmpty(), summary);
    // The area spans the page's inner width from 20 to 2379 over the summary's three lines.
    QCOMPARE(hasInk(drawn.image, QRect(20, 1764, 2360, 140)), summary);
    QCOMPARE(textOf(drawn.texts, Footer).Y, 3240);
    QVERIFY(hasInk(drawn.image, QRect(1800, 3240, 580, 42)));
}

void TestPrintLayouts::planPageDayKinds_data()
{
    QTest::addColumn<QString>("planId");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<bool>("red");

    // The rows show that a Sunday or holiday beats any shift, that "U", "F" and "K" match whatever
    // their case but only exactly ("U " and "FU" get no fill), and that the Region number decides
    // which days are holidays.
    QTest::newRow("Sunday that is a holiday") << "12.2016" << 0 << 25 << "" << Color2 << true;
    QTest::newRow("holiday on a Monday") << "12.2016" << 0 << 26 << "" << Color2 << true;
    QTest::newRow("holiday with U") << "12.2016" << 0 << 26 << "U" << Color2 << true;
    QTest::newRow("Sunday with U") << "12.2016" << 0 << 4 << "U" << Color2 << true;
    QTest::newRow("plain Sunday") << "12.2016" << 0 << 11 << "" << Color2 << true;
    QTest::newRow("lower-case u") << "12.2016" << 0 << 5 << "u" << Color4 << false;
    QTest::newRow("blank before U") << "12.2016" << 0 << 6 << " U" << White << false;
    QTest::newRow("U with a blank after") << "12.2016" << 0 << 6 << "U " << White << false;
    QTest::newRow("lower-case f") << "12.2016" << 0 << 3 << "f" << Color3 << false;
    QTest::newRow("K") << "12.2016" << 0 << 7 << "K" << Color5 << false;
    QTest::newRow("lower-case k") << "12.2016" << 0 << 7 << "k" << Color5 << false;
    QTest::newRow("other shift") << "12.2016" << 0 << 8 << "FU" << White << false;
    QTest::newRow("plain day") << "12.2016" << 0 << 8 << "" << White << false;
    QTest::newRow("regional holiday in Bayern") << "01.2016" << 2 << 6 << "" << Color2 << true;
    QTest::newRow("no holiday in Berlin") << "01.2016" << 3 << 6 << "" << White << false;
}

void TestPrintLayouts::planPageDayKinds()
{
    QFETCH(QString, planId);
    QFETCH(int, region);
    QFETCH(int, day);
    QFETCH(QString, shift);
    QFETCH(QRgb, fill);
    QFETCH(bool, red);

    TMonthPlan plan = monthPlan(planId);
    plan.setCell(ShiftColumn, day, shift);
    PrintRequest printRequest = request(PrintRequest::PlanPage, plan, planId);
    printRequest.Region = region;
    const Drawn drawn = draw(printRequest);

    // Row tops as in planPageOptions: 206 for day 1 when the user line is shown, 50 pixels further
    // for each day.
    const int y = 206 + 50 * (day - 1);
    // Probes at the left edge, the middle and near the right edge show the fill covers the whole
    // row.
    checkProbes(drawn.image, { { 1300, y + 10, fill }, { 22, y + 10, fill }, { 2370, y, fill } });
    QCOMPARE(hasRed(drawn.image, QRect(30, y, 110, 42)), red);
    // Only the day number is ever red.
    QVERIFY(!hasRed(drawn.image, QRect(141, y, 2239, 42)));
}

void TestPrintLayouts::planPageTexts()
{
    const QString planId = QStringLiteral("12.2016");
    TMonthPlan plan = monthPlan(planId);
    setDay(plan, 4, QStringLiteral("U"));
    setDay(plan, 5, QStringLiteral("u"));
    setDay(plan, 6, QStringLiteral(" U"));
    setDay(plan, 7, QStringLiteral("K"));
    setDay(plan, 8, QStringLiteral("S & T"), QStringLiteral("8,00"),
           QStringLiteral("Büro & Lager"));
    setDay(plan, 9, QStringLiteral("S1"), QStringLiteral("12,25"));
    PrintRequest printRequest = request(PrintRequest::PlanPage, plan, planId);
    // Blanks around title and user are dropped on the plan page; the hours proof keeps them in the
    // user line.
    printRequest.PrintTitle = QStringLiteral("  Dienstplan für Dezember 2016 ");
    printRequest.PrintUser = QStringLiteral(" Anna Meier  ");
    const Drawn drawn = draw(printRequest);

    const PageText title = textOf(drawn.texts, QStringLiteral("Dienstplan für Dezember 2016"));
    QCOMPARE(title.Y, 20);
    QVERIFY(title.Bold);
    QCOMPARE(title.CellHeight, 60);
    // Centred on 1200, half the page width, using integer division of the width.
    QCOMPARE(title.X, 1200 - title.Width / 2);
    const PageText user = textOf(drawn.texts, QStringLiteral("Anna Meier"));
    QCOMPARE(user.X, 20);
    QCOMPARE(user.Y, 92);
    QCOMPARE(user.CellHeight, 48);
    QVERIFY(!user.Bold);

    // The hours stand right-aligned in their column, 15 pixels before its right edge.
    const PageText hours = textOf(drawn.texts, QStringLiteral("12,25"));
    QCOMPARE(hours.X + hours.Width, 1575);
    // Day 9 stands eight rows below day 1 at 206.
    QCOMPARE(hours.Y, 206 + 50 * 8);
    // The hours' clip runs from 1430 to 1574, the right end matching their right edge.
    QCOMPARE(hours.Clip, QRect(1430, hours.Y, 145, 40));
    const PageText activity = textOf(drawn.texts, QStringLiteral("Büro & Lager"));
    QCOMPARE(activity.X, 760);
    // The activity has no clip on the plan page, so a long activity runs on across the next
    // columns, as longActivity checks.
    QVERIFY(!activity.Clip);
    // The shift stands 10 pixels right of the column line at 140.
    QCOMPARE(textOf(drawn.texts, QStringLiteral("S & T")).X, 150);

    // The day label carries its colour: red for the Sunday and the holiday after it, black for the
    // next plain day.
    QCOMPARE(textOf(drawn.texts, QStringLiteral("25 So")).Color, QColor(Qt::red));
    QCOMPARE(textOf(drawn.texts, QStringLiteral("26 Mo")).Color, QColor(Qt::red));
    QCOMPARE(textOf(drawn.texts, QStringLiteral("27 Di")).Color, QColor(Qt::black));

    // " U" is counted as a vacation day, though it gets no colour.
    QCOMPARE(textOf(drawn.texts, QStringLiteral("Urlaubstage: 3")).X, 20);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("Krankentage: 1")).X, 20);
    const PageText workDays = textOf(drawn.texts, QStringLiteral("Arbeitstage: 2"));
    QCOMPARE(workDays.X, 20);
    const PageText label = textOf(drawn.texts, QStringLiteral("Arbeitsstunden:"));
    QCOMPARE(label.Y, workDays.Y);
    // The label is placed as if "Arbeitsstunden: " with its trailing blank ended at 1420, so its X
    // is 1420 minus that width.
    QCOMPARE(label.X, 1420 - tableWidth(QStringLiteral("Arbeitsstunden: ")));
    const PageText sum = textOf(drawn.texts, QStringLiteral("20,25"));
    QCOMPARE(sum.Y, workDays.Y);
    QCOMPARE(sum.X + sum.Width, 1575);

    const PageText footer = textOf(drawn.texts, Footer);
    QCOMPARE(footer.X + footer.Width, 2380);
    QCOMPARE(footer.CellHeight, 42);
    // The footer is the last text drawn on the page.
    QCOMPARE(drawn.texts.last().Text, Footer);
}

void TestPrintLayouts::longActivity()
{
    const QString planId = QStringLiteral("03.2015");
    const QString longText
        = QStringLiteral("Inventur im Außenlager mit Bestandsaufnahme aller Regale und Paletten");
    TMonthPlan plan = monthPlan(planId);
    setDay(plan, 3, QStringLiteral("S1"), QStringLiteral("8,00"), longText);
    // Day 3 on the plan page, two rows below day 1 at 206.
    const int y = 206 + 50 * 2;

    const Drawn page = draw(request(PrintRequest::PlanPage, plan, planId));
    const PageText onPage = textOf(page.texts, longText);
    // On the plan page nothing cuts the text, which ends beyond x 1700.
    QVERIFY(onPage.X + onPage.Width > 1700);
    // It runs on over the hours and the remarks columns.
    QVERIFY(hasInk(page.image, QRect(1600, y, 100, 40)));

    const Drawn proof = draw(request(PrintRequest::HoursProof, plan, planId));
    const PageText onProof = textOf(proof.texts, longText);
    // On the hours proof the same text is clipped to its column from 940 to 1585 and stands in the
    // first day row at 514, day 3 being the only day with hours.
    QCOMPARE(onProof.Clip, QRect(940, 514, 1585 - 940, 40));
    QVERIFY(hasInk(proof.image, QRect(1540, 514, 45, 40)));
    // Nothing between its end and the hours but the column line.
    QVERIFY(!hasInk(proof.image, QRect(1585, 514, 13, 40)));
    QVERIFY(!hasInk(proof.image, QRect(1601, 514, 49, 40)));
}

void TestPrintLayouts::hoursProof_data()
{
    QTest::addColumn<bool>("remarks");
    QTest::newRow("without remarks") << false;
    QTest::newRow("with remarks") << true;
}

void TestPrintLayouts::hoursProof()
{
    QFETCH(bool, remarks);

    const QString planId = QStringLiteral("03.2015");
    TMonthPlan plan = monthPlan(planId);
    // Days 2, 5 and 9 have hours; day 10's hours are blanks only and do not count, so three work
    // days with 8,00 + 7,50 + 4,25 = 19,75.
    setDay(plan, 2, QStringLiteral("S1"), QStringLiteral("8,00"));
    setDay(plan, 3, QStringLiteral("U"));
    setDay(plan, 5, QString(), QStringLiteral("7,50"));
    setDay(plan, 9, QStringLiteral("S2"), QStringLiteral(" 4,25 "));
    setDay(plan, 10, QStringLiteral("S2"), QStringLiteral("   "));
    plan.setCell(RemarkColumn, 5, QStringLiteral("Seminar"));
    PrintRequest printRequest = request(PrintRequest::HoursProof, plan, planId);
    printRequest.PrintUser = QStringLiteral(" Anna Meier ");
    printRequest.PrintOptions.Remarks = remarks;
    // Options that belong to the plan page change nothing here.
    printRequest.PrintOptions.User = false;
    printRequest.PrintOptions.Grid = false;
    const Drawn drawn = draw(printRequest);

    const PageText title = textOf(drawn.texts, QStringLiteral("Stundennachweis"));
    QCOMPARE(title.Y, 200);
    QCOMPARE(title.X, 1200 - title.Width / 2);
    QVERIFY(title.Bold);
    QCOMPARE(title.CellHeight, 60);
    // "für: " is put before the user text as given, its blanks kept.
    const PageText user = textOf(drawn.texts, QStringLiteral("für:  Anna Meier "));
    QCOMPARE(user.X, 210);
    QCOMPARE(user.Y, 300);
    QCOMPARE(user.CellHeight, 48);
    const PageText month = textOf(drawn.texts, QStringLiteral("Monat/Jahr: 03/2015"));
    QCOMPARE(month.X, 210);
    QCOMPARE(month.Y, 360);

    QStringList titles
        = strings({ "Tag", "Schicht", "Dienstzeit", "Pausen", "Tätigkeit", "Stunden" });
    if (remarks)
        titles << QStringLiteral("Bemerkung");
    // The header row is at 464; only with remarks does a seventh title follow.
    QCOMPARE(textsAt(drawn.texts, 464), titles);
    // Only the three days with hours, without gaps.
    QCOMPARE(textsAt(drawn.texts, 514).first(), QStringLiteral("02 Mo"));
    QCOMPARE(textsAt(drawn.texts, 564).first(), QStringLiteral("05 Do"));
    QCOMPARE(textsAt(drawn.texts, 614).first(), QStringLiteral("09 Mo"));
    // Day 5 has no shift yet still gives six texts, so empty cells are drawn too; the remark is
    // the seventh.
    QCOMPARE(textsAt(drawn.texts, 564).size(), remarks ? 7 : 6);
    QCOMPARE(hasText(drawn.texts, QStringLiteral("Seminar")), remarks);
    // Nothing stands where a fourth day would be; the summary comes at 674 instead.
    QVERIFY(textsAt(drawn.texts, 664).isEmpty());
    for (const PageText &text : drawn.texts) {
        if (text.Y >= 514 && text.Y <= 614) {
            // Every text in the day rows has a clip 40 pixels high.
            QVERIFY(text.Clip);
            QCOMPARE(text.Clip->height(), 40);
        }
    }
    const PageText hours = textOf(drawn.texts, QStringLiteral(" 4,25 "));
    // The hours are kept as given, blanks included, right-aligned to 1755 in a clip from 1610.
    QCOMPARE(hours.Clip, QRect(1610, 614, 145, 40));
    QCOMPARE(hours.X + hours.Width, 1755);
    const PageText day = textOf(drawn.texts, QStringLiteral("09 Mo"));
    // The day column's clip runs from 210 to 15 pixels before the line at 320.
    QCOMPARE(day.Clip, QRect(210, 614, 320 - 15 - 210, 40));
    QCOMPARE(day.X, 210);

    // The summary under the frame.
    const PageText workDays = textOf(drawn.texts, QStringLiteral("Arbeitstage: 3"));
    QCOMPARE(workDays.X, 210);
    QCOMPARE(workDays.Y, 674);
    const PageText label = textOf(drawn.texts, QStringLiteral("Arbeitsstunden:"));
    // Like on the plan page, but the label ends at 1600 and the sum at 1755.
    QCOMPARE(label.X, 1600 - tableWidth(QStringLiteral("Arbeitsstunden: ")));
    QCOMPARE(label.Y, 674);
    const PageText sum = textOf(drawn.texts, QStringLiteral("19,75"));
    QCOMPARE(sum.X + sum.Width, 1755);
    QCOMPARE(sum.Y, 674);
    QVERIFY(!hasText(drawn.texts, QStringLiteral("Urlaubstage: 1")));
    const PageText footer = textOf(drawn.texts, Footer);
    // The footer ends at 2300, the frame's right edge, not the page's.
    QCOMPARE(footer.X + footer.Width, 2300);
    QCOMPARE(footer.Y, 3240);

    // The frame: the line under the title row and under each day, all eight column lines,
    // the last column framed and empty without remarks.
    checkProbes(drawn.image,
                { { 1000, 458, White },    { 1000, 459, LineGrey }, { 1000, 460, LineGrey },
                  { 1000, 461, White },    { 200, 459, LineGrey },  { 2299, 459, LineGrey },
                  { 2300, 459, White },    { 1000, 510, LineGrey }, { 1000, 560, LineGrey },
                  { 1000, 660, LineGrey }, { 1000, 661, White },    { 199, 461, LineGrey },
                  { 200, 600, LineGrey },  { 201, 600, White },     { 199, 661, White },
                  { 1770, 600, LineGrey }, { 2300, 470, LineGrey }, { 2300, 640, LineGrey },
                  { 2301, 640, White },    { 2300, 661, White } });
    // The remarks column from 1780 to 2279 is empty without remarks; day 2 has no remark, so its
    // row is empty there in both cases.
    QCOMPARE(hasInk(drawn.image, QRect(1780, 464, 500, 42)), remarks);
    QCOMPARE(hasInk(drawn.image, QRect(1780, 564, 500, 40)), remarks);
    QVERIFY(!hasInk(drawn.image, QRect(1780, 514, 500, 40)));
}

void TestPrintLayouts::hoursProofWithoutHours()
{
    const QString planId = QStringLiteral("02.2015");
    TMonthPlan plan = monthPlan(planId);
    setDay(plan, 3, QStringLiteral("U"));
    const Drawn drawn = draw(request(PrintRequest::HoursProof, plan, planId));

    // Even with no days to list, all six titles are drawn.
    QCOMPARE(textsAt(drawn.texts, 464).size(), 6);
    // Without day rows the summary follows directly at 524, under the header's bottom line at
    // 509/510.
    QCOMPARE(textsAt(drawn.texts, 524), strings({ "Arbeitstage: 0", "Arbeitsstunden:", "0,00" }));
    const PageText sum = textOf(drawn.texts, QStringLiteral("0,00"));
    QCOMPARE(sum.X + sum.Width, 1755);
    // The column lines end at the header's bottom line.
    checkProbes(drawn.image,
                { { 199, 500, LineGrey },
                  { 1000, 509, LineGrey },
                  { 1000, 510, LineGrey },
                  { 199, 511, White },
                  { 2300, 511, White },
                  { 1000, 511, White } });
    // Nothing is drawn from y 570 to the footer.
    QVERIFY(!hasInk(drawn.image, QRect(0, 570, 2400, 3240 - 570)));
}

void TestPrintLayouts::hoursProofHasNoColours()
{
    const QString planId = QStringLiteral("03.2015");
    TMonthPlan plan = monthPlan(planId);
    // A Sunday and a "U" day, both with hours, so both rows appear on the proof.
    setDay(plan, 1, QStringLiteral("F"), QStringLiteral("8,00")); // a Sunday
    setDay(plan, 2, QStringLiteral("U"), QStringLiteral("8,00"));
    const Drawn drawn = draw(request(PrintRequest::HoursProof, plan, planId));

    // The header row (470) and both day rows (520, 570) stay white at x 1200: no shading and no
    // day fills.
    checkProbes(drawn.image, { { 1200, 470, White }, { 1200, 520, White }, { 1200, 570, White } });
    QVERIFY(!hasRed(drawn.image, QRect(0, 0, 2400, 3350)));
    // The Sunday's label is black on the proof.
    QCOMPARE(textOf(drawn.texts, QStringLiteral("01 So")).Color, QColor(Qt::black));
}

void TestPrintLayouts::yearMissingDays_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("fillFrom");

    // fillFrom is 401 + 70 * days, the pixel right after the last day's right line: 29 days give
    // 2431, 28 give 2361, 30 give 2501, 31 give 2571.
    QTest::newRow("February of a leap year") << "2016" << 2 << 2431;
    QTest::newRow("February") << "2015" << 2 << 2361;
    QTest::newRow("April") << "2015" << 4 << 2501;
    QTest::newRow("November") << "2015" << 11 << 2501;
    QTest::newRow("January") << "2015" << 1 << 2571;
    QTest::newRow("December") << "2016" << 12 << 2571;
}

void TestPrintLayouts::yearMissingDays()
{
    QFETCH(QString, year);
    QFETCH(int, month);
    QFETCH(int, fillFrom);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Drawn drawn = draw(yearRequest(dir.path(), year));
    QVERIFY(drawn.status.ok());

    // An empty folder is enough: the grid of every month is drawn even without its plan file.
    const int y = yearRowY(month);
    // The last day's right line stays, the lines of the missing days are gone; the month's
    // horizontal lines stay.
    checkProbes(drawn.image,
                { { fillFrom - 1, y + 10, LineGrey },
                  { fillFrom - 2, y + 10, LineGrey },
                  { fillFrom - 1, y - 5, LineGrey },
                  { 2569, y - 4, LineGrey },
                  { 2569, y + 46, LineGrey },
                  { 2400, y - 4, LineGrey } });
    // Each missing day's right line sits at fillFrom + 69 plus 70 per further day (2430 for day 29
    // when fillFrom is 2361); both of its pixels must be white.
    for (int x = fillFrom + 69; x <= 2570; x += 70)
        checkProbes(drawn.image,
                    { { x, y - 3, White }, { x - 1, y + 20, White }, { x, y + 44, White } });
    // Only months shorter than 31 days lose the line at 2569/2570.
    if (fillFrom < 2571)
        checkProbes(drawn.image, { { 2570, y + 10, White }, { 2569, y + 10, White } });
    // Its neighbours keep their lines where they have the days.
    checkProbes(drawn.image, { { 2360, y - 20, LineGrey } });
}

void TestPrintLayouts::yearOnlyMarch()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TMonthPlan march = monthPlan(QStringLiteral("03.2015"));
    setDay(march, 2, QStringLiteral("S1"), QStringLiteral("8,00"));
    // Day 3 has hours but no shift, which the overview shows as "A".
    setDay(march, 3, QString(), QStringLiteral("7,50")); // a time without a shift: "A"
    setDay(march, 4, QStringLiteral("U"));
    setDay(march, 5, QStringLiteral("K"));
    setDay(march, 6, QStringLiteral("Spätdienst"), QStringLiteral("4,25"));
    QVERIFY(savePlan(dir, QStringLiteral("03.2015"), march));
    const Drawn drawn = draw(yearRequest(dir.path(), QStringLiteral("2015")));
    QVERIFY(drawn.status.ok());

    const PageText title = textOf(drawn.texts, QStringLiteral("Jahresübersicht 2015"));
    // Centred on 1675, half the landscape width.
    QCOMPARE(title.X, 1675 - title.Width / 2);
    QCOMPARE(title.Y, 200);
    QVERIFY(title.Bold);
    const PageText user = textOf(drawn.texts, QStringLiteral("Anna Meier"));
    QCOMPARE(user.X, 210);
    QCOMPARE(user.Y, 400);
    QCOMPARE(user.CellHeight, 48);

    const int y = yearRowY(3);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("März")).Y, y);
    QStringList cells;
    for (const PageText &text : drawn.texts) {
        // Texts in the month row between the first day column and the grid's end are day cells;
        // each must stand in the next day's column.
        if (text.Y == y && text.X >= 410 && text.X < 2570) {
            QCOMPARE(text.X, yearDayX(int(cells.size()) + 1));
            cells << text.Text.trimmed();
        }
    }
    // One cell per day, empty days included; shifts are shown as written, whatever their length.
    QCOMPARE(cells.size(), 31);
    QCOMPARE(cells.mid(0, 7), strings({ "", "S1", "A", "U", "K", "Spätdienst", "" }));

    // The month's figures end at their edges; the totals equal them.
    const QList<std::pair<int, QString>> figures { { 2760, QStringLiteral("19,75") },
                                                   { 2910, QStringLiteral("3") },
                                                   { 3030, QStringLiteral("1") },
                                                   { 3150, QStringLiteral("1") } };
    for (const int rowY : { y, 1174 }) {
        for (const auto &[edge, figure] : figures) {
            bool found = false;
            for (const PageText &text : drawn.texts) {
                if (text.Y == rowY && text.Text == figure && text.X + text.Width == edge)
                    found = true;
            }
            QVERIFY2(found, qPrintable(QStringLiteral("%1 at %2").arg(figure).arg(rowY)));
        }
    }
    // No other month has cells or figures.
    for (int month = 1; month <= 12; ++month) {
        // Every other month shows only its name.
        if (month != 3)
            QCOMPARE(textsAt(drawn.texts, yearRowY(month)).size(), 1);
    }
    QVERIFY(hasInk(drawn.image, QRect(yearDayX(2), y, 55, 40)));
    QVERIFY(!hasInk(drawn.image, QRect(yearDayX(2), yearRowY(4), 55, 40)));
}

void TestPrintLayouts::yearWithoutFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PrintRequest printRequest = yearRequest(dir.path(), QStringLiteral("2015"));
    // Turned off to show the year overview draws the user line regardless.
    printRequest.PrintOptions.User = false;
    const Drawn drawn = draw(printRequest);
    QVERIFY(drawn.status.ok());

    QStringList header { QStringLiteral("Monat/Tag") };
    // Day titles are two digits with a leading zero.
    for (int day = 1; day <= 31; ++day)
        header << QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
    header << strings({ "Stunden", "A", "U", "K" });
    QCOMPARE(textsAt(drawn.texts, 504), header);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("Monat/Tag")).X, 210);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("31")).X, 2510);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("Stunden")).X, 2630);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("K")).X, 3120);
    const QStringList months
        = strings({ "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                    "September", "Oktober", "November", "Dezember" });
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(textsAt(drawn.texts, yearRowY(month)), QStringList { months[month - 1] });
    // With no files the totals are zeros, right-aligned to the same edges as the month figures.
    QCOMPARE(textsAt(drawn.texts, 1174), strings({ "0,00", "0", "0", "0" }));
    int column = 0;
    for (const PageText &text : drawn.texts) {
        if (text.Y == 1174)
            QCOMPARE(text.X + text.Width, (std::array { 2760, 2910, 3030, 3150 })[column++]);
    }
    // The legend stands below the totals, 50 pixels apart at x 210.
    QCOMPARE(textOf(drawn.texts, QStringLiteral("A = Arbeitstage")).Y, 1300);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("U = Urlaubstage")).Y, 1350);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("K = Krankentage")).Y, 1400);
    QCOMPARE(textOf(drawn.texts, QStringLiteral("K = Krankentage")).X, 210);
    // The user line whatever the option says.
    QCOMPARE(textOf(drawn.texts, QStringLiteral("Anna Meier")).Y, 400);
    const PageText footer = textOf(drawn.texts, Footer);
    QCOMPARE(footer.X + footer.Width, 3150);
    // The footer ends at 3150 near the bottom of the landscape page.
    QCOMPARE(footer.Y, 2290);

    // The grid in its three blocks, with the gaps between them (probed in July, 31 days).
    checkProbes(drawn.image,
                { { 1000, 499, LineGrey },
                  { 1000, 500, LineGrey },
                  { 1000, 1150, LineGrey },
                  { 1000, 1151, White },
                  { 199, 870, LineGrey },
                  { 200, 870, LineGrey },
                  { 201, 870, Shade },
                  { 400, 870, LineGrey },
                  { 470, 870, LineGrey },
                  { 2569, 870, LineGrey },
                  { 2570, 870, LineGrey },
                  { 2571, 870, White },
                  { 2600, 870, White },
                  { 2600, 600, White },
                  { 2620, 870, LineGrey },
                  { 2700, 600, LineGrey },
                  { 2780, 870, LineGrey },
                  { 2800, 600, White },
                  { 2830, 870, LineGrey },
                  { 2950, 870, LineGrey },
                  { 3070, 870, LineGrey },
                  { 3190, 870, LineGrey },
                  { 3191, 870, White },
                  { 3189, 1150, LineGrey },
                  { 3190, 1150, White },
                  { 3100, 1151, White },
                  // The shaded header row and month column.
                  { 1020, 502, Shade },
                  { 2700, 502, Shade },
                  { 3100, 502, Shade },
                  { 2600, 502, White },
                  { 390, 620, Shade },
                  { 390, 1148, Shade },
                  { 300, 502, White } });
}

void TestPrintLayouts::yearColours_data()
{
    QTest::addColumn<bool>("colors");
    QTest::addColumn<bool>("header");
    QTest::addColumn<Probes>("probes");

    // March 2015: 1 March a Sunday with "U", 2 "F", 3 a time only, 4 "U", 5 "K"; 6 April 2015
    // (Easter Monday) a holiday.
    const int march = yearRowY(3);
    const int april = yearRowY(4);
    // Day 1's "U" yields to the Sunday colour, day 3 with hours only gets no fill, and the April
    // holiday is coloured though April's plan is empty.
    QTest::newRow("colours on") << true << true
                                << Probes { { 402, march - 3, Color2 },
                                            { 468, march + 44, Color2 },
                                            { 469, march + 20, LineGrey },
                                            { 402, march - 4, LineGrey },
                                            { 472, march, Color3 },
                                            { 542, march, White },
                                            { 612, march, Color4 },
                                            { 682, march, Color5 },
                                            { yearDayX(6) - 8, april, Color2 },
                                            { yearDayX(7) - 8, april, White },
                                            { 390, 620, Shade } };
    // Without colours the Sundays and holidays fall back to Shade and the other day kinds to
    // white.
    QTest::newRow("colours off") << false << true
                                 << Probes { { 402, march - 3, Shade },
                                             { 472, march, White },
                                             { 612, march, White },
                                             { 682, march, White },
                                             { yearDayX(6) - 8, april, Shade },
                                             { yearDayX(8) - 8, march, Shade } };
    // Without the header option the header row and month column are white while the grid lines
    // stay.
    QTest::newRow("header off") << true << false
                                << Probes { { 1020, 502, White },    { 2700, 502, White },
                                            { 390, 620, White },     { 400, 620, LineGrey },
                                            { 1000, 550, LineGrey }, { 402, march - 3, Color2 } };
}

void TestPrintLayouts::yearColours()
{
    QFETCH(bool, colors);
    QFETCH(bool, header);
    QFETCH(Probes, probes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TMonthPlan march = monthPlan(QStringLiteral("03.2015"));
    setDay(march, 1, QStringLiteral("U"));
    setDay(march, 2, QStringLiteral("F"));
    setDay(march, 3, QString(), QStringLiteral("8,00"));
    setDay(march, 4, QStringLiteral("u"));
    setDay(march, 5, QStringLiteral("K"));
    QVERIFY(savePlan(dir, QStringLiteral("03.2015"), march));
    // An empty April plan is saved so the April row is read from a file too.
    QVERIFY(savePlan(dir, QStringLiteral("04.2015"), monthPlan(QStringLiteral("04.2015"))));
    PrintRequest printRequest = yearRequest(dir.path(), QStringLiteral("2015"));
    printRequest.PrintOptions.Colors = colors;
    printRequest.PrintOptions.Header = header;
    const Drawn drawn = draw(printRequest);
    QVERIFY(drawn.status.ok());
    checkProbes(drawn.image, probes);
    // Unlike the plan page, the year overview draws no red at all.
    QVERIFY(!hasRed(drawn.image, QRect(0, 0, 3350, 2400)));
}

void TestPrintLayouts::yearUnreadableFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TMonthPlan march = monthPlan(QStringLiteral("03.2015"));
    setDay(march, 2, QStringLiteral("S1"), QStringLiteral("8,00"));
    QVERIFY(savePlan(dir, QStringLiteral("03.2015"), march));
    TMonthPlan june = monthPlan(QStringLiteral("06.2015"));
    setDay(june, 1, QStringLiteral("S2"), QStringLiteral("6,00"));
    QVERIFY(savePlan(dir, QStringLiteral("06.2015"), june));
    QFile broken(dir.filePath(QStringLiteral("05.2015.dpl")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Not a plan file: its loading fails, and the status must name it.
    broken.write("kein Dienstplan\r\n");
    broken.close();

    Drawn drawn = draw(yearRequest(dir.path(), QStringLiteral("2015")));
    // A file that fails to load makes the status fail but leaves the rest of the page drawn.
    QVERIFY(!drawn.status.ok());
    QCOMPARE(drawn.status.message(), PlanLoadFailedMessage(QStringLiteral("05.2015.dpl")));
    QVERIFY(drawn.status.message().contains(QStringLiteral("\"05.2015.dpl\"")));
    // The page is whole: the months around it, the totals, the legend and the footer.
    QCOMPARE(textsAt(drawn.texts, yearRowY(5)), strings({ "Mai" }));
    QVERIFY(textsAt(drawn.texts, yearRowY(3)).contains(QStringLiteral("S1")));
    QVERIFY(textsAt(drawn.texts, yearRowY(6)).contains(QStringLiteral("S2")));
    // Totals from March and June only: 8,00 + 6,00 = 14,00 over two work days.
    QCOMPARE(textsAt(drawn.texts, 1174), strings({ "14,00", "2", "0", "0" }));
    QVERIFY(hasText(drawn.texts, QStringLiteral("K = Krankentage")));
    QCOMPARE(drawn.texts.last().Text, Footer);

    // Several: each named.
    QFile other(dir.filePath(QStringLiteral("11.2015.dpl")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("32\r\n7\r\n");
    other.close();
    drawn = draw(yearRequest(dir.path(), QStringLiteral("2015")));
    QVERIFY(!drawn.status.ok());
    QVERIFY(drawn.status.message().startsWith(QStringLiteral("Die Daten konnten nicht geladen")));
    // With two unreadable files, both are named in quotes, in month order, joined by ", ".
    QVERIFY(drawn.status.message().contains(QStringLiteral("\"05.2015.dpl\", \"11.2015.dpl\"")));
    QCOMPARE(textsAt(drawn.texts, 1174), strings({ "14,00", "2", "0", "0" }));
}

void TestPrintLayouts::yearDamagedDayLine()
{
    // A day line without its day number: the file is read all the same and shown as it is.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile july(dir.filePath(QStringLiteral("07.2015.dpl")));
    QVERIFY(july.open(QIODevice::WriteOnly));
    july.write("3\r\n7\r\nTag,Schicht,Dienstzeit,Pausen,T\xe4tigkeit,Stunden,Bemerkung\r\n"
               "\"01 Mi\",S1, , , ,\"8,00\", \r\nxx,S3, , , ,\"5,00\", \r\n");
    july.close();
    TMonthPlan check;
    // The loader reports the day check failure for this file on its own.
    QCOMPARE(LoadMonthPlan(check, july.fileName()).outcome, PlanLoadResult::DayCheckFailed);

    const Drawn drawn = draw(yearRequest(dir.path(), QStringLiteral("2015")));
    // For the overview the day check failure is no error: the status is ok.
    QVERIFY(drawn.status.ok());
    // Both day lines are shown in order in the first two day columns, the damaged one too, with
    // 8,00 + 5,00 = 13,00 over two work days.
    QCOMPARE(textsAt(drawn.texts, yearRowY(7)),
             strings({ "Juli", "S1", "S3", "13,00", "2", "0", "0" }));
    QCOMPARE(textOf(drawn.texts, QStringLiteral("S3")).X, yearDayX(2));
}

void TestPrintLayouts::drawPrintPage_data()
{
    QTest::addColumn<int>("printIndex");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("titleArea");
    QTest::newRow("plan page") << 1 << QSize(2400, 3350) << QRect(0, 20, 2400, 60);
    QTest::newRow("hours proof") << 2 << QSize(2400, 3350) << QRect(0, 200, 2400, 60);
    QTest::newRow("year overview") << 3 << QSize(3350, 2400) << QRect(0, 200, 3350, 60);
}

void TestPrintLayouts::drawPrintPage()
{
    QFETCH(int, printIndex);
    QFETCH(QSize, size);
    QFETCH(QRect, titleArea);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString planId = QStringLiteral("03.2015");
    PrintRequest printRequest = request(printIndex, monthPlan(planId), planId);
    // The year overview needs its folder instead of the month plan.
    if (printIndex == PrintRequest::YearOverview)
        printRequest = yearRequest(dir.path(), QStringLiteral("2015"));
    const PrintedPage page = DrawPrintPage(printRequest);
    QVERIFY(page.Result.ok());
    QCOMPARE(page.Image.size(), size);
    // Some ink in the title band shows each page kind drew its title.
    QVERIFY(hasInk(page.Image, titleArea));
    // The same page as the layout routine draws.
    QCOMPARE(page.Image, draw(printRequest).image);
}

void TestPrintLayouts::footerFromTheClock()
{
    // Day, month, hour and minute are two digits each; the seconds are dropped.
    QCOMPARE(FooterText(QDateTime(QDate(2015, 3, 5), QTime(4, 7, 9))),
             QStringLiteral("Stand: 05.03.2015 04:07 Uhr"));
    QCOMPARE(FooterText(QDateTime(QDate(2016, 12, 31), QTime(23, 59, 59))),
             QStringLiteral("Stand: 31.12.2016 23:59 Uhr"));

    // A request without its moment takes the clock's.
    const QString planId = QStringLiteral("03.2015");
    PrintRequest printRequest = request(PrintRequest::HoursProof, monthPlan(planId), planId);
    // An empty moment makes the page take its time from Clock.
    printRequest.Moment = QDateTime();
    Clock::setFixed(QDateTime(QDate(2015, 4, 1), QTime(8, 5)));
    const Drawn drawn = draw(printRequest);
    // Moment is restored before the check, since a failing QVERIFY returns at once and would leave
    // the other clock setting for later tests.
    Clock::setFixed(Moment);
    QVERIFY(hasText(drawn.texts, QStringLiteral("Stand: 01.04.2015 08:05 Uhr")));
}

// QTEST_MAIN provides main() for the test object; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(TestPrintLayouts)
#include "TestPrintLayouts.moc"
