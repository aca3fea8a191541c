/*
 * Drives the working-time account through the main window of a signed-in user with a March 2015
 * plan. Each test writes its own account section to user.ini (or none), then checks three things:
 * the balance in the status bar, the table in the account dialog, and the settings dialog's checks
 * and writes. Modal dialogs and messages are answered by handlers and buttons queued with
 * ModalAnswers before the command that opens them, and `shownTexts` collects the messages shown.
 * `cleanup` resets the global user state and the settings store, which outlive each test.
 */
#include "MainWindowHarness.h"
#include "TestFiles.h"
#include "WindowChildren.h"
#include "account/AccountSettingsStore.h"
#include "accountwindow/AccountConfigUnit.h"
#include "accountwindow/AccountStatusPanel.h"
#include "accountwindow/AccountUnit.h"
#include "controls/KorListView.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "controls/VistaQuadStringGrid.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/QuorviUnit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString UserName = u"Anna"_s;

// Each key goes to whichever widget has focus at that moment, as a real keyboard would. Characters
// outside Latin-1 become 0.
void Type(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, c.toLatin1());
    }
}

QString UserIni()
{
    return VarUnit::DataFolder + UserName + u"/user.ini"_s;
}

// The texts of a row of the account table.
QStringList Row(const TFormAccount &form, int row)
{
    QStringList texts;
    const QTreeWidgetItem *item = form.ListAccount->topLevelItem(row);
    for (int col = 0; item && col < item->columnCount(); ++col)
        texts.append(item->text(col));
    return texts;
}

} // namespace

class TestAccountWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void commandsClashWithNothing();
    void typedShiftCountsBeforeSaving();
    void settingsDialogChecksAndWrites();
    void damagedPlanIsNamed();

private:
    // Anna signed in, with the account in user.ini (when given) and the plan of March 2015.
    void OpenWindow(const QByteArray &accountSection);
    TAccountStatusPanel *Status() const
    {
        return Child<TAccountStatusPanel>(*m_window, "StatusCapAccount");
    }

    MainWindowHarness m_harness;
    std::unique_ptr<TFormQuorvi> m_window;
};

void TestAccountWindow::init()
{
    m_harness.Start();
}

void TestAccountWindow::cleanup()
{
    // The session is made view-only before the window is destroyed.
    if (m_window)
        m_window->Session().makeViewOnly();
    m_window.reset();
    // These globals outlive the window; without this reset the next test would start with the
    // previous user's folder and account settings.
    VarUnit::CurrentUser.clear();
    VarUnit::UserDataFolder.clear();
    VarUnit::UserSettings = TUserSettings();
    (void)AccountSettingsStore::Instance().Load();
    m_harness.Finish();
}

void TestAccountWindow::OpenWindow(const QByteArray &accountSection)
{
    MainWindowHarness::PrepareUser(UserName, MainWindowHarness::UserFolders::Keep);
    // An empty section writes no user.ini at all, leaving the account not set up.
    if (!accountSection.isEmpty())
        QVERIFY(TestFiles::WriteBytes(UserIni(), accountSection));
    TMonthPlan march;
    QVERIFY(BuildMonthRows(march, u"03.2015"_s, 0));
    QVERIFY(SaveMonthPlan(march, VarUnit::DataFolder + UserName + u"/03.2015.dpl"_s));
    m_window = MainWindowHarness::NewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QApplication::setActiveWindow(m_window.get());
    MainWindowHarness::SignIn(*m_window, UserName);
    // The signed-in window must have opened the March plan, which every balance below is counted
    // against.
    QCOMPARE(m_window->Session().planId(), u"03.2015"_s);
}

void TestAccountWindow::commandsClashWithNothing()
{
    OpenWindow(QByteArray());
    // Every action bound to F9 is collected, so a second binding would show up as an extra name in
    // the comparison.
    QStringList withF9;
    for (const QAction *action : m_window->findChildren<QAction *>()) {
        if (action->shortcut() == QKeySequence(Qt::Key_F9))
            withF9.append(action->objectName());
    }
    QCOMPARE(withF9, QStringList { u"mAccount"_s });
    QCOMPARE(Child<QAction>(*m_window, "mAccount")->shortcut(), QKeySequence(Qt::Key_F9));
    // The tool button comes last; the seven panels of the status bar stay as they were.
    QCOMPARE(m_window->findChild<QToolBar *>()->actions().last()->objectName(), u"tbAccount"_s);
    QCOMPARE(Child<TVistaGradPanel>(*m_window, "StatusCap7")->Caption(),
             u"Region: Kein Bundesland"_s);
    // Not set up: no balance.
    QCOMPARE(Status()->Caption(), u"Saldo: -"_s);
}

void TestAccountWindow::typedShiftCountsBeforeSaving()
{
    // From 1 March 2015, 39 hours in five days, 10 hours ahead. March 2015 has 22 weekdays and
    // no holiday: 171,60 hours to work.
    OpenWindow("[KONTO]\r\nWeekly=39,00\r\nStart=01.03.2015\r\nBalance=10,00\r\n"
               "Vacation=30\r\nCarry=2\r\n");
    // 22 weekdays at 39/5 = 7,80 hours make 171,60 to work. 10,00 - 171,60 = -161,60.
    QCOMPARE(Status()->Caption(), u"Saldo: -161,60"_s);
    // These bytes are kept to show later that typing did not save the plan.
    const QByteArray saved = TestFiles::ReadBytes(VarUnit::UserDataFolder + u"03.2015.dpl"_s);

    auto *grid = Child<TVistaQuadStringGrid>(*m_window, "StringGrid1");
    // Monday 2 March on vacation counts its 7,80 hours; Tuesday 9,30 hours.
    QVERIFY(grid->setCurrentCell(ShiftColumn, 2));
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    Type(u"U"_s);
    // Row 2 is Monday 2 March, and the vacation credits its 7,80 hours: -161,60 + 7,80 = -153,80.
    QCOMPARE(Status()->Caption(), u"Saldo: -153,80"_s);
    QVERIFY(grid->setCurrentCell(HoursColumn, 3));
    Type(u"0930"_s);
    // The typed digits "0930" are read as 09,30 hours.
    QCOMPARE(m_window->Session().cell(HoursColumn, 3), u"09,30"_s);
    // -153,80 + 9,30 = -144,50, counted from the unsaved session.
    QCOMPARE(Status()->Caption(), u"Saldo: -144,50"_s);
    QVERIFY(m_window->Session().isModified());
    // The balance came from the session in memory, so the file on disk is unchanged.
    QCOMPARE(TestFiles::ReadBytes(VarUnit::UserDataFolder + u"03.2015.dpl"_s), saved);

    // The account window shows the same, with the vacation day taken from the carry-over.
    bool shown = false;
    ModalAnswers::queueDialogHandler([&shown](QDialog &dialog) {
        auto &form = static_cast<TFormAccount &>(dialog);
        QCOMPARE(form.TabSetYears->TabItems(), QStringList { u" 2015 "_s });
        QCOMPARE(Row(form, 1),
                 QStringList({ u"Februar"_s, u"vor Beginn"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s,
                               u"-"_s, u"-"_s }));
        // March shows 171,60 to work and 17,10 done (7,80 + 9,30), so -154,50 for the month.
        // Adding the opening 10,00 gives -144,50. 30 vacation days plus 2 carried over, less 1
        // taken, leave 31.
        QCOMPARE(Row(form, 2),
                 QStringList({ u"März"_s, u"171,60"_s, u"17,10"_s, u"-154,50"_s, u"-144,50"_s,
                               u"1"_s, u"31"_s, u"0"_s }));
        QCOMPARE(Row(form, 3).mid(0, 5),
                 QStringList({ u"April"_s, u"nicht erfasst"_s, u"-"_s, u"-"_s, u"-144,50"_s }));
        // Of the 2 days carried over, one was taken, so one lapses on 1 April and the total drops
        // from 31 to 30.
        QCOMPARE(Row(form, 3).at(6), u"30"_s); // one day of the carry-over lapsed
        // Rows 0 to 11 are the months, so row 12 holds the year's sum.
        QCOMPARE(Row(form, 12).at(0), u"Summe 2015"_s);
        QVERIFY(form.LabelVacation->text().contains(u"davon am 1. April verfallen: 1 Tag"_s));
        form.btnClose->Click();
        shown = true;
    });
    // The key reaches the command through its F9 shortcut rather than a direct call.
    QTest::keyClick(m_window.get(), Qt::Key_F9);
    QVERIFY(shown);
    // No message may have been shown along the way.
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

void TestAccountWindow::settingsDialogChecksAndWrites()
{
    // user.ini holds another section that must survive.
    OpenWindow("[BACKUP]\r\nPath=/media/stick/\r\n");
    const QByteArray before = TestFiles::ReadBytes(UserIni());

    // The account section is missing, so the dialog starts with an empty table and names the
    // account as not set up.
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &form = static_cast<TFormAccount &>(dialog);
        QVERIFY(form.LabelVacation->text().contains(u"noch nicht eingerichtet"_s));
        QCOMPARE(form.ListAccount->topLevelItemCount(), 0);

        ModalAnswers::queueDialogHandler([](QDialog &inner) {
            auto &config = static_cast<TFormAccountConfig &>(inner);
            // The defaults: five days, this year.
            QCOMPARE(config.EditStart->text(), u"01.01.2015"_s);
            // `CheckBoxDays` is indexed from Monday, so index 4 is Friday and index 5 is Saturday.
            QVERIFY(config.CheckBoxDays[4]->Checked());
            QVERIFY(!config.CheckBoxDays[5]->Checked());

            // Every field that does not read is named; nothing is written.
            config.EditWeekly->setText(u"39 Std"_s);
            // Each rejected OK shows a message, and the queued Ok answers it. The three failures
            // below are, in order: hours that do not read, no working day, and 31 February.
            ModalAnswers::queueButton(ModalAnswers::Button::Ok);
            config.btnOK->Click();
            QVERIFY(config.isVisible());
            config.EditWeekly->setText(u"32"_s);
            for (int day = 0; day < 7; ++day)
                config.CheckBoxDays[size_t(day)]->setChecked(false);
            ModalAnswers::queueButton(ModalAnswers::Button::Ok);
            config.btnOK->Click();
            for (int day = 0; day < 4; ++day)
                config.CheckBoxDays[size_t(day)]->setChecked(true);
            config.EditStart->setText(u"31.02.2015"_s);
            ModalAnswers::queueButton(ModalAnswers::Button::Ok);
            config.btnOK->Click();
            QVERIFY(config.isVisible());

            config.EditStart->setText(u"1.3.2015"_s);
            config.EditBalance->setText(u"-4,5"_s);
            config.EditVacation->setText(u"24"_s);
            config.EditCarry->setText(u"0"_s);
            // This time every field reads, so no message is queued and OK closes the dialog.
            config.btnOK->Click();
        });
        form.btnConfig->Click();
        // The table follows the new settings: 8 hours on Monday to Thursday, 18 days in March.
        QCOMPARE(Row(form, 2).mid(0, 5),
                 QStringList({ u"März"_s, u"144,00"_s, u"0,00"_s, u"-144,00"_s, u"-148,50"_s }));
        form.btnClose->Click();
    });
    Child<QAction>(*m_window, "mAccount")->trigger();

    QCOMPARE(ModalAnswers::shownTexts().size(), 3);
    QVERIFY(ModalAnswers::shownTexts().at(0).contains(u"Wochenarbeitszeit"_s));
    QVERIFY(ModalAnswers::shownTexts().at(1).contains(u"Arbeitstag"_s));
    QVERIFY(ModalAnswers::shownTexts().at(2).contains(u"Beginn des Kontos"_s));
    const QByteArray after = TestFiles::ReadBytes(UserIni());
    // The new section is appended after the existing bytes, which stay untouched.
    QVERIFY(after.startsWith(before));
    // The values are written in canonical form: "1.3.2015" becomes 01.03.2015 and "24" becomes
    // 24,00.
    QCOMPARE(after.mid(before.size()),
             QByteArray("[KONTO]\r\nWeekly=32,00\r\nDays=Mo,Di,Mi,Do\r\nStart=01.03.2015\r\n"
                        "Balance=-4,50\r\nVacation=24,00\r\nCarry=0,00\r\n"));
    QCOMPARE(Status()->Caption(), u"Saldo: -148,50"_s);
}

void TestAccountWindow::damagedPlanIsNamed()
{
    // No balance is given, so the running total starts from 0 in January.
    OpenWindow("[KONTO]\r\nWeekly=39,00\r\nStart=01.01.2015\r\n");
    // January is damaged, February missing: both add nothing; March counts.
    QVERIFY(TestFiles::WriteBytes(VarUnit::UserDataFolder + u"01.2015.dpl"_s,
                                  TestFiles::Fixture(u"account/11.2023-truncated.dpl"_s)));
    // The Ok answers the message about the damaged file, which names it before the table appears.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &form = static_cast<TFormAccount &>(dialog);
        QCOMPARE(Row(form, 0).mid(0, 2), QStringList({ u"Januar"_s, u"fehlerhaft"_s }));
        QCOMPARE(Row(form, 1).mid(0, 2), QStringList({ u"Februar"_s, u"nicht erfasst"_s }));
        // With January and February adding nothing, March alone gives 0 - 171,60.
        QCOMPARE(Row(form, 2).at(4), u"-171,60"_s);
        form.btnClose->Click();
    });
    m_window->mAccountExecute();
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY(ModalAnswers::shownTexts().at(0).contains(u"\"01.2015.dpl\""_s));
    // Reading never writes the damaged file.
    QCOMPARE(TestFiles::ReadBytes(VarUnit::UserDataFolder + u"01.2015.dpl"_s),
             TestFiles::Fixture(u"account/11.2023-truncated.dpl"_s));
}

QTEST_MAIN(TestAccountWindow)
#include "TestAccountWindow.moc"
