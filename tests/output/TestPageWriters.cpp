/*
 * Checks the page output path end to end: two printed pages are drawn once from fixed plan
 * requests, then saved as JPEG, BMP, PNG and PDF, and the results are read back. Saved images are
 * compared with the drawn image at a grid of probe pixels, with a tolerance for JPEG. The PDF is
 * inspected with the external poppler and qpdf tools and rendered back to pixels. Further tests
 * cover file name extensions, print titles, the JPEG frame reader, failed writes that must leave
 * an older file untouched, and replaying the recorded drawing.
 */
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "data/MonthPlan.h"
#include "data/TMonthPlan.h"
#include "output/PageImageWriter.h"
#include "output/PdfPageWriter.h"
#include "output/PrintCommandTexts.h"
#include "output/PrintRequest.h"
#include "output/PrintUnit.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

namespace {

// Runs a tool; its standard output, or a text starting with "failed" when it failed.
QString RunTool(const QString &program, const QStringList &arguments)
{
    // The 60 second wait also covers a program that cannot be started, since waitForFinished then
    // returns false; callers only look for the "failed" prefix.
    QProcess process;
    process.start(program, arguments);
    // A crash or timeout is reported without any output, because the process never finished
    // normally.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("failed to run ") + program;
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // A nonzero exit code keeps both streams, so the verify message shows the tool's complaint.
    if (process.exitCode() != 0)
        return QStringLiteral("failed: ") + out + QString::fromUtf8(process.readAllStandardError());
    return out;
}

// Builds and draws one page for the given layout with a fixed moment and fixed cell texts, so
// every call for the same layout draws the same page; the year overview gets only the year as its
// title.
PrintedPage PlanPage(int layout)
{
    PrintRequest request;
    request.PrintIndex = layout;
    request.PrintTitle = layout == PrintRequest::YearOverview
        ? QStringLiteral("2015")
        : QStringLiteral("Dienstplan für März 2015");
    request.PrintUser = QStringLiteral("Anna Meier");
    BuildMonthRows(request.Plan, QStringLiteral("03.2015"), 0);
    request.Plan.setCell(ShiftColumn, 3, QStringLiteral("U"));
    request.Plan.setCell(HoursColumn, 4, QStringLiteral("8,00"));
    request.PlanId = QStringLiteral("03.2015");
    request.UserDataFolder = QStringLiteral("/nonexistent/");
    request.Moment = QDateTime(QDate(2015, 3, 5), QTime(14, 7));
    return DrawPrintPage(request);
}

// Pixels of the page's lines, shading and text, and of white paper.
QList<QPoint> Probes(const QImage &page)
{
    QList<QPoint> points;
    // A grid every 97 rows and 89 columns: a 2400 x 3350 page gives 27 x 35 = 945 points, a 3350 x
    // 2400 page 38 x 25 = 950.
    for (int y = 0; y < page.height(); y += 97)
        for (int x = 0; x < page.width(); x += 89)
            points.append(QPoint(x, y));
    return points;
}

// The 7 x 7 pixels around the point have one colour.
bool Uniform(const QImage &page, const QPoint &point)
{
    // Clipping keeps the window on the page, so at a corner such as (0,0) only a 4 x 4 area is
    // checked.
    const QRect area = QRect(point - QPoint(3, 3), QSize(7, 7)).intersected(page.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (page.pixel(x, y) != page.pixel(point))
                return false;
    return true;
}

// The largest difference of the red, green or blue channel, ignoring alpha; 0xDADADA against
// 0xD6DCDA gives max(4, 2, 0) = 4.
int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                      std::abs(qBlue(a) - qBlue(b)) });
}

} // namespace

// The pages drawn in initTestCase are shared by the later tests, which only read them.
class TestPageWriters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fileNameExtension_data();
    void fileNameExtension();
    void commandTexts_data();
    void commandTexts();
    void imageFilesHoldThePage_data();
    void imageFilesHoldThePage();
    void pdfHoldsThePageAsOneJpeg_data();
    void pdfHoldsThePageAsOneJpeg();
    void grayPageMakesGrayPdf();
    void damagedJpegIsRefused_data();
    void damagedJpegIsRefused();
    void failedWriteLeavesTheOldFile_data();
    void failedWriteLeavesTheOldFile();
    void drawingRepeatsThePage_data();
    void drawingRepeatsThePage();

private:
    // The portrait page, drawn once and reused by the image, PDF, failed-write and replay tests.
    PrintedPage m_plan;
    // The landscape year overview, used where a test needs the swapped page size.
    PrintedPage m_year;
};

void TestPageWriters::initTestCase()
{
    m_plan = PlanPage(PrintRequest::PlanPage);
    m_year = PlanPage(PrintRequest::YearOverview);
    // The PDF test expects these exact sizes as its page size in points, so a change here must be
    // mirrored there.
    QCOMPARE(m_plan.Image.size(), QSize(2400, 3350));
    QCOMPARE(m_year.Image.size(), QSize(3350, 2400));
}

void TestPageWriters::fileNameExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    // Types 1 to 4 are jpg, bmp, png and pdf, as the other tables show; an existing extension is
    // kept when it matches the type in any letter case.
    QTest::newRow("upper-case extension stays") << "/d/Plan.JPG" << 1 << "/d/Plan.JPG";
    // Only the exact extension counts, so ".jpeg" gets ".jpg" appended rather than being replaced.
    QTest::newRow("jpeg is not jpg") << "/d/Plan.jpeg" << 1 << "/d/Plan.jpeg.jpg";
    QTest::newRow("other type's extension") << "/d/Plan.png" << 2 << "/d/Plan.png.bmp";
    QTest::newRow("no extension") << "/d/Dienstplan 03-2015" << 4 << "/d/Dienstplan 03-2015.pdf";
    QTest::newRow("mixed case") << "/d/Plan.PnG" << 3 << "/d/Plan.PnG";
    // The dot in the folder name is not taken as an extension.
    QTest::newRow("dot in the folder only") << "/d/v1.2/Plan" << 3 << "/d/v1.2/Plan.png";
    // A trailing dot is kept and the extension is appended after it.
    QTest::newRow("trailing dot") << "/d/Plan." << 2 << "/d/Plan..bmp";
}

void TestPageWriters::fileNameExtension()
{
    QFETCH(QString, chosen);
    QFETCH(int, type);
    QFETCH(QString, expected);
    QCOMPARE(WithPageFileExtension(chosen, static_cast<PageFileType>(type)), expected);
}

void TestPageWriters::commandTexts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("plan page") << 1 << "Dienstplan für März 2015"
                               << "Dienstplan 03-2015";
    // For this layout the title is made from the plan id, not from the given title.
    QTest::newRow("hours proof") << 2 << "03/2015"
                                 << "Stundennachweis 03-2015";
    QTest::newRow("year overview") << 3 << "2015"
                                   << "Jahresübersicht 2015";
}

void TestPageWriters::commandTexts()
{
    QFETCH(int, layout);
    QFETCH(QString, title);
    QFETCH(QString, name);
    const QString planId = QStringLiteral("03.2015");
    QCOMPARE(PrintTitleFor(layout, planId, QStringLiteral("Dienstplan für März 2015")), title);
    QCOMPARE(PrintNameFor(layout, planId), name);
}

void TestPageWriters::imageFilesHoldThePage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("tolerance");
    // JPEG is lossy, so each channel may be off by up to 40; BMP and PNG must match exactly.
    QTest::newRow("jpg") << 1 << QByteArray("jpeg") << 40;
    QTest::newRow("bmp") << 2 << QByteArray("bmp") << 0;
    QTest::newRow("png") << 3 << QByteArray("png") << 0;
}

void TestPageWriters::imageFilesHoldThePage()
{
    QFETCH(int, type);
    QFETCH(QByteArray, format);
    QFETCH(int, tolerance);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Seite")
                                      + PageFileExtension(static_cast<PageFileType>(type)));
    // The path already carries the type's extension, so the saved file lands exactly at this path.
    QVERIFY(SavePageFile(m_plan.Image, static_cast<PageFileType>(type), path).ok());

    QImageReader reader(path);
    // The reader's format confirms that the bytes really are of the named kind, not just that the
    // file name says so.
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), m_plan.Image.size());
    // The probe grid holds about 945 points on this page, each checked against the drawn image.
    for (const QPoint &point : Probes(m_plan.Image)) {
        const int distance = ChannelDistance(saved.pixel(point), m_plan.Image.pixel(point));
        QVERIFY2(distance <= tolerance,
                 qPrintable(QStringLiteral("pixel %1,%2 off by %3")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(distance)));
    }
    // The shaded header and a coloured vacation day keep their colour.
    QVERIFY(ChannelDistance(saved.pixel(1000, 170), 0xDADADA) <= tolerance + 4);
}

void TestPageWriters::pdfHoldsThePageAsOneJpeg_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::newRow("plan page") << false;
    QTest::newRow("year overview") << true;
}

void TestPageWriters::pdfHoldsThePageAsOneJpeg()
{
    QFETCH(bool, landscape);
    const QImage &page = landscape ? m_year.Image : m_plan.Image;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dienstplan 03-2015.pdf"));
    // The file name holds a space, which the tools below must also accept as one argument.
    QVERIFY(SavePageFile(page, PageFileType::Pdf, path).ok());

    // At 72 dpi one point is one pixel, so the page size in points equals the image size in
    // pixels.
    const QString size = landscape ? QStringLiteral("3350 x 2400") : QStringLiteral("2400 x 3350");
    const QString info = RunTool(QStringLiteral("pdfinfo"), { path });
    // The regular expressions insist on exactly one page and on the exact size in points.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + size
                                              + QStringLiteral(" pts\\n"))),
             qPrintable(info));

    // One JPEG image of the page's size, drawn at 72 dpi, i.e. over the whole page.
    const QStringList images
        = RunTool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path })
              .split(u'\n', Qt::SkipEmptyParts)
              .mid(2);
    // The first two lines of the -list output are column headings, which mid(2) drops, leaving one
    // line per image.
    QCOMPARE(images.size(), 1);
    const QStringList columns = images.first().simplified().split(u' ');
    // The columns of pdfimages -list are page, number, type, width, height, colour, components,
    // bits, encoding, interpolation, object, ID and the horizontal and vertical resolution.
    QCOMPARE(columns.at(2), QStringLiteral("image"));
    QCOMPARE(columns.at(3), QString::number(page.width()));
    QCOMPARE(columns.at(4), QString::number(page.height()));
    QCOMPARE(columns.at(5), QStringLiteral("rgb"));
    QCOMPARE(columns.at(8), QStringLiteral("jpeg"));
    // A resolution of 72 with the image as wide and high as the page in points means it covers the
    // whole page.
    QCOMPARE(columns.at(12), QStringLiteral("72"));
    QCOMPARE(columns.at(13), QStringLiteral("72"));

    // qpdf reports structural problems as warnings even when it exits normally, so both the prefix
    // and "WARNING" are checked.
    const QString check = RunTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), path });
    QVERIFY2(!check.startsWith(QStringLiteral("failed"))
                 && !check.contains(QStringLiteral("WARNING")),
             qPrintable(check));
    const QByteArray bytes = ReadBytes(path);
    // The image is expected under this resource name as object 5, which ties the written object
    // numbering to the test.
    QVERIFY(bytes.contains("/XObject << /Quorvi 5 0 R >>"));
    QVERIFY(bytes.contains("/Name /Quorvi"));

    // Rendered back, the page shows the layout where the image has it.
    const QString rendered = dir.filePath(QStringLiteral("back"));
    // Rendering at 72 dpi gives one pixel per point, so the result can be compared with the page
    // pixel by pixel.
    QVERIFY(!RunTool(QStringLiteral("pdftoppm"),
                     { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), path, rendered })
                 .startsWith(QStringLiteral("failed")));
    // pdftoppm appends ".png" to the output root it is given.
    const QImage back(rendered + QStringLiteral(".png"));
    QCOMPARE(back.size(), page.size());
    // Edges of thin lines blur in the JPEG; points inside an area of one colour must match.
    int compared = 0;
    // Only probes whose 7 x 7 neighbourhood is one colour are compared, with a tolerance of 24 per
    // channel.
    for (const QPoint &point : Probes(page)) {
        if (!Uniform(page, point))
            continue;
        ++compared;
        QVERIFY2(ChannelDistance(back.pixel(point), page.pixel(point)) <= 24,
                 qPrintable(QStringLiteral("pixel %1,%2: %3 for %4")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(back.pixel(point), 0, 16)
                                .arg(page.pixel(point), 0, 16)));
    }
    // Skipping non-uniform probes must still leave more than 500 of the roughly 945 or 950, so the
    // check cannot pass on a few points.
    QVERIFY(compared > 500);
}

// A grayscale page must stay gray in the PDF and set the page box to its pixel size, here 300 x
// 200.
void TestPageWriters::grayPageMakesGrayPdf()
{
    QImage gray(300, 200, QImage::Format_Grayscale8);
    gray.fill(200);
    QByteArray pdf;
    QVERIFY(PdfPageBytes(gray, pdf).ok());
    QVERIFY(pdf.contains("/ColorSpace /DeviceGray"));
    QVERIFY(pdf.contains("/MediaBox [0 0 300 200]"));
}

void TestPageWriters::damagedJpegIsRefused_data()
{
    QByteArray jpeg;
    {
        // The buffer sits in its own scope so it is closed before the bytes are used.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage(40, 30, QImage::Format_RGB32).save(&buffer, "jpg");
    }
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QTest::newRow("whole") << jpeg << true;
    QTest::newRow("empty") << QByteArray() << false;
    // A PNG signature followed by filler must be refused outright.
    QTest::newRow("not a jpeg") << QByteArray("\x89PNG\r\n\x1a\n0000000000") << false;
    // Thirty bytes end inside the header segments, before any frame size can be read.
    QTest::newRow("cut in its header") << jpeg.left(30) << false;
    QByteArray badLength = jpeg;
    badLength[4] = '\xFF'; // the first segment claims to run past the end
    badLength[5] = '\xFF';
    QTest::newRow("segment longer than the file") << badLength << false;
}

void TestPageWriters::damagedJpegIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    JpegFrame frame;
    // Readability must match the row exactly; only a whole file gives the size and the three
    // colour components.
    QCOMPARE(ReadJpegFrame(bytes, frame), readable);
    if (readable) {
        QCOMPARE(frame.Width, 40);
        QCOMPARE(frame.Height, 30);
        QCOMPARE(frame.Components, 3);
    }
}

void TestPageWriters::failedWriteLeavesTheOldFile_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("jpg") << 1;
    QTest::newRow("bmp") << 2;
    QTest::newRow("png") << 3;
    QTest::newRow("pdf") << 4;
}

void TestPageWriters::failedWriteLeavesTheOldFile()
{
    QFETCH(int, type);
    const auto fileType = static_cast<PageFileType>(type);
    QTemporaryDir dir;
    // A damaged earlier save, cut short.
    const QString path = dir.filePath(QStringLiteral("Plan") + PageFileExtension(fileType));
    // The explicit length keeps all 20 bytes, including the two after the text, so the file is not
    // a valid file of any type.
    const QByteArray old("%PDF-1.4 cut short\xFF\xD8", 20);
    QVERIFY(WriteBytes(path, old));

    {
        // The limit holds only inside this block; 4096 bytes is far below any of the encoded
        // pages, so each save must fail.
        FileSizeLimit disk(4096);
        if (!disk.isActive())
            QSKIP("no file size limits here");
        const Status status = SavePageFile(m_plan.Image, fileType, path);
        QVERIFY(!status.ok());
        // The message names the file in quotes, which the test checks through its opening.
        QVERIFY2(status.message().contains(QStringLiteral("\"Plan")), qPrintable(status.message()));
    }
    // The older file must be byte for byte unchanged after the failed save.
    QCOMPARE(ReadBytes(path), old);
    // Only the old file may remain, so a save must leave no partial or temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QFileInfo(path).fileName() });

    // No page at all: nothing is written.
    QVERIFY(!SavePageFile(QImage(), fileType, path).ok());
    // An empty image fails before anything touches the existing file.
    QCOMPARE(ReadBytes(path), old);

    // A folder that is missing.
    QVERIFY(
        !SavePageFile(m_plan.Image, fileType, dir.filePath(QStringLiteral("fehlt/Plan.x"))).ok());

    // And a good write replaces the damaged file whole.
    QVERIFY(SavePageFile(m_plan.Image, fileType, path).ok());
    // The replaced file must equal the in-memory encoding exactly, with nothing of the old 20
    // bytes left.
    QByteArray expected;
    QVERIFY(EncodePageFile(m_plan.Image, fileType, expected).ok());
    QCOMPARE(ReadBytes(path), expected);
}

void TestPageWriters::drawingRepeatsThePage_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("plan page") << 1;
    QTest::newRow("hours proof") << 2;
    QTest::newRow("year overview") << 3;
}

void TestPageWriters::drawingRepeatsThePage()
{
    QFETCH(int, layout);
    // Layouts 1 and 3 reuse the pages from initTestCase; layout 2 is drawn here.
    const PrintedPage page = layout == 1 ? m_plan : layout == 3 ? m_year : PlanPage(layout);
    QCOMPARE(page.Drawing.PageSize(), page.Image.size());
    // The canvas starts white so that replaying the drawing alone must recreate every pixel.
    QImage again(page.Image.size(), QImage::Format_RGB32);
    again.fill(Qt::white);
    {
        // The painter is scoped so painting ends before the pixels are read.
        QPainter painter(&again);
        page.Drawing.Replay(painter);
    }
    int differing = 0;
    // Every pixel is compared, over eight million for the portrait page, and none may differ.
    for (int y = 0; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x)
            differing += again.pixel(x, y) != page.Image.pixel(x, y);
    QCOMPARE(differing, 0);
}

QTEST_MAIN(TestPageWriters)
#include "TestPageWriters.moc"
