/*
 * Tests the main window's backup command for a signed-in user. `init` starts the harness, prepares
 * the user's folders, opens a window, signs in and resets ModalAnswers; it stops early if any step
 * failed. The backup dialog is driven by a queued handler that runs while `mBackupClick` waits on
 * it. One test shows the modified plan is on disk by the time the dialog opens. The other restores
 * a prepared backup and checks that the session's differing data never overwrites the restored
 * files when the window goes.
 */
#include "BackupTestFiles.h"
#include "MainWindowHarness.h"
#include "backup/BackupUnit.h"
#include "controls/KorDsgCtrls.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadStringGrid.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/QuorviUnit.h"

#include <QBuffer>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using ModalAnswers::Button;
namespace Files = BackupTestFiles;

// The backup command of the main window, with a signed-in user.
class TestBackupCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void savesThePlanFirst();
    void restoreEndsWithoutWritingTheData();

private:
    // The path follows `VarUnit::CurrentPlan` at the time of the call.
    QString PlanPath() const
    {
        return VarUnit::UserDataFolder + PlanFileName(VarUnit::CurrentPlan);
    }

    MainWindowHarness m_harness;
    std::unique_ptr<TFormQuorvi> m_window;
};

void TestBackupCommand::init()
{
    m_harness.Start();
    if (QTest::currentTestFailed())
        return;
    m_harness.PrepareUser(u"Anna"_s, MainWindowHarness::UserFolders::Keep);
    if (QTest::currentTestFailed())
        return;
    m_window = m_harness.NewWindow();
    m_harness.SignIn(*m_window, u"Anna"_s);
    ModalAnswers::reset();
    QVERIFY(QFile::exists(PlanPath()));
}

void TestBackupCommand::cleanup()
{
    m_window.reset();
    m_harness.Finish();
}

void TestBackupCommand::savesThePlanFirst()
{
    m_window->Session().setCell(ShiftColumn, 5, u"Spät"_s);
    m_window->Session().markModified();
    QByteArray onDisk;
    ModalAnswers::queueDialogHandler([this, &onDisk](QDialog &dialog) {
        // The file is read while the dialog is open, so only a save before the dialog can put the
        // new shift in it.
        onDisk = Files::read(PlanPath());
        dialog.reject();
    });
    m_window->mBackupClick();
    // The plan file stores "Spät" with ä as the single Latin-1 byte 0xE4.
    QVERIFY(onDisk.contains("Sp\xE4t"));
    QVERIFY(!m_window->Session().isModified());
    QVERIFY(m_window->isVisible());
}

void TestBackupCommand::restoreEndsWithoutWritingTheData()
{
    const QString backup = m_harness.Home()->filePath(u"stick/Anna"_s);
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, VarUnit::CurrentPlan, 0));
    plan.setCell(ShiftColumn, 5, u"Gesichert"_s);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Saving into a buffer gives the bytes the program writes for this plan, without touching the
    // user's folder.
    QVERIFY(SaveMonthPlan(plan, buffer).ok());
    const QByteArray saved = buffer.data();
    // The backup's plan must differ from the current file, or a restore could not be told apart
    // from no change.
    QVERIFY(saved != Files::read(PlanPath()));
    QVERIFY(Files::write(backup + u"/"_s + PlanFileName(VarUnit::CurrentPlan), saved));
    QVERIFY(Files::write(backup + u"/pinboard.dat"_s, "saved notes"));

    ModalAnswers::queueDialogHandler([this, backup](QDialog &dialog) {
        auto &form = dynamic_cast<TFormBackup &>(dialog);
        form.VTabsBackup->setTabIndex(1);
        form.EditRestorePath->setText(backup);
        // The timer slot is called directly instead of waiting for the timer to fire.
        form.Timer1Timer();
        // The answers are queued in the order the questions come, and both before OK is clicked.
        ModalAnswers::queueButton(Button::Yes);
        ModalAnswers::queueButton(Button::Ok);
        form.btnOK->Click();
        // What the window still holds differs from the restored files and must not be saved.
        m_window->Session().setCell(ShiftColumn, 5, u"Alt"_s);
        m_window->Session().markModified();
    });
    m_window->mBackupClick();
    // After a restore the window is hidden, and destroying it is the last chance for any stale
    // data to be written.
    QVERIFY(!m_window->isVisible());
    m_window.reset();

    QCOMPARE(Files::read(PlanPath()), saved);
    // The program's own settings are still written.
    QVERIFY(Files::read(VarUnit::MainIniFile).contains("[WINDOW]"));
    QCOMPARE(Files::read(VarUnit::UserDataFolder + u"pinboard.dat"_s), QByteArray("saved notes"));
    QVERIFY(!ModalAnswers::shownTexts().join(u'\n').contains(u"Möchten Sie Turvalo beenden?"_s));
}

QTEST_MAIN(TestBackupCommand)
#include "TestBackupCommand.moc"
