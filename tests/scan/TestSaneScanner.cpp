/*
 * Tests TSaneScanner against SANE's virtual test backend, whose devices and settings
 * SaneTestDevices writes before each test. The scanner must load the library, list the sources,
 * open one, set options and read pages. Every page-reading test follows that order, and reading
 * without an open source fails. Pages are compared pixel by pixel with what scanimage writes for
 * the same configuration. Device statuses become German messages, and cancellation must leave the
 * device ready for another scan.
 */
#include "SaneTestDevices.h"
#include "scan/SaneScanner.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small page: 40 x 30 mm at 50 dpi, SANE's colour test pattern.
QByteArray SmallConf(const QByteArray &extra)
{
    // Two devices with a scan area of 40 x 30 mm at 50 dpi. The caller's extra lines come last,
    // after the base settings.
    return "number_of_devices 2\nresolution 50\nbr_x 40.0\nbr_y 30.0\n"
           "test-picture \"Color pattern\"\n"
        + extra;
}

// scanimage as the oracle of a page. SANE's test backend stops its reader thread asynchronously,
// and now and then that leaves scanimage hanging at the end of its page; such a run is ended and
// tried again.
bool RunScanimage(const QStringList &arguments)
{
    // At most three runs of up to 20 seconds each. A finished run counts only when it exits
    // normally with code 0. A run that hangs is killed and tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess scanimage;
        scanimage.start(QStringLiteral("scanimage"), arguments);
        if (scanimage.waitForFinished(20000))
            return scanimage.exitStatus() == QProcess::NormalExit && scanimage.exitCode() == 0;
        scanimage.kill();
        scanimage.waitForFinished(5000);
    }
    return false;
}

ScanOutcome ReadPage(TSaneScanner &scanner, const std::function<void(int)> &progress = {})
{
    // The flag is never set, so the page is read to its end or until the 20-second limit.
    std::atomic<bool> cancel { false };
    return scanner.ReadPage(cancel, progress, 20000);
}

} // namespace

// The scanner interface against SANE's virtual test scanner.
class TestSaneScanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_devices.isValid()); }
    void listsTheSources();
    void noBackendsMeansNoSources();
    void readsPagesAsScanimageDoes_data();
    void readsPagesAsScanimageDoes();
    void offersAndSetsTheMainOptions();
    void deviceErrorsBecomeMessages_data();
    void deviceErrorsBecomeMessages();
    void cancelEndsTheTransferAndTheDeviceScansAgain();
    void unknownDeviceDoesNotOpen();

private:
    SaneTestDevices m_devices;
};

void TestSaneScanner::listsTheSources()
{
    QVERIFY(m_devices.configure("test\n", SmallConf(QByteArray())));
    TSaneScanner scanner;
    // Before the library is loaded there are no sources to list.
    QVERIFY(scanner.Sources().isEmpty()); // not loaded yet
    QVERIFY(scanner.LoadLibrary());
    QVERIFY(scanner.LoadLibrary()); // loading twice is harmless
    const QList<ScanSource> sources = scanner.Sources();
    QCOMPARE(sources.size(), 2);
    QCOMPARE(sources.at(0).deviceName, QByteArray("test:0"));
    QCOMPARE(sources.at(1).deviceName, QByteArray("test:1"));
    QCOMPARE(sources.at(0).productName, QStringLiteral("Noname frontend-tester"));
    scanner.UnloadLibrary();
    QVERIFY(!scanner.IsLoaded());
    QVERIFY(scanner.Sources().isEmpty());
    // The joined product name is cut to 32 characters, however long the parts are.
    QCOMPARE(ScanProductName(QStringLiteral(" Vendor "), QString(40, u'm')).size(), 32);
}

void TestSaneScanner::noBackendsMeansNoSources()
{
    // A configuration with no backends still loads, and the list of sources is empty.
    QVERIFY(m_devices.configure("# no backends\n"));
    TSaneScanner scanner;
    QVERIFY(scanner.LoadLibrary());
    QVERIFY(scanner.Sources().isEmpty());
}

void TestSaneScanner::readsPagesAsScanimageDoes_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QString>("fileFormat"); // scanimage's
    const QString pnm = QStringLiteral("pnm");
    const QString png = QStringLiteral("png");
    // 8-bit and 16-bit colour become RGB32, and grey and line art become 8-bit grayscale. For the
    // 16-bit rows scanimage writes PNG instead of PNM.
    QTest::newRow("grey") << QByteArray("mode Gray\ndepth 8\n") << QImage::Format_Grayscale8 << pnm;
    QTest::newRow("colour") << QByteArray("mode Color\ndepth 8\n") << QImage::Format_RGB32 << pnm;
    QTest::newRow("grey 16 bit") << QByteArray("mode Gray\ndepth 16\n") << QImage::Format_Grayscale8
                                 << png;
    QTest::newRow("colour 16 bit")
        << QByteArray("mode Color\ndepth 16\n") << QImage::Format_RGB32 << png;
    QTest::newRow("line art") << QByteArray("mode Gray\ndepth 1\n") << QImage::Format_Grayscale8
                              << pnm;
    QTest::newRow("three-pass colour")
        << QByteArray("mode Color\ndepth 8\nthree-pass true\n") << QImage::Format_RGB32 << pnm;
    QTest::newRow("hand scanner, height unknown")
        << QByteArray("mode Gray\ndepth 8\nhand-scanner true\n") << QImage::Format_Grayscale8
        << pnm;
}

void TestSaneScanner::readsPagesAsScanimageDoes()
{
    QFETCH(QByteArray, conf);
    QFETCH(QImage::Format, format);
    QFETCH(QString, fileFormat);
    // A missing scanimage fails the test rather than skipping it.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("scanimage")).isEmpty(),
             "scanimage (sane-utils) is not installed");
    QVERIFY(m_devices.configure("test\n", SmallConf(conf)));

    QTemporaryDir dir;
    const QString expectedPath = dir.filePath(QStringLiteral("expected.") + fileFormat);
    QVERIFY(RunScanimage({ QStringLiteral("-d"), QStringLiteral("test:0"),
                           QStringLiteral("--format=") + fileFormat, QStringLiteral("-o"),
                           expectedPath }));
    // Both images are brought to RGB32, so their pixels can be compared whatever format each began
    // in.
    const QImage expected = QImage(expectedPath).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());

    TSaneScanner scanner;
    QVERIFY(scanner.LoadLibrary());
    const QList<ScanSource> sources = scanner.Sources();
    QCOMPARE(sources.size(), 2);
    QVERIFY(scanner.OpenSource(sources.first()));
    QList<int> progress;
    const ScanOutcome outcome
        = ReadPage(scanner, [&progress](int percent) { progress.append(percent); });
    QCOMPARE(outcome.result, ScanOutcome::Result::Done);
    QCOMPARE(outcome.page.format(), format);
    QCOMPARE(outcome.page.size(), expected.size());
    QVERIFY(!progress.isEmpty());
    // Progress is reported at least once, ends at 100 and never goes down.
    QCOMPARE(progress.last(), 100);
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));

    // 16-bit samples: scanimage's PNG keeps all 16 bits, which Qt rounds where the page cuts.
    const QImage page = outcome.page.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb a = page.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // A pixel differs when any channel is off by more than 1, which leaves room for the
            // 16-bit rounding.
            differing += qAbs(qRed(a) - qRed(b)) > 1 || qAbs(qGreen(a) - qGreen(b)) > 1
                || qAbs(qBlue(a) - qBlue(b)) > 1;
        }
    QCOMPARE(differing, 0);
    // The pattern is not one plain colour, so a page of one value would not pass.
    QVERIFY(page.pixel(0, 0) != page.pixel(page.width() / 2, page.height() / 2)
            || page.pixel(1, 1) != page.pixel(page.width() - 2, page.height() - 2));
}

void TestSaneScanner::offersAndSetsTheMainOptions()
{
    QVERIFY(m_devices.configure("test\n", SmallConf("mode Gray\n")));
    TSaneScanner scanner;
    QVERIFY(scanner.LoadLibrary());
    QVERIFY(!scanner.Sources().isEmpty());
    QVERIFY(scanner.OpenSource(scanner.Sources().first()));
    const QList<ScanChoiceOption> options = scanner.MainOptions();
    // Three main options in order: resolution, mode and source. Their labels are German and their
    // values are SANE's.
    QCOMPARE(options.size(), 3);
    QCOMPARE(options.at(0).name, QByteArray("resolution"));
    QVERIFY(options.at(0).values.contains(QStringLiteral("50")));
    QVERIFY(options.at(0).values.contains(QStringLiteral("300")));
    // current indexes both values and labels; it shows the configured 50 dpi.
    QCOMPARE(options.at(0).values.at(options.at(0).current), QStringLiteral("50"));
    QCOMPARE(options.at(0).labels.at(options.at(0).current), QStringLiteral("50 dpi"));
    QCOMPARE(options.at(1).name, QByteArray("mode"));
    QCOMPARE(options.at(1).values,
             QStringList({ QStringLiteral("Gray"), QStringLiteral("Color") }));
    QCOMPARE(options.at(1).labels,
             QStringList({ QStringLiteral("Graustufen"), QStringLiteral("Farbe") }));
    QCOMPARE(options.at(2).name, QByteArray("source"));
    QCOMPARE(options.at(2).labels.first(), QStringLiteral("Flachbett"));

    QVERIFY(scanner.SetOption("mode", QStringLiteral("Color")));
    QVERIFY(scanner.SetOption("resolution", QStringLiteral("100")));
    const ScanOutcome outcome = ReadPage(scanner);
    QCOMPARE(outcome.result, ScanOutcome::Result::Done);
    QCOMPARE(outcome.page.format(), QImage::Format_RGB32);
    // 40 x 30 mm at 100 dpi.
    QCOMPARE(outcome.page.size(), QSize(157, 118));

    // A value the device does not offer and an option it does not have are both rejected.
    QVERIFY(!scanner.SetOption("mode", QStringLiteral("Sepia")));
    QVERIFY(!scanner.SetOption("no-such-option", QStringLiteral("1")));
}

void TestSaneScanner::deviceErrorsBecomeMessages_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("I/O error") << QStringLiteral("SANE_STATUS_IO_ERROR")
                               << QStringLiteral("Bei der Übertragung vom Quellgerät ist ein "
                                                 "Fehler aufgetreten.");
    QTest::newRow("jammed") << QStringLiteral("SANE_STATUS_JAMMED")
                            << QStringLiteral("Im Dokumenteneinzug ist ein Papierstau.");
    QTest::newRow("cover open") << QStringLiteral("SANE_STATUS_COVER_OPEN")
                                << QStringLiteral("Die Abdeckung des Quellgeräts ist offen.");
}

void TestSaneScanner::deviceErrorsBecomeMessages()
{
    QFETCH(QString, status);
    QFETCH(QString, message);
    QVERIFY(m_devices.configure("test\n", SmallConf(QByteArray())));
    TSaneScanner scanner;
    QVERIFY(scanner.LoadLibrary());
    QVERIFY(!scanner.Sources().isEmpty());
    QVERIFY(scanner.OpenSource(scanner.Sources().first()));
    // The test backend's read-return-value option makes its read return the given status.
    QVERIFY(scanner.SetOption("read-return-value", status));
    const ScanOutcome outcome = ReadPage(scanner);
    QCOMPARE(outcome.result, ScanOutcome::Result::Failed);
    QCOMPARE(outcome.error, message);
    // A failed read carries no page.
    QVERIFY(outcome.page.isNull());
}

void TestSaneScanner::cancelEndsTheTransferAndTheDeviceScansAgain()
{
    // The test backend writes the page from a reader thread into a pipe and stops that thread with
    // asynchronous cancellation; one stopped inside malloc leaves the allocator locked and the
    // next scan hangs. An A4 page is larger than the pipe, so the reader waits in its write when
    // the transfer is stopped, as it waits for a real device.
    QVERIFY(m_devices.configure("test\n",
                                SaneTestDevices::A4Conf("Gray", 1)
                                    + "read-limit true\nread-limit-size 2048\nread-delay "
                                      "true\nread-delay-duration 2000\n"));
    TSaneScanner scanner;
    QVERIFY(scanner.LoadLibrary());
    QVERIFY(!scanner.Sources().isEmpty());
    QVERIFY(scanner.OpenSource(scanner.Sources().first()));
    // With the flag set before the read, the read ends as Cancelled at once.
    std::atomic<bool> cancel { true };
    QCOMPARE(scanner.ReadPage(cancel, {}, 20000).result, ScanOutcome::Result::Cancelled);

    // Cancelled in the middle of the page, as the dialog's stop button does from its thread.
    cancel = false;
    int calls = 0;
    const ScanOutcome stopped = scanner.ReadPage(
        cancel,
        [&](int) {
            // The third progress call raises the flag, and no fourth call comes, so the read stops
            // as soon as it sees the flag.
            if (++calls == 3)
                cancel = true;
        },
        20000);
    QCOMPARE(stopped.result, ScanOutcome::Result::Cancelled);
    QCOMPARE(calls, 3);

    const ScanOutcome again = ReadPage(scanner);
    QCOMPARE(again.result, ScanOutcome::Result::Done);
    // A full page after the cancelled ones: 413 x 584 matches 210 x 297 mm at 50 dpi.
    QCOMPARE(again.page.size(), QSize(413, 584));
}

void TestSaneScanner::unknownDeviceDoesNotOpen()
{
    QVERIFY(m_devices.configure("test\n", SmallConf(QByteArray())));
    TSaneScanner scanner;
    // test:7 is not among the two configured devices.
    ScanSource missing { "test:7", QStringLiteral("Weg") };
    // Opening fails before the library is loaded.
    QVERIFY(!scanner.OpenSource(missing)); // not loaded
    QVERIFY(scanner.LoadLibrary());
    const Status opened = scanner.OpenSource(missing);
    QVERIFY(!opened);
    // The message names the source by its product name, "Weg", not by its device name.
    QVERIFY(opened.message().startsWith(QStringLiteral("Das Quellgerät \"Weg\" kann nicht")));
    QVERIFY(!scanner.IsOpen());
    // Reading with no open source ends as Failed.
    QCOMPARE(ReadPage(scanner).result, ScanOutcome::Result::Failed);
}

QTEST_GUILESS_MAIN(TestSaneScanner)
#include "TestSaneScanner.moc"
