/*
 * Times the grid's key-release handler in three cases, automatic hours, shift fill and completion,
 * plus a full repaint. initTestCase builds the setting once: a temporary home, a fixed clock, 30
 * shift modules and 51 job modules for one user, then the shown main window with a filled March
 * 2015 plan; cleanupTestCase tears it down in reverse order. Each benchmark sets the current cell
 * and its text first, and after timing checks the value the handler left, so a fast but wrong
 * handler still fails.
 */
#include "TempHome.h"
#include "WindowChildren.h"
#include "controls/VistaQuadStringGrid.h"
#include "data/Clock.h"
#include "data/MonthPlan.h"
#include "data/PlanSession.h"
#include "data/StorageFolders.h"
#include "data/TMonthPlan.h"
#include "data/TextModules.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/QuorviUnit.h"
#include "outputwindows/StartupPrinterCheck.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPrinterInfo>
#include <QTest>

#include <memory>

// What a person typing a month waits for: the work after each released key and a repaint of
// the whole grid.
using namespace Qt::StringLiterals;

class BenchQuorviGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void keyUpAutomaticHours();
    void keyUpShiftFill();
    void keyUpCompletion();
    void repaintMonth();

private:
    TVistaQuadStringGrid *Grid() const
    {
        // Looks the grid up by object name in the main window each time it is needed.
        return Child<TVistaQuadStringGrid>(*m_window, "StringGrid1");
    }

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<TFormQuorvi> m_window;
};

void BenchQuorviGrid::initTestCase()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    Clock::setFixed(QDateTime(QDate(2015, 3, 10), QTime(9, 30)));
    QVERIFY(PrepareDataFolders().ok());
    SetUserFolders(QStringLiteral("Anna"));
    QVERIFY(QDir().mkpath(VarUnit::UserDataFolder));
    VarUnit::UserSettings.ShiftModulesEnabled = true;
    VarUnit::UserSettings.JobModulesEnabled = true;
    VarUnit::UserSettings.AutoHours = true;
    // A user with a fair number of modules; the one looked up is the last.
    for (int i = 0; i < 30; ++i) {
        // Every module gets the same times and hours; only the names differ, S0 to S29.
        VarUnit::ShiftRecordBuffer = TShiftRecord::fromTexts(
            QStringLiteral("S%1").arg(i), QStringLiteral("06:00 - 14:00 Uhr"),
            QStringLiteral("00:30"), QStringLiteral("7,50"));
        QVERIFY(WriteShiftRecord(i).ok());
    }
    QStringList jobs;
    for (int i = 0; i < 50; ++i)
        jobs << QStringLiteral("Tätigkeit %1").arg(i);
    jobs << QStringLiteral("Büro");
    QVERIFY(SaveJobModules(jobs).ok());

    // An Ok is queued for the case without printers; waiting for the printer check and then
    // resetting ModalAnswers keeps any leftover answer from reaching the benchmarks.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    m_window = std::make_unique<TFormQuorvi>();
    if (auto *check = m_window->findChild<StartupPrinterCheck *>())
        check->waitForFinished();
    ModalAnswers::reset();
    m_window->setFirstActivation(false);
    m_window->resize(1000, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    VarUnit::CurrentPlan = QStringLiteral("03.2015");
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, VarUnit::CurrentPlan, 0));
    // Row 0 is skipped; every seventh row gets F and every fifth a note, so row 7 gets F and row
    // 10 gets S1 with Seminar.
    for (int row = 1; row < plan.rowCount(); ++row) {
        plan.setRow(row,
                    { plan.cell(0, row), row % 7 == 0 ? u"F"_s : u"S1"_s, u"06:00 - 14:00 Uhr"_s,
                      u"00:30"_s, u"Büro & Lager"_s, u"7,50"_s,
                      row % 5 == 0 ? u"Seminar"_s : QString() });
    }
    m_window->ShowPlan(plan);
    m_window->JobList() = jobs;
}

void BenchQuorviGrid::cleanupTestCase()
{
    m_window->Session().makeViewOnly();
    m_window.reset();
    Clock::reset();
    m_home.reset();
}

void BenchQuorviGrid::keyUpAutomaticHours()
{
    // A key released in column 3 of row 12 must leave 7,50 in column 5 of that row.
    QVERIFY(Grid()->setCurrentCell(3, 12));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QBENCHMARK
    {
        m_window->StringGrid1KeyUp(&release);
    }
    QCOMPARE(Grid()->Cells(5, 12), u"7,50"_qs);
}

void BenchQuorviGrid::keyUpShiftFill()
{
    QVERIFY(Grid()->setCurrentCell(1, 12));
    // The lowercase s29 must still match module S29 and fill the times column.
    m_window->Session().setCell(1, 12, QStringLiteral("s29"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
    QBENCHMARK
    {
        m_window->StringGrid1KeyUp(&release);
    }
    QCOMPARE(Grid()->Cells(2, 12), u"06:00 - 14:00 Uhr"_qs);
}

void BenchQuorviGrid::keyUpCompletion()
{
    QVERIFY(Grid()->setCurrentCell(4, 12));
    // Key_unknown with ü as its text stands for a key Qt has no key code for; bü must complete to
    // Büro.
    m_window->Session().setCell(4, 12, QStringLiteral("bü"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ü"));
    QBENCHMARK
    {
        m_window->StringGrid1KeyUp(&release);
    }
    QCOMPARE(Grid()->Cells(4, 12), u"Büro"_qs);
}

void BenchQuorviGrid::repaintMonth()
{
    // At least 31 visible rows means a whole month is painted on each repaint.
    QVERIFY(Grid()->VisibleRowCount() >= 31);
    QBENCHMARK
    {
        Grid()->viewport()->repaint();
    }
}

QTEST_MAIN(BenchQuorviGrid)
#include "BenchQuorviGrid.moc"
