/*
 * Drives the main window (TFormQuorvi) in process through MainWindowHarness. init starts the
 * harness and cleanup finishes it; NewWindow creates a window, PrepareUser sets up a user's
 * folder, and SignIn signs the window in. Modal dialogs and message boxes are answered from
 * ModalAnswers queues, and every text shown is recorded so the tests can count and compare the
 * messages. Plan files are built with the program's own BuildMonthRows and SaveMonthPlan. The
 * tests then check the year and month strips, the grid, the captions, the actions and, above all,
 * when files are written: a pending change is saved before any switch, export or dialog, while a
 * plan that could not be read is never written.
 */
#include "MainWindowHarness.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "WindowChildren.h"
#include "controls/KorListBox.h"
#include "controls/KorTabsControl.h"
#include "controls/KorToolBar.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadStringGrid.h"
#include "data/IniFile.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"
#include "data/StorageFolders.h"
#include "data/TMonthPlan.h"
#include "data/UserList.h"
#include "data/UserSettings.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/NewUnit.h"
#include "mainwindow/QuorviUnit.h"
#include "mainwindow/UserUnit.h"
#include "outputwindows/CalendarExportUnit.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

namespace {

// A new plan of the month as the program writes it.
bool WritePlan(const QString &folder, const QString &planId)
{
    // Builds the rows for the plan id with 0 as the third argument. The file is written only if
    // the build succeeds, and the result is false if either step fails.
    TMonthPlan plan;
    return BuildMonthRows(plan, planId, 0)
        && SaveMonthPlan(plan, folder + PlanFileName(planId)).ok();
}

// A plan of the month as the program writes it, cut short as an interrupted copy leaves it.
QByteArray WriteDamagedPlan(const QString &folder, const QString &planId)
{
    TMonthPlan plan;
    if (!BuildMonthRows(plan, planId, 0))
        return {};
    // Saving into a memory buffer yields exactly the bytes the program would write, without
    // touching a file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!SaveMonthPlan(plan, buffer).ok())
        return {};
    // Keeps the first half of the bytes; for example, 1000 bytes become 500. The file therefore
    // starts like a real plan but stops in the middle.
    const QByteArray cut = buffer.data().left(buffer.data().size() / 2);
    // Returns the bytes that were written so that callers can compare the file later. The result
    // is empty on any failure, which callers test with isEmpty.
    return WriteBytes(folder + PlanFileName(planId), cut) ? cut : QByteArray();
}

// The error messages shown so far (the note about a missing printer aside).
QStringList LoadErrors()
{
    // Only texts starting with "Fehlermeldung: " count. Information notes, such as the one about a
    // missing printer, are left out.
    QStringList errors;
    for (const QString &text : ModalAnswers::shownTexts()) {
        if (text.startsWith(QStringLiteral("Fehlermeldung: ")))
            errors.append(text);
    }
    return errors;
}

// Reads each tab's caption in strip order. A strip with no tabs gives an empty list.
QStringList Captions(const TKorTabsControl *strip)
{
    QStringList result;
    for (int i = 0; i < strip->TabCount(); ++i)
        result.append(TabCaption(strip, i));
    return result;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startWithoutUser();
    void menuCommands_data();
    void menuCommands();
    void toolBarButtons();
    void firstStartAddsUserAndCreatesTodaysPlan();
    void cancelWithoutUserEndsProgram();
    void userCommandAfterSignIn();
    void userFolderFailureEndsProgram();
    void stripsFromPlanFiles_data();
    void stripsFromPlanFiles();
    void manyYearsEveryTabReachable();
    void switchingMonthsWritesEditedPlan();
    void deleteRules_data();
    void deleteRules();
    void planThatCannotBeDeletedStays();
    void newPlanIsWrittenAndShown();
    void damagedDayLineIsRepairedOnScreenOnly();
    void unreadablePlanIsShownEmptyAndNeverWritten();
    void damagedPlanIsNeverWritten_data();
    void damagedPlanIsNeverWritten();
    void commandKeysDoNotEdit_data();
    void commandKeysDoNotEdit();
    void exportsSaveFirstAndWriteTheShownPlan();
    void planThatCannotBeWrittenStaysOnScreen();
    void closeQuestion_data();
    void closeQuestion();
    void windowPlacement_data();
    void windowPlacement();
    void resizeKeepsMinimumAndFitsLastColumn();
    void editCommandsFollowGridFocus();

private:
    // One harness for all tests. Start in init and Finish in cleanup bracket every test function
    // and data row.
    MainWindowHarness m_harness;
};

void TestMainWindow::init()
{
    m_harness.Start();
}

void TestMainWindow::cleanup()
{
    m_harness.Finish();
}

void TestMainWindow::startWithoutUser()
{
    // No user is signed in, so there is no user folder, yet a month is shown.
    auto window = m_harness.NewWindow();
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Turvalo (64-bit) ")));
    QCOMPARE(Child<TVistaGradPanel>(*window, "CapUser")->Caption(),
             QStringLiteral("Kein Benutzer angemeldet"));
    // Today's month on view only: shown, nothing written, no month tab.
    QCOMPARE(Child<TVistaGradPanel>(*window, "CapPlan")->Caption(),
             QStringLiteral("Dienstplan für März 2015"));
    QCOMPARE(Captions(Child<TKorTabsControl>(*window, "TabSetYears")),
             QStringList { QStringLiteral("2015") });
    QCOMPARE(Child<TKorTabsControl>(*window, "TabSetYears")->TabIndex(), 0);
    QCOMPARE(Child<TKorTabsControl>(*window, "TabSetPlans")->TabCount(), 0);
    // 32 rows: one header row plus 31 days. Row 1, column 0 shows the day number and the weekday.
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->RowCount(), 32);
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->Cells(0, 1),
             QStringLiteral("01 So"));
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->Cells(4, 0),
             QStringLiteral("Tätigkeit"));
    QVERIFY(!window->Session().isModified());
    // Only showing the month must leave the data folder without any file.
    QCOMPARE(QDir(VarUnit::DataFolder).entryList(QDir::Files), QStringList());
    // Timer1Timer is called directly to run the periodic update of the enabled states at once
    // instead of waiting for the timer.
    window->Timer1Timer();
    // Without a user, Save and Export are off while the year overview stays available.
    QVERIFY(!Child<QAction>(*window, "mPlanSave")->isEnabled());
    QVERIFY(!Child<QAction>(*window, "tbExport")->isEnabled());
    QVERIFY(Child<QAction>(*window, "mYearPlan")->isEnabled());
    QCOMPARE(Child<TVistaGradPanel>(*window, "StatusCap7")->Caption(),
             QStringLiteral("Region: Kein Bundesland"));
}

void TestMainWindow::menuCommands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("hint");

    // Each row is named after the action's object name, so a failure points at the right action.
    // Captions and hints are read as UTF-8 because of their umlauts.
    const auto row = [](const char *name, const char *caption, const QKeySequence &shortcut,
                        const char *hint) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption) << shortcut
                            << QString::fromUtf8(hint);
    };
    row("mPlanUser", "Ben&utzer", QKeySequence(Qt::CTRL | Qt::Key_U), "Benutzerverwaltung");
    row("mPlanNew", "&Neu...", QKeySequence(Qt::CTRL | Qt::Key_N), "Neuen Dienstplan erstellen");
    row("mPlanSave", "&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S), "Änderungen speichern");
    row("mPlanDelete", "&Entfernen", QKeySequence(Qt::CTRL | Qt::Key_E),
        "Aktuellen Dienstplan entfernen");
    row("mExportExel", "E&xcel-Tabelle", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X),
        "Dienstplan als Excel-Datei speichern");
    row("mExportWord", "&Richtext-Dokument", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W),
        "Dienstplan im Richtext-Format speichern");
    // An empty key sequence means the item has no shortcut.
    row("mExportCalendar", "&Kalender (iCalendar)...", QKeySequence(),
        "Dienstplan als Kalenderdatei speichern");
    row("mYearPlan", "&Jahresübersicht", QKeySequence(),
        "Übersicht mit Auswertung zum aktuellen Jahr");
    // An empty string means the item has no status tip.
    row("mPlanClose", "&Beenden", QKeySequence(Qt::CTRL | Qt::Key_B), "");
    row("mEditDelete", "&Löschen", QKeySequence(Qt::Key_Delete), "");
    row("mContacts", "&Kontakte", QKeySequence(Qt::CTRL | Qt::Key_K), "Kontakte verwalten");
    row("mTextModule", "&Textbausteine", QKeySequence(Qt::Key_F3), "Textbausteine definieren");
    row("mOptionConfig", "&Einstellungen", QKeySequence(Qt::Key_F4), "Programm konfigurieren");
    row("mBackup", "&Datensicherung", QKeySequence(), "Daten sichern und wieder herstellen");
    row("mOptionCalc", "&Rechner", QKeySequence(Qt::Key_F7), "");
    row("mHelp", "&Hilfe zum Programm", QKeySequence(Qt::Key_F1), "");
    row("mInfo", "&Info über Turvalo", QKeySequence(Qt::Key_F2), "");
    row("mKorOnline", "Nordavik-&Online", QKeySequence(), "Besuchen Sie Nordavik im Internet");
}

void TestMainWindow::menuCommands()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, hint);
    auto window = m_harness.NewWindow();
    // Looked up by object name, so renaming an action in the window breaks this test.
    const auto *action = window->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->statusTip(), hint);
}

void TestMainWindow::toolBarButtons()
{
    auto window = m_harness.NewWindow();
    // Separators are recorded as "|" so the expected list shows the grouping. Every other button
    // is recorded as its text and tooltip.
    QStringList buttons;
    for (const QAction *action : Child<TKorToolBar>(*window, "KorToolBar1")->actions())
        buttons.append(action->isSeparator()
                           ? QStringLiteral("|")
                           : action->text() + QStringLiteral(": ") + action->toolTip());
    const QStringList expected = {
        QStringLiteral("Benutzer: Benutzerverwaltung (STRG+U)"),
        QStringLiteral("|"),
        QStringLiteral("Erstellen: Neuen Dienstplan erstellen (STRG+N)"),
        QStringLiteral("Speichern: Änderungen speichern (STRG+S)"),
        QStringLiteral("Entfernen: Aktuellen Dienstplan entfernen (STRG+E)"),
        QStringLiteral("|"),
        QStringLiteral("Exportieren: Dienstplan exportieren"),
        QStringLiteral("Drucken: Dienstplan drucken"),
        QStringLiteral("|"),
        QStringLiteral("Kontakte: Kontakte verwalten (STRG+K)"),
        QStringLiteral("|"),
        QStringLiteral("Textbausteine: Textbausteine definieren (F3)"),
        QStringLiteral("Einstellungen: Programm konfigurieren (F4)"),
        QStringLiteral("|"),
        QStringLiteral("Hilfe: Hilfe zum Programm (F1)"),
        QStringLiteral("Info: Info über Turvalo (F2)"),
        QStringLiteral("|"),
        QStringLiteral("Beenden: Programm beenden (STRG+B)"),
        // Added after the program's own buttons.
        QStringLiteral("|"),
        QStringLiteral("Konto: Arbeitszeitkonto und Urlaub (F9)"),
    };
    QCOMPARE(buttons, expected);
    QStringList exports;
    for (const QAction *action : Child<QAction>(*window, "tbExport")->menu()->actions())
        exports << action->text();
    QCOMPARE(exports,
             QStringList({ QStringLiteral("E&xcel-Tabelle"), QStringLiteral("&Richtext-Dokument"),
                           QStringLiteral("&Kalender (iCalendar)...") }));
    // Only the number of entries in the print menu is checked.
    QCOMPARE(Child<QAction>(*window, "tbPrint")->menu()->actions().size(), 3);
    // Shortcuts belong to the menu items only, so each key has one meaning.
    for (const QAction *action : Child<TKorToolBar>(*window, "KorToolBar1")->actions())
        QVERIFY(action->shortcut().isEmpty());
}

void TestMainWindow::firstStartAddsUserAndCreatesTodaysPlan()
{
    // Before the first start there is no user list file.
    QVERIFY(!QFile::exists(UserList::pathIn(VarUnit::DataFolder)));
    auto window = m_harness.NewWindow();
    // Marks the next activation as the first one; the user dialog opens on that activation.
    window->setFirstActivation(true);
    // Answers the user dialog. The list starts empty, the queued text is the name Add asks for,
    // Timer1Timer updates the dialog's buttons, and OK signs the new user in.
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &users = static_cast<TFormUser &>(dialog);
        QCOMPARE(users.UserNames(), QStringList());
        ModalAnswers::queueText(QStringLiteral("Anna"));
        users.btnAdd->Click();
        users.Timer1Timer();
        users.btnOK->Click();
    });
    // The user dialog comes with the window's first activation.
    window->activateWindow();
    // QTRY keeps processing events until the activation has run the dialog and the sign-in.
    QTRY_COMPARE(VarUnit::CurrentUser, QStringLiteral("Anna"));
    // The flag is cleared so that later activations do not ask again.
    QVERIFY(!window->IsFirstActivation());

    const QString folder = VarUnit::DataFolder + QStringLiteral("Anna/");
    QCOMPARE(VarUnit::UserDataFolder, folder);
    QVERIFY(QFileInfo(folder).isDir());
    // The user list holds one name per line with CRLF line ends.
    QCOMPARE(ReadBytes(UserList::pathIn(VarUnit::DataFolder)), QByteArray("Anna\r\n"));
    // Signing in creates a plan file for the month on screen.
    QVERIFY(QFileInfo(folder + QStringLiteral("03.2015.dpl")).isFile());
    QCOMPARE(Child<TVistaGradPanel>(*window, "CapUser")->Caption(), QStringLiteral("Anna"));
    QCOMPARE(Captions(Child<TKorTabsControl>(*window, "TabSetPlans")),
             QStringList { QStringLiteral("März 2015") });
    QCOMPARE(Child<TKorTabsControl>(*window, "TabSetPlans")->TabIndex(), 0);
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("03.2015"));
    QCOMPARE(Child<TVistaGradPanel>(*window, "CapPlan")->Caption(),
             QStringLiteral("Dienstplan für März 2015"));
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->RowCount(), 32);
    QVERIFY(!window->Session().isModified());
    QVERIFY(!window->ProgramEnding());

    // No second user dialog when the window is activated again.
    window->setFirstActivation(false);
    // During this short wait, strict answers would fail the test if another activation opened a
    // dialog.
    QTest::qWait(20);
}

void TestMainWindow::cancelWithoutUserEndsProgram()
{
    auto window = m_harness.NewWindow();
    ModalAnswers::queueDialogHandler(
        [](QDialog &dialog) { static_cast<TFormUser &>(dialog).btnCancel->Click(); });
    // Strict answers: a close question would abort the test.
    window->mPlanUserExecute();
    // Cancelling with no user signed in ends the program: the window hides and no user is set.
    QVERIFY(window->ProgramEnding());
    QVERIFY(!window->isVisible());
    QVERIFY(VarUnit::CurrentUser.isEmpty());
    // The shutdown writes still run.
    window.reset();
    // Unlike userFolderFailureEndsProgram, this end still writes the main ini file when the window
    // is destroyed.
    QVERIFY(QFile::exists(VarUnit::MainIniFile));
}

void TestMainWindow::userCommandAfterSignIn()
{
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    // The only plan, so it is the one shown after the sign-in.
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("01.2015")));
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));
    // Selecting through the strip goes the same way a click on the tab would.
    Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(0);
    // setCell changes the session without the grid's edit path, so markModified is needed to flag
    // the change.
    window->Session().setCell(5, 7, QStringLiteral("8,00"));
    window->Session().markModified();

    // Cancel with nothing renamed leaves the window as it was; the pending change is written
    // before the dialog opens.
    ModalAnswers::queueDialogHandler(
        [](QDialog &dialog) { static_cast<TFormUser &>(dialog).btnCancel->Click(); });
    // The change must already be in the January file when the dialog opens, which LoadMonthPlan
    // checks below.
    window->mPlanUserExecute();
    QVERIFY(!window->ProgramEnding());
    QVERIFY(!window->Session().isModified());
    TMonthPlan january;
    QVERIFY(
        LoadMonthPlan(january, VarUnit::UserDataFolder + QStringLiteral("01.2015.dpl")).loaded());
    QCOMPARE(january.cell(5, 7), QStringLiteral("8,00"));
    QCOMPARE(Child<TVistaGradPanel>(*window, "CapUser")->Caption(), QStringLiteral("Anna"));
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->Cells(5, 7),
             QStringLiteral("8,00"));
    QCOMPARE(Captions(Child<TKorTabsControl>(*window, "TabSetPlans")),
             QStringList { QStringLiteral("Januar 2015") });

    // Renaming the chosen user switches to the new name even when the dialog is cancelled.
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        // Selects row 0, lets Timer1Timer enable Edit, queues the new name for the rename prompt,
        // and then cancels the dialog after the rename has happened.
        auto &users = static_cast<TFormUser &>(dialog);
        users.ListBoxUser->setCurrentRow(0);
        users.Timer1Timer();
        ModalAnswers::queueText(QStringLiteral("Berta"));
        users.btnEdit->Click();
        users.btnCancel->Click();
    });
    window->mPlanUserExecute();
    // The window follows the rename: the new name in the caption, the data folder under that name,
    // and the same plan with its cell still on screen.
    QCOMPARE(VarUnit::CurrentUser, QStringLiteral("Berta"));
    QCOMPARE(Child<TVistaGradPanel>(*window, "CapUser")->Caption(), QStringLiteral("Berta"));
    QCOMPARE(VarUnit::UserDataFolder, VarUnit::DataFolder + QStringLiteral("Berta/"));
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->Cells(5, 7),
             QStringLiteral("8,00"));
}

void TestMainWindow::userFolderFailureEndsProgram()
{
    auto window = m_harness.NewWindow();
    // A user list naming one user, saved into the data folder.
    UserList users;
    users.append(QStringLiteral("Anna"));
    QVERIFY(users.save(UserList::pathIn(VarUnit::DataFolder)).ok());
    // A file where the user's data folder belongs.
    QVERIFY(WriteBytes(VarUnit::DataFolder + QStringLiteral("Anna"), "x"));

    // Answers the error shown when the data folder cannot be created.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    // Exactly one text appears: the folder error.
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { QStringLiteral(
                 "Fehlermeldung: Verzeichnis für Daten konnte nicht angelegt werden!") });
    QVERIFY(window->ProgramEnding());
    QVERIFY(!window->isVisible());
    // The program ends at once: nothing more is written.
    window.reset();
    // This end skips the shutdown writes, so the main ini file never appears; compare
    // cancelWithoutUserEndsProgram.
    QVERIFY(!QFile::exists(VarUnit::MainIniFile));
}

void TestMainWindow::stripsFromPlanFiles_data()
{
    QTest::addColumn<QStringList>("plans");
    QTest::addColumn<QStringList>("otherEntries");
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QStringList>("months");
    QTest::addColumn<QString>("shownPlan");

    // With no plan in the current year, the two other years come first in order and the current
    // year is added last. Its month strip is empty and no plan is shown.
    QTest::newRow("other years, none in the current one")
        << QStringList { u"01.2014"_s, u"05.2016"_s } << QStringList()
        << QStringList { u"2014"_s, u"2016"_s, u"2015"_s } << QStringList() << QString();
    // Files are found in any order, but the strips are sorted: years ascending and months in
    // calendar order. The first month of the current year is shown.
    QTest::newRow("months in month order")
        << QStringList { u"03.2015"_s, u"01.2015"_s, u"11.2013"_s } << QStringList()
        << QStringList { u"2013"_s, u"2015"_s } << QStringList { u"Januar 2015"_s, u"März 2015"_s }
        << QStringLiteral("01.2015");
    // Only names made of a two-digit month from 01 to 12, a dot, four digits and .dpl count. Each
    // listed entry breaks one part of that form, and all hold text that is not a plan, so loading
    // any of them would show an error.
    QTest::newRow("names not of the plan form are skipped")
        << QStringList { u"07.2015"_s }
        << QStringList { u"13.2015.dpl"_s, u"ab.2015.dpl"_s,     u"02.20x5.dpl"_s, u"1.2015.dpl"_s,
                         u"00.2016.dpl"_s, u"02.2015.dpl.txt"_s, u"notes.txt"_s }
        << QStringList { u"2015"_s } << QStringList { u"Juli 2015"_s } << QStringLiteral("07.2015");
}

void TestMainWindow::stripsFromPlanFiles()
{
    QFETCH(QStringList, plans);
    QFETCH(QStringList, otherEntries);
    QFETCH(QStringList, years);
    QFETCH(QStringList, months);
    QFETCH(QString, shownPlan);

    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    for (const QString &plan : plans)
        QVERIFY(WritePlan(VarUnit::UserDataFolder, plan));
    for (const QString &entry : otherEntries)
        QVERIFY(WriteBytes(VarUnit::UserDataFolder + entry, "not a plan\r\n"));

    // Builds both strips from the user folder, selects the current year and shows that year's
    // first plan.
    window->FillYearTabs();
    QCOMPARE(Captions(Child<TKorTabsControl>(*window, "TabSetYears")), years);
    QCOMPARE(TabCaption(Child<TKorTabsControl>(*window, "TabSetYears"),
                        Child<TKorTabsControl>(*window, "TabSetYears")->TabIndex()),
             QStringLiteral("2015"));
    QCOMPARE(VarUnit::CurrentYear, QStringLiteral("2015"));
    QCOMPARE(Captions(Child<TKorTabsControl>(*window, "TabSetPlans")), months);
    if (shownPlan.isEmpty()) {
        // -1 means no month tab is selected because the year has no plans.
        QCOMPARE(Child<TKorTabsControl>(*window, "TabSetPlans")->TabIndex(), -1);
    } else {
        QCOMPARE(Child<TKorTabsControl>(*window, "TabSetPlans")->TabIndex(), 0);
        QCOMPARE(VarUnit::CurrentPlan, shownPlan);
        QCOMPARE(Child<TVistaGradPanel>(*window, "CapPlan")->Caption(),
                 QStringLiteral("Dienstplan für ") + PlanCaption(shownPlan));
    }
    // No message at all proves that no skipped entry was opened as a plan.
    QCOMPARE(ModalAnswers::shownTexts(), QStringList());
}

void TestMainWindow::manyYearsEveryTabReachable()
{
    // Forty years of plans, all twelve months in this one, at the window's first size.
    auto window = m_harness.NewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    m_harness.PrepareUser(QStringLiteral("Anna"));
    for (int year = 1976; year < 2015; ++year)
        QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("12.%1").arg(year)));
    for (int month = 1; month <= 12; ++month)
        QVERIFY(WritePlan(VarUnit::UserDataFolder,
                          QStringLiteral("%1.2015").arg(month, 2, 10, QLatin1Char('0'))));
    window->FillYearTabs();

    auto *years = Child<TKorTabsControl>(*window, "TabSetYears");
    auto *months = Child<TKorTabsControl>(*window, "TabSetPlans");
    // A tab counts as shown only when it is visible and lies wholly between the strip's left edge
    // and TabAreaRight. A tab half hidden under the scroll buttons does not count.
    const auto shown = [](TKorTabsControl *strip, int index) {
        const TKorTab *tab = strip->Tab(index);
        return tab->isVisible() && tab->x() >= 0
            && tab->x() + tab->width() <= strip->TabAreaRight();
    };
    // Clicks the strip's ScrollRight button until the tab is shown. It gives up after 50 clicks,
    // or earlier when the button is hidden or disabled, because then the strip cannot scroll any
    // further.
    const auto scrollRightUntilShown = [&](TKorTabsControl *strip, int index) {
        auto *right = strip->findChild<QToolButton *>(QStringLiteral("ScrollRight"));
        for (int clicks = 0; clicks < 50 && !shown(strip, index); ++clicks) {
            if (!right->isVisible() || !right->isEnabled())
                return false;
            QTest::mouseClick(right, Qt::LeftButton);
        }
        return shown(strip, index);
    };
    // 39 earlier years plus the current one.
    QCOMPARE(years->TabCount(), 40);
    QCOMPARE(TabCaption(years, years->TabIndex()), QStringLiteral("2015"));
    // The selected year is the last tab, and filling the strips must already have scrolled it into
    // view.
    QVERIFY(shown(years, years->TabIndex()));
    QCOMPARE(months->TabCount(), 12);

    // December of this year can be reached and chosen.
    QVERIFY(scrollRightUntilShown(months, 11));
    // The click at (4, 4) lands inside the tab and selects its plan.
    QTest::mouseClick(months->Tab(11), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("12.2015"));
    QVERIFY(shown(months, 11));

    // So can the first year, and choosing it shows its plan.
    auto *left = years->findChild<QToolButton *>(QStringLiteral("ScrollLeft"));
    // Scrolls the same way to the left, again with at most 50 clicks.
    for (int clicks = 0; clicks < 50 && !shown(years, 0); ++clicks)
        QTest::mouseClick(left, Qt::LeftButton);
    QVERIFY(shown(years, 0));
    // Choosing a year shows its first plan, here the only one it has.
    QTest::mouseClick(years->Tab(0), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(VarUnit::CurrentYear, QStringLiteral("1976"));
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("12.1976"));
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

void TestMainWindow::switchingMonthsWritesEditedPlan()
{
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("01.2015")));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("03.2015")));
    // Region 3 in the user's own ini must appear as Berlin in the status bar, which shows that the
    // sign-in loads the user's settings.
    QVERIFY(
        WriteBytes(VarUnit::UserDataFolder + QStringLiteral("user.ini"), "[LAND]\r\nRegion=3\r\n"));
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    // Today's plan is shown after the sign-in, with the user's region.
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("03.2015"));
    QCOMPARE(Child<TVistaGradPanel>(*window, "StatusCap7")->Caption(),
             QStringLiteral("Region: Berlin"));

    // Edits January and then switches to March. The switch must save January first, leave the
    // session clean and not carry the edit into March's grid.
    Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(0);
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));
    window->Session().setCell(1, 5, QStringLiteral("Früh"));
    window->Session().markModified();
    Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(1);

    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("03.2015"));
    QVERIFY(!window->Session().isModified());
    TMonthPlan january;
    QVERIFY(
        LoadMonthPlan(january, VarUnit::UserDataFolder + QStringLiteral("01.2015.dpl")).loaded());
    QCOMPARE(january.cell(1, 5), QStringLiteral("Früh"));
    // The edit stays in January; the March grid shows nothing in that cell.
    QVERIFY(IsEmptyCell(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->Cells(1, 5)));
    QCOMPARE(ModalAnswers::shownTexts(), QStringList());
}

void TestMainWindow::deleteRules_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestMainWindow::deleteRules()
{
    QFETCH(bool, answerYes);
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    const QString january = VarUnit::UserDataFolder + QStringLiteral("01.2015.dpl");
    const QString march = VarUnit::UserDataFolder + QStringLiteral("03.2015.dpl");
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("01.2015")));
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));

    // The only plan of a year cannot be removed.
    window->Timer1Timer();
    // Save is on for a readable plan. Delete, in both the menu and the tool bar, follows the rule
    // in the comment above.
    QVERIFY(Child<QAction>(*window, "mPlanSave")->isEnabled());
    QVERIFY(!Child<QAction>(*window, "mPlanDelete")->isEnabled());
    QVERIFY(!Child<QAction>(*window, "tbDelete")->isEnabled());

    // The second plan appears only after FillPlanTabs reads the folder again. Tab 0 keeps January
    // shown.
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("03.2015")));
    window->FillPlanTabs();
    Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(0);
    window->Timer1Timer();
    QVERIFY(Child<QAction>(*window, "mPlanDelete")->isEnabled());
    QVERIFY(Child<QAction>(*window, "tbDelete")->isEnabled());

    // March's bytes are kept to prove that the delete does not save anything into March.
    const QByteArray marchBefore = ReadBytes(march);
    // An unsaved edit to January. Yes must drop it together with the file; No must keep it
    // pending.
    window->Session().setCell(6, 3, QStringLiteral("ungespeichert"));
    window->Session().markModified();
    // Answers the confirmation, which names the plan by its caption.
    ModalAnswers::queueButton(answerYes ? ModalAnswers::Button::Yes : ModalAnswers::Button::No);
    window->mPlanDeleteExecute();
    QCOMPARE(ModalAnswers::shownTexts().value(0),
             QStringLiteral("Bestätigen: Soll der Dienstplan \"Januar 2015\" gelöscht werden?"));

    if (answerYes) {
        // Yes removes the file, discards the change and the tab, and shows the remaining plan.
        // That plan is now the only one of its year, so Delete is off again.
        QVERIFY(!QFile::exists(january));
        QVERIFY(!window->Session().isModified());
        QCOMPARE(Captions(Child<TKorTabsControl>(*window, "TabSetPlans")),
                 QStringList { QStringLiteral("März 2015") });
        QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("03.2015"));
        QCOMPARE(ReadBytes(march), marchBefore);
        window->Timer1Timer();
        QVERIFY(!Child<QAction>(*window, "mPlanDelete")->isEnabled());
    } else {
        // No leaves the file, the change, the shown plan and both tabs as they were.
        QVERIFY(QFile::exists(january));
        QVERIFY(window->Session().isModified());
        QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));
        QCOMPARE(Child<TKorTabsControl>(*window, "TabSetPlans")->TabCount(), 2);
    }
}

void TestMainWindow::planThatCannotBeDeletedStays()
{
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("01.2015")));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("03.2015")));
    window->FillYearTabs();
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));
    // A folder in place of the shown plan's file cannot be removed as a file.
    const QString path = VarUnit::UserDataFolder + QStringLiteral("01.2015.dpl");
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));

    // Yes confirms the delete, and Ok answers the error that follows when the removal fails.
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    window->mPlanDeleteExecute();
    // The error is the second text, after the confirmation.
    QCOMPARE(ModalAnswers::shownTexts().value(1),
             QStringLiteral("Fehlermeldung: Der Dienstplan konnte nicht gelöscht werden!"));
    // A failed delete changes nothing: the folder stays, both tabs stay, and the same plan stays
    // shown.
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(Child<TKorTabsControl>(*window, "TabSetPlans")->TabCount(), 2);
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));
}

void TestMainWindow::newPlanIsWrittenAndShown()
{
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    // A plan in the current year and one in the next. The new plan must go into the current year's
    // month strip while the year strip lists both years.
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("03.2015")));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("02.2016")));
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    window->Session().setCell(1, 2, QStringLiteral("U"));
    window->Session().markModified();

    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &form = static_cast<TFormNew &>(dialog);
        // Index 3 gives the April plan, so the month box counts from 0 for January.
        form.ComboBoxMon->setCurrentIndex(3);
        form.btnOK->Click();
    });
    window->mPlanNewExecute();

    // The pending change went to March before the dialog.
    TMonthPlan march;
    QVERIFY(LoadMonthPlan(march, VarUnit::UserDataFolder + QStringLiteral("03.2015.dpl")).loaded());
    QCOMPARE(march.cell(1, 2), QStringLiteral("U"));

    TMonthPlan april;
    QVERIFY(LoadMonthPlan(april, VarUnit::UserDataFolder + QStringLiteral("04.2015.dpl")).loaded());
    // 31 rows for April's 30 days, the same count as the grid below, which has a header row.
    QCOMPARE(april.rowCount(), 31);
    // Column 6 carries holiday names, and row 3 is the third day of the month.
    QCOMPARE(april.cell(6, 3), QStringLiteral("Karfreitag"));
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("04.2015"));
    QCOMPARE(Captions(Child<TKorTabsControl>(*window, "TabSetYears")),
             (QStringList { QStringLiteral("2015"), QStringLiteral("2016") }));
    // The year strip stays on the current year, and the month strip selects the new plan.
    QCOMPARE(TabCaption(Child<TKorTabsControl>(*window, "TabSetYears"),
                        Child<TKorTabsControl>(*window, "TabSetYears")->TabIndex()),
             QStringLiteral("2015"));
    QCOMPARE(TabCaption(Child<TKorTabsControl>(*window, "TabSetPlans"),
                        Child<TKorTabsControl>(*window, "TabSetPlans")->TabIndex()),
             QStringLiteral("April 2015"));
    QCOMPARE(Child<TVistaGradPanel>(*window, "CapPlan")->Caption(),
             QStringLiteral("Dienstplan für April 2015"));
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->RowCount(), 31);
    QVERIFY(!window->Session().isModified());
}

void TestMainWindow::damagedDayLineIsRepairedOnScreenOnly()
{
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    const QString path = VarUnit::UserDataFolder + QStringLiteral("01.2015.dpl");
    // A stored plan with a damaged day line. It still loads, with a note that it was repaired.
    QVERIFY(QFile::copy(QStringLiteral(TURVALO_FIXTURES_DIR "/plans/bad-day-line.dpl"), path));
    const QByteArray before = ReadBytes(path);

    // Answers the information note about the repair.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    window->FillYearTabs();

    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { QStringLiteral("Information: ") + PlanRepairedMessage() });
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));
    // The rows are rebuilt on screen: row 2 shows its day and weekday again, and row 1 shows its
    // holiday.
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->Cells(0, 2),
             QStringLiteral("02 Fr"));
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->Cells(6, 1),
             QStringLiteral("Neujahr"));
    // A repair is not a user change. The session stays clean and the file is untouched until a
    // save.
    QVERIFY(!window->Session().isModified());
    QCOMPARE(ReadBytes(path), before);

    // Saving writes the repaired day column.
    window->mPlanSaveExecute();
    TMonthPlan saved;
    // Requires the Ok outcome itself, not just a plan that loaded.
    QCOMPARE(LoadMonthPlan(saved, path).outcome, PlanLoadResult::Ok);
    QCOMPARE(saved.cell(0, 2), QStringLiteral("02 Fr"));
}

void TestMainWindow::unreadablePlanIsShownEmptyAndNeverWritten()
{
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("01.2015")));
    const QString damaged = VarUnit::UserDataFolder + QStringLiteral("02.2015.dpl");
    // Bytes that are no plan at all. They must survive everything that follows.
    QVERIFY(WriteBytes(damaged, "abc\r\n7\r\n"));
    window->FillYearTabs();
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));

    // Edits January, then switches to the unreadable February. Ok answers its load error.
    window->Session().setCell(1, 4, QStringLiteral("K"));
    window->Session().markModified();
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(1);

    // Exactly one message: an error that names the file in quotes.
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY(ModalAnswers::shownTexts().at(0).startsWith(QStringLiteral("Fehlermeldung: ")));
    QVERIFY(ModalAnswers::shownTexts().at(0).contains(
        QStringLiteral("Fehlerhafte Datei: \"02.2015.dpl\"")));
    // January's change was written before the switch.
    TMonthPlan january;
    QVERIFY(
        LoadMonthPlan(january, VarUnit::UserDataFolder + QStringLiteral("01.2015.dpl")).loaded());
    QCOMPARE(january.cell(1, 4), QStringLiteral("K"));

    // Tab, caption, grid and status bar agree: February, with nothing shown of it.
    QCOMPARE(TabCaption(Child<TKorTabsControl>(*window, "TabSetPlans"),
                        Child<TKorTabsControl>(*window, "TabSetPlans")->TabIndex()),
             QStringLiteral("Februar 2015"));
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("02.2015"));
    QCOMPARE(Child<TVistaGradPanel>(*window, "CapPlan")->Caption(),
             QStringLiteral("Dienstplan für Februar 2015"));
    // A single row and zero hours: nothing of February is shown.
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->RowCount(), 1);
    QCOMPARE(Child<TVistaGradPanel>(*window, "StatusCap5")->Caption(),
             QStringLiteral("Stunden: 0,00"));
    QVERIFY(!window->Session().isModified());
    // The unreadable plan is clean and not writable, so Save is off in both the menu and the tool
    // bar.
    QVERIFY(!window->Session().isWritable());
    window->Timer1Timer();
    QVERIFY(!Child<QAction>(*window, "mPlanSave")->isEnabled());
    QVERIFY(!Child<QAction>(*window, "tbSave")->isEnabled());
    // The damaged plan can still be deleted.
    QVERIFY(Child<QAction>(*window, "mPlanDelete")->isEnabled());

    // Calling save directly, and SaveIfModified, which still reports true, both leave the file
    // byte for byte the same.
    window->mPlanSaveExecute();
    QVERIFY(window->SaveIfModified());
    QCOMPARE(ReadBytes(damaged), QByteArray("abc\r\n7\r\n"));

    // Back to January, which loads and saves as before.
    Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(0);
    // January becomes writable again and shows the change saved before the switch. No second
    // message appears.
    QVERIFY(window->Session().isWritable());
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->Cells(1, 4), QStringLiteral("K"));
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
}

void TestMainWindow::damagedPlanIsNeverWritten_data()
{
    // Each row reaches a damaged plan by a different path: a sign-in with only that plan, a
    // sign-in where an earlier plan exists, a window whose first show loads it, a month tab
    // change, the creation of a new plan after it, and a switch from another user.
    QTest::addColumn<QString>("path");
    QTest::newRow("sign-in, only the damaged plan") << "sign-in";
    QTest::newRow("sign-in, an earlier plan shown first") << "sign-in after February";
    QTest::newRow("first show") << "first show";
    QTest::newRow("tab change") << "tab change";
    QTest::newRow("new plan") << "new plan";
    QTest::newRow("user switch") << "user switch";
}

// Whatever path leads to a plan file that cannot be read, nothing is ever saved into it:
// neither the empty month nor the rows of the plan shown before.
void TestMainWindow::damagedPlanIsNeverWritten()
{
    QFETCH(QString, path);
    const QString anna = QStringLiteral("Anna");
    // Files are placed by this fixed path rather than through VarUnit::UserDataFolder, because
    // that changes whenever another user signs in.
    const QString folder = VarUnit::DataFolder + anna + u'/';
    // The damaged plan is March's unless a row picks another month.
    QString damagedId = QStringLiteral("03.2015");
    std::unique_ptr<TFormQuorvi> window;
    // Every load error is answered with Ok. The answer is queued just before the step that shows
    // the error.
    auto queueLoadError = [] {
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    };

    if (path == QLatin1String("first show")) {
        // A user whose folders are set before the window shows its first plan.
        m_harness.PrepareUser(anna);
        // For the first show, the user and the damaged plan already exist when the window is
        // created, so the first plan it shows is the damaged one.
        QVERIFY(!WriteDamagedPlan(folder, damagedId).isEmpty());
        queueLoadError();
        window = m_harness.NewWindow(true);
    } else {
        window = m_harness.NewWindow();
        m_harness.PrepareUser(anna, MainWindowHarness::UserFolders::Keep);
    }
    // For the first-show row the file already exists. The other rows replace this value with the
    // bytes they write below.
    QByteArray damaged = ReadBytes(folder + PlanFileName(damagedId));

    if (path == QLatin1String("sign-in")) {
        damaged = WriteDamagedPlan(folder, damagedId);
        queueLoadError();
        m_harness.SignIn(*window, anna);
    } else if (path == QLatin1String("sign-in after February")) {
        // An earlier plan of the same year, which must not take the damaged plan's place.
        QVERIFY(WritePlan(folder, QStringLiteral("02.2015")));
        damaged = WriteDamagedPlan(folder, damagedId);
        queueLoadError();
        m_harness.SignIn(*window, anna);
    } else if (path == QLatin1String("tab change")) {
        QVERIFY(WritePlan(folder, QStringLiteral("01.2015")));
        damagedId = QStringLiteral("02.2015");
        damaged = WriteDamagedPlan(folder, damagedId);
        // Without a March plan, January is shown after the sign-in. February is damaged and is
        // reached through its tab.
        m_harness.SignIn(*window, anna);
        QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));
        queueLoadError();
        Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(1);
    } else if (path == QLatin1String("new plan")) {
        // January is damaged while March is shown after the sign-in. Its error is reported once
        // here and counted before the new plan is made.
        QVERIFY(WritePlan(folder, QStringLiteral("03.2015")));
        damagedId = QStringLiteral("01.2015");
        damaged = WriteDamagedPlan(folder, damagedId);
        queueLoadError();
        m_harness.SignIn(*window, anna);
        QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("03.2015"));
        QCOMPARE(LoadErrors().size(), 1);
        // reset clears the recorded texts, so each step's message count starts from zero.
        ModalAnswers::reset();
        // Filling the strips for the new plan loads January twice; it is reported once.
        ModalAnswers::queueDialogHandler([](QDialog &dialog) {
            auto &form = static_cast<TFormNew &>(dialog);
            form.ComboBoxMon->setCurrentIndex(3);
            form.btnOK->Click();
        });
        queueLoadError();
        // Creating April refills the strips. Only one January error may appear, even though
        // January is loaded twice.
        window->mPlanNewExecute();
        QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("04.2015"));
        QVERIFY(window->Session().isWritable());
        QCOMPARE(LoadErrors().size(), 1);
        ModalAnswers::reset();
        // Going back to the damaged plan shows it empty, as every other path does.
        queueLoadError();
        // Going back to January must leave the same state as every other row: the damaged plan
        // shown empty.
        Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(0);
    } else if (path == QLatin1String("user switch")) {
        m_harness.PrepareUser(QStringLiteral("Bernd"), MainWindowHarness::UserFolders::Keep);
        const QString berndFolder = VarUnit::DataFolder + QStringLiteral("Bernd/");
        // A second user's March plan is edited and left pending. Signing in as the first user must
        // save that change into the second user's file, not into the damaged plan.
        QVERIFY(WritePlan(berndFolder, QStringLiteral("03.2015")));
        m_harness.SignIn(*window, QStringLiteral("Bernd"));
        window->Session().setCell(1, 6, QStringLiteral("Bernds Dienst"));
        window->Session().markModified();
        damaged = WriteDamagedPlan(folder, damagedId);
        queueLoadError();
        m_harness.SignIn(*window, anna);
        TMonthPlan bernd;
        QVERIFY(LoadMonthPlan(bernd, berndFolder + QStringLiteral("03.2015.dpl")).loaded());
        QCOMPARE(bernd.cell(1, 6), QStringLiteral("Bernds Dienst"));
    }
    // Catches a failed write in any row before the file is compared.
    QVERIFY(!damaged.isEmpty());
    const QString damagedPath = folder + PlanFileName(damagedId);
    QCOMPARE(ReadBytes(damagedPath), damaged);

    // One error, one message.
    QCOMPARE(LoadErrors().size(), 1);
    // The message must name the damaged file in quotes. QVERIFY2 prints the text if it does not.
    QVERIFY2(LoadErrors().at(0).contains(u'"' + PlanFileName(damagedId) + u'"'),
             qPrintable(LoadErrors().at(0)));
    // Every row ends on the damaged plan: shown, clean, not writable, with Save off.
    QCOMPARE(VarUnit::CurrentPlan, damagedId);
    QCOMPARE(Child<TVistaGradPanel>(*window, "CapPlan")->Caption(),
             QStringLiteral("Dienstplan für ") + PlanCaption(damagedId));
    QVERIFY(!window->Session().isModified());
    QVERIFY(!window->Session().isWritable());
    window->Timer1Timer();
    QVERIFY(!Child<QAction>(*window, "mPlanSave")->isEnabled());

    // Ctrl+S, typing into the grid, a save before a switch and closing write nothing.
    QApplication::setActiveWindow(window.get());
    Child<TVistaQuadStringGrid>(*window, "StringGrid1")->setFocus();
    // Ctrl+S through the key path, then the save command called directly.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    window->mPlanSaveExecute();
    // Typing and pasting into the grid must not mark the plan modified.
    QTest::keyClicks(Child<TVistaQuadStringGrid>(*window, "StringGrid1"), QStringLiteral("F"));
    window->mEditPasteExecute();
    QVERIFY(!window->Session().isModified());
    // With nothing to write, SaveIfModified reports true.
    QVERIFY(window->SaveIfModified());
    // Yes answers the close question, and the close succeeds without writing.
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    QVERIFY(window->close());
    // Destroying the window runs its shutdown writes; these must spare the file too.
    window.reset();
    QCOMPARE(ReadBytes(damagedPath), damaged);
}

void TestMainWindow::exportsSaveFirstAndWriteTheShownPlan()
{
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("03.2015")));
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    window->Session().setCell(4, 2, QStringLiteral("Büro"));
    window->Session().markModified();

    // The name is given without an extension; each export adds its own .xls, .rtf or .ics.
    const QString xls = m_harness.Home()->filePath(QStringLiteral("Plan"));
    // The queued text answers the file name prompt.
    ModalAnswers::queueText(xls);
    ModalAnswers::queueButton(ModalAnswers::Button::No); // not shown now
    // The export first saves the pending change and only then writes the file.
    window->mExportExelExecute();
    QVERIFY(!window->Session().isModified());
    TMonthPlan saved;
    QVERIFY(LoadMonthPlan(saved, VarUnit::UserDataFolder + QStringLiteral("03.2015.dpl")).loaded());
    QCOMPARE(saved.cell(4, 2), QStringLiteral("Büro"));
    // The export holds the edit in Latin-1, where ü is the single byte 0xFC.
    QVERIFY(ReadBytes(xls + QStringLiteral(".xls")).contains("B\xFCro"));

    const QString rtf = m_harness.Home()->filePath(QStringLiteral("Plan"));
    ModalAnswers::queueText(rtf);
    ModalAnswers::queueButton(ModalAnswers::Button::No);
    window->mExportWordExecute();
    const QByteArray document = ReadBytes(rtf + QStringLiteral(".rtf"));
    QVERIFY(document.contains("B\xFCro"));
    // The rich text also carries the signed-in user's name.
    QVERIFY(document.contains("Anna"));

    // A new change before the calendar export, which must be saved as well.
    window->Session().setCell(1, 3, QStringLiteral("U"));
    window->Session().markModified();
    const QString ics = m_harness.Home()->filePath(QStringLiteral("Plan"));
    // Confirms the calendar options with a real mouse click on OK.
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        QTest::mouseClick(static_cast<TFormCalendarExport &>(dialog).btnOK, Qt::LeftButton);
    });
    ModalAnswers::queueText(ics);
    ModalAnswers::queueButton(ModalAnswers::Button::No);
    window->mExportCalendarExecute();
    QVERIFY(!window->Session().isModified());
    QVERIFY(LoadMonthPlan(saved, VarUnit::UserDataFolder + QStringLiteral("03.2015.dpl")).loaded());
    QCOMPARE(saved.cell(1, 3), QStringLiteral("U"));
    // The entry on day 3 appears as an event whose start is a date value for that day.
    QVERIFY(ReadBytes(ics + QStringLiteral(".ics")).contains("DTSTART;VALUE=DATE:20150303\r\n"));
}

void TestMainWindow::commandKeysDoNotEdit_data()
{
    QTest::addColumn<int>("col");
    // Six rows, so the current cell sits in each of the grid's data columns in turn.
    for (int col = 1; col <= 6; ++col)
        QTest::addRow("column %d", col) << col;
}

// Releasing the S of Ctrl+S (and then Ctrl) is a command, not typing: the fills do not run
// again and the plan is not marked changed right after it was saved.
void TestMainWindow::commandKeysDoNotEdit()
{
    QFETCH(int, col);
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("03.2015")));
    // These settings and the job text list give the grid's fills something to act on, so a stray
    // fill would change the cells.
    QVERIFY(WriteBytes(VarUnit::UserDataFolder + QStringLiteral("user.ini"),
                       "[MODUL]\r\nShift=1\r\nJob=1\r\n[HOURS]\r\nAuto=1\r\n"));
    QVERIFY(WriteBytes(VarUnit::UserDataFolder + QStringLiteral("job.tmd"), "Büro\r\n"));
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    QApplication::setActiveWindow(window.get());

    TVistaQuadStringGrid *grid = Child<TVistaQuadStringGrid>(*window, "StringGrid1");
    // One text for each of columns 1 to 6 in row 3.
    const QStringList texts = { QStringLiteral("F"),     QStringLiteral("08:00 - 16:30 Uhr"),
                                QStringLiteral("00:30"), QStringLiteral("Bü"),
                                QStringLiteral("7,50"),  QStringLiteral("Notiz") };
    for (int c = 1; c <= 6; ++c)
        window->Session().setCell(c, 3, texts.at(c - 1));
    window->Session().markModified();
    // setCurrentCell reports whether the cell could be made current.
    QVERIFY(grid->setCurrentCell(col, 3));
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    window->Timer1Timer();
    // Save is on because the session was marked modified.
    QVERIFY(Child<QAction>(*window, "mPlanSave")->isEnabled());

    // Ctrl and S are pressed and released. The save must run, and the key release must not count
    // as typing.
    QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window->Session().isModified());
    // Every cell keeps its text, so no fill replaced anything.
    for (int c = 1; c <= 6; ++c)
        QCOMPARE(grid->Cells(c, 3), texts.at(c - 1));
    TMonthPlan saved;
    QVERIFY(LoadMonthPlan(saved, VarUnit::UserDataFolder + QStringLiteral("03.2015.dpl")).loaded());
    QCOMPARE(saved.cell(col, 3), texts.at(col - 1));
    // The keys alone, as typing, still run the fills.
    if (col == 3) {
        // In column 3, moving right and back left is plain editing. The fill runs and marks the
        // plan modified, and column 5 becomes 8,00: the time from 08:00 to 16:30 minus the 00:30
        // in column 3.
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Left);
        QVERIFY(window->Session().isModified());
        QCOMPARE(grid->Cells(5, 3), QStringLiteral("8,00"));
    }
}

void TestMainWindow::planThatCannotBeWrittenStaysOnScreen()
{
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("01.2015")));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("03.2015")));
    window->FillYearTabs();
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));
    // A pending edit to the plan on screen.
    window->Session().setCell(1, 8, QStringLiteral("Spät"));
    window->Session().markModified();
    // A folder in place of the plan's file: the write fails.
    const QString path = VarUnit::UserDataFolder + QStringLiteral("01.2015.dpl");
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));

    // Answers the write error raised when the switch tries to save first.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(1);
    // A failed save blocks the switch: January stays on screen with its change pending.
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY(ModalAnswers::shownTexts().at(0).startsWith(QStringLiteral("Fehlermeldung: ")));
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("01.2015"));
    QVERIFY(window->Session().isModified());
    QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->Cells(1, 8),
             QStringLiteral("Spät"));
    QCOMPARE(Child<TVistaGradPanel>(*window, "CapPlan")->Caption(),
             QStringLiteral("Dienstplan für Januar 2015"));

    // Closing asks, fails to write and keeps the window with the change.
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    // Yes answers the close question and Ok the write error. close() returns false, so the window
    // stays.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(window->Session().isModified());

    // With the folder gone the change reaches the file.
    QVERIFY(QDir(path).removeRecursively());
    // Now that the folder is gone the save succeeds, and the file holds the change.
    window->SaveIfModified();
    TMonthPlan january;
    QVERIFY(LoadMonthPlan(january, path).loaded());
    QCOMPARE(january.cell(1, 8), QStringLiteral("Spät"));
}

void TestMainWindow::closeQuestion_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestMainWindow::closeQuestion()
{
    QFETCH(bool, answerYes);
    auto window = m_harness.NewWindow();
    m_harness.PrepareUser(QStringLiteral("Anna"));
    QVERIFY(WritePlan(VarUnit::UserDataFolder, QStringLiteral("03.2015")));
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    const QString path = VarUnit::UserDataFolder + QStringLiteral("03.2015.dpl");
    const QByteArray before = ReadBytes(path);
    window->Session().setCell(4, 10, QStringLiteral("Büro"));
    window->Session().markModified();

    ModalAnswers::queueButton(answerYes ? ModalAnswers::Button::Yes : ModalAnswers::Button::No);
    // The close question is always asked, even with a pending change.
    window->mPlanCloseExecute();
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { QStringLiteral("Bestätigung: Möchten Sie Turvalo beenden?") });
    // No keeps the window open with the change still unsaved; Yes hides the window.
    QCOMPARE(window->isVisible(), !answerYes);
    if (!answerYes) {
        QCOMPARE(ReadBytes(path), before);
        QVERIFY(window->Session().isModified());
        QCOMPARE(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->Cells(4, 10),
                 QStringLiteral("Büro"));
        return;
    }
    // The pending change is written without a further question.
    window.reset();
    TMonthPlan saved;
    QVERIFY(LoadMonthPlan(saved, path).loaded());
    QCOMPARE(saved.cell(4, 10), QStringLiteral("Büro"));
    // The save during destruction asks nothing: only the close question was shown.
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
}

void TestMainWindow::windowPlacement_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<int>("printerIndex");

    // Centred positions use the primary screen: half its size minus half of the default 1000x700,
    // but never below zero.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // A negative position is set to 0,0 and the size is kept.
    QTest::newRow("negative position")
        << QByteArray("[WINDOW]\r\nLeft=-50\r\nTop=-20\r\nWidth=900\r\nHeight=650\r\n")
        << QPoint(0, 0) << QSize(900, 650) << false << -1;
    // Section and key names match without regard to case, since they are read back as WINDOW and
    // Maximized. The printer index is read from a $-prefixed hex value.
    QTest::newRow("maximized") << QByteArray("[Window]\r\nmaximized=1\r\nLeft=10\r\nTop=20\r\n"
                                             "Width=900\r\nHeight=650\r\n[PRINTER]\r\nIndex=$2\r\n")
                               << QPoint(10, 20) << QSize(900, 650) << true << 2;
    // Without a file the window gets the default 1000x700, centred.
    QTest::newRow("no file") << QByteArray()
                             << QPoint(std::max(0, screen.width() / 2 - 500),
                                       std::max(0, screen.height() / 2 - 350))
                             << QSize(1000, 700) << false << -1;
    // Left does not parse, so the position is centred. Width in 0x form is read as 900, and the
    // missing Height keeps 700.
    QTest::newRow("hand-edited values")
        << QByteArray("[WINDOW]\r\nLeft=links\r\nWidth=0x384\r\n")
        << QPoint(std::max(0, screen.width() / 2 - 500), std::max(0, screen.height() / 2 - 350))
        << QSize(900, 700) << false << -1;
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    // A size beyond the desktop is cut to the virtual desktop size, though never below the
    // 1000x700 default.
    QTest::newRow("size far beyond the desktop")
        << QByteArray("[WINDOW]\r\nLeft=0\r\nTop=0\r\nWidth=99999999\r\nHeight=2000000000\r\n")
        << QPoint(0, 0) << QSize(std::max(desktop.width(), 1000), std::max(desktop.height(), 700))
        << false << -1;
}

void TestMainWindow::windowPlacement()
{
    QFETCH(QByteArray, ini);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    QFETCH(bool, maximized);
    QFETCH(int, printerIndex);

    if (!ini.isEmpty())
        QVERIFY(WriteBytes(VarUnit::MainIniFile, ini));
    const bool noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();
    // -1 is expected only when no printer exists, so those rows are skipped when a printer is
    // found.
    if (!noPrinter && printerIndex < 0)
        QSKIP("The default printer index depends on this system's printers");

    // The placement is read from the main ini when the window is created.
    auto window = m_harness.NewWindow(true);
    QCOMPARE(window->isMaximized(), maximized);
    // Position and size are checked only for a window that is not maximized.
    if (!maximized) {
        QCOMPARE(window->pos(), position);
        QCOMPARE(window->size(), size);
    }
    QCOMPARE(VarUnit::PrinterIndex, printerIndex);
    // Without printers, an information note is shown first.
    if (noPrinter)
        QVERIFY(ModalAnswers::shownTexts().value(0).startsWith(
            QStringLiteral("Information: Es wurde kein Drucker gefunden!")));

    // Destroying the window writes the placement back. Each default passed to the reader differs
    // from the expected value, so a missing key fails the check.
    window.reset();
    IniFile saved;
    QVERIFY(saved.load(VarUnit::MainIniFile).ok());
    QCOMPARE(saved.readBool(u"WINDOW"_s, u"Maximized"_s, !maximized), maximized);
    QCOMPARE(saved.readInteger(u"WINDOW"_s, u"Left"_s, -1), position.x());
    QCOMPARE(saved.readInteger(u"WINDOW"_s, u"Top"_s, -1), position.y());
    QCOMPARE(saved.readInteger(u"WINDOW"_s, u"Width"_s, -1), size.width());
    QCOMPARE(saved.readInteger(u"WINDOW"_s, u"Height"_s, -1), size.height());
    QCOMPARE(saved.readInteger(u"PRINTER"_s, u"Index"_s, -5), printerIndex);
}

void TestMainWindow::resizeKeepsMinimumAndFitsLastColumn()
{
    auto window = m_harness.NewWindow();
    // A request below the minimum still leaves a window of at least 800x600.
    window->resize(700, 500);
    QCoreApplication::processEvents();
    QVERIFY(window->width() >= 800 && window->height() >= 600);

    // For each size, the column widths plus 10 must equal the grid width. The last column fills
    // the rest, and no horizontal scroll bar shows.
    for (const QSize size : { QSize(1100, 800), QSize(850, 640) }) {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        const TVistaQuadStringGrid *grid = Child<TVistaQuadStringGrid>(*window, "StringGrid1");
        int widths = 0;
        for (int col = 0; col < grid->ColCount(); ++col)
            widths += grid->ColWidths(col);
        QCOMPARE(widths + 10, grid->width());
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
    }
}

void TestMainWindow::editCommandsFollowGridFocus()
{
    auto window = m_harness.NewWindow();
    QApplication::setActiveWindow(window.get());
    // Before the first sign-in the month on screen is no plan file: nothing in it can change.
    Child<TVistaQuadStringGrid>(*window, "StringGrid1")->setCurrentCell(1, 3);
    // setCells writes the grid directly, since there is no session plan yet.
    Child<TVistaQuadStringGrid>(*window, "StringGrid1")->setCells(1, 3, QStringLiteral("F"));
    Child<TVistaQuadStringGrid>(*window, "StringGrid1")->setFocus();
    QTRY_VERIFY(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->hasFocus());
    // With focus on a filled cell of the unsigned view, Copy is on but Cut and Delete are off.
    window->Timer1Timer();
    QVERIFY(!Child<QAction>(*window, "mEditCut")->isEnabled());
    QVERIFY(Child<QAction>(*window, "mEditCopy")->isEnabled());
    QVERIFY(!Child<QAction>(*window, "mEditDelete")->isEnabled());

    m_harness.PrepareUser(QStringLiteral("Anna"));
    TMonthPlan march;
    QVERIFY(BuildMonthRows(march, QStringLiteral("03.2015"), 0));
    // ShowPlan puts a built plan into the session, which makes the grid editable.
    window->ShowPlan(march);
    Child<TVistaQuadStringGrid>(*window, "StringGrid1")->setCurrentCell(1, 3);
    window->Session().setCell(1, 3, QStringLiteral("F"));
    Child<TVistaQuadStringGrid>(*window, "StringGrid1")->setFocus();
    QTRY_VERIFY(Child<TVistaQuadStringGrid>(*window, "StringGrid1")->hasFocus());
    window->Timer1Timer();
    QVERIFY(Child<QAction>(*window, "mEditCut")->isEnabled());
    QVERIFY(Child<QAction>(*window, "mEditCopy")->isEnabled());
    QVERIFY(Child<QAction>(*window, "mEditDelete")->isEnabled());

    // An empty current cell turns Copy off.
    window->Session().setCell(1, 3, QString());
    window->Timer1Timer();
    QVERIFY(!Child<QAction>(*window, "mEditCopy")->isEnabled());

    window->Session().setCell(1, 3, QStringLiteral("F"));
    // Without grid focus, Copy and Paste are off even on a filled cell.
    Child<TVistaQuadStringGrid>(*window, "StringGrid1")->clearFocus();
    QVERIFY(!Child<TVistaQuadStringGrid>(*window, "StringGrid1")->hasFocus());
    window->Timer1Timer();
    QVERIFY(!Child<QAction>(*window, "mEditCopy")->isEnabled());
    QVERIFY(!Child<QAction>(*window, "mEditPaste")->isEnabled());
}

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
