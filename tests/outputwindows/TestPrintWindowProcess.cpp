/*
 * Runs the built program as a separate process on a desktop provided by DesktopDriver and follows
 * one path through it. It confirms the user dialog, opens the plan print preview by keyboard,
 * checks the zoom by screenshot, saves a PDF and checks it with pdfinfo, closes the preview and
 * quits. A temporary home holds a user list and a plan file for the current month, which is also
 * the month the PDF's name must carry. Windows are found by title and addressed by the identifiers
 * that the driver returns, and each step waits for the window it expects before going on.
 */
#include "DesktopDriver.h"
#include "TestFiles.h"
#include "TestPlans.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestFiles::WriteBytes;
using TestPlans::PlanFileBytes;

namespace {

// Returns the tool's standard output, or an empty string when it does not finish within 30
// seconds, which then fails the content checks.
QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Pixels of this colour in the rectangle.
int CountColour(const QImage &image, const QRect &rect, QRgb colour)
{
    // Only the part of the rectangle inside the image is counted. Colours are compared on red,
    // green and blue, with alpha ignored.
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

} // namespace

// The real program under a private X server with a window manager, driven with xdotool as a
// user would: the preview opened from the menu, zoomed, saved as PDF and closed.
class TestPrintWindowProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void previewFromTheMenuSavesAPdf();

private:
    // Visible windows only: a menu's hidden popup may carry the same name.
    void PressKeys(const QString &window, const QString &keys) const;
    // Clicks at a point in the window and then waits 300 ms before the next step.
    void ClickAt(const QString &window, const QPoint &at) const;

    DesktopDriver m_desktop;
    // Kept for the whole test case; the screenshots are written here.
    QTemporaryDir m_shots;
    QString m_home;
};

void TestPrintWindowProcess::initTestCase()
{
    // Both tools must be found on the path, and the run stops early, naming whichever is missing.
    for (const char *tool : { "import", "pdfinfo" }) {
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    }
    QVERIFY2(m_desktop.start(), qPrintable(m_desktop.errorString()));
}

void TestPrintWindowProcess::cleanupTestCase()
{
    m_desktop.stop();
}

void TestPrintWindowProcess::PressKeys(const QString &window, const QString &keys) const
{
    for (const QString &key : keys.split(u' '))
        m_desktop.PressIn(window, key);
}

void TestPrintWindowProcess::ClickAt(const QString &window, const QPoint &at) const
{
    m_desktop.ClickIn(window, at.x(), at.y());
    QTest::qWait(300);
}

void TestPrintWindowProcess::previewFromTheMenuSavesAPdf()
{
    const QDate today = QDate::currentDate();
    // The plan id comes from today's date, so the file written here is the current month's.
    const QString planId = PlanId(today.year(), today.month());
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString data = home.filePath(QStringLiteral("Documents/Turvalo/Daten/"));
    QVERIFY(QDir().mkpath(data + QStringLiteral("Anna")));
    // A user list holding the single user "Anna", with a CRLF line ending.
    QVERIFY(WriteBytes(data + QStringLiteral("user.dat"), "Anna\r\n"));
    QVERIFY(WriteBytes(data + QStringLiteral("Anna/") + PlanFileName(planId),
                       PlanFileBytes(planId, 3, QStringLiteral("U"))));

    m_home = home.path();
    QProcess program;
    const QString userDialog = m_desktop.StartProgram(program, QStringLiteral(TURVALO_EXE), m_home);
    // If the test stops early, the program is killed when the guard goes out of scope, so no
    // process outlives the test.
    auto stopProgram = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });
    QVERIFY2(!userDialog.isEmpty(), "the user dialog did not open");
    const QString mainWindow
        = m_desktop.WaitForWindow(QStringLiteral("Turvalo (64-bit) © Nordavik"));
    QVERIFY(!mainWindow.isEmpty());
    // Return accepts the user dialog; the main window counts as ready only once that dialog is
    // gone.
    PressKeys(userDialog, QStringLiteral("Return"));
    QVERIFY(m_desktop.WaitForNoVisibleWindow(QStringLiteral("Benutzerverwaltung")));

    // "Dienstplan" > "Drucken" > "Dienstplan".
    PressKeys(mainWindow, QStringLiteral("alt+d d d"));
    const QString preview = m_desktop.WaitForVisibleWindow(QStringLiteral("Drucken"));
    QVERIFY2(!preview.isEmpty(), "the preview did not open");
    // Gives the preview time to draw before the first screenshot.
    QTest::qWait(800);

    // At the opening size the scroll box shows its colour beside the page; zoomed to the large
    // size the page covers the whole view.
    const QRgb boxColour = 0xBDC7D2;
    const QImage opened
        = m_desktop.Screenshot(preview, m_shots.filePath(QStringLiteral("opened.png")));
    QVERIFY(!opened.isNull());
    // A strip 10 pixels wide and 300 high (3000 pixels), beside a page 716 pixels wide. More than
    // 2000 pixels in the box colour there show the empty box, and none after the zoom shows the
    // page filling it.
    const QRect beside(724, 150, 10, 300);
    QVERIFY2(CountColour(opened, beside, boxColour) > 2000,
             qPrintable(QString::number(CountColour(opened, beside, boxColour))));
    // The page: white paper with the title's dark text near its top.
    QVERIFY(CountColour(opened, QRect(100, 400, 400, 200), 0xFFFFFF) > 40000);

    // The middle of the first toolbar button, Zoom: half of the 54-pixel button width.
    ClickAt(preview, QPoint(27, 40));
    const QImage zoomed
        = m_desktop.Screenshot(preview, m_shots.filePath(QStringLiteral("zoomed.png")));
    QVERIFY(!zoomed.isNull());
    QCOMPARE(CountColour(zoomed, beside, boxColour), 0);

    // "Speichern", as a PDF under the proposed name in the documents folder.
    ClickAt(preview, QPoint(27 + 54 + 54 + 8, 40));
    const QString saveDialog = m_desktop.WaitForVisibleWindow(QStringLiteral("Speichern unter..."));
    QVERIFY2(!saveDialog.isEmpty(), "the save dialog did not open");
    QTest::qWait(500);
    // From the name to the file type, and there the last type: PDF.
    PressKeys(saveDialog, QStringLiteral("Tab End Return"));
    // If the dialog is still open after the first Return, one more Return accepts it.
    if (!m_desktop.WaitForNoVisibleWindow(QStringLiteral("Speichern unter...")))
        PressKeys(saveDialog, QStringLiteral("Return"));
    QVERIFY(m_desktop.WaitForNoVisibleWindow(QStringLiteral("Speichern unter...")));
    const QString question = m_desktop.WaitForVisibleWindow(QStringLiteral("Bestätigung"));
    QVERIFY2(!question.isEmpty(), "no question after the PDF");
    // alt+n answers No to opening the PDF, so no viewer starts.
    PressKeys(question, QStringLiteral("alt+n"));
    QVERIFY(m_desktop.WaitForNoVisibleWindow(QStringLiteral("Bestätigung")));

    // The proposed name is "Dienstplan MM-YYYY": a plan id like "03.2015" gives left(2) "03" and
    // mid(3) "2015".
    const QString pdf = home.filePath(QStringLiteral("Documents/Dienstplan ") + planId.left(2)
                                      + u'-' + planId.mid(3) + QStringLiteral(".pdf"));
    const QString info = RunTool(QStringLiteral("pdfinfo"), { pdf });
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
             qPrintable(pdf + info));
    // One page of 2400 x 3350 points, the same numbers as the page image's pixels.
    QVERIFY2(info.contains(QStringLiteral("2400 x 3350 pts")), qPrintable(info));

    // "Schließen".
    ClickAt(preview, QPoint(27 + 4 * 54 + 3 * 8, 40));
    QVERIFY2(m_desktop.WaitForNoVisibleWindow(QStringLiteral("Drucken")),
             "the preview stayed open");

    // ctrl+b asks to quit, and the confirmation is accepted with Return; the program must then end
    // with exit code 0.
    PressKeys(mainWindow, QStringLiteral("ctrl+b"));
    const QString quit = m_desktop.WaitForVisibleWindow(QStringLiteral("Bestätigung"));
    QVERIFY(!quit.isEmpty());
    PressKeys(quit, QStringLiteral("Return"));
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestPrintWindowProcess)
#include "TestPrintWindowProcess.moc"
