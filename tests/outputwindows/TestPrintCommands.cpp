/*
 * Checks that each of the main window's three print commands saves the signed-in user's modified
 * month plan before it opens the print preview, and that it hands the preview a request built from
 * the plan on screen. The harness starts before each data row and finishes after it. Each row
 * pairs an action's object name with the layout index, title, proposed file name and caption that
 * the preview must show. A dialog handler is queued before the action fires, and it inspects the
 * preview while the preview is modal. It reloads the plan file to prove the plan was written, then
 * closes the preview.
 */
#include "MainWindowHarness.h"
#include "WindowChildren.h"
#include "controls/VistaGradPanel.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/QuorviUnit.h"
#include "outputwindows/PrintWindowUnit.h"

#include <QAction>
#include <QTest>

// The main window's three print commands: pending changes saved first, then the preview of the
// plan on screen with the command's title, file name and layout.
class TestPrintCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_harness.Start(); }
    void cleanup() { m_harness.Finish(); }
    void commandOpensThePreview_data();
    void commandOpensThePreview();

private:
    MainWindowHarness m_harness;
};

void TestPrintCommands::commandOpensThePreview_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The plan page uses the same text as request title and caption. The other two layouts get a
    // short title, and their caption adds the layout's name in front of it.
    QTest::newRow("plan page") << "mPlanPrint" << 1 << "Dienstplan für März 2015"
                               << "Dienstplan 03-2015"
                               << "Dienstplan für März 2015";
    QTest::newRow("hours proof") << "mProof" << 2 << "03/2015"
                                 << "Stundennachweis 03-2015"
                                 << "Stundennachweis 03/2015";
    QTest::newRow("year overview") << "mYearPlan" << 3 << "2015"
                                   << "Jahresübersicht 2015"
                                   << "Jahresübersicht 2015";
}

void TestPrintCommands::commandOpensThePreview()
{
    QFETCH(QString, command);
    QFETCH(int, layout);
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QString, caption);

    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    TMonthPlan plan;
    // The month file is on disk before sign-in, so the session opens an existing plan for
    // "03.2015".
    QVERIFY(BuildMonthRows(plan, QStringLiteral("03.2015"), 0));
    QVERIFY(SaveMonthPlan(plan, VarUnit::UserDataFolder + PlanFileName(QStringLiteral("03.2015")))
                .ok());
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    // These edits are made only in the session after sign-in and marked modified. So "S1" can
    // reach the file only through a save that the command itself performs.
    window->Session().setCell(HoursColumn, 4, QStringLiteral("8,00"));
    window->Session().setCell(ShiftColumn, 4, QStringLiteral("S1"));
    window->Session().markModified();

    bool shown = false;
    // The preview runs modally inside trigger(), so its checks must be queued before the action
    // fires. The handler runs when the dialog appears.
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        auto *form = qobject_cast<TFormPrint *>(&dialog);
        QVERIFY(form);
        shown = true;
        // The plan file was written before the preview opened.
        TMonthPlan saved;
        QVERIFY(
            LoadMonthPlan(saved, VarUnit::UserDataFolder + PlanFileName(QStringLiteral("03.2015")))
                .loaded());
        QCOMPARE(saved.cell(ShiftColumn, 4), QStringLiteral("S1"));

        QCOMPARE(form->Request.PrintIndex, layout);
        QCOMPARE(form->Request.PrintTitle, title);
        QCOMPARE(form->Request.PrintUser, QStringLiteral("Anna"));
        QCOMPARE(form->Request.PlanId, QStringLiteral("03.2015"));
        // The hours cell shows that the request carries the session's edited plan, not just the
        // saved file.
        QCOMPARE(form->Request.Plan.cell(HoursColumn, 4), QStringLiteral("8,00"));
        QCOMPARE(form->Request.UserDataFolder, VarUnit::UserDataFolder);
        QCOMPARE(form->PrintName, name);
        QCOMPARE(form->CapPrintTitle->Caption(), caption);
        QCOMPARE(form->Page().Image.isNull(), false);
        form->btnClose->trigger();
    });
    auto *action = Child<QAction>(*window, command.toLatin1().constData());
    window->Timer1Timer(); // enables the commands for the plan shown
    QVERIFY(action->isEnabled());
    action->trigger();
    // A failed QVERIFY inside the handler only leaves the lambda, so this flag proves that the
    // preview really appeared.
    QVERIFY(shown);
    // The save done by the command has cleared the session's modified mark.
    QVERIFY(!window->Session().isModified());
}

QTEST_MAIN(TestPrintCommands)
#include "TestPrintCommands.moc"
