#include "DesktopDriver.h"
#include "SaneTestDevices.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Pixels in the rectangle that are clearly red, green or blue, as SANE's colour test pattern is.
int PatternPixels(const QImage &image, const QRect &rect)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int strongest = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
            const int weakest = qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
            count += strongest - weakest > 100;
        }
    return count;
}

// Pixels in the rectangle that differ from its top-left pixel.
int DifferentPixels(const QImage &image, const QRect &rect)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    const QRgb first = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != first;
    return count;
}

} // namespace

// The real program under a private X server with a window manager and SANE's test scanner,
// driven with xdotool as a user would: documents menu, scan, save, and the file on the side bar.
class TestScanProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void scanFromTheDocumentsMenuIsListed();

private:
    void ClickAt(const QString &window, const QPoint &at) const;
    QImage Screenshot(const QString &window, const QString &name) const;

    SaneTestDevices m_devices;
    DesktopDriver m_desktop;
    QTemporaryDir m_shots;
    QString m_home;
};

void TestScanProcess::initTestCase()
{
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty());
    QVERIFY(m_devices.isValid());
    QVERIFY(m_devices.configure("test\n", SaneTestDevices::A4Conf("Color", 1)));
    QVERIFY2(m_desktop.start(), qPrintable(m_desktop.errorString()));
}

void TestScanProcess::cleanupTestCase()
{
    m_desktop.stop();
}

void TestScanProcess::ClickAt(const QString &window, const QPoint &at) const
{
    m_desktop.ClickIn(window, at.x(), at.y());
    QTest::qWait(400);
}

QImage TestScanProcess::Screenshot(const QString &window, const QString &name) const
{
    return m_desktop.Screenshot(window, m_shots.filePath(name));
}

void TestScanProcess::scanFromTheDocumentsMenuIsListed()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString data = home.filePath(QStringLiteral("Documents/Turvalo/Daten/"));
    QVERIFY(QDir().mkpath(data));
    QVERIFY(TestFiles::WriteBytes(data + QStringLiteral("user.dat"), "Anna\r\n"));
    m_home = home.path();

    QProcess program;
    // The program unloads SANE's test backend at sane_exit, and that backend leaves its reader
    // thread's buffer behind: a sanitizer build would report it at exit from an unknown module.
    // The window tests run the same scan code in-process with leak checks on.
    const QByteArray asanOptions = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS",
            asanOptions + (asanOptions.isEmpty() ? "" : ":") + QByteArray("detect_leaks=0"));
    auto restoreAsan = qScopeGuard([asanOptions] { qputenv("ASAN_OPTIONS", asanOptions); });
    const QString userDialog = m_desktop.StartProgram(program, QStringLiteral(TURVALO_EXE), m_home);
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
    m_desktop.PressIn(userDialog, QStringLiteral("Return"));
    QVERIFY(m_desktop.WaitForNoVisibleWindow(QStringLiteral("Benutzerverwaltung")));
    QTest::qWait(500);

    // The side bar's documents page, empty, and its menu.
    ClickAt(mainWindow, QPoint(880, 615)); // "Dokumente", above "Feiertage" and "Arbeitszeit"
    const QRect list(825, 125, 160, 110);
    const QImage before = Screenshot(mainWindow, QStringLiteral("before.png"));
    QVERIFY(!before.isNull());
    QCOMPARE(DifferentPixels(before, list), 0);
    ClickAt(mainWindow, QPoint(981, 106));
    m_desktop.XdoTool({ QStringLiteral("key"), QStringLiteral("s") });

    const QString scanDialog = m_desktop.WaitForVisibleWindow(QStringLiteral("Dokument scannen"));
    QVERIFY2(!scanDialog.isEmpty(), "the scan dialog did not open");
    QTest::qWait(500);
    ClickAt(scanDialog, QPoint(459, 153)); // "Scanvorgang starten"
    const QString device = m_desktop.WaitForVisibleWindow(QStringLiteral("Scannereinstellungen"));
    QVERIFY2(!device.isEmpty(), "the scanner's settings did not open");
    m_desktop.PressIn(device, QStringLiteral("Return"));
    QVERIFY(m_desktop.WaitForNoVisibleWindow(QStringLiteral("Scannereinstellungen")));

    // The colour page in the preview, its size in the fields.
    QImage scanned;
    QElapsedTimer timer;
    timer.start();
    do {
        QTest::qWait(300);
        scanned = Screenshot(scanDialog, QStringLiteral("scanned.png"));
    } while (PatternPixels(scanned, QRect(25, 95, 340, 475)) < 50000 && timer.elapsed() < 30000);
    QVERIFY2(PatternPixels(scanned, QRect(25, 95, 340, 475)) > 50000,
             qPrintable(QString::number(PatternPixels(scanned, QRect(25, 95, 340, 475)))));

    ClickAt(scanDialog, QPoint(459, 427)); // "Speichern"
    const QString saveDialog = m_desktop.WaitForVisibleWindow(QStringLiteral("Speichern unter..."));
    QVERIFY2(!saveDialog.isEmpty(), "the save dialog did not open");
    QTest::qWait(500);
    m_desktop.XdoTool({ QStringLiteral("type"), QStringLiteral("Rechnung") });
    m_desktop.PressIn(saveDialog, QStringLiteral("Return"));
    QVERIFY(m_desktop.WaitForNoVisibleWindow(QStringLiteral("Speichern unter...")));

    const QString saved
        = home.filePath(QStringLiteral("Documents/Turvalo/Dokumente/Anna/Rechnung.jpg"));
    timer.restart();
    while (!QFile::exists(saved) && timer.elapsed() < 20000)
        QTest::qWait(200);
    const QImage page(saved);
    QCOMPARE(page.size(), QSize(413, 584));

    ClickAt(scanDialog, QPoint(459, 532)); // "Schließen"
    QVERIFY2(m_desktop.WaitForNoVisibleWindow(QStringLiteral("Dokument scannen")),
             "the scan dialog stayed open");
    QTest::qWait(500);
    // The documents page lists the new file: its icon and name where the list was empty.
    const QImage after = Screenshot(mainWindow, QStringLiteral("after.png"));
    QVERIFY(!after.isNull());
    QVERIFY2(DifferentPixels(after, list) > 300,
             qPrintable(QString::number(DifferentPixels(after, list))));

    m_desktop.PressIn(mainWindow, QStringLiteral("ctrl+b"));
    const QString quit = m_desktop.WaitForVisibleWindow(QStringLiteral("Bestätigung"));
    QVERIFY(!quit.isEmpty());
    m_desktop.PressIn(quit, QStringLiteral("Return"));
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestScanProcess)
#include "TestScanProcess.moc"
