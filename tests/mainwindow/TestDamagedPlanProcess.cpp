#include "DesktopDriver.h"
#include "TestFiles.h"
#include "TestPlans.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;
using TestPlans::PlanFileBytes;

namespace { } // namespace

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
    DesktopDriver m_desktop;
};

void TestDamagedPlanProcess::initTestCase()
{
    QVERIFY2(m_desktop.start(), qPrintable(m_desktop.errorString()));
}

void TestDamagedPlanProcess::cleanupTestCase()
{
    m_desktop.stop();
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
    const QByteArray other = PlanFileBytes(otherId, 5, QStringLiteral("Spätdienst"));
    const QByteArray whole = PlanFileBytes(damagedId);
    QVERIFY(!other.isEmpty() && !whole.isEmpty());
    const QByteArray damaged = whole.left(whole.size() / 2);
    const QString otherPath = data + QStringLiteral("Anna/") + PlanFileName(otherId);
    const QString damagedPath = data + QStringLiteral("Anna/") + PlanFileName(damagedId);
    QVERIFY(WriteBytes(otherPath, other));
    QVERIFY(WriteBytes(damagedPath, damaged));

    QProcess program;
    auto stopProgram = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });
    const QString userDialog
        = m_desktop.StartProgram(program, QStringLiteral(TURVALO_EXE), home.path());
    QVERIFY2(!userDialog.isEmpty(), "the user dialog did not open");
    const QString mainWindow
        = m_desktop.WaitForWindow(QStringLiteral("Turvalo (64-bit) © Nordavik"));
    QVERIFY(!mainWindow.isEmpty());

    // Sign in as Anna (the first entry is selected); the damaged plan is reported once.
    m_desktop.PressIn(userDialog, QStringLiteral("Return"));
    QString error = m_desktop.WaitForWindow(QStringLiteral("Fehlermeldung"));
    QVERIFY2(!error.isEmpty(), "the load error was not shown");
    m_desktop.PressIn(error, QStringLiteral("Return"));
    QVERIFY(m_desktop.WaitForNoWindow(QStringLiteral("Fehlermeldung")));
    QTest::qWait(500);
    QVERIFY2(m_desktop.FindWindow(QStringLiteral("Fehlermeldung")).isEmpty(),
             "the load error was shown twice");

    // Ctrl+S writes nothing.
    m_desktop.PressIn(mainWindow, QStringLiteral("ctrl+s"));
    QCOMPARE(ReadBytes(damagedPath), damaged);

    // A click on the year tab shows the year's first plan, the user command signs in again and
    // brings the damaged plan back; both save what is shown first.
    m_desktop.ClickIn(mainWindow, 32, 108);
    QTest::qWait(300);
    if (otherMonth > today.month()) {
        // The damaged plan is the year's first.
        error = m_desktop.WaitForWindow(QStringLiteral("Fehlermeldung"));
        QVERIFY(!error.isEmpty());
        m_desktop.PressIn(error, QStringLiteral("Return"));
    }
    m_desktop.PressIn(mainWindow, QStringLiteral("ctrl+s"));
    m_desktop.PressIn(mainWindow, QStringLiteral("ctrl+u"));
    const QString again = m_desktop.WaitForWindow(QStringLiteral("Benutzerverwaltung"));
    QVERIFY(!again.isEmpty());
    m_desktop.PressIn(again, QStringLiteral("Return"));
    error = m_desktop.WaitForWindow(QStringLiteral("Fehlermeldung"));
    QVERIFY(!error.isEmpty());
    m_desktop.PressIn(error, QStringLiteral("Return"));
    m_desktop.PressIn(mainWindow, QStringLiteral("ctrl+s"));

    // Closing through "Beenden" and its question.
    m_desktop.PressIn(mainWindow, QStringLiteral("ctrl+b"));
    const QString question = m_desktop.WaitForWindow(QStringLiteral("Bestätigung"));
    QVERIFY(!question.isEmpty());
    m_desktop.PressIn(question, QStringLiteral("Return"));
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QCOMPARE(ReadBytes(damagedPath), damaged);
    QVERIFY(!ReadBytes(damagedPath).contains("Sp\xE4tdienst"));
    QCOMPARE(ReadBytes(otherPath), other);
}

QTEST_GUILESS_MAIN(TestDamagedPlanProcess)
#include "TestDamagedPlanProcess.moc"
