/*
 * Drives the main window's shift-rotation command end to end against a prepared user folder. init
 * starts the harness and writes two month plans, a user.ini that turns the shift module on, and
 * two shift records for Anna. It then opens a window and signs Anna in, so March 2015 is the open
 * plan. Each test talks to the modal rotation dialog through ModalAnswers: a queued dialog handler
 * fills the form, queued buttons answer the message boxes it raises, and shownTexts records what
 * was shown. cleanup destroys the window before the harness finishes.
 */
#include "MainWindowHarness.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "TestPlans.h"
#include "WindowChildren.h"
#include "controls/KorListBox.h"
#include "controls/KorListView.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadButton.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"
#include "data/ShiftRotation.h"
#include "data/StorageFolders.h"
#include "data/TextModules.h"
#include "data/VarUnit.h"
#include "gui/HelpWindow.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/QuorviUnit.h"
#include "mainwindow/RotationUnit.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Ten-day cycle that matches the text typed into EditCycle: each "-" becomes an empty entry, so
// only indices 0 to 5 are working days.
const QStringList Cycle { u"F"_s, u"F"_s, u"S"_s, u"S"_s, u"N"_s, u"N"_s, {}, {}, {}, {} };
// Day on which cycle index 0 falls. Example: 1 March 2015 is 9 days later, 9 % 10 = 9, an empty
// entry; 2 March is 10 days later, index 0, F.
const QDate CycleStart(2015, 2, 20);

// A failed load only warns and returns the plan as it stands, so the cell checks that follow
// report the mismatch instead of the test stopping here.
TMonthPlan ReadPlan(const QString &path)
{
    TMonthPlan plan;
    if (const PlanLoadResult loaded = LoadMonthPlan(plan, path); !loaded.loaded())
        qWarning() << loaded.message;
    return plan;
}

} // namespace

// The command "Schichtfolge..." of the main window: a rotation applied to the open month and
// the two after it, with a signed-in user whose shift modules are on.
class TestRotationUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void commandInPlanMenuWithOwnShortcut();
    void applyToOpenMonthAndTwoAhead_data();
    void applyToOpenMonthAndTwoAhead();
    void helpOpensTheRotationTopic();

private:
    QString PlanPath(const QString &planId) const
    {
        return VarUnit::UserDataFolder + PlanFileName(planId);
    }

    MainWindowHarness m_harness;
    std::unique_ptr<TFormQuorvi> m_window;
    QByteArray m_march;
    QByteArray m_april;
};

void TestRotationUnit::init()
{
    m_harness.Start(); // 10 March 2015
    if (QTest::currentTestFailed())
        return;
    m_harness.PrepareUser(u"Anna"_s, MainWindowHarness::UserFolders::Keep);
    if (QTest::currentTestFailed())
        return;
    const QString folder = VarUnit::DataFolder + u"Anna/"_s;
    // Bytes are kept so later checks can tell whether a plan file on disk was left untouched;
    // March carries "U" on day 14 and April "Kurs" on day 2, entries the rotation must keep.
    m_march = TestPlans::PlanFileBytes(u"03.2015"_s, 14, u"U"_s);
    m_april = TestPlans::PlanFileBytes(u"04.2015"_s, 2, u"Kurs"_s);
    QVERIFY(TestFiles::WriteBytes(folder + u"03.2015.dpl"_s, m_march));
    QVERIFY(TestFiles::WriteBytes(folder + u"04.2015.dpl"_s, m_april));
    // Turns the shift module on for Anna.
    QVERIFY(TestFiles::WriteBytes(folder + u"user.ini"_s, "[MODUL]\r\nShift=1\r\n"));
    // Records 0 and 1 give F and N their times: later checks expect F rows to take the work time
    // and N rows the hours from these records, while S has no record and gets no work time.
    QVERIFY(WriteShiftRecord(
                ShiftModuleFile(folder), 0,
                TShiftRecord::fromTexts(u"F"_s, u"06:00 - 14:00 Uhr"_s, u"00:30"_s, u"7,50"_s))
                .ok());
    QVERIFY(WriteShiftRecord(
                ShiftModuleFile(folder), 1,
                TShiftRecord::fromTexts(u"N"_s, u"22:00 - 06:00 Uhr"_s, u"00:45"_s, u"7,25"_s))
                .ok());
    m_window = m_harness.NewWindow();
    m_harness.SignIn(*m_window, u"Anna"_s);
    // The open plan is March, so the rotation range runs from March to May.
    QCOMPARE(m_window->Session().planId(), u"03.2015"_s);
    // Drops answers and recorded texts left from init, so each test sees only its own.
    ModalAnswers::reset();
}

void TestRotationUnit::cleanup()
{
    m_window.reset();
    m_harness.Finish();
}

void TestRotationUnit::commandInPlanMenuWithOwnShortcut()
{
    auto *command = Child<QAction>(*m_window, "mPlanRotation");
    QCOMPARE(command->text().remove(u'&'), u"Schichtfolge..."_s);
    QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F8));
    bool inPlanMenu = false;
    for (QObject *owner : command->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(owner))
            inPlanMenu = inPlanMenu || menu->title() == u"&Dienstplan"_s;
    }
    QVERIFY(inPlanMenu);
    // Calls the window's timer handler directly before the enabled check instead of waiting for
    // the timer.
    m_window->Timer1Timer();
    QVERIFY(command->isEnabled());
    // F8 must belong to this command alone among all of the window's actions.
    for (QAction *other : m_window->findChildren<QAction *>()) {
        if (other != command && !other->shortcut().isEmpty())
            QVERIFY2(other->shortcut() != command->shortcut(), qPrintable(other->objectName()));
    }
}

void TestRotationUnit::applyToOpenMonthAndTwoAhead_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("refused") << false;
}

void TestRotationUnit::applyToOpenMonthAndTwoAhead()
{
    QFETCH(bool, confirm);

    QStringList preview;
    // Runs when mPlanRotationExecute opens the dialog; the preview rows are read after name, cycle
    // and start date are set, so they reflect the typed rotation.
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        auto &form = dynamic_cast<TFormRotation &>(dialog);
        QCOMPARE(form.windowTitle(), u"Schichtfolge..."_s);
        // The open month and the two after it.
        QCOMPARE(form.DateFrom->date(), QDate(2015, 3, 1));
        QCOMPARE(form.DateTo->date(), QDate(2015, 5, 31));
        QTest::keyClicks(form.EditName, u"Wechselschicht"_s);
        QTest::keyClicks(form.EditCycle, u"F F S S N N - - - -"_s);
        form.DateStart->setDate(CycleStart);
        // The preview's first three rows, each as date | entry | action, are compared after the
        // dialog returns.
        for (int i = 0; i < 3; ++i) {
            const QTreeWidgetItem *item = form.ListViewPreview->topLevelItem(i);
            preview.append(item->text(0) + u" | "_s + item->text(1) + u" | "_s + item->text(2));
        }
        form.btnStore->Click();
        // Storing puts the rotation in the list and, as the check after the dialog shows, in
        // user.ini, whether or not it is applied later.
        QCOMPARE(form.ListBoxRotations->count(), 1);

        // Queued in the order the messages appear: Yes or No answers the confirmation that lists
        // the months, and Ok answers the summary shown only after a confirmed apply. A refused
        // apply leaves the dialog open, so it is closed by hand.
        ModalAnswers::queueButton(confirm ? ModalAnswers::Button::Yes : ModalAnswers::Button::No);
        if (confirm)
            ModalAnswers::queueButton(ModalAnswers::Button::Ok);
        form.btnApply->Click();
        if (!confirm)
            form.btnClose->Click();
    });
    m_window->mPlanRotationExecute();

    QCOMPARE(
        preview,
        (QStringList { u"So 01.03.2015 | - | frei"_s, u"Mo 02.03.2015 | F | wird eingetragen"_s,
                       u"Di 03.03.2015 | F | wird eingetragen"_s }));
    // The rotation is kept whether it was applied or not.
    QList<TShiftRotation> kept;
    QVERIFY(ReadShiftRotations(kept, VarUnit::UserDataFolder + u"user.ini"_s).ok());
    QCOMPARE(kept, (QList<TShiftRotation> { { u"Wechselschicht"_s, Cycle, CycleStart } }));

    const QStringList shown = ModalAnswers::shownTexts();
    QVERIFY(!shown.isEmpty());
    // April already has a file and a tab; May has neither, so it is marked new.
    QVERIFY2(shown.at(0).contains(u"\"April 2015\"\r\n\"Mai 2015\" (neu)"_s),
             qPrintable(shown.at(0)));
    // March is the open plan, so on both paths its file stays as written in init until a save.
    QCOMPARE(TestFiles::ReadBytes(PlanPath(u"03.2015"_s)), m_march);
    auto *monthTabs = Child<TKorTabsControl>(*m_window, "TabSetPlans");
    if (!confirm) {
        QCOMPARE(shown.size(), 1);
        QVERIFY(!m_window->Session().isModified());
        QCOMPARE(TestFiles::ReadBytes(PlanPath(u"04.2015"_s)), m_april);
        QVERIFY(!QFile::exists(PlanPath(u"05.2015"_s)));
        // Only March and April had plans, so no tab was added.
        QCOMPARE(monthTabs->TabCount(), 2);
        return;
    }
    QCOMPARE(shown.size(), 2);
    // 53 = 17 + 17 + 19: March has 18 cycle working days less 14 March (U), April 18 less 2 April
    // (Kurs), and May 19 because 31 May falls on index 0 again.
    QVERIFY2(
        shown.at(1).endsWith(u"53 Tage in 3 Monaten gefüllt, 2 vorhandene Tage beibehalten."_s),
        qPrintable(shown.at(1)));
    // March changed on screen only, like typing; the new May has its tab, March stays shown.
    QVERIFY(m_window->Session().isModified());
    // Row 2 is 2 March, cycle index 0.
    QCOMPARE(m_window->Session().cell(ShiftColumn, 2), u"F"_s);
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap2")->Caption(), u"Arbeitstage: 12"_s);
    QCOMPARE(monthTabs->TabCount(), 3);
    // The current tab stays on March after May's tab is added.
    QCOMPARE(monthTabs->TabItems().at(monthTabs->TabIndex()).trimmed(), u"März 2015"_s);

    m_window->mPlanSaveExecute();
    QVERIFY(!m_window->Session().isModified());
    for (const QString &planId : { u"03.2015"_s, u"04.2015"_s, u"05.2015"_s }) {
        const TMonthPlan plan = ReadPlan(PlanPath(planId));
        const QDate first = PlanFirstDay(planId);
        // Rows are indexed by day of the month, so there is one more row than days; row 0 is not
        // checked.
        QCOMPARE(plan.rowCount(), first.daysInMonth() + 1);
        for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
            const int row = day.day();
            // Every date here lies after CycleStart, so daysTo is positive and % 10 gives the
            // cycle index.
            const QString entry = Cycle.at(CycleStart.daysTo(day) % 10);
            QString shift = entry;
            if (day == QDate(2015, 3, 14))
                shift = u"U"_s;
            else if (day == QDate(2015, 4, 2))
                shift = u"Kurs"_s;
            const QString where = day.toString(u"dd.MM.yyyy"_s);
            QVERIFY2(TrimCell(plan.cell(ShiftColumn, row)) == shift, qPrintable(where));
            const QString workTime = TrimCell(plan.cell(WorkTimeColumn, row));
            // F and N rows are checked against the shift records written in init; S, empty, U and
            // Kurs rows must have no work time.
            if (shift == u"F"_s)
                QVERIFY2(workTime == u"06:00 - 14:00 Uhr"_s, qPrintable(where));
            else if (shift == u"N"_s)
                QVERIFY2(TrimCell(plan.cell(HoursColumn, row)) == u"7,25"_s, qPrintable(where));
            else
                QVERIFY2(workTime.isEmpty(), qPrintable(where));
        }
    }
    // The new May plan gets the holiday remark on 1 May.
    QCOMPARE(ReadPlan(PlanPath(u"05.2015"_s)).cell(RemarkColumn, 1), u"Maifeiertag"_s);
}

void TestRotationUnit::helpOpensTheRotationTopic()
{
    // The help text must hold the topic and a link to anchor 1018, which the rotation dialog's
    // help button opens.
    VarUnit::HelpFile = QStringLiteral(TURVALO_SOURCE_DIR "/help/Quorvi.html");
    const QByteArray help = TestFiles::ReadBytes(VarUnit::HelpFile);
    QVERIFY(help.contains("<h2 id=\"1018\">"));
    QVERIFY(help.contains("<a href=\"#1018\">"));
    TFormRotation form(m_window.get(), m_window->Session(), VarUnit::UserDataFolder, 0);
    form.open();
    QTest::mouseClick(form.btnHelp, Qt::LeftButton);
    // Here the help window is a child of the form, so findChild reaches it.
    auto *window = form.findChild<HelpWindow *>();
    QVERIFY(window);
    QCOMPARE(window->currentAnchor(), u"1018"_s);
    window->close();
    form.reject();
    // Opening help shows no message box.
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

QTEST_MAIN(TestRotationUnit)
#include "TestRotationUnit.moc"
