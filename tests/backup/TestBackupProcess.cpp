#include "DesktopDriver.h"
#include "TestFiles.h"
#include "TestPlans.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"

#include <QBuffer>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using TestFiles::ReadBytes;
using TestPlans::PlanFileBytes;

namespace {

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    return TestFiles::WriteBytes(path, bytes);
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
    // Starts the program and signs in as the first user; the main window's id, or empty.
    QString StartAndSignIn(QProcess &program, const QString &home) const;

    DesktopDriver m_desktop;
};

void TestBackupProcess::initTestCase()
{
    QVERIFY2(m_desktop.start(), qPrintable(m_desktop.errorString()));
}

void TestBackupProcess::cleanupTestCase()
{
    m_desktop.stop();
}

QString TestBackupProcess::StartAndSignIn(QProcess &program, const QString &home) const
{
    const QString userDialog = m_desktop.StartProgram(program, QStringLiteral(TURVALO_EXE), home);
    if (userDialog.isEmpty())
        return {};
    const QString mainWindow = m_desktop.WaitForWindow(u"Turvalo (64-bit) © Nordavik"_s);
    m_desktop.PressIn(userDialog, u"Return"_s);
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
    const QByteArray current = PlanFileBytes(planId, 5, u"Frühdienst"_s);
    const QByteArray saved = PlanFileBytes(planId, 5, u"Spätdienst"_s);
    QVERIFY(!current.isEmpty() && !saved.isEmpty() && current != saved);
    QVERIFY(WriteBytes(data + u"user.dat"_s, "Anna\r\n"));
    QVERIFY(WriteBytes(user + PlanFileName(planId), current));
    QVERIFY(WriteBytes(user + PlanFileName(otherId), PlanFileBytes(otherId, 5, u"Nacht"_s)));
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
    m_desktop.PressIn(mainWindow, u"alt+o"_s);
    m_desktop.XdoTool({ u"key"_s, u"d"_s });
    const QString dialog = m_desktop.WaitForWindow(u"Turvalo - Datensicherung"_s);
    QVERIFY2(!dialog.isEmpty(), "the backup dialog did not open");
    m_desktop.ClickIn(dialog, 180, 93); // the tab " Daten wieder herstellen "
    m_desktop.ClickIn(dialog, 348, 385); // OK
    const QString question = m_desktop.WaitForWindow(u"Bestätigung"_s);
    QVERIFY2(!question.isEmpty(), "the restore was not asked for");
    m_desktop.PressIn(question, u"Return"_s);
    const QString done = m_desktop.WaitForWindow(u"Information"_s);
    QVERIFY2(!done.isEmpty(), "the end of the restore was not reported");
    QVERIFY(program.state() == QProcess::Running);
    m_desktop.PressIn(done, u"Return"_s);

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
    m_desktop.PressIn(mainWindow, u"ctrl+s"_s);
    // The key is only sent here; the program writes the file when it has read it.
    QDeadlineTimer saving(15000);
    while (!QFile::exists(user + PlanFileName(planId)) && !saving.hasExpired())
        QThread::msleep(50);
    TMonthPlan shown;
    QCOMPARE(LoadMonthPlan(shown, user + PlanFileName(planId)).outcome, PlanLoadResult::Ok);
    QCOMPARE(shown.cell(ShiftColumn, 5).trimmed(), u"Spätdienst"_s);
    m_desktop.PressIn(mainWindow, u"ctrl+b"_s);
    const QString close = m_desktop.WaitForWindow(u"Bestätigung"_s);
    QVERIFY(!close.isEmpty());
    m_desktop.PressIn(close, u"Return"_s);
    QVERIFY(next.state() == QProcess::NotRunning || next.waitForFinished(30000));
    QCOMPARE(next.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestBackupProcess)
#include "TestBackupProcess.moc"
