#include "XvfbServer.h"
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

namespace {

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray PlanBytes(const QString &planId)
{
    TMonthPlan plan;
    if (!BuildMonthRows(plan, planId, 0))
        return {};
    plan.setCell(ShiftColumn, 3, QStringLiteral("U"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return SaveMonthPlan(plan, buffer).ok() ? buffer.data() : QByteArray();
}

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
    QProcessEnvironment Environment(const QString &home) const;
    QString XdoTool(const QStringList &arguments) const;
    QString WaitForWindow(const QString &name) const;
    bool WaitForNoWindow(const QString &name) const;
    void PressIn(const QString &window, const QString &keys) const;
    void ClickIn(const QString &window, const QPoint &at) const;
    QImage Screenshot(const QString &window, const QString &path) const;

    XvfbServer m_xvfb;
    QProcess m_windowManager;
    QTemporaryDir m_shots;
};

void TestPrintWindowProcess::initTestCase()
{
    for (const char *tool : { "xdotool", "openbox", "import", "pdfinfo" }) {
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    }
    QVERIFY2(m_xvfb.start(), qPrintable(m_xvfb.errorString()));
    m_windowManager.setProcessEnvironment(m_xvfb.environment());
    m_windowManager.start(QStringLiteral("openbox"), QStringList());
    QVERIFY(m_windowManager.waitForStarted(10000));
    QTest::qWait(500);
}

void TestPrintWindowProcess::cleanupTestCase()
{
    m_windowManager.kill();
    m_windowManager.waitForFinished(5000);
    m_xvfb.stop();
}

QProcessEnvironment TestPrintWindowProcess::Environment(const QString &home) const
{
    QProcessEnvironment environment = m_xvfb.environment();
    QDir(home).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    return environment;
}

QString TestPrintWindowProcess::XdoTool(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_xvfb.environment());
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString TestPrintWindowProcess::WaitForWindow(const QString &name) const
{
    const QString pattern = u'^' + QRegularExpression::escape(name) + u'$';
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        const QString found = XdoTool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), pattern });
        if (!found.isEmpty())
            return found.section(u'\n', 0, 0);
        QTest::qWait(100);
    }
    return {};
}

bool TestPrintWindowProcess::WaitForNoWindow(const QString &name) const
{
    const QString pattern = u'^' + QRegularExpression::escape(name) + u'$';
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        if (XdoTool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), pattern })
                .isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

void TestPrintWindowProcess::PressIn(const QString &window, const QString &keys) const
{
    XdoTool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    QTest::qWait(200);
    for (const QString &key : keys.split(u' '))
        XdoTool({ QStringLiteral("key"), key });
    QTest::qWait(400);
}

void TestPrintWindowProcess::ClickIn(const QString &window, const QPoint &at) const
{
    XdoTool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    XdoTool({ QStringLiteral("mousemove"), QStringLiteral("--window"), window,
              QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
              QStringLiteral("1") });
    QTest::qWait(600);
}

QImage TestPrintWindowProcess::Screenshot(const QString &window, const QString &path) const
{
    QProcess import;
    import.setProcessEnvironment(m_xvfb.environment());
    import.start(QStringLiteral("import"), { QStringLiteral("-window"), window, path });
    if (!import.waitForFinished(20000))
        return {};
    return QImage(path);
}

void TestPrintWindowProcess::previewFromTheMenuSavesAPdf()
{
    const QDate today = QDate::currentDate();
    const QString planId = PlanId(today.year(), today.month());
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString data = home.filePath(QStringLiteral("Documents/Turvalo/Daten/"));
    QVERIFY(QDir().mkpath(data + QStringLiteral("Anna")));
    QVERIFY(WriteBytes(data + QStringLiteral("user.dat"), "Anna\r\n"));
    QVERIFY(WriteBytes(data + QStringLiteral("Anna/") + PlanFileName(planId), PlanBytes(planId)));

    QProcess program;
    program.setProcessEnvironment(Environment(home.path()));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TURVALO_EXE), QStringList());
    QVERIFY(program.waitForStarted(10000));
    auto stopProgram = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });

    // A machine without printers says so first.
    QElapsedTimer timer;
    timer.start();
    QString userDialog;
    while (userDialog.isEmpty() && timer.elapsed() < 60000) {
        const QString note = XdoTool({ QStringLiteral("search"), QStringLiteral("--name"),
                                       QStringLiteral("^Information$") });
        if (!note.isEmpty())
            PressIn(note.section(u'\n', 0, 0), QStringLiteral("Return"));
        userDialog = XdoTool({ QStringLiteral("search"), QStringLiteral("--name"),
                               QStringLiteral("^Benutzerverwaltung$") });
        QTest::qWait(200);
    }
    QVERIFY2(!userDialog.isEmpty(), "the user dialog did not open");
    const QString mainWindow = WaitForWindow(QStringLiteral("Turvalo (64-bit) © Nordavik"));
    QVERIFY(!mainWindow.isEmpty());
    PressIn(userDialog.section(u'\n', 0, 0), QStringLiteral("Return"));
    QVERIFY(WaitForNoWindow(QStringLiteral("Benutzerverwaltung")));

    // "Dienstplan" > "Drucken" > "Dienstplan".
    PressIn(mainWindow, QStringLiteral("alt+d d d"));
    const QString preview = WaitForWindow(QStringLiteral("Drucken"));
    QVERIFY2(!preview.isEmpty(), "the preview did not open");
    QTest::qWait(800);

    // At the opening size the scroll box shows its colour beside the page; zoomed to the large
    // size the page covers the whole view.
    const QRgb boxColour = 0xBDC7D2;
    const QImage opened = Screenshot(preview, m_shots.filePath(QStringLiteral("opened.png")));
    QVERIFY(!opened.isNull());
    const QRect beside(724, 150, 10, 300);
    QVERIFY2(CountColour(opened, beside, boxColour) > 2000,
             qPrintable(QString::number(CountColour(opened, beside, boxColour))));
    // The page: white paper with the title's dark text near its top.
    QVERIFY(CountColour(opened, QRect(100, 400, 400, 200), 0xFFFFFF) > 40000);

    ClickIn(preview, QPoint(27, 40));
    const QImage zoomed = Screenshot(preview, m_shots.filePath(QStringLiteral("zoomed.png")));
    QVERIFY(!zoomed.isNull());
    QCOMPARE(CountColour(zoomed, beside, boxColour), 0);

    // "Speichern", as a PDF under the proposed name in the documents folder.
    ClickIn(preview, QPoint(27 + 54 + 54 + 8, 40));
    const QString saveDialog = WaitForWindow(QStringLiteral("Speichern unter..."));
    QVERIFY2(!saveDialog.isEmpty(), "the save dialog did not open");
    QTest::qWait(500);
    // From the name to the file type, and there the last type: PDF.
    PressIn(saveDialog, QStringLiteral("Tab End Return"));
    if (!WaitForNoWindow(QStringLiteral("Speichern unter...")))
        PressIn(saveDialog, QStringLiteral("Return"));
    QVERIFY(WaitForNoWindow(QStringLiteral("Speichern unter...")));
    const QString question = WaitForWindow(QStringLiteral("Bestätigung"));
    QVERIFY2(!question.isEmpty(), "no question after the PDF");
    PressIn(question, QStringLiteral("alt+n"));
    QVERIFY(WaitForNoWindow(QStringLiteral("Bestätigung")));

    const QString pdf = home.filePath(QStringLiteral("Documents/Dienstplan ") + planId.left(2)
                                      + u'-' + planId.mid(3) + QStringLiteral(".pdf"));
    const QString info = RunTool(QStringLiteral("pdfinfo"), { pdf });
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
             qPrintable(pdf + info));
    QVERIFY2(info.contains(QStringLiteral("2400 x 3350 pts")), qPrintable(info));

    // "Schließen".
    ClickIn(preview, QPoint(27 + 4 * 54 + 3 * 8, 40));
    QVERIFY2(WaitForNoWindow(QStringLiteral("Drucken")), "the preview stayed open");

    PressIn(mainWindow, QStringLiteral("ctrl+b"));
    const QString quit = WaitForWindow(QStringLiteral("Bestätigung"));
    QVERIFY(!quit.isEmpty());
    PressIn(quit, QStringLiteral("Return"));
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestPrintWindowProcess)
#include "TestPrintWindowProcess.moc"
