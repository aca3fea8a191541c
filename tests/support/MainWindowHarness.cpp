/*
 * Brings the shared program state of main-window tests to a known start and back. Start makes a
 * temporary home, fixes the clock, makes modal answers strict, clears the current user, plan, year
 * and user folders and the settings in VarUnit, then prepares the data folders; Finish undoes the
 * clock and modal-answer settings and drops the home. In between, tests build windows, register
 * users in user.dat and sign them in through the user dialog.
 */
#include "MainWindowHarness.h"

#include "WindowChildren.h"
#include "controls/KorListBox.h"
#include "controls/VistaQuadButton.h"
#include "data/Clock.h"
#include "data/StorageFolders.h"
#include "data/UserList.h"
#include "data/UserSettings.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/QuorviUnit.h"
#include "mainwindow/UserUnit.h"
#include "outputwindows/StartupPrinterCheck.h"

#include <QDir>
#include <QPrinterInfo>
#include <QTest>

void MainWindowHarness::Start(const QDateTime &now)
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    Clock::setFixed(now);
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
    VarUnit::CurrentUser.clear();
    VarUnit::CurrentPlan.clear();
    VarUnit::CurrentYear.clear();
    VarUnit::UserDataFolder.clear();
    VarUnit::UserDocumentsFolder.clear();
    VarUnit::UserSettings = TUserSettings();
    QVERIFY(PrepareDataFolders().ok());
}

void MainWindowHarness::Finish()
{
    ModalAnswers::setStrict(false);
    ModalAnswers::reset();
    Clock::reset();
    m_home.reset();
}

std::unique_ptr<TFormQuorvi> MainWindowHarness::NewWindow(bool keepShownTexts)
{
    // The answer is queued before the window is built, so it is ready for a printer note that
    // appears while the window starts.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    auto window = std::make_unique<TFormQuorvi>();
    // The printer list comes in while the window starts; the tests want it in place at once.
    if (auto *check = window->findChild<StartupPrinterCheck *>())
        check->waitForFinished();
    if (!keepShownTexts)
        ModalAnswers::reset();
    // The tests run the user command themselves where they need it.
    window->setFirstActivation(false);
    window->show();
    return window;
}

void MainWindowHarness::SignIn(TFormQuorvi &window, const QString &name)
{
    // The handler is queued before mPlanUserExecute opens the dialog. It selects the row whose
    // name matches, fails the test when the name is absent, runs the dialog's timer slot directly
    // and then clicks OK.
    ModalAnswers::queueDialogHandler([name](QDialog &dialog) {
        auto &users = static_cast<TFormUser &>(dialog);
        const int index = int(users.UserNames().indexOf(name));
        QVERIFY(index >= 0);
        users.ListBoxUser->setCurrentRow(index);
        users.Timer1Timer();
        users.btnOK->Click();
    });
    window.mPlanUserExecute();
    // Signing in counts as done only when VarUnit::CurrentUser holds the name afterwards.
    QCOMPARE(VarUnit::CurrentUser, name);
}

void MainWindowHarness::PrepareUser(const QString &name, UserFolders folders)
{
    UserList users;
    QVERIFY(users.load(UserList::pathIn(VarUnit::DataFolder)).ok());
    // A name already present is not appended again, so preparing the same user twice leaves one
    // entry.
    if (!users.contains(name))
        users.append(name);
    QVERIFY(users.save(UserList::pathIn(VarUnit::DataFolder)).ok());
    // The name is appended to DataFolder with no separator added in between.
    QVERIFY(QDir().mkpath(VarUnit::DataFolder + name));
    if (folders == UserFolders::Set)
        SetUserFolders(name);
}
