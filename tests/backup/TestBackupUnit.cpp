/*
 * Tests the backup dialog TFormBackup through its widgets, and the entry function
 * ShowBackupDialog. init points VarUnit at a fresh temporary user folder filled with data, deletes
 * its user.ini so that no settings exist, and fixes Clock so the recorded backup time is known.
 * Message boxes and folder choosers get their answers from ModalAnswers, queued before the click
 * that shows them; shownTexts then lists what was shown as "title: text", and cleanup checks that
 * no queued answer was left unused. Tests call Timer1Timer directly to set the OK button at once
 * instead of waiting for the timer.
 */
#include "BackupTestFiles.h"
#include "TempHome.h"
#include "backup/BackupRun.h"
#include "backup/BackupUnit.h"
#include "controls/KorDsgCtrls.h"
#include "controls/KorFrameBox.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaInfoCap.h"
#include "controls/VistaQuadButton.h"
#include "data/Clock.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using ModalAnswers::Button;
namespace Files = BackupTestFiles;

namespace {

// The causes text that follows failed copies and restores in the dialog's error messages.
const QString causes = u"\r\n\r\nMögliche Ursachen:\r\n- Kein Datenträger vorhanden\r\n"
                       "- Datenträger ist schreibgeschützt\r\n"
                       "- Es fehlen die nötigen Zugriffsrechte"_s;

// Copies as usual but fails at the given copy, counted from 1.
TBackupFileOps failingCopy(int failAt)
{
    auto count = std::make_shared<int>(0);
    TBackupFileOps ops = TBackupFileOps::Real();
    const auto real = ops.copy;
    ops.copy = [count, failAt, real](const QString &source, const QString &target) {
        return ++*count != failAt && real(source, target);
    };
    return ops;
}

// open() shows the dialog without blocking. Waiting until it is exposed lets the work done on
// showing happen first, such as starting Timer1 and reading the settings.
bool openForm(TFormBackup &form)
{
    form.open();
    return QTest::qWaitForWindowExposed(&form);
}

} // namespace

// Each slot gets a fresh user folder, a fixed clock and empty ModalAnswers from init().
class TestBackupUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void look();
    void showReadsTheSettings_data();
    void showReadsTheSettings();
    void okFollowsTheFields_data();
    void okFollowsTheFields();
    void folderChoosers();
    void backupRecordsAndCopies();
    void backupAnsweredNo();
    void unreadableSettingsStillLetABackupRun();
    void failedBackupKeepsDialogAndBackup();
    void dataFolderAsTargetRefused();
    void restoreEndsTheDialog();
    void failedRestoreKeepsDialogAndData();
    void entryFunctionTellsAboutRestore();
    void escapeCloses();

private:
    QString path(const QString &relative) const { return m_home->filePath(relative); }
    // The current user's settings file; it follows VarUnit::UserDataFolder, which init sets.
    QString iniPath() const { return VarUnit::UserDataFolder + u"user.ini"_s; }

    std::unique_ptr<TempHome> m_home;
};

// The dialog reads the VarUnit globals, so each test points them at its own home. writeUserData
// also writes a user.ini; removing it gives every test a start without settings, and tests that
// need settings write their own.
void TestBackupUnit::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    VarUnit::CurrentUser = u"Anna"_s;
    VarUnit::UserDataFolder = path(u"Daten/Anna/"_s);
    Files::writeUserData(VarUnit::UserDataFolder, "current");
    QVERIFY(QFile::remove(iniPath()));
    // A fixed time makes the recorded Last value predictable: 14:07:30 is stored as 14:07.
    Clock::setFixed(QDateTime(QDate(2015, 3, 5), QTime(14, 7, 30)));
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
}

// A leftover queued answer would mean a box the test expected never came; the globals are reset so
// nothing leaks into the next test.
void TestBackupUnit::cleanup()
{
    QVERIFY(!ModalAnswers::takeButton());
    QVERIFY(!ModalAnswers::takeText());
    ModalAnswers::setStrict(false);
    Clock::reset();
    m_home.reset();
}

// Before opening, the dialog has its fixed size and captions and an idle Timer1. Once it is open
// the timer runs and the tab control decides which panel shows; reject stops the timer again.
void TestBackupUnit::look()
{
    TFormBackup form;
    QCOMPARE(form.windowTitle(), u"Turvalo - Datensicherung"_s);
    QCOMPARE(form.size(), QSize(495, 407));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0xF4, 0xF4, 0xF4));
    QCOMPARE(form.VistaInfoCap1->Title(),
             u"Dienstpläne und Benutzerdaten sichern und wieder herstellen"_s);
    QCOMPARE(form.VistaInfoCap1->height(), 73);
    QVERIFY(form.VistaInfoCap1->ShowSymbol() && form.VistaInfoCap1->ButtomLine());
    QCOMPARE(form.VTabsBackup->TabItems(),
             QStringList({ u" Daten sichern "_s, u" Daten wieder herstellen "_s }));
    QCOMPARE(form.VTabsBackup->TabStyle(), sTopToBottom);
    QCOMPARE(form.VTabsBackup->Images().size(), 2);
    QCOMPARE(form.VTabsBackup->TabIndex(), 0);
    QCOMPARE(form.EditBackupName->text(), u"Benutzer"_s);
    QCOMPARE(form.LabelLastBackup->text(), u"Letzte Datensicherung: [unbekannt]"_s);
    QCOMPARE(form.EditBackupPath->EditLabel()->text(), u"Verzeichnis für die Datensicherung:"_s);
    QCOMPARE(form.EditBackupName->EditLabel()->text(), u"Name der Datensicherung:"_s);
    QCOMPARE(form.EditRestorePath->EditLabel()->text(), u"Verzeichnis der gesicherten Daten:"_s);
    QVERIFY(form.EditBackupPath->isReadOnly() && form.EditRestorePath->isReadOnly());
    QVERIFY(!form.EditBackupName->isReadOnly());
    QCOMPARE(form.btnChangeBackupPath->Caption(), u"Verzeichnis wählen..."_s);
    QCOMPARE(form.btnHelp->toolTip(), u"Hilfe"_s);
    QCOMPARE(form.btnOK->Caption(), u"OK"_s);
    QCOMPARE(form.btnCancel->Caption(), u"Abbrechen"_s);
    QVERIFY(form.btnCancel->Cancel());
    QCOMPARE(form.PanelMenu->height(), 44);
    QCOMPARE(form.Timer1->interval(), 300);
    QVERIFY(!form.Timer1->isActive());

    QVERIFY(openForm(form));
    QVERIFY(form.Timer1->isActive());
    QVERIFY(form.PanelBackup->isVisible() && !form.PanelRestore->isVisible());
    form.VTabsBackup->setTabIndex(1);
    QVERIFY(!form.PanelBackup->isVisible() && form.PanelRestore->isVisible());
    form.VTabsBackup->setTabIndex(0);
    QVERIFY(form.PanelBackup->isVisible() && !form.PanelRestore->isVisible());
    form.reject();
    QVERIFY(!form.Timer1->isActive());
}

// Rows of user.ini contents. Keys match in any letter case. A restore folder is only offered when
// "<stick>/<name>" exists, and the test creates only stick/Sonntag. With no file the name is the
// user's, a blank name stays empty, and a missing time shows "[unbekannt]".
void TestBackupUnit::showReadsTheSettings_data()
{
    QTest::addColumn<QByteArray>("ini"); // "<stick>" stands for the backup place
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("restore");

    QTest::newRow("no file") << QByteArray() << u"Anna"_s << u"[unbekannt]"_s << QString();
    QTest::newRow("existing backup")
        << QByteArray("[backup]\r\npath=<stick>\r\nname=Sonntag\r\nlast=01.02.2015 08:00 Uhr\r\n")
        << u"Sonntag"_s << u"01.02.2015 08:00 Uhr"_s << u"<stick>/Sonntag"_s;
    QTest::newRow("backup folder gone") << QByteArray("[BACKUP]\r\nPath=<stick>\r\nName=Weg\r\n")
                                        << u"Weg"_s << u"[unbekannt]"_s << QString();
    QTest::newRow("blank name") << QByteArray("[BACKUP]\r\nPath=<stick>\r\nName= \r\n") << QString()
                                << u"[unbekannt]"_s << QString();
}

// The ini is written only when the row has one, with "<stick>" replaced by the real path; without
// a file the backup path field stays empty.
void TestBackupUnit::showReadsTheSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, name);
    QFETCH(QString, last);
    QFETCH(QString, restore);
    const QString stick = path(u"stick"_s);
    QVERIFY(QDir().mkpath(stick + u"/Sonntag"_s));
    if (!ini.isEmpty())
        QVERIFY(Files::write(iniPath(), ini.replace("<stick>", stick.toUtf8())));

    TFormBackup form;
    QVERIFY(openForm(form));
    QCOMPARE(form.EditBackupPath->text(), ini.isEmpty() ? QString() : stick);
    QCOMPARE(form.EditBackupPath->toolTip(), form.EditBackupPath->text());
    QCOMPARE(form.EditBackupName->text(), name);
    QCOMPARE(form.LabelLastBackup->text(), u"Letzte Datensicherung: "_s + last);
    // replace changes restore itself, so the tool tip check on the next line also sees the real
    // path.
    QCOMPARE(form.EditRestorePath->text(), restore.replace(u"<stick>"_s, stick));
    QCOMPARE(form.EditRestorePath->toolTip(), restore);
    form.reject();
}

// On the backup tab, OK needs a path and a name that are not blank; on the restore tab it needs
// only a restore folder that is not blank. The rows with "/x" or a filled path show that the other
// tab's fields never count.
void TestBackupUnit::okFollowsTheFields_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("backupPath");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("restorePath");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("path and name") << 0 << u"/media/stick"_s << u"Anna"_s << QString() << true;
    QTest::newRow("empty name") << 0 << u"/media/stick"_s << QString() << u"/x"_s << false;
    QTest::newRow("blank name") << 0 << u"/media/stick"_s << u"  "_s << u"/x"_s << false;
    QTest::newRow("empty path") << 0 << QString() << u"Anna"_s << u"/x"_s << false;
    QTest::newRow("blank path") << 0 << u" "_s << u"Anna"_s << u"/x"_s << false;
    QTest::newRow("restore folder") << 1 << QString() << QString() << u"/x"_s << true;
    QTest::newRow("no restore folder") << 1 << u"/media"_s << u"Anna"_s << QString() << false;
    QTest::newRow("blank restore folder") << 1 << u"/media"_s << u"Anna"_s << u"   "_s << false;
}

void TestBackupUnit::okFollowsTheFields()
{
    QFETCH(int, tab);
    QFETCH(QString, backupPath);
    QFETCH(QString, name);
    QFETCH(QString, restorePath);
    QFETCH(bool, enabled);

    TFormBackup form;
    QVERIFY(openForm(form));
    form.VTabsBackup->setTabIndex(tab);
    form.EditBackupPath->setText(backupPath);
    form.EditBackupName->setText(name);
    form.EditRestorePath->setText(restorePath);
    // The timer sets the button; it starts from the opposite state here.
    form.btnOK->setEnabled(!enabled);
    // Timer1 fires every 300 ms, so two seconds leave room for several ticks.
    QTRY_COMPARE_WITH_TIMEOUT(form.btnOK->isEnabled(), enabled, 2000);
    form.reject();
}

// A queued text is the folder picked; a queued nullopt is a cancelled chooser and leaves the field
// as it was.
void TestBackupUnit::folderChoosers()
{
    TFormBackup form;
    QVERIFY(openForm(form));
    ModalAnswers::queueText(u"/media/stick"_s);
    form.btnChangeBackupPath->Click();
    QCOMPARE(form.EditBackupPath->text(), u"/media/stick"_s);
    QCOMPARE(form.EditBackupPath->toolTip(), u"/media/stick"_s);
    ModalAnswers::queueText(std::nullopt);
    form.btnChangeBackupPath->Click();
    QCOMPARE(form.EditBackupPath->text(), u"/media/stick"_s);

    form.VTabsBackup->setTabIndex(1);
    ModalAnswers::queueText(u"/media/stick/Anna"_s);
    form.btnChangeRestorePath->Click();
    QCOMPARE(form.EditRestorePath->text(), u"/media/stick/Anna"_s);
    QCOMPARE(form.EditRestorePath->toolTip(), u"/media/stick/Anna"_s);
    // All three choosers were shown with the same title and no text.
    QCOMPARE(ModalAnswers::shownTexts(), QStringList(3, u"Verzeichnis wählen...: "_s));
    form.reject();
}

// A backup writes the settings, keeps the sections already in user.ini and appends BACKUP with
// path, name and time.
void TestBackupUnit::backupRecordsAndCopies()
{
    QVERIFY(Files::write(iniPath(), "[LAND]\r\nRegion=4\r\n"));
    const QString stick = path(u"stick"_s);
    TFormBackup form;
    QVERIFY(openForm(form));
    form.EditBackupPath->setText(stick);
    form.EditBackupName->setText(u"Anna"_s);
    // Enables OK now instead of waiting for the timer.
    form.Timer1Timer();
    // Yes for the question and Ok for the success message, in the order they are shown.
    ModalAnswers::queueButton(Button::Yes);
    ModalAnswers::queueButton(Button::Ok);
    form.btnOK->Click();

    QCOMPARE(
        ModalAnswers::shownTexts(),
        QStringList({ u"Bestätigung: Soll die Datensicherung jetzt durchgeführt werden?"_s,
                      u"Information: Die Datensicherung wurde erfolgreich abgeschlossen."_s }));
    // After a backup the dialog closes as accepted, and RestoreDone stays false.
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!form.RestoreDone());
    const QByteArray ini = "[LAND]\r\nRegion=4\r\n[BACKUP]\r\nPath=" + stick.toUtf8()
        + "\r\nName=Anna\r\nLast=05.03.2015 14:07 Uhr\r\n";
    QCOMPARE(Files::read(iniPath()), ini);
    // The settings were written before the copying.
    QCOMPARE(Files::read(stick + u"/Anna/user.ini"_s), ini);
    QCOMPARE(Files::read(stick + u"/Anna/01.2015.dpl"_s),
             Files::read(VarUnit::UserDataFolder + u"01.2015.dpl"_s));
}

// Answering No stops everything: no settings file, no backup folder, and the dialog stays open.
void TestBackupUnit::backupAnsweredNo()
{
    TFormBackup form;
    QVERIFY(openForm(form));
    form.EditBackupPath->setText(path(u"stick"_s));
    form.Timer1Timer();
    ModalAnswers::queueButton(Button::No);
    form.btnOK->Click();
    QVERIFY(form.isVisible());
    QVERIFY(!QFileInfo::exists(iniPath()));
    QVERIFY(!QFileInfo::exists(path(u"stick"_s)));
    form.reject();
}

void TestBackupUnit::unreadableSettingsStillLetABackupRun()
{
    // A folder in the place of user.ini: it is reported, never written, and the backup still
    // copies the rest.
    QVERIFY(QDir().mkpath(iniPath() + u"/inside"_s));
    const QString unreadable
        = u"Fehlermeldung: Die Datei \"user.ini\" konnte nicht gelesen werden!"_s;
    TFormBackup form;
    // The unreadable settings are reported when the dialog is shown, so this answer is queued
    // before opening.
    ModalAnswers::queueButton(Button::Ok);
    QVERIFY(openForm(form));
    QCOMPARE(ModalAnswers::shownTexts(), QStringList(unreadable));
    QCOMPARE(form.EditBackupName->text(), u"Anna"_s);

    form.EditBackupPath->setText(path(u"stick"_s));
    form.Timer1Timer();
    // Yes for the question, Ok for the unreadable file reported again during the run, and Ok for
    // the success message.
    ModalAnswers::queueButton(Button::Yes);
    ModalAnswers::queueButton(Button::Ok);
    ModalAnswers::queueButton(Button::Ok);
    form.btnOK->Click();
    // mid(2) skips the report on opening and the question.
    QCOMPARE(
        ModalAnswers::shownTexts().mid(2),
        QStringList(
            { unreadable, u"Information: Die Datensicherung wurde erfolgreich abgeschlossen."_s }));
    QVERIFY(QFileInfo(iniPath() + u"/inside"_s).isDir());
    QCOMPARE(Files::read(path(u"stick/Anna/01.2015.dpl"_s)),
             Files::read(VarUnit::UserDataFolder + u"01.2015.dpl"_s));
    // With no readable user.ini, none reaches the backup either.
    QVERIFY(!QFileInfo::exists(path(u"stick/Anna/user.ini"_s)));
}

// The third copy fails; the old backup must stay as it was, and the dialog stays open for another
// try.
void TestBackupUnit::failedBackupKeepsDialogAndBackup()
{
    const QString backup = path(u"stick/Anna/"_s);
    QVERIFY(Files::write(backup + u"01.2015.dpl"_s, "saved plan"));
    QVERIFY(Files::write(backup + u"user.ini"_s, "[BACKUP]\r\nLast=gestern\r\n"));
    const QStringList before = Files::fingerprint(backup);

    TFormBackup form;
    // Set before opening, so the run uses the failing copy.
    form.setFileOps(failingCopy(3));
    QVERIFY(openForm(form));
    form.EditBackupPath->setText(path(u"stick"_s));
    form.EditBackupName->setText(u"Anna"_s);
    form.Timer1Timer();
    ModalAnswers::queueButton(Button::Yes);
    ModalAnswers::queueButton(Button::Ok);
    form.btnOK->Click();

    QCOMPARE(ModalAnswers::shownTexts().last(),
             u"Fehlermeldung: Fehler beim Kopieren der Sicherungsdaten!"_s + causes);
    QVERIFY(form.isVisible());
    QCOMPARE(Files::fingerprint(backup), before);
    // The time of a failed run is recorded too.
    QVERIFY(Files::read(iniPath()).contains("Last=05.03.2015 14:07 Uhr\r\n"));
    form.reject();
}

// Path and name in other letter case still lead to the data folder "Daten/Anna", which the run
// refuses.
void TestBackupUnit::dataFolderAsTargetRefused()
{
    const QStringList before = Files::fingerprint(VarUnit::UserDataFolder);
    TFormBackup form;
    QVERIFY(openForm(form));
    form.EditBackupPath->setText(path(u"daten"_s));
    form.EditBackupName->setText(u"anna"_s);
    form.Timer1Timer();
    ModalAnswers::queueButton(Button::Yes);
    ModalAnswers::queueButton(Button::Ok);
    form.btnOK->Click();
    QCOMPARE(ModalAnswers::shownTexts().last(),
             u"Fehlermeldung: Backup- und Datenverzeichnis dürfen nicht identisch sein!"_s);
    QVERIFY(form.isVisible());
    // Only the record of the run was written.
    QStringList after = Files::fingerprint(VarUnit::UserDataFolder);
    // The run's time is written to user.ini before the refusal, so that entry is left out of the
    // comparison.
    after.removeIf([](const QString &entry) { return entry.startsWith(u"user.ini: "_s); });
    QCOMPARE(after, before);
    QVERIFY(Files::read(iniPath()).contains("Last=05.03.2015 14:07 Uhr"));
    // No folder was created for the refused target.
    QVERIFY(!QFileInfo::exists(path(u"daten"_s)));
    form.reject();
}

// A restore asks with a warning, reports that a restart is needed, closes the dialog and sets
// RestoreDone.
void TestBackupUnit::restoreEndsTheDialog()
{
    const QString backup = path(u"stick/Anna"_s);
    QVERIFY(Files::write(backup + u"/01.2015.dpl"_s, "saved plan"));

    TFormBackup form;
    QVERIFY(openForm(form));
    form.VTabsBackup->setTabIndex(1);
    form.EditRestorePath->setText(backup);
    form.Timer1Timer();
    ModalAnswers::queueButton(Button::Yes);
    ModalAnswers::queueButton(Button::Ok);
    form.btnOK->Click();

    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList({ u"Bestätigung: Sollen die gesicherten Daten wieder hergestellt "
                           "werden?\r\n\r\nBeim Wiederherstellen werden alle vorhandenen Daten "
                           "des aktuellen Benutzers durch die gesicherten Daten ersetzt!"_s,
                           u"Information: Das Wiederherstellen der Daten ist abgeschlossen.\r\n"
                           "Zur Datenübernahme muss das Programm neu gestartet werden!"_s }));
    QVERIFY(!form.isVisible());
    QVERIFY(form.RestoreDone());
    QCOMPARE(Files::read(VarUnit::UserDataFolder + u"01.2015.dpl"_s), QByteArray("saved plan"));
    // 02.2015.dpl is not in the backup, so the restore removed it.
    QVERIFY(!QFileInfo::exists(VarUnit::UserDataFolder + u"02.2015.dpl"_s));
}

// The second copy fails; unlike a failed backup, a failed restore leaves even user.ini untouched,
// since the fingerprint of the whole folder must match.
void TestBackupUnit::failedRestoreKeepsDialogAndData()
{
    const QString backup = path(u"stick/Anna"_s);
    QVERIFY(Files::write(backup + u"/01.2015.dpl"_s, "saved plan"));
    QVERIFY(Files::write(backup + u"/user.ini"_s, "[BACKUP]\r\n"));
    const QStringList before = Files::fingerprint(VarUnit::UserDataFolder);

    TFormBackup form;
    form.setFileOps(failingCopy(2));
    QVERIFY(openForm(form));
    form.VTabsBackup->setTabIndex(1);
    form.EditRestorePath->setText(backup);
    form.Timer1Timer();
    ModalAnswers::queueButton(Button::Yes);
    ModalAnswers::queueButton(Button::Ok);
    form.btnOK->Click();

    QCOMPARE(ModalAnswers::shownTexts().last(),
             u"Fehlermeldung: Fehler beim Wiederherstellen der Sicherungsdaten!"_s + causes);
    QVERIFY(form.isVisible());
    QVERIFY(!form.RestoreDone());
    QCOMPARE(Files::fingerprint(VarUnit::UserDataFolder), before);
    form.reject();
}

// ShowBackupDialog runs the dialog modally, and a queued handler acts on it once it is shown. The
// call returns true after a completed restore and false when the dialog is merely closed.
void TestBackupUnit::entryFunctionTellsAboutRestore()
{
    const QString backup = path(u"stick/Anna"_s);
    QVERIFY(Files::write(backup + u"/01.2015.dpl"_s, "saved plan"));
    auto restore = [backup](QDialog &dialog) {
        // The cast assumes that the dialog shown is a TFormBackup.
        auto &form = static_cast<TFormBackup &>(dialog);
        form.VTabsBackup->setTabIndex(1);
        form.EditRestorePath->setText(backup);
        form.Timer1Timer();
        ModalAnswers::queueButton(Button::Yes);
        ModalAnswers::queueButton(Button::Ok);
        form.btnOK->Click();
    };
    ModalAnswers::queueDialogHandler(restore);
    QVERIFY(ShowBackupDialog(nullptr));

    ModalAnswers::queueDialogHandler([](QDialog &dialog) { dialog.reject(); });
    QVERIFY(!ShowBackupDialog(nullptr));
}

// Escape rejects the dialog, as Abbrechen does, and stops Timer1.
void TestBackupUnit::escapeCloses()
{
    TFormBackup form;
    QVERIFY(openForm(form));
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(!form.Timer1->isActive());
}

QTEST_MAIN(TestBackupUnit)
#include "TestBackupUnit.moc"
