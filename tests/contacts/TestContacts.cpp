/*
 * Drives the contacts window and its two dialogs against real files in a temporary home. init
 * points the global VarUnit folders at a fresh TempHome, signs in a user and puts ModalAnswers in
 * strict mode, so every question or dialog a test triggers must have an answer queued beforehand.
 * cleanup drops those answers and deletes the home. Most tests write a book with writeBook, open
 * the window, act through its commands, and close it so that it saves. They then read the file
 * back with readBook or compare raw bytes. Data-driven slots cover the enable rules, the info bar,
 * searching, blank names, captions and window settings.
 */
#include "FileSizeLimit.h"
#include "TempHome.h"
#include "TestPaths.h"
#include "contacts/ContactsUnit.h"
#include "contacts/DataNamesUnit.h"
#include "contacts/DiaContactUnit.h"
#include "contacts/ValueListGrid.h"
#include "controls/KorDsgCtrls.h"
#include "controls/KorListView.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadButton.h"
#include "data/ContactStore.h"
#include "data/FileIo.h"
#include "data/IniFile.h"
#include "data/UserSettings.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "output/ContactSheet.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestContacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fullBookDisablesAddAndDeleteEmptiesLastRecord();
    void deletingTheThirdOfFive();
    void answeringNoAndBrowsingWriteNothing();
    void movingTheFirstDownSwapsAllFields();
    void enableRules_data();
    void enableRules();
    void longValueStoredAsItsFirst60Characters();
    void infoBar_data();
    void infoBar();
    void searchByNameBeginning_data();
    void searchByNameBeginning();
    void addAndEditThroughTheDialog();
    void blankNameRefused_data();
    void blankNameRefused();
    void captionsDialog_data();
    void captionsDialog();
    void captionsDefaultsWithoutSection();
    void sheetUsesCaptionsAsPrinted();
    void contactsOfTwoUsersKeptApart();
    void windowSettings_data();
    void windowSettings();
    void damagedFileKeepsTheWindowClosed();
    void failedWriteIsReportedAndKeepsTheOldFile();
    void overlongFieldIsCutAndReported();

private:
    void signIn(const QString &user);
    QString contactsPath() const { return ContactStore::pathIn(VarUnit::UserDataFolder); }
    void writeBook(const QStringList &names);
    ContactStore readBook();
    std::unique_ptr<TFormContacts> openWindow();

    // Recreated for each test by init, so no file outlives its test.
    std::unique_ptr<TempHome> m_home;
};

namespace {

// The data fields of a test contact carry its name, so moved records can be told apart.
QString dataOf(const QString &name, int k)
{
    // Field 3 of Albers, for example, reads "Albers-3".
    return name + QStringLiteral("-") + QString::number(k);
}

// Names of the stored records in index order, as far as count() reaches.
QStringList namesOf(const ContactStore &store)
{
    QStringList names;
    for (int i = 0; i < store.count(); ++i)
        names << store.record(i).name();
    return names;
}

// Texts of the list's first column, i.e. the names in display order.
QStringList listNames(const TFormContacts &form)
{
    QStringList names;
    for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i)
        names << form.ListView1->topLevelItem(i)->text(0);
    return names;
}

// On a read failure it warns and returns an empty array, which then fails the comparison that uses
// it.
QByteArray fileBytes(const QString &path)
{
    QByteArray bytes;
    if (!FileIo::readAll(path, bytes).ok())
        qWarning("cannot read %s", qPrintable(path));
    return bytes;
}

// Text of the most recent question or message, or an empty string when none was shown.
QString lastShown()
{
    const QStringList &shown = ModalAnswers::shownTexts();
    return shown.isEmpty() ? QString() : shown.last();
}

// Captions as the grid shows them, one per row.
QStringList keysOf(const TValueListGrid &grid)
{
    QStringList keys;
    for (int row = 0; row < grid.rowCount(); ++row)
        keys << grid.key(row);
    return keys;
}

QStringList valuesOf(const TValueListGrid &grid)
{
    QStringList values;
    for (int row = 0; row < grid.rowCount(); ++row)
        values << grid.value(row);
    return values;
}

} // namespace

void TestContacts::init()
{
    // A fresh temporary home per test; an invalid one stops the test here.
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    VarUnit::DataFolder = m_home->filePath(QStringLiteral("Daten")) + QLatin1Char('/');
    VarUnit::MainIniFile = m_home->filePath(QStringLiteral("Quorvi.ini"));
    // Cleared so that one test's help file or printer choice cannot carry into the next.
    VarUnit::HelpFile.clear();
    VarUnit::PrinterIndex = -1;
    signIn(QStringLiteral("Anna"));
    ModalAnswers::reset();
    // Strict: a question or dialog with nothing queued for it aborts the test.
    ModalAnswers::setStrict(true);
}

void TestContacts::cleanup()
{
    // Answers a failed test left unused are dropped before the home is deleted.
    ModalAnswers::reset();
    m_home.reset();
}

void TestContacts::signIn(const QString &user)
{
    VarUnit::CurrentUser = user;
    // Each user gets a subfolder of the data folder, e.g. Daten/Anna/.
    VarUnit::UserDataFolder = VarUnit::DataFolder + user + QLatin1Char('/');
    QVERIFY(QDir().mkpath(VarUnit::UserDataFolder));
    // Loads the new user's settings, including the captions the window shows.
    QVERIFY(LoadUserSettings().ok());
}

void TestContacts::writeBook(const QStringList &names)
{
    ContactStore store;
    for (int i = 0; i < names.size(); ++i) {
        // Record i gets first name "Vorname i" and function "Funktion i", and all ten data fields
        // carry its name via dataOf.
        QVERIFY(store
                    .add(names.at(i), QStringLiteral("Vorname %1").arg(i),
                         QStringLiteral("Funktion %1").arg(i))
                    .ok());
        for (int k = 1; k <= 10; ++k)
            QVERIFY(store.setDataField(i, k, dataOf(names.at(i), k)));
    }
    QVERIFY(store.save(contactsPath()).ok());
}

ContactStore TestContacts::readBook()
{
    ContactStore store;
    // A failed load only warns; the test then fails on the content it expected.
    const Status status = store.load(contactsPath());
    if (!status)
        qWarning("%s", qPrintable(status.message()));
    return store;
}

std::unique_ptr<TFormContacts> TestContacts::openWindow()
{
    auto form = std::make_unique<TFormContacts>();
    // If FormShow refuses to open, the null result is caught by the caller's QVERIFY.
    if (!form->FormShow())
        return nullptr;
    form->show();
    // Only a warning: the test carries on, and its own checks fail if focus matters.
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("contacts window not active");
    return form;
}

void TestContacts::fullBookDisablesAddAndDeleteEmptiesLastRecord()
{
    QStringList names;
    // Fifty names, Name00 to Name49, a count at which Add is off.
    for (int i = 0; i < 50; ++i)
        names << QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0'));
    writeBook(names);
    auto form = openWindow();
    QVERIFY(form);
    QCOMPARE(form->StatusInfo->Caption(), QStringLiteral("50 Kontakte vorhanden"));
    // One timer tick brings the command states up to date before they are read.
    form->Timer1Timer();
    QVERIFY(!form->mAdd->isEnabled());
    // The command itself refuses too, whatever the button shows.
    form->mAddExecute();
    QCOMPARE(form->ListView1->topLevelItemCount(), 50);

    form->SelectContact(10);
    form->Timer1Timer();
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    // Deleting contact 10 of 50 asks with its name, then clears the selection and frees a place,
    // so after the next tick Add is on again.
    form->mDelete->trigger();
    QCOMPARE(lastShown(),
             QStringLiteral("Bestätigung: Soll dieser Kontakt entfernt werden?\r\n"
                            "\"Name10, Vorname 10\""));
    form->Timer1Timer();
    QVERIFY(form->mAdd->isEnabled());
    QCOMPARE(form->StatusInfo->Caption(), QStringLiteral("49 Kontakte vorhanden"));
    QCOMPARE(form->LabelInfo->Caption(), QStringLiteral("Kein Kontakt ausgewählt"));
    form->close();

    // Closing saved the book: the file still holds 50 slots of 793 bytes, the last one all zero
    // bytes, and the names after Name10 moved up by one.
    const QByteArray bytes = fileBytes(contactsPath());
    QCOMPARE(bytes.size(), 50 * 793);
    QCOMPARE(bytes.mid(49 * 793), QByteArray(793, '\0'));
    names.removeAt(10);
    QCOMPARE(namesOf(readBook()), names);
}

void TestContacts::deletingTheThirdOfFive()
{
    writeBook({ u"Albers"_s, u"Braun"_s, u"Claus"_s, u"Dorn"_s, u"Ernst"_s });
    auto form = openWindow();
    QVERIFY(form);
    // Index 2 is Claus; after the deletion Dorn and Ernst move up to 2 and 3 with all their
    // fields, and slot 4 is left empty.
    form->SelectContact(2);
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    // The Delete key in the list asks the same question.
    form->ListView1->setFocus();
    QTest::keyClick(form->ListView1, Qt::Key_Delete);
    QCOMPARE(listNames(*form), QStringList({ u"Albers"_s, u"Braun"_s, u"Dorn"_s, u"Ernst"_s }));
    // The selection goes with the deleted record, and the grid shows ten empty values.
    QCOMPARE(form->SelectedIndex(), -1);
    QCOMPARE(valuesOf(*form->DataValuesList), QStringList(10, QString()));
    form->close();

    const ContactStore book = readBook();
    QCOMPARE(namesOf(book), QStringList({ u"Albers"_s, u"Braun"_s, u"Dorn"_s, u"Ernst"_s }));
    QCOMPARE(book.record(2).dataField(1), QStringLiteral("Dorn-1"));
    QCOMPARE(book.record(3).dataField(10), QStringLiteral("Ernst-10"));
    QVERIFY(book.record(4).isEmpty());
    QCOMPARE(fileBytes(contactsPath()).mid(4 * 793, 793), QByteArray(793, '\0'));
}

void TestContacts::answeringNoAndBrowsingWriteNothing()
{
    writeBook({ u"Albers"_s, u"Braun"_s });
    // The file time is set three days back, so the last check shows whether closing wrote the file
    // again.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(contactsPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    auto form = openWindow();
    QVERIFY(form);
    form->SelectContact(1);
    form->SelectContact(0);
    // Typing "b" selects Braun, index 1, the name beginning with b.
    form->EditConSearch->setText(QStringLiteral("b"));
    QCOMPARE(form->SelectedIndex(), 1);
    // Both questions are answered No; the print question names Braun, the contact the search
    // selected.
    ModalAnswers::queueButton(ModalAnswers::Button::No);
    form->mDeleteExecute();
    ModalAnswers::queueButton(ModalAnswers::Button::No);
    form->mPrintExecute();
    QCOMPARE(lastShown(),
             QStringLiteral("Bestätigung: Soll dieser Kontakt gedruckt werden?\r\n"
                            "\"Braun, Vorname 1\""));
    QCOMPARE(listNames(*form), QStringList({ u"Albers"_s, u"Braun"_s }));
    // Nothing changed, so closing must leave the file time as it was.
    QVERIFY(!form->ContactsModified);
    form->close();
    QCOMPARE(QFileInfo(contactsPath()).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
}

void TestContacts::movingTheFirstDownSwapsAllFields()
{
    writeBook({ u"Albers"_s, u"Braun"_s, u"Claus"_s });
    auto form = openWindow();
    QVERIFY(form);
    form->SelectContact(0);
    form->Timer1Timer();
    // Albers moves down past Braun; the selection follows it to index 1, and the grid keeps
    // showing Albers's data.
    form->mDown->trigger();
    QCOMPARE(listNames(*form), QStringList({ u"Braun"_s, u"Albers"_s, u"Claus"_s }));
    QCOMPARE(form->ListView1->topLevelItem(0)->text(1), QStringLiteral("Vorname 1"));
    QCOMPARE(form->SelectedIndex(), 1);
    QCOMPARE(form->DataValuesList->value(0), QStringLiteral("Albers-1"));
    form->close();

    const ContactStore book = readBook();
    QCOMPARE(namesOf(book), QStringList({ u"Braun"_s, u"Albers"_s, u"Claus"_s }));
    // Every part moved with its record: name, first name, function and all ten data fields.
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(book.record(0).dataField(k), dataOf(QStringLiteral("Braun"), k));
        QCOMPARE(book.record(1).dataField(k), dataOf(QStringLiteral("Albers"), k));
    }
    QCOMPARE(book.record(0).function(), QStringLiteral("Funktion 1"));
    QCOMPARE(book.record(1).firstName(), QStringLiteral("Vorname 0"));

    // And back up again.
    auto again = openWindow();
    QVERIFY(again);
    again->SelectContact(1);
    again->mUpExecute();
    QCOMPARE(listNames(*again), QStringList({ u"Albers"_s, u"Braun"_s, u"Claus"_s }));
    QCOMPARE(again->SelectedIndex(), 0);
}

void TestContacts::enableRules_data()
{
    QTest::addColumn<int>("contacts");
    QTest::addColumn<int>("selected");
    // add, edit/delete/print/field list, up, down, search
    QTest::addColumn<QList<bool>>("enabled");
    // Example: with three contacts and the first selected, Up is off because nothing is above and
    // Down is on; the search box is off only in an empty book.
    QTest::newRow("empty book") << 0 << -1 << QList<bool> { true, false, false, false, false };
    QTest::newRow("none selected") << 3 << -1 << QList<bool> { true, false, false, false, true };
    QTest::newRow("first") << 3 << 0 << QList<bool> { true, true, false, true, true };
    QTest::newRow("middle") << 3 << 1 << QList<bool> { true, true, true, true, true };
    QTest::newRow("last") << 3 << 2 << QList<bool> { true, true, true, false, true };
    QTest::newRow("only one") << 1 << 0 << QList<bool> { true, true, false, false, true };
}

void TestContacts::enableRules()
{
    QFETCH(int, contacts);
    QFETCH(int, selected);
    QFETCH(QList<bool>, enabled);
    QStringList names;
    for (int i = 0; i < contacts; ++i)
        names << QStringLiteral("Name%1").arg(i);
    writeBook(names);
    auto form = openWindow();
    QVERIFY(form);
    // -1 selects nothing.
    form->SelectContact(selected);
    // The timer keeps the commands current.
    QTRY_COMPARE(form->mEdit->isEnabled(), enabled.at(1));
    const QList<bool> states
        = { form->mAdd->isEnabled(), form->mEdit->isEnabled(), form->mUp->isEnabled(),
            form->mDown->isEnabled(), form->EditConSearch->isEnabled() };
    QCOMPARE(states, enabled);
    // Delete, Print and the field list follow the same rule as Edit.
    QCOMPARE(form->mDelete->isEnabled(), enabled.at(1));
    QCOMPARE(form->mPrint->isEnabled(), enabled.at(1));
    QCOMPARE(form->DataValuesList->isEnabled(), enabled.at(1));
}

void TestContacts::longValueStoredAsItsFirst60Characters()
{
    writeBook({ u"Albers"_s });
    auto form = openWindow();
    QVERIFY(form);
    form->SelectContact(0);
    form->Timer1Timer();
    TValueListGrid *grid = form->DataValuesList;
    grid->setFocus();
    // Row 2 is field 3; making it the current cell opens its line editor.
    grid->setCurrentCell(2, 1);
    QTRY_VERIFY(grid->Editor());
    auto *editor = qobject_cast<QLineEdit *>(grid->Editor());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Albers-3"));
    editor->selectAll();
    // Seventy characters, all accepted by the editor; only the stored value is cut to the first
    // 60.
    const QString typed = QStringLiteral("0123456789").repeated(7);
    QTest::keyClicks(editor, typed);
    QCOMPARE(editor->text(), typed);
    // Leaving the cell stores the value.
    grid->setCurrentCell(5, 1);
    QCOMPARE(grid->value(2), typed.left(60));
    QVERIFY(form->ContactsModified);
    // The cut value is already in the form's in-memory table before any save.
    QCOMPARE(form->ContactTable.record(0).dataField(3), typed.left(60));

    // A value typed and not yet left counts when the window closes.
    QTRY_VERIFY(grid->Editor());
    // Moving to row 5 opened the editor for field 6.
    auto *second = qobject_cast<QLineEdit *>(grid->Editor());
    QVERIFY(second);
    second->selectAll();
    QTest::keyClicks(second, QStringLiteral("Gartenweg 5"));
    form->close();
    const ContactStore book = readBook();
    QCOMPARE(book.record(0).dataField(3), typed.left(60));
    QCOMPARE(book.record(0).dataField(6), QStringLiteral("Gartenweg 5"));
    // Fields not touched keep their written values.
    QCOMPARE(book.record(0).dataField(7), QStringLiteral("Albers-7"));
}

void TestContacts::infoBar_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("info");
    // Blank first names and functions count as missing, so the comma or the parentheses are left
    // out, e.g. "name only" gives just "Meier".
    QTest::newRow("all three") << "Meier"
                               << "Anna"
                               << "Stationsleitung"
                               << "Meier, Anna (Stationsleitung)";
    QTest::newRow("no first name") << "Meier"
                                   << ""
                                   << "Stationsleitung"
                                   << "Meier (Stationsleitung)";
    QTest::newRow("blank first name") << "Meier"
                                      << "  "
                                      << "Stationsleitung"
                                      << "Meier (Stationsleitung)";
    QTest::newRow("no function") << "Meier"
                                 << "Anna"
                                 << ""
                                 << "Meier, Anna";
    QTest::newRow("name only") << "Meier"
                               << ""
                               << " "
                               << "Meier";
}

void TestContacts::infoBar()
{
    QFETCH(QString, name);
    QFETCH(QString, firstName);
    QFETCH(QString, function);
    QFETCH(QString, info);
    ContactStore store;
    QVERIFY(store.add(name, firstName, function).ok());
    // A second contact keeps the book non-empty, so having no selection reads "Kein Kontakt
    // ausgewählt" and not the empty-book text.
    QVERIFY(store.add(QStringLiteral("Zander"), QString(), QString()).ok());
    QVERIFY(store.save(contactsPath()).ok());
    auto form = openWindow();
    QVERIFY(form);
    QCOMPARE(form->LabelInfo->Caption(), QStringLiteral("Kein Kontakt ausgewählt"));
    form->SelectContact(0);
    QCOMPARE(form->LabelInfo->Caption(), info);
    form->ListView1->clearSelection();
    QCOMPARE(form->LabelInfo->Caption(), QStringLiteral("Kein Kontakt ausgewählt"));
}

void TestContacts::searchByNameBeginning_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("selected");
    // Matching ignores case and looks only at name beginnings: "me" picks Meier (2) and "mer"
    // picks Mertens (3); "em" occurs only inside Kemmer, so, like "x", it ends with index 0
    // selected.
    QTest::newRow("me") << "me" << 2;
    QTest::newRow("ME") << "ME" << 2;
    QTest::newRow("mE") << "mE" << 2;
    QTest::newRow("mer") << "mer" << 3;
    QTest::newRow("inside a name only") << "em" << 0;
    QTest::newRow("no match") << "x" << 0;
}

void TestContacts::searchByNameBeginning()
{
    QFETCH(QString, search);
    QFETCH(int, selected);
    writeBook({ u"Albers"_s, u"Kemmer"_s, u"Meier"_s, u"Mertens"_s });
    auto form = openWindow();
    QVERIFY(form);
    form->SelectContact(0);
    form->EditConSearch->setFocus();
    QTest::keyClicks(form->EditConSearch, search);
    QCOMPARE(form->SelectedIndex(), selected);
    // The grid follows the selection the search made.
    QCOMPARE(form->DataValuesList->value(0), form->ContactTable.record(selected).dataField(1));
}

void TestContacts::addAndEditThroughTheDialog()
{
    writeBook({ u"Albers"_s });
    auto form = openWindow();
    QVERIFY(form);
    // Runs when the add dialog opens: it checks the empty form and its 60-character name limit,
    // fills it in and presses OK.
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &dia = static_cast<TFormDiaContact &>(dialog);
        QCOMPARE(dia.windowTitle(), QStringLiteral("Kontakt hinzufügen..."));
        QVERIFY(dia.Edit1->text().isEmpty());
        QCOMPARE(dia.Edit1->maxLength(), 60);
        dia.Edit1->setText(QStringLiteral("Meier"));
        dia.Edit2->setText(QStringLiteral("Anna"));
        dia.Edit3->setText(QStringLiteral("Stationsleitung"));
        // Runs the dialog's timer once, so its state is current before OK is clicked.
        dia.Timer1Timer();
        dia.btnOK->Click();
    });
    form->mAdd->trigger();
    // The new contact goes to the end, becomes selected and starts with ten empty fields.
    QCOMPARE(listNames(*form), QStringList({ u"Albers"_s, u"Meier"_s }));
    QCOMPARE(form->SelectedIndex(), 1);
    QCOMPARE(form->LabelInfo->Caption(), QStringLiteral("Meier, Anna (Stationsleitung)"));
    QCOMPARE(valuesOf(*form->DataValuesList), QStringList(10, QString()));
    QCOMPARE(form->StatusInfo->Caption(), QStringLiteral("2 Kontakte vorhanden"));

    // Enter in the list edits the selected contact; Cancel changes nothing.
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &dia = static_cast<TFormDiaContact &>(dialog);
        QCOMPARE(dia.windowTitle(), QStringLiteral("Kontakt bearbeiten..."));
        QCOMPARE(dia.Edit1->text(), QStringLiteral("Meier"));
        QCOMPARE(dia.Edit3->text(), QStringLiteral("Stationsleitung"));
        dia.Edit1->setText(QStringLiteral("Anders"));
        dia.btnCancel->Click();
    });
    form->ListView1->setFocus();
    QTest::keyClick(form->ListView1, Qt::Key_Return);
    // Cancel keeps the old name.
    QCOMPARE(form->ContactTable.record(1).name(), QStringLiteral("Meier"));

    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &dia = static_cast<TFormDiaContact &>(dialog);
        // Clearing the first name drops ", Anna" from the info bar.
        dia.Edit2->setText(QString());
        dia.Edit3->setText(QStringLiteral("Pflege"));
        dia.btnOK->Click();
    });
    form->mEditExecute();
    QCOMPARE(form->ListView1->topLevelItem(1)->text(2), QStringLiteral("Pflege"));
    QCOMPARE(form->LabelInfo->Caption(), QStringLiteral("Meier (Pflege)"));
    form->close();
    const ContactStore book = readBook();
    QCOMPARE(namesOf(book), QStringList({ u"Albers"_s, u"Meier"_s }));
    QCOMPARE(book.record(1).function(), QStringLiteral("Pflege"));
    QVERIFY(book.record(1).firstName().isEmpty());
}

void TestContacts::blankNameRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // Names of nothing but white space are refused; a name with blanks around it is taken
    // unchanged.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("tab") << "\t" << false;
    QTest::newRow("name with blanks around") << "  Meier " << true;
}

void TestContacts::blankNameRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    TFormDiaContact dialog;
    dialog.ConDiaMode = TFormDiaContact::ModeAdd;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.Edit1->setText(name);
    dialog.Edit2->setText(QStringLiteral("Anna"));
    QTRY_COMPARE(dialog.btnOK->isEnabled(), accepted);
    // OK is clicked directly as well: a refused name leaves the dialog open with the result
    // Rejected.
    dialog.btnOKClick();
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.isVisible(), !accepted);
    // The stored name keeps its surrounding blanks.
    if (accepted)
        QCOMPARE(dialog.ConDiaLastName, name);
}

void TestContacts::captionsDialog_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("captions");
    const QStringList own = { u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s,
                              u"A6"_s, u"A7"_s, u"A8"_s, u"A9"_s, u"A10"_s };
    QStringList defaults;
    for (const QString &caption : DefaultContactCaptions())
        defaults << caption;
    // Item 2 of the suggestion list is "Telefon " with a trailing blank, and it is stored as it
    // is.
    QStringList picked = own;
    picked[0] = QStringLiteral("Telefon ");
    QStringList typed = own;
    typed[3] = QStringLiteral("Fax:");
    // Cancel after reset keeps A1 to A10; OK after reset stores the default captions.
    QTest::newRow("reset, then cancel") << "reset cancel" << own;
    QTest::newRow("reset, then OK") << "reset ok" << defaults;
    QTest::newRow("suggestion with its blank") << "pick ok" << picked;
    QTest::newRow("typed with a colon") << "type ok" << typed;
    // The arrow keys move between rows and leave every value as it was.
    QTest::newRow("arrow keys") << "arrows ok" << own;
}

void TestContacts::captionsDialog()
{
    QFETCH(QString, action);
    QFETCH(QStringList, captions);
    for (int i = 0; i < 10; ++i)
        VarUnit::UserSettings.ContactCaptions.at(std::size_t(i)) = QStringLiteral("A%1").arg(i + 1);
    writeBook({ u"Albers"_s });
    auto form = openWindow();
    QVERIFY(form);
    QCOMPARE(form->DataValuesList->key(0), QStringLiteral("A1"));

    ModalAnswers::queueDialogHandler([action](QDialog &dialog) {
        auto &names = static_cast<TFormDataNames &>(dialog);
        QCOMPARE(names.windowTitle(), QStringLiteral("Bezeichner anpassen..."));
        TValueListGrid *grid = names.ConDataValues;
        QCOMPARE(grid->value(0), QStringLiteral("A1"));
        // Row 4's key is a single blank, as is row 7's in captionsDefaultsWithoutSection; these
        // are the rows whose default caption is empty.
        QCOMPARE(grid->key(4), QStringLiteral(" "));
        if (action.startsWith(QStringLiteral("reset"))) {
            // Reset only fills the grid with the defaults; OK or Cancel decides whether they stay.
            names.btnReset->Click();
            QCOMPARE(grid->value(0), QStringLiteral("Telefon (privat)"));
            QVERIFY(grid->value(4).isEmpty());
        } else if (action.startsWith(QStringLiteral("pick"))) {
            grid->setFocus();
            grid->setCurrentCell(0, 1);
            grid->edit(grid->model()->index(0, 1));
            auto *combo = qobject_cast<QComboBox *>(grid->Editor());
            QVERIFY(combo);
            // The editor is a combo box with 15 suggestions, the last being "Geburtstag".
            QCOMPARE(combo->count(), 15);
            QCOMPARE(combo->itemText(14), QStringLiteral("Geburtstag"));
            combo->setCurrentIndex(2);
        } else if (action.startsWith(QStringLiteral("arrows"))) {
            grid->setFocus();
            grid->setCurrentCell(0, 1);
            grid->edit(grid->model()->index(0, 1));
            auto *combo = qobject_cast<QComboBox *>(grid->Editor());
            QVERIFY(combo);
            // Down in row 0's open editor moves to row 1.
            QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
            QCOMPARE(grid->currentRow(), 1);
            for (const auto &[key, row] :
                 { std::pair { Qt::Key_Down, 2 }, std::pair { Qt::Key_Up, 1 } }) {
                // The key goes to the row's editor where one is open, else to the list.
                auto *editor = qobject_cast<QComboBox *>(grid->Editor());
                QTest::keyClick(editor ? static_cast<QWidget *>(editor->lineEdit()) : grid, key);
                QCOMPARE(grid->currentRow(), row);
            }
            // Moving between rows changed none of the first three values.
            for (int row = 0; row < 3; ++row)
                QCOMPARE(grid->value(row), QStringLiteral("A%1").arg(row + 1));
        } else {
            grid->setFocus();
            grid->setCurrentCell(3, 1);
            grid->edit(grid->model()->index(3, 1));
            auto *combo = qobject_cast<QComboBox *>(grid->Editor());
            QVERIFY(combo);
            // The typed text replaces A4 completely, colon included.
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), QStringLiteral("Fax:"));
        }
        if (action.endsWith(QStringLiteral("cancel")))
            names.btnCancel->Click();
        else
            names.btnOK->Click();
    });
    form->mNamesExecute();

    QStringList now;
    for (const QString &caption : VarUnit::UserSettings.ContactCaptions)
        now << caption;
    // The settings hold the captions exactly as entered, while the grid shows an empty one as a
    // single blank.
    QCOMPARE(now, captions);
    QStringList shown = captions;
    for (QString &caption : shown) {
        if (caption.isEmpty())
            caption = QStringLiteral(" ");
    }
    QCOMPARE(keysOf(*form->DataValuesList), shown);

    const QString iniPath = VarUnit::UserDataFolder + QStringLiteral("user.ini");
    // Cancel writes no user.ini at all; OK writes Cap1 to Cap10 with the stored captions.
    if (action.endsWith(QStringLiteral("cancel"))) {
        QVERIFY(!QFileInfo::exists(iniPath));
        return;
    }
    IniFile ini;
    QVERIFY(ini.load(iniPath).ok());
    for (int i = 0; i < 10; ++i) {
        const QString line = QStringLiteral("Cap%1=%2").arg(i + 1).arg(captions.at(i));
        QVERIFY2(ini.lines().contains(line), qPrintable(line));
    }
}

void TestContacts::captionsDefaultsWithoutSection()
{
    QFile file(VarUnit::UserDataFolder + QStringLiteral("user.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A user.ini without a captions section: every caption falls back to its default, with rows 4
    // and 7 empty.
    file.write("[LAND]\r\nRegion=3\r\n");
    file.close();
    QVERIFY(LoadUserSettings().ok());
    TFormDataNames dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(
        valuesOf(*dialog.ConDataValues),
        QStringList({ u"Telefon (privat)"_s, u"Telefon (dienstlich)"_s, u"Handy"_s, u"Fax"_s, u""_s,
                      u"Anschrift 1"_s, u"Anschrift 2"_s, u""_s, u"E-Mail"_s, u"Internet"_s }));
    QCOMPARE(keysOf(*dialog.ConDataValues).at(7), QStringLiteral(" "));
}

void TestContacts::sheetUsesCaptionsAsPrinted()
{
    // One caption with a trailing blank and one with its own colon.
    VarUnit::UserSettings.ContactCaptions = DefaultContactCaptions();
    VarUnit::UserSettings.ContactCaptions.at(0) = QStringLiteral("Telefon ");
    VarUnit::UserSettings.ContactCaptions.at(3) = QStringLiteral("Fax:");
    ContactStore store;
    QVERIFY(store.add(QStringLiteral("Meier"), QStringLiteral("Anna"), QString()).ok());
    QVERIFY(store.setDataField(0, 1, QStringLiteral("030 1234")));
    QVERIFY(store.setDataField(0, 4, QStringLiteral("030 9999")));
    QVERIFY(store.setDataField(0, 5, QStringLiteral("Nur Wert")));
    QVERIFY(store.save(contactsPath()).ok());
    auto form = openWindow();
    QVERIFY(form);
    form->SelectContact(0);
    // The window shows the caption as it is, blank included.
    QCOMPARE(form->DataValuesList->key(0), QStringLiteral("Telefon "));

    // The sheet for contact 0: the title joins name and first name, captions get a column 138
    // wide, and values take the width of the grid's value column.
    const ContactSheet sheet = form->SheetOf(0);
    QCOMPARE(sheet.Title, QStringLiteral("Meier, Anna"));
    QCOMPARE(sheet.CaptionColumnWidth, 138);
    QCOMPARE(sheet.ValueColumnWidth, form->DataValuesList->columnWidth(1));
    QVERIFY(sheet.ValueColumnWidth > 200);
    QStringList printed;
    // Each printed caption is trimmed and ends in one colon, so "Telefon " becomes "Telefon:" and
    // "Fax:" stays. Empty caption 5 has a value and prints without a caption, while empty caption
    // 8 has no value and its line is dropped, which leaves nine lines.
    for (const ContactSheetLine &line : ContactSheetLines(sheet))
        printed << line.Caption + QLatin1Char('|') + line.Value;
    QCOMPARE(printed,
             QStringList({ u"Telefon:|030 1234"_s, u"Telefon (dienstlich):|"_s, u"Handy:|"_s,
                           u"Fax:|030 9999"_s, u"|Nur Wert"_s, u"Anschrift 1:|"_s,
                           u"Anschrift 2:|"_s, u"E-Mail:|"_s, u"Internet:|"_s }));
}

void TestContacts::contactsOfTwoUsersKeptApart()
{
    // Adds a contact through the add dialog, with only the name filled in.
    auto addContact = [](TFormContacts &form, const QString &name) {
        ModalAnswers::queueDialogHandler([name](QDialog &dialog) {
            auto &dia = static_cast<TFormDiaContact &>(dialog);
            dia.Edit1->setText(name);
            dia.btnOKClick();
        });
        form.mAddExecute();
    };
    {
        auto form = openWindow();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Kontakte (Anna)"));
        // With an empty book, both the label and the status bar say so.
        QCOMPARE(form->LabelInfo->Caption(), QStringLiteral("Kein Kontakt vorhanden"));
        QCOMPARE(form->StatusInfo->Caption(), QStringLiteral("Kein Kontakt vorhanden"));
        addContact(*form, QStringLiteral("Albers"));
        QCOMPARE(form->StatusInfo->Caption(), QStringLiteral("1 Kontakte vorhanden"));
        form->close();
    }
    const QString annaFile = contactsPath();
    // Switching user moves UserDataFolder, so contactsPath now names Bernd's file.
    signIn(QStringLiteral("Bernd"));
    {
        auto form = openWindow();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Kontakte (Bernd)"));
        QCOMPARE(form->ListView1->topLevelItemCount(), 0);
        addContact(*form, QStringLiteral("Braun"));
        form->close();
    }
    // Each user has a file of their own, and Bernd's contact did not reach Anna's.
    QVERIFY(annaFile != contactsPath());
    QCOMPARE(namesOf(readBook()), QStringList({ u"Braun"_s }));
    ContactStore anna;
    QVERIFY(anna.load(annaFile).ok());
    QCOMPARE(namesOf(anna), QStringList({ u"Albers"_s }));
}

void TestContacts::windowSettings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("nameWidth");
    QTest::addColumn<int>("firstNameWidth");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The default position centres a 1000 by 700 area on the primary screen, clamped at 0; on a
    // 1920 by 1080 screen that is (460, 190).
    const QPoint centred(std::max(0, screen.width() / 2 - 500),
                         std::max(0, screen.height() / 2 - 350));
    // Defaults: 600 by 500, name column 200, first-name column 150.
    QTest::newRow("no file") << QByteArray() << centred << QSize(600, 500) << 200 << 150;
    QTest::newRow("as written") << QByteArray(
        "[WINCON]\r\nLeft=10\r\nTop=20\r\nWidth=520\r\nHeight=480\r\n"
        "[LSVCON]\r\n1=100\r\n2=300\r\n")
                                << QPoint(10, 20) << QSize(520, 480) << 100 << 300;
    // The rows show 100 and 400 accepted for the name column, and 50 and 300 for the first-name
    // column; each column falls back to its default on its own.
    QTest::newRow("upper ends") << QByteArray("[LSVCON]\r\n1=400\r\n2=50\r\n") << centred
                                << QSize(600, 500) << 400 << 50;
    // A negative Left or Top becomes 0, not the centred default.
    QTest::newRow("outside the ranges")
        << QByteArray("[WINCON]\r\nLeft=-50\r\nTop=-20\r\n[LSVCON]\r\n1=99\r\n2=301\r\n")
        << QPoint(0, 0) << QSize(600, 500) << 200 << 150;
    QTest::newRow("above the ranges, hexadecimal")
        << QByteArray("[LSVCON]\r\n1=401\r\n2=$2D\r\n[WINCON]\r\nWidth=$258\r\n") << centred
        << QSize(600, 500) << 200 << 150;
    QTest::newRow("not numbers") << QByteArray(
        "[WINCON]\r\nLeft=links\r\nWidth=breit\r\n[LSVCON]\r\n1=abc\r\n2=\r\n")
                                 << centred << QSize(600, 500) << 200 << 150;
    // A size below 450 by 450 is raised to that minimum, and one beyond the virtual desktop is cut
    // to it.
    QTest::newRow("below the minimum size") << QByteArray("[WINCON]\r\nWidth=100\r\nHeight=30\r\n")
                                            << centred << QSize(450, 450) << 200 << 150;
    QTest::newRow("larger than the desktop")
        << QByteArray("[WINCON]\r\nWidth=1000000\r\nHeight=2000000000\r\n") << centred
        << QSize(std::max(450, desktop.width()), std::max(450, desktop.height())) << 200 << 150;
}

void TestContacts::windowSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    QFETCH(int, nameWidth);
    QFETCH(int, firstNameWidth);
    if (!ini.isEmpty()) {
        QFile file(VarUnit::MainIniFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The main window's own section comes first, so the test can check that saving keeps it.
        file.write("[WINDOW]\r\nMaximized=0\r\n" + ini);
    }
    // The constructor already applies the stored settings, before show.
    TFormContacts form;
    QCOMPARE(form.pos(), position);
    QCOMPARE(form.size(), size);
    QCOMPARE(form.ListView1->columnWidth(0), nameWidth);
    QCOMPARE(form.ListView1->columnWidth(1), firstNameWidth);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A changed column width must reach the ini file when the window closes.
    form.ListView1->setColumnWidth(0, 250);
    form.close();

    IniFile written;
    QVERIFY(written.load(VarUnit::MainIniFile).ok());
    QCOMPARE(written.readInteger(u"LSVCON"_s, u"1"_s, 0), 250);
    QCOMPARE(written.readInteger(u"LSVCON"_s, u"2"_s, 0), firstNameWidth);
    // Position and size are written back as they were applied, corrected values included.
    QCOMPARE(written.readInteger(u"WINCON"_s, u"Left"_s, -1), position.x());
    QCOMPARE(written.readInteger(u"WINCON"_s, u"Top"_s, -1), position.y());
    QCOMPARE(written.readInteger(u"WINCON"_s, u"Width"_s, 0), size.width());
    QCOMPARE(written.readInteger(u"WINCON"_s, u"Height"_s, 0), size.height());
    // The main window's keys stay.
    if (!ini.isEmpty())
        QCOMPARE(written.readBool(u"WINDOW"_s, u"Maximized"_s, true), false);
}

void TestContacts::damagedFileKeepsTheWindowClosed()
{
    // A cut-off contacts file must not open the window.
    QVERIFY(QFile::copy(QStringLiteral(TURVALO_FIXTURES_DIR "/contacts/contacts-truncated.dat"),
                        contactsPath()));
    const QByteArray before = fileBytes(contactsPath());
    // The error message is the one question, and Ok closes it.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    // Strict mode: the window opening would abort the test.
    ShowContactsWindow(nullptr);
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY(ModalAnswers::shownTexts().first().startsWith(QStringLiteral("Fehlermeldung: ")));
    QVERIFY(ModalAnswers::shownTexts().first().contains(QStringLiteral("\"contacts.dat\"")));
    // The damaged file is left untouched.
    QCOMPARE(fileBytes(contactsPath()), before);
}

void TestContacts::failedWriteIsReportedAndKeepsTheOldFile()
{
    writeBook({ u"Albers"_s, u"Braun"_s });
    const QByteArray before = fileBytes(contactsPath());
    {
        // Where no file size limit can be set, the test is skipped rather than failed.
        const FileSizeLimit probe(20000);
        if (!probe.isActive())
            QSKIP("no file size limits here");
    }
    bool shown = false;
    // The window runs as a modal dialog, so the work happens in the handler: a move marks the book
    // as changed, then closing tries to save under a 20 000-byte limit.
    ModalAnswers::queueDialogHandler([&shown](QDialog &dialog) {
        auto &form = static_cast<TFormContacts &>(dialog);
        shown = true;
        form.SelectContact(0);
        form.mDownExecute();
        // Writing the 39 650 bytes fails as on a full disk; the small ini still fits.
        const FileSizeLimit limit(20000);
        // Answers the error message about the failed write.
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
        form.mClose->trigger();
    });
    ShowContactsWindow(nullptr);
    QVERIFY(shown);
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY(ModalAnswers::shownTexts().first().startsWith(QStringLiteral("Fehlermeldung: ")));
    QVERIFY(ModalAnswers::shownTexts().first().contains(QStringLiteral("contacts.dat")));
    // The failed save left the old file exactly as it was.
    QCOMPARE(fileBytes(contactsPath()), before);
}

void TestContacts::overlongFieldIsCutAndReported()
{
    // The fixture holds an overlong field; reading cuts the name to its first 60 characters and
    // tells the user with an Information message.
    QVERIFY(QFile::copy(QStringLiteral(TURVALO_FIXTURES_DIR "/contacts/contacts-length-200.dat"),
                        contactsPath()));
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    auto form = openWindow();
    QVERIFY(form);
    QVERIFY(lastShown().startsWith(QStringLiteral("Information: ")));
    QVERIFY(lastShown().contains(QStringLiteral("\"contacts.dat\"")));
    QCOMPARE(listNames(*form), QStringList({ QString(60, QLatin1Char('M')) }));
    // Reading alone changes nothing in the file.
    QVERIFY(!form->ContactsModified);
}

QTEST_MAIN(TestContacts)
#include "TestContacts.moc"
