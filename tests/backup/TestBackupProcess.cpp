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

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(u'/', 0, -2));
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
// user would: a restore ends the program, nothing it still holds is written over the restored
// files, and the next start shows them.
class TestBackupProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void restoreEndsTheProgramAndTheNextStartShowsTheBackup();

private:
    QProcessEnvironment Environment(const QString &home) const;
    QString XdoTool(const QStringList &arguments) const;
    // The first window with exactly this name, or an empty text after half a minute.
    QString WaitForWindow(const QString &name) const;
    void PressIn(const QString &window, const QString &keys) const;
    void ClickIn(const QString &window, int x, int y) const;
    // Starts the program and signs in as the first user; the main window's id, or empty.
    QString StartAndSignIn(QProcess &program, const QString &home) const;

    XvfbServer m_xvfb;
    QProcess m_windowManager;
};

void TestBackupProcess::initTestCase()
{
    for (const char *tool : { "xdotool", "openbox" }) {
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(u"%1 is not installed"_s.arg(QLatin1String(tool))));
    }
    QVERIFY2(m_xvfb.start(), qPrintable(m_xvfb.errorString()));
    m_windowManager.setProcessEnvironment(m_xvfb.environment());
    m_windowManager.start(u"openbox"_s, QStringList());
    QVERIFY(m_windowManager.waitForStarted(10000));
    QTest::qWait(500);
}

void TestBackupProcess::cleanupTestCase()
{
    m_windowManager.kill();
    m_windowManager.waitForFinished(5000);
    m_xvfb.stop();
}

QProcessEnvironment TestBackupProcess::Environment(const QString &home) const
{
    QProcessEnvironment environment = m_xvfb.environment();
    QDir(home).mkpath(u"run"_s);
    QFile::setPermissions(home + u"/run"_s,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
    environment.insert(u"XDG_DATA_HOME"_s, home + u"/.local/share"_s);
    environment.insert(u"XDG_CACHE_HOME"_s, home + u"/.cache"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, home + u"/run"_s);
    return environment;
}

QString TestBackupProcess::XdoTool(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_xvfb.environment());
    tool.start(u"xdotool"_s, arguments);
    if (!tool.waitForFinished(10000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString TestBackupProcess::WaitForWindow(const QString &name) const
{
    const QString pattern = u'^' + QRegularExpression::escape(name) + u'$';
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        const QString found = XdoTool({ u"search"_s, u"--name"_s, pattern });
        if (!found.isEmpty())
            return found.section(u'\n', 0, 0);
        QTest::qWait(100);
    }
    return {};
}

void TestBackupProcess::PressIn(const QString &window, const QString &keys) const
{
    XdoTool({ u"windowactivate"_s, u"--sync"_s, window });
    QTest::qWait(200);
    XdoTool({ u"key"_s, keys });
    QTest::qWait(300);
}

void TestBackupProcess::ClickIn(const QString &window, int x, int y) const
{
    XdoTool({ u"windowactivate"_s, u"--sync"_s, window });
    QTest::qWait(200);
    XdoTool({ u"mousemove"_s, u"--window"_s, window, QString::number(x), QString::number(y),
              u"click"_s, u"1"_s });
    QTest::qWait(500);
}

QString TestBackupProcess::StartAndSignIn(QProcess &program, const QString &home) const
{
    program.setProcessEnvironment(Environment(home));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TURVALO_EXE), QStringList());
    if (!program.waitForStarted(10000))
        return {};
    // A machine without printers says so first.
    QElapsedTimer timer;
    timer.start();
    QString userDialog;
    while (userDialog.isEmpty() && timer.elapsed() < 60000) {
        const QString note = XdoTool({ u"search"_s, u"--name"_s, u"^Information$"_s });
        if (!note.isEmpty())
            PressIn(note.section(u'\n', 0, 0), u"Return"_s);
        userDialog = XdoTool({ u"search"_s, u"--name"_s, u"^Benutzerverwaltung$"_s });
        QTest::qWait(200);
    }
    if (userDialog.isEmpty())
        return {};
    const QString mainWindow = WaitForWindow(u"Turvalo (64-bit) © Nordavik"_s);
    PressIn(userDialog.section(u'\n', 0, 0), u"Return"_s);
    QTest::qWait(800);
    return mainWindow;
}

void TestBackupProcess::restoreEndsTheProgramAndTheNextStartShowsTheBackup()
{
    // The program takes "today" from the system clock; it opens the plan of this month.
    const QDate today = QDate::currentDate();
    const QString planId = PlanId(today.year(), today.month());
    const QString otherId = PlanId(today.year() - 1, 6);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString data = home.filePath(u"Documents/Turvalo/Daten/"_s);
    const QString user = data + u"Anna/"_s;
    const QString stick = home.filePath(u"stick"_s);
    const QByteArray current = PlanBytes(planId, u"Frühdienst"_s);
    const QByteArray saved = PlanBytes(planId, u"Spätdienst"_s);
    QVERIFY(!current.isEmpty() && !saved.isEmpty() && current != saved);
    QVERIFY(WriteBytes(data + u"user.dat"_s, "Anna\r\n"));
    QVERIFY(WriteBytes(user + PlanFileName(planId), current));
    QVERIFY(WriteBytes(user + PlanFileName(otherId), PlanBytes(otherId, u"Nacht"_s)));
    QVERIFY(WriteBytes(user + u"user.ini"_s,
                       "[BACKUP]\r\nPath=" + stick.toUtf8() + "\r\nName=Anna\r\n"));
    const QByteArray savedIni = "[LAND]\r\nRegion=4\r\n[BACKUP]\r\nPath=" + stick.toUtf8()
        + "\r\nName=Anna\r\nLast=05.03.2015 14:07 Uhr\r\n";
    QVERIFY(WriteBytes(stick + u"/Anna/"_s + PlanFileName(planId), saved));
    QVERIFY(WriteBytes(stick + u"/Anna/user.ini"_s, savedIni));

    QProcess program;
    auto stopProgram = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });
    QString mainWindow = StartAndSignIn(program, home.path());
    QVERIFY2(!mainWindow.isEmpty(), "the program did not start");

    // "&Optionen" > "&Datensicherung"; the restore folder is filled from the settings.
    PressIn(mainWindow, u"alt+o"_s);
    XdoTool({ u"key"_s, u"d"_s });
    const QString dialog = WaitForWindow(u"Turvalo - Datensicherung"_s);
    QVERIFY2(!dialog.isEmpty(), "the backup dialog did not open");
    ClickIn(dialog, 180, 93); // the tab " Daten wieder herstellen "
    ClickIn(dialog, 348, 385); // OK
    const QString question = WaitForWindow(u"Bestätigung"_s);
    QVERIFY2(!question.isEmpty(), "the restore was not asked for");
    PressIn(question, u"Return"_s);
    const QString done = WaitForWindow(u"Information"_s);
    QVERIFY2(!done.isEmpty(), "the end of the restore was not reported");
    QVERIFY(program.state() == QProcess::Running);
    PressIn(done, u"Return"_s);

    // The program ends by itself, without its closing question.
    QVERIFY2(program.state() == QProcess::NotRunning || program.waitForFinished(15000),
             "the program did not end after the restore");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ReadBytes(user + PlanFileName(planId)), saved);
    QVERIFY(!QFile::exists(user + PlanFileName(otherId)));
    QCOMPARE(ReadBytes(user + u"user.ini"_s), savedIni);
    QCOMPARE(QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ PlanFileName(planId), u"user.ini"_s }));

    // The next start shows the restored plan: what it saves from the screen is that plan.
    QProcess next;
    auto stopNext = qScopeGuard([&next] {
        if (next.state() != QProcess::NotRunning) {
            next.kill();
            next.waitForFinished(5000);
        }
    });
    mainWindow = StartAndSignIn(next, home.path());
    QVERIFY2(!mainWindow.isEmpty(), "the program did not start again");
    QVERIFY(QFile::remove(user + PlanFileName(planId)));
    PressIn(mainWindow, u"ctrl+s"_s);
    TMonthPlan shown;
    QCOMPARE(LoadMonthPlan(shown, user + PlanFileName(planId)).outcome, PlanLoadResult::Ok);
    QCOMPARE(shown.cell(ShiftColumn, 5).trimmed(), u"Spätdienst"_s);
    PressIn(mainWindow, u"ctrl+b"_s);
    const QString close = WaitForWindow(u"Bestätigung"_s);
    QVERIFY(!close.isEmpty());
    PressIn(close, u"Return"_s);
    QVERIFY(next.state() == QProcess::NotRunning || next.waitForFinished(30000));
    QCOMPARE(next.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestBackupProcess)
#include "TestBackupProcess.moc"
