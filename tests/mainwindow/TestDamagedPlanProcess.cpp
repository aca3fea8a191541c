#include "XvfbServer.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray PlanBytes(const QString &planId, const QString &shiftOfDay5)
{
    TMonthPlan plan;
    if (!BuildMonthRows(plan, planId, 0))
        return {};
    plan.setCell(ShiftColumn, 5, shiftOfDay5);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return SaveMonthPlan(plan, buffer).ok() ? buffer.data() : QByteArray();
}

} // namespace

// The real program under a private X server with a window manager, driven with xdotool as a
// user would: a plan of the current month that was cut short must never be written over.
class TestDamagedPlanProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void damagedPlanSurvivesSaveTabChangeAndClose();

private:
    QProcessEnvironment Environment(const QString &home) const;
    // Runs xdotool with the arguments; its output without the line end.
    QString XdoTool(const QStringList &arguments) const;
    // The first window with exactly this name, or an empty text after half a minute.
    QString WaitForWindow(const QString &name) const;
    bool WaitForNoWindow(const QString &name) const;
    // Brings the window to the front and presses the keys there.
    void PressIn(const QString &window, const QString &keys) const;

    XvfbServer m_xvfb;
    QProcess m_windowManager;
};

void TestDamagedPlanProcess::initTestCase()
{
    for (const char *tool : { "xdotool", "openbox" }) {
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    }
    QVERIFY2(m_xvfb.start(), qPrintable(m_xvfb.errorString()));
    m_windowManager.setProcessEnvironment(m_xvfb.environment());
    m_windowManager.start(QStringLiteral("openbox"), QStringList());
    QVERIFY(m_windowManager.waitForStarted(10000));
    QTest::qWait(500);
}

void TestDamagedPlanProcess::cleanupTestCase()
{
    m_windowManager.kill();
    m_windowManager.waitForFinished(5000);
    m_xvfb.stop();
}

QProcessEnvironment TestDamagedPlanProcess::Environment(const QString &home) const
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

QString TestDamagedPlanProcess::XdoTool(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_xvfb.environment());
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString TestDamagedPlanProcess::WaitForWindow(const QString &name) const
{
    const QString pattern = u'^' + QRegularExpression::escape(name) + u'$';
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        const QString found
            = XdoTool({ QStringLiteral("search"), QStringLiteral("--name"), pattern });
        if (!found.isEmpty())
            return found.section(u'\n', 0, 0);
        QTest::qWait(100);
    }
    return {};
}

bool TestDamagedPlanProcess::WaitForNoWindow(const QString &name) const
{
    const QString pattern = u'^' + QRegularExpression::escape(name) + u'$';
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        if (XdoTool({ QStringLiteral("search"), QStringLiteral("--name"), pattern }).isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

void TestDamagedPlanProcess::PressIn(const QString &window, const QString &keys) const
{
    XdoTool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    QTest::qWait(200);
    XdoTool({ QStringLiteral("key"), keys });
    QTest::qWait(300);
}

void TestDamagedPlanProcess::damagedPlanSurvivesSaveTabChangeAndClose()
{
    // The program takes "today" from the system clock.
    const QDate today = QDate::currentDate();
    const QString damagedId = PlanId(today.year(), today.month());
    // An earlier month of the same year is shown first at sign-in; in January a later one.
    const int otherMonth = today.month() > 1 ? today.month() - 1 : 2;
    const QString otherId = PlanId(today.year(), otherMonth);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString data = home.filePath(QStringLiteral("Documents/Turvalo/Daten/"));
    QVERIFY(QDir().mkpath(data + QStringLiteral("Anna")));
    QVERIFY(WriteBytes(data + QStringLiteral("user.dat"), "Anna\r\n"));
    const QByteArray other = PlanBytes(otherId, QStringLiteral("Spätdienst"));
    const QByteArray whole = PlanBytes(damagedId, QString());
    QVERIFY(!other.isEmpty() && !whole.isEmpty());
    const QByteArray damaged = whole.left(whole.size() / 2);
    const QString otherPath = data + QStringLiteral("Anna/") + PlanFileName(otherId);
    const QString damagedPath = data + QStringLiteral("Anna/") + PlanFileName(damagedId);
    QVERIFY(WriteBytes(otherPath, other));
    QVERIFY(WriteBytes(damagedPath, damaged));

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

    // Sign in as Anna (the first entry is selected); the damaged plan is reported once.
    PressIn(userDialog.section(u'\n', 0, 0), QStringLiteral("Return"));
    QString error = WaitForWindow(QStringLiteral("Fehlermeldung"));
    QVERIFY2(!error.isEmpty(), "the load error was not shown");
    PressIn(error, QStringLiteral("Return"));
    QVERIFY(WaitForNoWindow(QStringLiteral("Fehlermeldung")));
    QTest::qWait(500);
    QVERIFY2(XdoTool({ QStringLiteral("search"), QStringLiteral("--name"),
                       QStringLiteral("^Fehlermeldung$") })
                 .isEmpty(),
             "the load error was shown twice");

    // Ctrl+S writes nothing.
    PressIn(mainWindow, QStringLiteral("ctrl+s"));
    QCOMPARE(ReadBytes(damagedPath), damaged);

    // A click on the year tab shows the year's first plan, the user command signs in again and
    // brings the damaged plan back; both save what is shown first.
    XdoTool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), mainWindow });
    XdoTool({ QStringLiteral("mousemove"), QStringLiteral("--window"), mainWindow,
              QStringLiteral("32"), QStringLiteral("108"), QStringLiteral("click"),
              QStringLiteral("1") });
    QTest::qWait(800);
    if (otherMonth > today.month()) {
        // The damaged plan is the year's first.
        error = WaitForWindow(QStringLiteral("Fehlermeldung"));
        QVERIFY(!error.isEmpty());
        PressIn(error, QStringLiteral("Return"));
    }
    PressIn(mainWindow, QStringLiteral("ctrl+s"));
    PressIn(mainWindow, QStringLiteral("ctrl+u"));
    const QString again = WaitForWindow(QStringLiteral("Benutzerverwaltung"));
    QVERIFY(!again.isEmpty());
    PressIn(again, QStringLiteral("Return"));
    error = WaitForWindow(QStringLiteral("Fehlermeldung"));
    QVERIFY(!error.isEmpty());
    PressIn(error, QStringLiteral("Return"));
    PressIn(mainWindow, QStringLiteral("ctrl+s"));

    // Closing through "Beenden" and its question.
    PressIn(mainWindow, QStringLiteral("ctrl+b"));
    const QString question = WaitForWindow(QStringLiteral("Bestätigung"));
    QVERIFY(!question.isEmpty());
    PressIn(question, QStringLiteral("Return"));
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QCOMPARE(ReadBytes(damagedPath), damaged);
    QVERIFY(!ReadBytes(damagedPath).contains("Sp\xE4tdienst"));
    QCOMPARE(ReadBytes(otherPath), other);
}

QTEST_GUILESS_MAIN(TestDamagedPlanProcess)
#include "TestDamagedPlanProcess.moc"
