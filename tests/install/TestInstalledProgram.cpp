/*
 * Installs the build into a temporary prefix once in initTestCase and starts a DesktopDriver,
 * whose desktop the last test uses and cleanupTestCase stops. The tests check the installed files
 * and icon images, run the desktop-entry and AppStream validators on the installed files, and
 * drive the installed program with key presses and a click, judging the help window by a
 * screenshot.
 */
#include "DesktopDriver.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The program as "cmake --install" lays it out in a prefix of its own: the standard folders,
// the help found in share/turvalo, and the installed program opening the backup dialog's help
// at its section under a real X server with a window manager.
class TestInstalledProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void installsIntoStandardFolders();
    void installedDesktopFilesAreValid_data();
    void installedDesktopFilesAreValid();
    void installedProgramOpensTheBackupHelp();

private:
    // Every path the tests check is taken relative to the temporary install prefix.
    QString prefixPath(const QString &relative) const { return m_prefix.filePath(relative); }

    QTemporaryDir m_prefix;
    DesktopDriver m_desktop;
};

void TestInstalledProgram::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    // Merged channels let a failed install show its whole output in the failure message.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(u"" TURVALO_CMAKE ""_s,
                  { u"--install"_s, u"" TURVALO_BUILD_DIR ""_s, u"--prefix"_s, m_prefix.path() });
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    // The desktop is started once for all tests; its error text explains a failure.
    QVERIFY2(m_desktop.start(), qPrintable(m_desktop.errorString()));
}

void TestInstalledProgram::cleanupTestCase()
{
    m_desktop.stop();
}

void TestInstalledProgram::installsIntoStandardFolders()
{
    const QStringList expected = {
        u"bin/turvalo"_s,
        u"lib/turvalo/libturvalo_sound.so"_s,
        u"share/turvalo/Quorvi.html"_s,
        u"share/applications/turvalo.desktop"_s,
        u"share/metainfo/de.turvalo.Turvalo.metainfo.xml"_s,
        u"share/icons/hicolor/scalable/apps/turvalo.svg"_s,
        u"share/man/man1/turvalo.1.gz"_s,
        u"share/doc/turvalo/copyright"_s,
        u"share/doc/turvalo/changelog.gz"_s,
    };
    for (const QString &file : expected)
        QVERIFY2(QFileInfo(prefixPath(file)).isFile(), qPrintable(file));
    // Besides existing, the program file must be executable.
    QVERIFY(QFileInfo(prefixPath(u"bin/turvalo"_s)).isExecutable());
    // Nothing but the program in bin: the help moved to the shared data folder.
    QCOMPARE(QDir(prefixPath(u"bin"_s)).entryList(QDir::Files), QStringList { u"turvalo"_s });

    // The icons are the program's own symbol in every size a desktop asks for.
    for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        const QString path = prefixPath(u"share/icons/hicolor/%1x%1/apps/turvalo.png"_s.arg(size));
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        // Transparent corner, drawn middle.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        // The middle pixel must be nearly opaque, alpha above 200 of 255.
        QVERIFY(qAlpha(icon.pixel(size / 2, size / 2)) > 200);
    }
    QVERIFY(TestFiles::ReadBytes(prefixPath(u"share/icons/hicolor/scalable/apps/turvalo.svg"_s))
                .startsWith("<?xml"));
}

void TestInstalledProgram::installedDesktopFilesAreValid_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry")
        << u"desktop-file-validate"_s
        << QStringList { prefixPath(u"share/applications/turvalo.desktop"_s) };
    QTest::newRow("appstream")
        << u"appstreamcli"_s
        << QStringList { u"validate"_s, u"--no-net"_s,
                         prefixPath(u"share/metainfo/de.turvalo.Turvalo.metainfo.xml"_s) };
}

void TestInstalledProgram::installedDesktopFilesAreValid()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(tool, arguments);
    QVERIFY2(validator.waitForFinished(60000), qPrintable(tool));
    const QByteArray output = validator.readAll();
    // A crash or a nonzero exit fails the row, with the validator's output as the message.
    QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0,
             output.constData());
    // desktop-file-validate reports hints on success too; none are wanted.
    QVERIFY2(!output.contains("error") && !output.contains("warning"), output.constData());
}

void TestInstalledProgram::installedProgramOpensTheBackupHelp()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // A fresh home with a data folder and a one-line user.dat gives the program a user to choose
    // in its first dialog.
    QVERIFY(QDir().mkpath(home.filePath(u"Documents/Turvalo/Daten"_s)));
    QVERIFY(
        TestFiles::WriteBytes(home.filePath(u"Documents/Turvalo/Daten/user.dat"_s), "Anna\r\n"));

    QProcess program;
    // The guard kills the program when the test leaves, also after a failed check, so no copy
    // outlives the test.
    auto stopProgram = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });
    const QString userDialog
        = m_desktop.StartProgram(program, prefixPath(u"bin/turvalo"_s), home.path());
    QVERIFY2(!userDialog.isEmpty(), "the installed program did not start");
    const QString mainWindow = m_desktop.WaitForWindow(u"Turvalo (64-bit) © Nordavik"_s);
    QVERIFY(!mainWindow.isEmpty());
    // Return confirms the user dialog; the main window is used from here on.
    m_desktop.PressIn(userDialog, u"Return"_s);
    QTest::qWait(800);
    // A missing help file would have been reported at start.
    QVERIFY(m_desktop.FindWindow(u"Fehlermeldung"_s).isEmpty());

    // "&Optionen" > "&Datensicherung", then the dialog's help button.
    m_desktop.PressIn(mainWindow, u"alt+o"_s);
    // After Alt+O opens the menu, the bare key d picks the item through its accelerator.
    m_desktop.XdoTool({ u"key"_s, u"d"_s });
    const QString dialog = m_desktop.WaitForWindow(u"Turvalo - Datensicherung"_s);
    QVERIFY2(!dialog.isEmpty(), "the backup dialog did not open");
    m_desktop.ClickIn(dialog, 30, 385);
    const QString help = m_desktop.WaitForWindow(u"Turvalo – Hilfe: Datensicherung"_s);
    QVERIFY2(!help.isEmpty(), "the help did not open at the backup section");

    // What the window shows is the section: its heading colour near the top, text below.
    QTest::qWait(500);
    const QImage image = m_desktop.Screenshot(help, home.filePath(u"help.png"_s));
    QVERIFY(!image.isNull());
    image.save(u"" TURVALO_BUILD_DIR "/installed-help.png"_s);
    int headingPixels = 0;
    QSet<QRgb> colours;
    // Only the top 80 rows, or fewer in a smaller image, are scanned; the alpha byte is masked off
    // so pixels compare by colour alone.
    for (int y = 0; y < qMin(image.height(), 80); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            colours.insert(pixel);
            if (pixel == 0x1F3F66)
                ++headingPixels;
        }
    }
    // More than 50 pixels of that colour and more than eight distinct colours tell a heading with
    // text from a blank window.
    QVERIFY2(headingPixels > 50, "the section heading is not at the top of the help window");
    QVERIFY(colours.size() > 8);

    // Escape is pressed in the help window first, then in the backup dialog.
    m_desktop.PressIn(help, u"Escape"_s);
    m_desktop.PressIn(dialog, u"Escape"_s);
}

QTEST_MAIN(TestInstalledProgram)
#include "TestInstalledProgram.moc"
