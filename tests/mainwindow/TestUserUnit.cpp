/*
 * Exercises the user-management dialog TFormUser: adding, renaming and deleting users, choosing
 * one with OK, Enter or a double-click, and cancelling, each checked together with the user list
 * file and the per-user data and documents folders. init gives each test a fresh TempHome with
 * data folders prepared in it, clears the current user and puts ModalAnswers in strict mode. Input
 * boxes, message boxes and nested dialogs are then answered from queued texts, buttons and
 * handlers, and shownTexts records each one as caption and text. cleanup fails when a queued
 * answer was left unused, closes help windows that outlive the form and removes the temporary
 * home.
 */
#include "TempHome.h"
#include "TestPaths.h"
#include "controls/KorFrameBox.h"
#include "controls/KorListBox.h"
#include "controls/VistaQuadButton.h"
#include "data/FileIo.h"
#include "data/StorageFolders.h"
#include "data/UserList.h"
#include "data/VarUnit.h"
#include "gui/DialogExec.h"
#include "gui/HelpWindow.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/UserUnit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

using ModalAnswers::Button;

class TestUserUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstStartAddAndChoose();
    void enableRuleFollowsSelection();
    void addRefused_data();
    void addRefused();
    void renameRefused_data();
    void renameRefused();
    void renameMovesFolders_data();
    void renameMovesFolders();
    void renameKeepsUserWhenDocumentsFolderCannotMove();
    void deleteUser_data();
    void deleteUser();
    void deleteKeyInListAsksFirst();
    void deleteChosenUserThenCancelEndsProgram();
    void cancel_data();
    void cancel();
    void okAtOnceChoosesFirstUser();
    void chooseWithEnterAndDoubleClick_data();
    void chooseWithEnterAndDoubleClick();
    void handEditedListIsReported();
    void unreadableListIsNeverReplaced();
    void helpButtonOpensUserTopic();

private:
    // Recreated in each init and released in cleanup, so no file or folder carries over between
    // tests.
    std::unique_ptr<TempHome> m_home;
};

namespace {

QString dataFolder(const QString &name)
{
    return VarUnit::DataFolder + name;
}

QString documentsFolder(const QString &name)
{
    return VarUnit::DocumentsFolder + name;
}

// The user list file inside the data folder.
QString userDatPath()
{
    return UserList::pathIn(VarUnit::DataFolder);
}

void writeUserDat(const QByteArray &bytes)
{
    QVERIFY(FileIo::writeAll(userDatPath(), bytes).ok());
}

// A read failure yields a marker that no expected content matches, so a missing or unreadable file
// fails the comparison instead of looking empty.
QByteArray userDat()
{
    QByteArray bytes;
    if (!FileIo::readAll(userDatPath(), bytes).ok())
        return QByteArrayLiteral("<missing>");
    return bytes;
}

// A folder with one file in it, so a move or delete that loses contents shows.
void makeFolder(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(FileIo::writeAll(folder + QStringLiteral("/01.2015.dpl"), "plan").ok());
}

// Checks for the file makeFolder writes, so a moved folder has to arrive with its contents.
bool hasFile(const QString &folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/01.2015.dpl"));
}

// Row texts in display order, so the whole list is compared at once.
QStringList listTexts(const TFormUser &form)
{
    QStringList texts;
    for (int i = 0; i < form.ListBoxUser->count(); ++i)
        texts << form.ListBoxUser->item(i)->text();
    return texts;
}

// Matches how ModalAnswers records a shown message: caption, colon, space, text.
QString shown(const QString &caption, const QString &text)
{
    return caption + QStringLiteral(": ") + text;
}

// Caption and prompt of the input box for a new name; RenamePrompt is the one for renaming.
const QString AddPrompt = shown(QStringLiteral("Benutzer hinzufügen..."), QStringLiteral("Name:"));
const QString RenamePrompt
    = shown(QStringLiteral("Benutzername ändern..."), QStringLiteral("Name:"));

QString error(const QString &text)
{
    return shown(QStringLiteral("Fehlermeldung"), text);
}

QString question(const QString &text)
{
    return shown(QStringLiteral("Bestätigung"), text);
}

QString deleteQuestion1(const QString &name)
{
    return question(QStringLiteral("Soll der Benutzer \"") + name
                    + QStringLiteral("\" entfernt werden?\r\nAlle angelegten Daten dieses "
                                     "Benutzers werden gelöscht!"));
}

QString deleteQuestion2(const QString &name)
{
    return question(QStringLiteral("Sind Sie sicher, dass der Benutzer \"") + name
                    + QStringLiteral("\" entfernt werden soll?"));
}

const QString DocumentsQuestion
    = question(QStringLiteral("Soll der Dokumente-Ordner auch gelöscht werden?"));

// Shows the form without blocking and waits until it is exposed, so key and mouse events reach it.
bool openForm(TFormUser &form)
{
    form.open();
    return QTest::qWaitForWindowExposed(&form);
}

} // namespace

void TestUserUnit::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    QVERIFY(PrepareDataFolders(m_home->filePath(QStringLiteral("appdata")),
                               m_home->filePath(QStringLiteral("documents")))
                .ok());
    // No user is chosen at the start; tests that need one set it before building the form.
    VarUnit::CurrentUser.clear();
    VarUnit::HelpFile = QStringLiteral(TURVALO_SOURCE_DIR "/help/Quorvi.html");
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
}

void TestUserUnit::cleanup()
{
    // An answer left over means a message the test expected never came.
    QVERIFY(!ModalAnswers::takeButton());
    QVERIFY(!ModalAnswers::takeText());
    QVERIFY(!ModalAnswers::takeDialogHandler());
    // Strict mode is switched off again before the home is removed.
    ModalAnswers::setStrict(false);
    // Help windows are top-level and can stay open after the form is gone.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpWindow *>(widget))
            widget->close();
    }
    m_home.reset();
}

void TestUserUnit::firstStartAddAndChoose()
{
    TFormUser form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Benutzerverwaltung"));
    // The fixed size and the item height are part of the checked layout.
    QCOMPARE(form.size(), QSize(361, 249));
    QVERIFY(openForm(form));
    QCOMPARE(form.FrameBoxUser->Caption(), QStringLiteral("Kein Benutzer vorhanden"));
    QCOMPARE(form.ListBoxUser->count(), 0);
    QCOMPARE(form.ListBoxUser->ItemHeight(), 17);
    // With an empty list only adding is possible.
    QVERIFY(!form.btnOK->isEnabled());
    QVERIFY(!form.btnEdit->isEnabled());
    QVERIFY(!form.btnDelete->isEnabled());
    QVERIFY(form.btnAdd->isEnabled());

    ModalAnswers::queueText(QStringLiteral("Anna"));
    QTest::mouseClick(form.btnAdd, Qt::LeftButton);
    QCOMPARE(listTexts(form), QStringList { QStringLiteral("Anna") });
    QCOMPARE(form.FrameBoxUser->Caption(), QStringLiteral("1 Benutzer"));
    QCOMPARE(form.ListBoxUser->currentRow(), 0);
    // The list changed in memory only; the check after OK shows the file is written once a user is
    // chosen.
    QVERIFY(form.UserListChanged());
    // No folder is made for a user before the user is chosen.
    QVERIFY(!QFileInfo::exists(dataFolder(QStringLiteral("Anna"))));
    // The buttons follow the selection on Timer1's tick, so the check waits for it.
    QTRY_VERIFY(form.btnOK->isEnabled());

    QTest::mouseClick(form.btnOK, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(VarUnit::CurrentUser, QStringLiteral("Anna"));
    QVERIFY(!form.ProgramEndRequested());
    // Written with CR LF after each name.
    QCOMPARE(userDat(), QByteArrayLiteral("Anna\r\n"));
    // Timer1 stops once OK closes the form.
    QVERIFY(!form.Timer1->isActive());
    QCOMPARE(ModalAnswers::shownTexts(), QStringList { AddPrompt });
}

void TestUserUnit::enableRuleFollowsSelection()
{
    writeUserDat("Anna\r\nBert\r\n");
    TFormUser form;
    QVERIFY(openForm(form));
    // The enable rule runs every 300 ms while the form is open.
    QVERIFY(form.Timer1->isActive());
    QCOMPARE(form.Timer1->interval(), 300);
    QCOMPARE(form.FrameBoxUser->Caption(), QStringLiteral("2 Benutzer"));
    QVERIFY(form.btnOK->isEnabled());
    form.ListBoxUser->clearSelection();
    QTRY_VERIFY(!form.btnOK->isEnabled());
    QVERIFY(!form.btnEdit->isEnabled());
    QVERIFY(!form.btnDelete->isEnabled());
    // Without a selection the commands do nothing, whatever calls them.
    form.btnOKClick();
    form.btnEditClick();
    form.btnDeleteClick();
    QVERIFY(form.isVisible());
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
    // Selecting row 1 enables all three buttons again on the next tick.
    form.ListBoxUser->setCurrentRow(1);
    QTRY_VERIFY(form.btnOK->isEnabled());
    QVERIFY(form.btnEdit->isEnabled() && form.btnDelete->isEnabled());
}

void TestUserUnit::addRefused_data()
{
    // An empty optional stands for a cancelled input box.
    QTest::addColumn<std::optional<QString>>("input");
    QTest::addColumn<QString>("message"); // empty: no message at all

    QTest::newRow("cancelled") << std::optional<QString>() << QString();
    // Blanks only count as no input and are refused without a message.
    QTest::newRow("blanks only") << std::optional<QString>(QStringLiteral("   ")) << QString();
    // Names are compared without regard to case.
    QTest::newRow("same without case")
        << std::optional<QString>(QStringLiteral("anna"))
        << error(QStringLiteral("Dieser Name \"anna\" ist bereits vorhanden!\n"
                                "Benutzen Sie bitte einen anderen Namen."));
    // Each of these names is refused with the message that UserNameProblem gives for it.
    for (const QString &name : { QStringLiteral("a/b"), QStringLiteral(".."),
                                 QStringLiteral("Bert "), QStringLiteral("x\\y") })
        QTest::newRow(qPrintable(name))
            << std::optional<QString>(name) << error(UserNameProblem(name));
}

void TestUserUnit::addRefused()
{
    QFETCH(std::optional<QString>, input);
    QFETCH(QString, message);
    // Stored without a final line end: any rewrite of the file would show.
    writeUserDat("Anna");
    // A chosen user lets Cancel close the form without ending the program.
    VarUnit::CurrentUser = QStringLiteral("Anna");
    TFormUser form;
    QVERIFY(openForm(form));

    ModalAnswers::queueText(input);
    // An Ok is queued only where a message is expected, since cleanup fails on an unused answer.
    if (!message.isEmpty())
        ModalAnswers::queueButton(Button::Ok);
    QTest::mouseClick(form.btnAdd, Qt::LeftButton);

    QStringList expected { AddPrompt };
    if (!message.isEmpty())
        expected << message;
    QCOMPARE(ModalAnswers::shownTexts(), expected);
    QCOMPARE(listTexts(form), QStringList { QStringLiteral("Anna") });
    QCOMPARE(form.FrameBoxUser->Caption(), QStringLiteral("1 Benutzer"));
    QVERIFY(!form.UserListChanged());

    QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    // Still without a final line end: a refused add never rewrites the file, and no folder is
    // made.
    QCOMPARE(userDat(), QByteArrayLiteral("Anna"));
    QVERIFY(QDir(VarUnit::DataFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

void TestUserUnit::renameRefused_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("dataFolderExists");
    QTest::addColumn<QString>("message");

    // Anna has no data folder in this row, so moving the folder fails.
    QTest::newRow("never chosen") << QStringLiteral("Berta") << false
                                  << error(QStringLiteral(
                                         "Das Daten-Verzeichnis konnte nicht umbenannt werden!"));
    // Renaming to the same name, or to one that differs only in case, counts as a duplicate.
    QTest::newRow("unchanged") << QStringLiteral("Anna") << true
                               << error(QStringLiteral("Der Name \"Anna\" ist bereits vorhanden!"
                                                       "\r\nBenutzen Sie bitte einen anderen "
                                                       "Namen."));
    QTest::newRow("case only") << QStringLiteral("ANNA") << true
                               << error(QStringLiteral("Der Name \"ANNA\" ist bereits vorhanden!"
                                                       "\r\nBenutzen Sie bitte einen anderen "
                                                       "Namen."));
    QTest::newRow("other user") << QStringLiteral("bert") << true
                                << error(QStringLiteral("Der Name \"bert\" ist bereits vorhanden!"
                                                        "\r\nBenutzen Sie bitte einen anderen "
                                                        "Namen."));
    // Stray has a data folder but no entry in the list; the folder alone blocks the name.
    QTest::newRow("folder taken") << QStringLiteral("Stray") << true
                                  << error(QStringLiteral(
                                         "Das Benutzer-Verzeichnis \"Stray\" ist bereits "
                                         "vorhanden!"));
    QTest::newRow("path") << QStringLiteral("../Anna") << true
                          << error(UserNameProblem(QStringLiteral("../Anna")));
    QTest::newRow("dot") << QStringLiteral(".") << true
                         << error(UserNameProblem(QStringLiteral(".")));
}

void TestUserUnit::renameRefused()
{
    QFETCH(QString, newName);
    QFETCH(bool, dataFolderExists);
    QFETCH(QString, message);
    // No final line end, so a rewrite would show after Cancel.
    writeUserDat("Anna\r\nBert");
    if (dataFolderExists)
        makeFolder(dataFolder(QStringLiteral("Anna")));
    // Present in every row to show that a refused rename never touches another folder.
    makeFolder(dataFolder(QStringLiteral("Stray")));
    VarUnit::CurrentUser = QStringLiteral("Anna");

    TFormUser form;
    QVERIFY(openForm(form));
    // The first row, Anna, is selected when the form opens, so the rename applies to her.
    ModalAnswers::queueText(newName);
    ModalAnswers::queueButton(Button::Ok);
    QTest::mouseClick(form.btnEdit, Qt::LeftButton);

    QCOMPARE(ModalAnswers::shownTexts(), (QStringList { RenamePrompt, message }));
    QCOMPARE(listTexts(form), (QStringList { QStringLiteral("Anna"), QStringLiteral("Bert") }));
    QCOMPARE(VarUnit::CurrentUser, QStringLiteral("Anna"));
    // Anna's folder is left as it was: present with its file when it existed, still missing when
    // it did not.
    QCOMPARE(hasFile(dataFolder(QStringLiteral("Anna"))), dataFolderExists);
    QVERIFY(hasFile(dataFolder(QStringLiteral("Stray"))));
    QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    QCOMPARE(userDat(), QByteArrayLiteral("Anna\r\nBert"));
}

void TestUserUnit::renameMovesFolders_data()
{
    QTest::addColumn<QString>("currentUser");
    QTest::addColumn<bool>("documentsFolder");
    QTest::addColumn<QString>("expectedUser");

    // Renaming the chosen user moves CurrentUser along with her; renaming someone else leaves it
    // as it is.
    QTest::newRow("chosen user, with documents")
        << QStringLiteral("Anna") << true << QStringLiteral("Berta");
    QTest::newRow("chosen user, no documents")
        << QStringLiteral("Anna") << false << QStringLiteral("Berta");
    QTest::newRow("other user") << QStringLiteral("Otto") << true << QStringLiteral("Otto");
}

void TestUserUnit::renameMovesFolders()
{
    QFETCH(QString, currentUser);
    QFETCH(bool, documentsFolder);
    QFETCH(QString, expectedUser);
    // Anna sits in the middle, so the check below shows the renamed entry keeps its place.
    writeUserDat("Otto\r\nAnna\r\nZora\r\n");
    makeFolder(dataFolder(QStringLiteral("Anna")));
    if (documentsFolder)
        makeFolder(::documentsFolder(QStringLiteral("Anna")));
    VarUnit::CurrentUser = currentUser;

    TFormUser form;
    QVERIFY(openForm(form));
    form.ListBoxUser->setCurrentRow(1);
    ModalAnswers::queueText(QStringLiteral("Berta"));
    QTest::mouseClick(form.btnEdit, Qt::LeftButton);

    QCOMPARE(ModalAnswers::shownTexts(), QStringList { RenamePrompt });
    // The renamed user keeps its place in the list.
    QCOMPARE(listTexts(form), (QStringList { u"Otto"_s, u"Berta"_s, u"Zora"_s }));
    // Both folders move whole, marker file included; with no documents folder the rename still
    // succeeds without a message.
    QVERIFY(!QFileInfo::exists(dataFolder(QStringLiteral("Anna"))));
    QVERIFY(hasFile(dataFolder(QStringLiteral("Berta"))));
    QCOMPARE(hasFile(::documentsFolder(QStringLiteral("Berta"))), documentsFolder);
    QVERIFY(!QFileInfo::exists(::documentsFolder(QStringLiteral("Anna"))));
    QCOMPARE(VarUnit::CurrentUser, expectedUser);

    // Cancel with a user chosen: the changed list is written, the program goes on.
    QTest::keyClick(form.ListBoxUser, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(!form.ProgramEndRequested());
    QCOMPARE(userDat(), QByteArrayLiteral("Otto\r\nBerta\r\nZora\r\n"));
}

void TestUserUnit::renameKeepsUserWhenDocumentsFolderCannotMove()
{
    writeUserDat("Anna\r\n");
    makeFolder(dataFolder(QStringLiteral("Anna")));
    makeFolder(documentsFolder(QStringLiteral("Anna")));
    // Someone else's folder stands where the documents would go: it is never merged or replaced.
    QVERIFY(QDir().mkpath(documentsFolder(QStringLiteral("Berta"))));
    QVERIFY(FileIo::writeAll(documentsFolder(QStringLiteral("Berta")) + QStringLiteral("/x.txt"),
                             "other")
                .ok());

    TFormUser form;
    QVERIFY(openForm(form));
    ModalAnswers::queueText(QStringLiteral("Berta"));
    ModalAnswers::queueButton(Button::Ok);
    QTest::mouseClick(form.btnEdit, Qt::LeftButton);

    QCOMPARE(ModalAnswers::shownTexts(),
             (QStringList { RenamePrompt,
                            error(QStringLiteral(
                                "Das Dokumente-Verzeichnis konnte nicht umbenannt werden!")) }));
    // The list and the data folder already carry the new name when the documents move fails; the
    // old documents stay under Anna, and Berta's folder keeps only its own file.
    QCOMPARE(listTexts(form), QStringList { QStringLiteral("Berta") });
    QVERIFY(hasFile(dataFolder(QStringLiteral("Berta"))));
    QVERIFY(hasFile(documentsFolder(QStringLiteral("Anna"))));
    QVERIFY(QFileInfo::exists(documentsFolder(QStringLiteral("Berta")) + QStringLiteral("/x.txt")));
    QVERIFY(!QFileInfo::exists(documentsFolder(QStringLiteral("Berta")) + u"/01.2015.dpl"_s));
}

void TestUserUnit::deleteUser_data()
{
    // Button values as ints, one for each message in the order shown.
    QTest::addColumn<QList<int>>("answers"); // Button values, in the order asked
    QTest::addColumn<bool>("dataFolderExists");
    QTest::addColumn<bool>("userRemoved");
    QTest::addColumn<bool>("documentsRemoved");
    QTest::addColumn<QStringList>("messages");

    const QString q1 = deleteQuestion1(QStringLiteral("Anna"));
    const QString q2 = deleteQuestion2(QStringLiteral("Anna"));
    const int yes = int(Button::Yes);
    const int no = int(Button::No);
    const int ok = int(Button::Ok);
    QTest::newRow("yes, yes, documents too") << QList<int> { yes, yes, yes } << true << true << true
                                             << QStringList { q1, q2, DocumentsQuestion };
    QTest::newRow("yes, yes, keep documents") << QList<int> { yes, yes, no } << true << true
                                              << false << QStringList { q1, q2, DocumentsQuestion };
    QTest::newRow("no at first") << QList<int> { no } << true << false << false
                                 << QStringList { q1 };
    QTest::newRow("no at second") << QList<int> { yes, no } << true << false << false
                                  << QStringList { q1, q2 };
    // Without a data folder the removal fails and is reported, yet the user still leaves the list
    // and the documents question is asked; No keeps the documents.
    QTest::newRow("never chosen")
        << QList<int> { yes, yes, ok, no } << false << true << false
        << QStringList { q1, q2,
                         error(QStringLiteral(
                             "Das Benutzer-Verzeichnis konnte nicht entfernt werden!")),
                         DocumentsQuestion };
}

void TestUserUnit::deleteUser()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, dataFolderExists);
    QFETCH(bool, userRemoved);
    QFETCH(bool, documentsRemoved);
    QFETCH(QStringList, messages);
    writeUserDat("Anna\r\nBert\r\n");
    if (dataFolderExists)
        makeFolder(dataFolder(QStringLiteral("Anna")));
    makeFolder(documentsFolder(QStringLiteral("Anna")));
    makeFolder(dataFolder(QStringLiteral("Bert")));
    // Bert is the chosen user, so deleting Anna never touches CurrentUser and Cancel does not end
    // the program.
    VarUnit::CurrentUser = QStringLiteral("Bert");

    TFormUser form;
    QVERIFY(openForm(form));
    for (int answer : answers)
        ModalAnswers::queueButton(Button(answer));
    QTest::mouseClick(form.btnDelete, Qt::LeftButton);

    QCOMPARE(ModalAnswers::shownTexts(), messages);
    const QStringList remaining
        = userRemoved ? QStringList { u"Bert"_s } : QStringList { u"Anna"_s, u"Bert"_s };
    QCOMPARE(listTexts(form), remaining);
    // The frame caption follows the count, for example "1 Benutzer".
    QCOMPARE(form.FrameBoxUser->Caption(), QString::number(remaining.size()) + u" Benutzer"_s);
    QCOMPARE(QFileInfo::exists(dataFolder(QStringLiteral("Anna"))),
             !userRemoved && dataFolderExists);
    QCOMPARE(QFileInfo::exists(documentsFolder(QStringLiteral("Anna"))), !documentsRemoved);
    QVERIFY(hasFile(dataFolder(QStringLiteral("Bert"))));
    QCOMPARE(VarUnit::CurrentUser, QStringLiteral("Bert"));
    // After a removal no row stays selected, so OK is disabled on the next tick.
    if (userRemoved)
        QTRY_VERIFY(!form.btnOK->isEnabled());

    QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    QVERIFY(!form.ProgramEndRequested());
    QCOMPARE(userDat(),
             userRemoved ? QByteArrayLiteral("Bert\r\n") : QByteArrayLiteral("Anna\r\nBert\r\n"));
}

void TestUserUnit::deleteKeyInListAsksFirst()
{
    writeUserDat("Anna\r\n");
    makeFolder(dataFolder(QStringLiteral("Anna")));
    TFormUser form;
    QVERIFY(openForm(form));
    ModalAnswers::queueButton(Button::No);
    // The Delete key in the list starts the same first question as the button, and No stops there.
    QTest::keyClick(form.ListBoxUser, Qt::Key_Delete);
    QCOMPARE(ModalAnswers::shownTexts(), QStringList { deleteQuestion1(QStringLiteral("Anna")) });
    QCOMPARE(listTexts(form), QStringList { QStringLiteral("Anna") });
    QVERIFY(hasFile(dataFolder(QStringLiteral("Anna"))));
}

void TestUserUnit::deleteChosenUserThenCancelEndsProgram()
{
    writeUserDat("Anna\r\nBert\r\n");
    // Anna has no documents folder here, so only the two confirmations are asked.
    makeFolder(dataFolder(QStringLiteral("Anna")));
    VarUnit::CurrentUser = QStringLiteral("Anna");

    TFormUser form;
    QVERIFY(openForm(form));
    ModalAnswers::queueButton(Button::Yes);
    ModalAnswers::queueButton(Button::Yes);
    QTest::mouseClick(form.btnDelete, Qt::LeftButton);
    // Removing the chosen user clears CurrentUser.
    QVERIFY(VarUnit::CurrentUser.isEmpty());
    QVERIFY(!QFileInfo::exists(dataFolder(QStringLiteral("Anna"))));

    // With no chosen user left, Cancel asks the program to end, and the shortened list is still
    // written.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(form.ProgramEndRequested());
    QCOMPARE(userDat(), QByteArrayLiteral("Bert\r\n"));
}

void TestUserUnit::cancel_data()
{
    QTest::addColumn<QString>("currentUser");
    QTest::addColumn<bool>("endRequested");
    QTest::addColumn<QByteArray>("userDat");

    // The file has no final line end, so a rewrite shows.
    QTest::newRow("user chosen, nothing changed")
        << QStringLiteral("Bert") << false << QByteArray("Anna\r\nBert");
    // With no user chosen the file is rewritten even though nothing changed, with CR LF after each
    // name.
    QTest::newRow("no user chosen") << QString() << true << QByteArray("Anna\r\nBert\r\n");
    // A name of blanks only counts as no user.
    QTest::newRow("blank user") << QStringLiteral("  ") << true << QByteArray("Anna\r\nBert\r\n");
}

void TestUserUnit::cancel()
{
    QFETCH(QString, currentUser);
    QFETCH(bool, endRequested);
    QFETCH(QByteArray, userDat);
    writeUserDat("Anna\r\nBert");
    VarUnit::CurrentUser = currentUser;

    // The way the main window shows it.
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &form = static_cast<TFormUser &>(dialog);
        QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    });
    TFormUser form;
    // The handler clicks Cancel while ExecDialog runs the form, and the dialog result comes back
    // from ExecDialog.
    QCOMPARE(ExecDialog(form), int(QDialog::Rejected));
    QCOMPARE(form.ProgramEndRequested(), endRequested);
    QCOMPARE(VarUnit::CurrentUser, currentUser);
    // Qualified because the fetched column has the same name as the helper.
    QCOMPARE(::userDat(), userDat);
}

void TestUserUnit::okAtOnceChoosesFirstUser()
{
    writeUserDat("Anna\r\nBert\r\n");
    // Bert is chosen, yet OK right after opening takes the first row.
    VarUnit::CurrentUser = QStringLiteral("Bert");
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &form = static_cast<TFormUser &>(dialog);
        QTest::mouseClick(form.btnOK, Qt::LeftButton);
    });
    TFormUser form;
    QCOMPARE(ExecDialog(form), int(QDialog::Accepted));
    QCOMPARE(VarUnit::CurrentUser, QStringLiteral("Anna"));
    QVERIFY(!form.ProgramEndRequested());
}

void TestUserUnit::chooseWithEnterAndDoubleClick_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Enter") << false;
    QTest::newRow("double-click") << true;
}

void TestUserUnit::chooseWithEnterAndDoubleClick()
{
    QFETCH(bool, doubleClick);
    writeUserDat("Anna\r\nBert\r\n");
    TFormUser form;
    QVERIFY(openForm(form));
    form.ListBoxUser->setCurrentRow(1);
    if (doubleClick) {
        const QRect row = form.ListBoxUser->visualItemRect(form.ListBoxUser->item(1));
        // A single click first selects the row, then a double-click on the same point chooses it.
        QTest::mouseClick(form.ListBoxUser->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(form.ListBoxUser->viewport(), Qt::LeftButton, {}, row.center());
    } else {
        QTest::keyClick(form.ListBoxUser, Qt::Key_Return);
    }
    // The form may close only after the event is handled, so the check waits.
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(VarUnit::CurrentUser, QStringLiteral("Bert"));
}

void TestUserUnit::handEditedListIsReported()
{
    // Replaces the list file with a fixture that was edited by hand.
    QVERIFY(QFile::copy(QStringLiteral(TURVALO_FIXTURES_DIR "/users/user-hand-edited.dat"),
                        userDatPath()));
    ModalAnswers::queueButton(Button::Ok);
    TFormUser form;
    QVERIFY(openForm(form));
    // The Ok answers the note, which names the entry "Bernd/Carl" that is left out of the list.
    QCOMPARE(listTexts(form), (QStringList { u"Anna"_s, u"Dora"_s }));
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY(ModalAnswers::shownTexts().first().startsWith(QStringLiteral("Hinweis: ")));
    QVERIFY(ModalAnswers::shownTexts().first().contains(QStringLiteral("\"Bernd/Carl\"")));
}

void TestUserUnit::unreadableListIsNeverReplaced()
{
    // A folder where the file should be cannot be read.
    QVERIFY(QDir().mkpath(userDatPath()));
    ModalAnswers::queueButton(Button::Ok);
    TFormUser form;
    QVERIFY(openForm(form));
    // The read failure is reported and the list starts empty.
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { error(FileIo::readFailedMessage(userDatPath())) });
    QCOMPARE(form.FrameBoxUser->Caption(), QStringLiteral("Kein Benutzer vorhanden"));

    // The dialog still works: a user can be added and chosen.
    ModalAnswers::queueText(QStringLiteral("Anna"));
    ModalAnswers::queueButton(Button::Ok);
    QTest::mouseClick(form.btnAdd, Qt::LeftButton);
    form.btnOKClick();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(VarUnit::CurrentUser, QStringLiteral("Anna"));
    // Choosing still succeeds and sets the user, but the write fails and the folder in the file's
    // place is left as it is.
    QCOMPARE(ModalAnswers::shownTexts().last(), error(FileIo::writeFailedMessage(userDatPath())));
    QVERIFY(QFileInfo(userDatPath()).isDir());
}

void TestUserUnit::helpButtonOpensUserTopic()
{
    TFormUser form;
    QVERIFY(openForm(form));
    // Tooltips of the image buttons.
    QCOMPARE(form.btnHelp->toolTip(), QStringLiteral("Hilfe"));
    QCOMPARE(form.btnAdd->toolTip(), QStringLiteral("Neuen Benutzer hinzufügen"));
    QCOMPARE(form.btnEdit->toolTip(), QStringLiteral("Benutzername ändern"));
    QCOMPARE(form.btnDelete->toolTip(), QStringLiteral("Benutzer entfernen"));
    QTest::mouseClick(form.btnHelp, Qt::LeftButton);
    HelpWindow *help = nullptr;
    // Here the help window opens as a top-level widget, and only a visible one counts.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<HelpWindow *>(widget); window && window->isVisible())
            help = window;
    }
    QVERIFY(help);
    // Anchor 1001 is the user-management topic in the help file set in init.
    QCOMPARE(help->currentAnchor(), QStringLiteral("1001"));
}

QTEST_MAIN(TestUserUnit)
#include "TestUserUnit.moc"
