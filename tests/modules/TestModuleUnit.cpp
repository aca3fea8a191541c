/*
 * Tests the text-module window TFormModule. Its first tab lists shift records from the shift file,
 * its second lists activity lines from the job file, and each change is written back to its file
 * at once. Every test gets a fresh TempHome folder as VarUnit::UserDataFolder and fills the files
 * with the data layer's own writers. It then works the window and checks both the widgets and the
 * files, read back through LoadShiftNames and LoadJobModules. The nested shift dialog, message
 * boxes and text prompts are answered in advance through ModalAnswers queues, and the file-size
 * checks rely on each shift record taking 51 bytes.
 */
#include "TempHome.h"
#include "controls/KorFrameBox.h"
#include "controls/KorListBox.h"
#include "controls/KorListView.h"
#include "controls/KorMaskEdit.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "data/FileIo.h"
#include "data/IniFile.h"
#include "data/TextModules.h"
#include "data/UserSettings.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "modules/ModulInputShiftUnit.h"
#include "modules/ModuleUnit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds a complete record with a fixed break of 00:30 and stored hours of 7,50, so rows read back
// from the file have known texts besides the name and working time.
TShiftRecord shift(const QString &name, const QString &work = QStringLiteral("06:00 - 14:00 Uhr"))
{
    return TShiftRecord::fromTexts(name, work, QStringLiteral("00:30"), QStringLiteral("7,50"));
}

// Works the shift dialog as a person would: name, working time, OK (or Cancel).
void queueShiftInput(const QString &name, const QString &workTime, bool ok = true)
{
    // The handler runs later, when the window opens the shift dialog modally, which is why name,
    // workTime and ok are captured by value. The reference dynamic_cast throws std::bad_cast if a
    // different dialog comes up. Timer1Timer refreshes OK's state before the click.
    ModalAnswers::queueDialogHandler([=](QDialog &dialog) {
        auto &form = dynamic_cast<TFormModulInputShift &>(dialog);
        form.ComboShift->setEditText(name);
        form.EditWorkTime->setEditText(workTime);
        form.Timer1Timer();
        (ok ? form.btnOK : form.btnCancel)->Click();
    });
}

} // namespace

class TestModuleUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensWithTheFilesAndFlags();
    void addingAShift_data();
    void addingAShift();
    void editingAShiftWritesItsRecord();
    void activities_data();
    void activities();
    void buttonsFollowTheSelection_data();
    void buttonsFollowTheSelection();
    void movingEntriesWritesTheFiles_data();
    void movingEntriesWritesTheFiles();
    void deletingAsksFirst_data();
    void deletingAsksFirst();
    void enableFlagsOnlyOnClose_data();
    void enableFlagsOnlyOnClose();
    void damagedShiftFileStillWorks();
    void unreadableActivityFileIsNotReplaced();

private:
    // All three paths follow VarUnit::UserDataFolder, which init points at each test's fresh
    // folder.
    QString shiftPath() const { return ShiftModuleFile(VarUnit::UserDataFolder); }
    QString jobPath() const { return JobModuleFile(VarUnit::UserDataFolder); }
    // user.ini is appended directly, which is why init ends the folder with a slash.
    QString iniPath() const { return VarUnit::UserDataFolder + QStringLiteral("user.ini"); }
    void writeShifts(const QStringList &names);
    QStringList fileShiftNames() const;
    QStringList fileJobs() const;

    // Owns the temporary home of one test; init creates it and cleanup destroys it.
    std::unique_ptr<TempHome> m_home;
};

void TestModuleUnit::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    // The trailing slash matters, because iniPath joins the file name to this folder without a
    // separator.
    VarUnit::UserDataFolder = m_home->filePath(QStringLiteral("Daten/Anna")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(VarUnit::UserDataFolder));
    // Default settings leave both module flags off, which is the starting point of the flag tests.
    VarUnit::UserSettings = DefaultUserSettings();
    VarUnit::ShiftRecordBuffer = TShiftRecord();
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
}

void TestModuleUnit::cleanup()
{
    m_home.reset();
}

// Writes name i as record i. A failed QVERIFY here only returns from this helper, but the test is
// still marked as failed.
void TestModuleUnit::writeShifts(const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(WriteShiftRecord(shiftPath(), i, shift(names.at(i))).ok());
}

// An unreadable file yields the single entry "<unreadable>". A comparison with the expected names
// then fails with a visible difference instead of matching an empty list.
QStringList TestModuleUnit::fileShiftNames() const
{
    QStringList names;
    if (!LoadShiftNames(shiftPath(), names).ok())
        return { QStringLiteral("<unreadable>") };
    return names;
}

QStringList TestModuleUnit::fileJobs() const
{
    QStringList jobs;
    if (!LoadJobModules(jobPath(), jobs).ok())
        return { QStringLiteral("<unreadable>") };
    return jobs;
}

// Timer1 starts only when the window is shown. The activity keeps its leading blanks in the list.
// The check boxes mirror the settings: the shift flag stays at its default off, and the job flag
// was switched on before the form was built.
void TestModuleUnit::opensWithTheFilesAndFlags()
{
    writeShifts({ QStringLiteral("1"), QStringLiteral("2") });
    QVERIFY(SaveJobModules(jobPath(), { QStringLiteral("Büro"), QStringLiteral("  Kasse") }).ok());
    VarUnit::UserSettings.JobModulesEnabled = true;

    TFormModule form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Textbausteine"));
    QCOMPARE(form.KorTabsModul->TabItems(),
             (QStringList { QStringLiteral(" Schicht "), QStringLiteral(" Tätigkeit ") }));
    QVERIFY(!form.Timer1->isActive());
    form.show();
    QVERIFY(form.Timer1->isActive());
    QVERIFY(form.PanelTab1->isVisible());
    QVERIFY(!form.PanelTab2->isVisible());
    QCOMPARE(form.ListViewShift->topLevelItemCount(), 2);
    const QTreeWidgetItem *first = form.ListViewShift->topLevelItem(0);
    QCOMPARE(first->text(0), QStringLiteral("1"));
    QCOMPARE(first->text(1), QStringLiteral("06:00 - 14:00 Uhr"));
    QCOMPARE(first->text(2), QStringLiteral("00:30"));
    QCOMPARE(first->text(3), QStringLiteral("7,50"));
    QCOMPARE(form.ListBoxJob->count(), 2);
    QCOMPARE(form.ListBoxJob->item(1)->text(), QStringLiteral("  Kasse"));
    QVERIFY(!form.CheckBoxShift->Checked());
    QVERIFY(form.CheckBoxJob->Checked());

    // Switching tabs swaps which of the two panels is visible.
    form.KorTabsModul->setTabIndex(1);
    QVERIFY(!form.PanelTab1->isVisible());
    QVERIFY(form.PanelTab2->isVisible());
}

// Duplicate names are found regardless of case, umlauts included: "Früh" and "FRÜH" both clash
// with the stored "früh", and only "Spät" is new.
void TestModuleUnit::addingAShift_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("same name") << "früh" << true;
    QTest::newRow("capital first letter") << "Früh" << true;
    QTest::newRow("all capitals, umlaut too") << "FRÜH" << true;
    QTest::newRow("new name") << "Spät" << false;
}

void TestModuleUnit::addingAShift()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    writeShifts({ QStringLiteral("früh") });
    TFormModule form;
    form.show();

    queueShiftInput(name, QStringLiteral("14:00 - 22:00 Uhr"));
    // A refused name brings up one error box, which needs its own Ok.
    if (refused)
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    form.btnAdd->Click();

    if (refused) {
        QCOMPARE(ModalAnswers::shownTexts(),
                 QStringList { QStringLiteral("Fehlermeldung: Die Schicht \"") + name
                               + QStringLiteral("\" ist bereits vorhanden!") });
        // 51 bytes is one record, so nothing was appended.
        QCOMPARE(QFileInfo(shiftPath()).size(), 51);
        QCOMPARE(form.ListViewShift->topLevelItemCount(), 1);
        return;
    }
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
    // Two records of 51 bytes: the new shift went to index 1, after the existing one.
    QCOMPARE(QFileInfo(shiftPath()).size(), 102);
    TShiftRecord stored;
    QVERIFY(ReadShiftRecord(shiftPath(), 1, stored).ok());
    QCOMPARE(stored.Shift, name);
    QCOMPARE(stored.WorkTime, QStringLiteral("14:00 - 22:00 Uhr"));
    // The dialog's break was never filled, so it is stored as the blank mask. The hours come out
    // as the full 8,00 from 14:00 to 22:00.
    QCOMPARE(stored.BreakTime, QStringLiteral("  :  "));
    QCOMPARE(stored.Hours, QStringLiteral(" 8,00"));
    QCOMPARE(form.ListViewShift->topLevelItemCount(), 2);
    // The new entry is selected afterwards.
    QCOMPARE(form.SelectedIndex(), 1);
    QCOMPARE(form.ListViewShift->topLevelItem(1)->text(1), QStringLiteral("14:00 - 22:00 Uhr"));
}

void TestModuleUnit::editingAShiftWritesItsRecord()
{
    writeShifts({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });
    TFormModule form;
    form.show();
    // Row 1, shift "2", is the entry to edit.
    form.ListViewShift->topLevelItem(1)->setSelected(true);

    // A refused addition leaves its module in the buffer; editing must still show the entry.
    queueShiftInput(QStringLiteral("3"), QStringLiteral("10:00 - 18:00 Uhr"));
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    // "3" already exists, so the add is refused after one error box and the selection stays on row
    // 1.
    form.btnAdd->Click();
    QCOMPARE(form.SelectedIndex(), 1);

    QString shownName;
    ModalAnswers::queueDialogHandler([&](QDialog &dialog) {
        auto &input = dynamic_cast<TFormModulInputShift &>(dialog);
        shownName = input.ComboShift->currentText();
        input.ComboShift->setEditText(QStringLiteral("Spät"));
        input.EditWorkTime->setEditText(QStringLiteral("14:00 - 22:00 Uhr"));
        input.Timer1Timer();
        input.btnOK->Click();
    });
    // Return on the list opens the edit dialog for the selected entry. The handler records the
    // name the dialog shows and then renames the entry.
    QTest::keyClick(form.ListViewShift, Qt::Key_Return);
    QCOMPARE(shownName, QStringLiteral("2"));
    QCOMPARE(fileShiftNames(), (QStringList { u"1"_s, u"Spät"_s, u"3"_s }));
    QCOMPARE(form.ListViewShift->topLevelItem(1)->text(0), QStringLiteral("Spät"));
    // The edited record keeps its 00:30 break, so the automatic hours for 14:00 to 22:00 are 8 h
    // minus 0:30. They are stored as " 7,50", with a leading blank in place of the file's "7,50".
    QCOMPARE(form.ListViewShift->topLevelItem(1)->text(3), QStringLiteral(" 7,50"));
    QCOMPARE(form.SelectedIndex(), 1);
}

// Each row adds or renames an activity and gives the expected error text, if any, and the file's
// content afterwards. Names clash regardless of case, even when the first entry is renamed to
// itself in small letters. Text made only of blanks is dropped without any message, while the
// leading blanks of real text are kept.
void TestModuleUnit::activities_data()
{
    QTest::addColumn<bool>("rename"); // false: add
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("file");
    const QStringList before { u"Büro"_s, u"Kasse"_s };
    QTest::newRow("add a duplicate") << false << "büro"
                                     << "Die Tätigkeit \"büro\" ist bereits vorhanden!" << before;
    QTest::newRow("rename to itself in small letters")
        << true << "büro"
        << "Die Tätigkeit \"büro\" ist bereits vorhanden!" << before;
    QTest::newRow("rename to another entry")
        << true << "KASSE"
        << "Die Tätigkeit \"KASSE\" ist bereits vorhanden!" << before;
    QTest::newRow("add blanks only") << false << "   "
                                     << "" << before;
    QTest::newRow("add with blanks kept")
        << false << u" Lager"_s << u""_s << QStringList { u"Büro"_s, u"Kasse"_s, u" Lager"_s };
    QTest::newRow("rename") << true << u"Büro Meier"_s << u""_s
                            << QStringList { u"Büro Meier"_s, u"Kasse"_s };
}

void TestModuleUnit::activities()
{
    QFETCH(bool, rename);
    QFETCH(QString, entered);
    QFETCH(QString, message);
    QFETCH(QStringList, file);
    QVERIFY(SaveJobModules(jobPath(), { QStringLiteral("Büro"), QStringLiteral("Kasse") }).ok());
    TFormModule form;
    form.show();
    form.KorTabsModul->setTabIndex(1);
    // Adding works with no entry selected; renaming works on the first entry.
    if (rename)
        form.ListBoxJob->setCurrentRow(0);

    // Answers the text prompt that btnAdd or btnEdit opens. An Ok follows only for rows that
    // expect an error box.
    ModalAnswers::queueText(entered);
    if (!message.isEmpty())
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    // Refreshes the buttons so btnEdit is enabled for the selected row before its click.
    form.Timer1Timer();
    (rename ? form.btnEdit : form.btnAdd)->Click();

    // The prompt is recorded first, then any error box.
    QStringList expectedShown { rename ? QStringLiteral("Ändern...: Tätigkeit:")
                                       : QStringLiteral("Hinzufügen...: Tätigkeit:") };
    if (!message.isEmpty())
        expectedShown << QStringLiteral("Fehlermeldung: ") + message;
    QCOMPARE(ModalAnswers::shownTexts(), expectedShown);
    QCOMPARE(fileJobs(), file);
    QStringList listed;
    for (int i = 0; i < form.ListBoxJob->count(); ++i)
        listed << form.ListBoxJob->item(i)->text();
    // The list box must show exactly what the file holds.
    QCOMPARE(listed, file);
}

// There are three entries on each tab. Edit and delete need a selection, up is off for the first
// entry, and down is off for the last.
void TestModuleUnit::buttonsFollowTheSelection_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("edit"); // also delete
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    for (int tab : { 0, 1 }) {
        const char *name = tab == 0 ? "shift" : "activity";
        QTest::addRow("%s, none", name) << tab << -1 << false << false << false;
        QTest::addRow("%s, first", name) << tab << 0 << true << false << true;
        QTest::addRow("%s, middle", name) << tab << 1 << true << true << true;
        QTest::addRow("%s, last", name) << tab << 2 << true << true << false;
    }
}

void TestModuleUnit::buttonsFollowTheSelection()
{
    QFETCH(int, tab);
    QFETCH(int, selected);
    QFETCH(bool, edit);
    QFETCH(bool, up);
    QFETCH(bool, down);
    writeShifts({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });
    QVERIFY(SaveJobModules(jobPath(), { u"Büro"_s, u"Kasse"_s, u"Lager"_s }).ok());
    TFormModule form;
    form.show();
    // The other tab's selection must not count.
    form.ListViewShift->topLevelItem(1)->setSelected(true);
    form.ListBoxJob->setCurrentRow(1);
    form.KorTabsModul->setTabIndex(tab);
    if (tab == 0) {
        // The old selection is cleared before the one under test is set. On the activity tab,
        // clearSelection leaves the current row at 1, so the "none" rows show that the buttons
        // follow the selection and not the current row.
        form.ListViewShift->clearSelection();
        if (selected >= 0)
            form.ListViewShift->topLevelItem(selected)->setSelected(true);
    } else {
        form.ListBoxJob->clearSelection();
        if (selected >= 0)
            form.ListBoxJob->setCurrentRow(selected);
    }
    // Button states are refreshed by the timer slot, called here directly.
    form.Timer1Timer();
    QCOMPARE(form.btnEdit->isEnabled(), edit);
    QCOMPARE(form.btnDelete->isEnabled(), edit);
    QCOMPARE(form.btnUp->isEnabled(), up);
    QCOMPARE(form.btnDown->isEnabled(), down);
    QVERIFY(form.btnAdd->isEnabled());
}

// Moving swaps the selected entry with its neighbour. Shift 0 down turns A, B, C into B, A, C, and
// shift 2 up gives A, C, B. Activity 1 down gives A, C, B, and activity 1 up gives B, A, C.
void TestModuleUnit::movingEntriesWritesTheFiles_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("shift down") << 0 << 0 << true << QStringList { u"B"_s, u"A"_s, u"C"_s };
    QTest::newRow("shift up") << 0 << 2 << false << QStringList { u"A"_s, u"C"_s, u"B"_s };
    QTest::newRow("activity down") << 1 << 1 << true << QStringList { u"A"_s, u"C"_s, u"B"_s };
    QTest::newRow("activity up") << 1 << 1 << false << QStringList { u"B"_s, u"A"_s, u"C"_s };
}

void TestModuleUnit::movingEntriesWritesTheFiles()
{
    QFETCH(int, tab);
    QFETCH(int, selected);
    QFETCH(bool, down);
    QFETCH(QStringList, order);
    writeShifts({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") });
    QVERIFY(SaveJobModules(jobPath(), { u"A"_s, u"B"_s, u"C"_s }).ok());
    // The moved module keeps its own texts.
    QVERIFY(
        WriteShiftRecord(shiftPath(), 1, shift(QStringLiteral("B"), u"22:00 - 06:00 Uhr"_s)).ok());
    TFormModule form;
    form.show();
    form.KorTabsModul->setTabIndex(tab);
    if (tab == 0)
        form.ListViewShift->topLevelItem(selected)->setSelected(true);
    else
        form.ListBoxJob->setCurrentRow(selected);

    form.Timer1Timer();
    (down ? form.btnDown : form.btnUp)->Click();

    // The selection follows the moved entry: 0 down becomes 1, and 2 up becomes 1.
    const int now = selected + (down ? 1 : -1);
    QCOMPARE(form.SelectedIndex(), now);
    QStringList listed;
    if (tab == 0) {
        QCOMPARE(fileShiftNames(), order);
        for (int i = 0; i < 3; ++i)
            listed << form.ListViewShift->topLevelItem(i)->text(0);
        // Record B carries the night working time, so its row must show that text wherever B ended
        // up.
        const int b = int(order.indexOf(QStringLiteral("B")));
        QCOMPARE(form.ListViewShift->topLevelItem(b)->text(1), QStringLiteral("22:00 - 06:00 Uhr"));
        // After a shift move, the buffer holds the name now at the selected row.
        QCOMPARE(VarUnit::ShiftRecordBuffer.Shift, form.ListViewShift->topLevelItem(now)->text(0));
    } else {
        QCOMPARE(fileJobs(), order);
        for (int i = 0; i < 3; ++i)
            listed << form.ListBoxJob->item(i)->text();
    }
    QCOMPARE(listed, order);
}

// Each tab deletes its middle entry, by button or by the Delete key, and the question is answered
// Yes or No.
void TestModuleUnit::deletingAsksFirst_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("shift, yes") << 0 << true << false;
    QTest::newRow("shift, no") << 0 << false << false;
    QTest::newRow("shift, Delete key") << 0 << true << true;
    QTest::newRow("activity, yes") << 1 << true << false;
    QTest::newRow("activity, no") << 1 << false << false;
    QTest::newRow("activity, Delete key") << 1 << true << true;
}

void TestModuleUnit::deletingAsksFirst()
{
    QFETCH(int, tab);
    QFETCH(bool, yes);
    QFETCH(bool, byKey);
    writeShifts({ QStringLiteral("A"), QStringLiteral("Früh"), QStringLiteral("C") });
    QVERIFY(SaveJobModules(jobPath(), { u"A"_s, u"Büro"_s, u"C"_s }).ok());
    TFormModule form;
    form.show();
    form.KorTabsModul->setTabIndex(tab);
    QWidget *list = tab == 0 ? static_cast<QWidget *>(form.ListViewShift) : form.ListBoxJob;
    if (tab == 0)
        form.ListViewShift->topLevelItem(1)->setSelected(true);
    else
        form.ListBoxJob->setCurrentRow(1);

    // One answer for the single confirmation box. No must leave the file and the list as they
    // were.
    ModalAnswers::queueButton(yes ? ModalAnswers::Button::Yes : ModalAnswers::Button::No);
    // The key path skips Timer1Timer, so Delete on the list works without a prior button refresh.
    if (byKey)
        QTest::keyClick(list, Qt::Key_Delete);
    else {
        form.Timer1Timer();
        form.btnDelete->Click();
    }

    const QString question = tab == 0
        ? QStringLiteral("Bestätigung: Soll die Schicht \"Früh\" entfernt werden?")
        : QStringLiteral("Bestätigung: Soll die Tätigkeit \"Büro\" entfernt werden?");
    QCOMPARE(ModalAnswers::shownTexts(), QStringList { question });
    const QStringList expected = yes ? QStringList { u"A"_s, u"C"_s }
                                     : (tab == 0 ? QStringList { u"A"_s, u"Früh"_s, u"C"_s }
                                                 : QStringList { u"A"_s, u"Büro"_s, u"C"_s });
    if (tab == 0) {
        QCOMPARE(fileShiftNames(), expected);
        // Only whole records remain: two after Yes (102 bytes), three after No (153 bytes).
        QCOMPARE(QFileInfo(shiftPath()).size(), 51 * expected.size());
        QCOMPARE(form.ListViewShift->topLevelItemCount(), expected.size());
    } else {
        QCOMPARE(fileJobs(), expected);
        QCOMPARE(form.ListBoxJob->count(), expected.size());
    }
    // After a shift is deleted, nothing stays selected.
    if (yes && tab == 0)
        QCOMPARE(form.SelectedIndex(), -1);
}

// How the window is closed and whether the job box was toggled decide whether user.ini is written.
// Schließen and Esc save a change, closing by the window frame does not, and Schließen with
// nothing changed writes no file.
void TestModuleUnit::enableFlagsOnlyOnClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("written");
    QTest::newRow("Schließen") << "button" << true << true;
    QTest::newRow("Esc") << "escape" << true << true;
    QTest::newRow("window frame") << "frame" << true << false;
    QTest::newRow("Schließen without a change") << "button" << false << false;
}

void TestModuleUnit::enableFlagsOnlyOnClose()
{
    QFETCH(QString, how);
    QFETCH(bool, tick);
    QFETCH(bool, written);
    TFormModule form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.KorTabsModul->setTabIndex(1);
    // Toggles the job flag from its default off to on.
    if (tick)
        form.CheckBoxJob->Toggle();

    if (how == QLatin1String("button"))
        form.btnOK->Click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&form, Qt::Key_Escape);
    else
        form.close();

    QVERIFY(!form.isVisible());
    // The timer stops on every way of closing.
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(QFileInfo::exists(iniPath()), written);
    // The setting in memory changes exactly when the file is written.
    QCOMPARE(VarUnit::UserSettings.JobModulesEnabled, written);
    if (written) {
        IniFile ini;
        QVERIFY(ini.load(iniPath()).ok());
        // Flags are stored in section MODUL as "1" and "0", and the shift flag is written too,
        // although only the job box changed.
        QCOMPARE(ini.readString(QStringLiteral("MODUL"), QStringLiteral("Job"), QString()),
                 QStringLiteral("1"));
        QCOMPARE(ini.readString(QStringLiteral("MODUL"), QStringLiteral("Shift"), QString()),
                 QStringLiteral("0"));
    }
}

void TestModuleUnit::damagedShiftFileStillWorks()
{
    // Two whole modules and ten bytes of a third that never was written in full.
    writeShifts({ QStringLiteral("1"), QStringLiteral("2") });
    // Appending 10 bytes makes the file 112 bytes long: 2 × 51 plus a partial record.
    QFile file(shiftPath());
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray(10, 'x'));
    file.close();

    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    TFormModule form;
    form.show();
    // Opening reports the damage once and still lists the two whole records.
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY(ModalAnswers::shownTexts().first().startsWith(
        QStringLiteral("Fehlermeldung: Die Datei \"shift.tmd\" ist beschädigt!")));
    QCOMPARE(form.ListViewShift->topLevelItemCount(), 2);

    queueShiftInput(QStringLiteral("3"), QStringLiteral("22:00 - 06:00 Uhr"));
    form.btnAdd->Click();
    // 153 bytes is three whole records: the new shift took index 2, the partial bytes are gone,
    // and the file reads back without trouble.
    QCOMPARE(QFileInfo(shiftPath()).size(), 153);
    QCOMPARE(fileShiftNames(), (QStringList { u"1"_s, u"2"_s, u"3"_s }));
}

void TestModuleUnit::unreadableActivityFileIsNotReplaced()
{
    // A folder in place of job.tmd cannot be read.
    QVERIFY(QDir().mkpath(jobPath()));
    // One Ok for the error shown while the form opens.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    TFormModule form;
    form.show();
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    const QString problem = ModalAnswers::shownTexts().first();
    QVERIFY(problem.startsWith(QStringLiteral("Fehlermeldung: ")));
    form.KorTabsModul->setTabIndex(1);

    // The reset clears the recorded texts, so the next check sees only what the add click shows.
    ModalAnswers::reset();
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    // With the file unreadable, adding an activity shows the same error again instead of a text
    // prompt, and the folder stays in place.
    form.btnAdd->Click();
    QCOMPARE(ModalAnswers::shownTexts(), QStringList { problem });
    QVERIFY(QFileInfo(jobPath()).isDir());
    QCOMPARE(form.ListBoxJob->count(), 0);
}

QTEST_MAIN(TestModuleUnit)
#include "TestModuleUnit.moc"
