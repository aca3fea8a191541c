/*
 * Qt Test suite that drives the main window's right side bar and its notes board through a shared
 * harness. init and cleanup start and finish the harness around every test function and every data
 * row. Each test prepares a user folder, optionally seeded with raw pinboard bytes, then opens a
 * window and signs in. It then calls the window's command slots directly or sends simulated input,
 * and checks widget state together with the exact bytes of the signed-in user's pinboard file.
 * Dialogs and questions are answered by queueing handlers or buttons in ModalAnswers before the
 * call that shows them, and shownTexts collects the message texts for later comparison.
 */
#include "MainWindowHarness.h"
#include "TestPaths.h"
#include "WindowChildren.h"
#include "controls/KorPinBoard.h"
#include "controls/KorPopupMenu.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadSideBar.h"
#include "data/MonthPlan.h"
#include "data/PinBoardFile.h"
#include "data/PlanFile.h"
#include "data/StorageFolders.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/MainSideBar.h"
#include "mainwindow/PinBoardUnit.h"
#include "mainwindow/QuorviUnit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// A file that cannot be opened reads as an empty array, so a missing file and an empty file
// compare equal. Tests that must tell them apart also check QFile::exists.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates any existing file. The result is true only if the open succeeds and every
// byte is written, so a short write counts as failure.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Follows VarUnit::UserDataFolder, so after a user switch the same call yields the new user's
// file. userSwitchLoadsTheUsersNotes relies on this.
QString PinPath()
{
    return PinBoardFile::pathIn(VarUnit::UserDataFolder);
}

// Entry 0 of the right bar is the notes caption. Once a user is signed in it carries the count,
// e.g. "Notizen (4)".
QString NotesCaption(const TFormQuorvi &window)
{
    return Child<TMainSideBar>(window, "VSideBar_Right")->Items().value(0);
}

QList<int> ShownLines(const TKorPinBoard *board)
{
    QList<int> lines;
    for (const TPinItem *item : board->Items())
        lines << item->LineNumber();
    return lines;
}

} // namespace

// Each slot runs against a fresh harness. Data-driven slots are paired with a _data slot that
// QTest calls first to build their rows.
class TestQuorviSideBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void notesPageShownBeforeSignIn();
    void pagesFollowTheSideBar_data();
    void pagesFollowTheSideBar();
    void firstNoteOfANewUser();
    void emptyLineKeepsTheLineNumbers();
    void noteWithHashKeepsItsText();
    void moveSecondOfThreeUpTwice();
    void moveDown();
    void commandStates_data();
    void commandStates();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void clearAllAsksTwice_data();
    void clearAllAsksTwice();
    void menuButtonAndRightClickOpenTheMenu();
    void userSwitchLoadsTheUsersNotes();
    void encodingOfTheFileIsKept();
    void unreadableFileIsNeverReplaced_data();
    void unreadableFileIsNeverReplaced();
    void holidayPictureFollowsThePlan();

private:
    // A null pinboard, the default, writes no file at all. An empty but non-null array would
    // create an empty file, which is why commandStates passes QByteArray() for zero lines.
    void PrepareUser(const QString &name, const QByteArray &pinboard = QByteArray());
    // The note dialog, worked by a person who types text (Enter for line breaks) and clicks OK.
    void QueueNoteDialog(const QString &typed, int expectedMode, const QString &expectedText);

    // Started in init and finished in cleanup, so no window or user folder carries over between
    // rows.
    MainWindowHarness m_harness;
};

void TestQuorviSideBar::init()
{
    m_harness.Start();
}

void TestQuorviSideBar::cleanup()
{
    m_harness.Finish();
}

// The file path is built from DataFolder and the user name instead of PinPath, because nobody is
// signed in yet when this runs.
void TestQuorviSideBar::PrepareUser(const QString &name, const QByteArray &pinboard)
{
    m_harness.PrepareUser(name, MainWindowHarness::UserFolders::Keep);
    if (!pinboard.isNull())
        QVERIFY(WriteBytes(PinBoardFile::pathIn(VarUnit::DataFolder + name + QLatin1Char('/')),
                           pinboard));
}

// The lambda captures by value because it runs later, when the window opens the dialog, long after
// this function has returned. Mode 1 is used for new notes and 2 for edits throughout these tests.
// '\n' in typed becomes a Return key press; every other character is sent as a Latin-1 key. The
// dialog's Timer1Timer slot is run once by hand before OK is clicked.
void TestQuorviSideBar::QueueNoteDialog(const QString &typed, int expectedMode,
                                        const QString &expectedText)
{
    ModalAnswers::queueDialogHandler([=](QDialog &dialog) {
        auto &note = static_cast<TFormPinBoard &>(dialog);
        QCOMPARE(note.PinBoardMode, expectedMode);
        QCOMPARE(note.MemoPin->toPlainText(), expectedText);
        for (const QChar ch : typed) {
            if (ch == QLatin1Char('\n'))
                QTest::keyClick(note.MemoPin, Qt::Key_Return);
            else
                QTest::keyClick(note.MemoPin, ch.toLatin1());
        }
        note.Timer1Timer();
        note.btnOK->Click();
    });
}

// Before any sign-in the board already exists. QTRY_VERIFY polls until the event loop has shown
// it; the bar sits on page 0 and the board holds no items.
void TestQuorviSideBar::notesPageShownBeforeSignIn()
{
    auto window = m_harness.NewWindow();
    QVERIFY(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard")));
    QTRY_VERIFY(
        window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->isVisible());
    QCOMPARE(Child<TMainSideBar>(*window, "VSideBar_Right")->ItemIndex(), 0);
    QVERIFY(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                ->PinItems()
                .isEmpty());
}

// Only the notes and documents pages show the tab menu button. The holidays and working-hours
// pages hide it.
void TestQuorviSideBar::pagesFollowTheSideBar_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("menuButton");
    QTest::newRow("Notizen") << 0 << true;
    QTest::newRow("Dokumente") << 1 << true;
    QTest::newRow("Feiertage") << 2 << false;
    QTest::newRow("Arbeitszeit") << 3 << false;
}

void TestQuorviSideBar::pagesFollowTheSideBar()
{
    QFETCH(int, page);
    QFETCH(bool, menuButton);
    PrepareUser(QStringLiteral("Anna"));
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    // Right after sign-in the bar is on the notes page. The documents and working-hours captions
    // carry counts, which are zero for a fresh user.
    QCOMPARE(Child<TMainSideBar>(*window, "VSideBar_Right")->ItemIndex(), 0);
    QCOMPARE(Child<TMainSideBar>(*window, "VSideBar_Right")->Items(),
             (QStringList { QStringLiteral("Notizen"), QStringLiteral("Dokumente (0)"),
                            QStringLiteral("Feiertage"), QStringLiteral("Arbeitszeit (0)") }));

    Child<TMainSideBar>(*window, "VSideBar_Right")->setItemIndex(page);
    const QList<QWidget *> pages
        = { window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard")),
            window->findChild<QWidget *>(QStringLiteral("VFilesListDocu")),
            window->findChild<QWidget *>(QStringLiteral("PanelHolidays")),
            window->findChild<QWidget *>(QStringLiteral("PanelWorkingHours")) };
    // Exactly one of the four pages is visible: the one whose index matches the chosen bar item.
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(pages[i]->isVisible(), i == page);
    QCOMPARE(window->findChild<TVistaQuadButton *>(QStringLiteral("VButton_TabMenu"))->isVisible(),
             menuButton);
    QCOMPARE(window->findChild<TVistaQuadButton *>(QStringLiteral("VButton_TabMenu"))->toolTip(),
             QStringLiteral("Menü öffnen"));
    // 15 x 15, 3 pixels from the top and 22 from the right edge, wherever the bar goes.
    for (int height : { 500, 650 }) {
        // Both width and height change so the button's position is checked against a moved right
        // edge. QTRY_COMPARE waits for the deferred relayout. For example, a bar 200 wide must put
        // the button at x = 178.
        window->resize(window->width() + 40, height + 130);
        QTRY_COMPARE(
            window->findChild<TVistaQuadButton *>(QStringLiteral("VButton_TabMenu"))->geometry(),
            QRect(Child<TMainSideBar>(*window, "VSideBar_Right")->width() - 22, 3, 15, 15));
    }
    // The page fills the space between the header and the stacked items.
    QCOMPARE(window->findChild<QStackedWidget *>(QStringLiteral("SideBarPages"))->geometry(),
             QRect(0, 24, 180, Child<TMainSideBar>(*window, "VSideBar_Right")->height() - 4 * 24));

    // A user switch returns to the notes.
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    QVERIFY(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->isVisible());
    QVERIFY(window->findChild<TVistaQuadButton *>(QStringLiteral("VButton_TabMenu"))->isVisible());
}

// A new user has no pinboard file until the first note is saved.
void TestQuorviSideBar::firstNoteOfANewUser()
{
    PrepareUser(QStringLiteral("Anna"));
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    QVERIFY(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                ->PinItems()
                .isEmpty());
    QCOMPARE(NotesCaption(*window), QStringLiteral("Notizen"));
    QVERIFY(!QFile::exists(PinPath()));

    // "a\nb" is typed with a line break, but the file stores one line with the break turned into a
    // space. A new note gets the clWhite prefix before '#', and the line ends in CRLF.
    QueueNoteDialog(QStringLiteral("a\nb"), 1, QString());
    window->popPinBoardNewClick();
    QCOMPARE(NotesCaption(*window), QStringLiteral("Notizen (1)"));
    QCOMPARE(ReadBytes(PinPath()), QByteArray("clWhite#a b\r\n"));
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->Items().size(),
             1);
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                 ->Items()
                 .first()
                 ->Caption(),
             QStringLiteral("a b"));
    // The new-note path records no message text; the note dialog is handled by the queued handler,
    // not counted here.
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

void TestQuorviSideBar::emptyLineKeepsTheLineNumbers()
{
    // The seed holds an empty line and a line without '#', so both parsing and rewriting of such
    // lines are exercised.
    PrepareUser(QStringLiteral("Anna"), "clRed#Termin\r\n\r\nohne Raute\r\n$0033FFFF#Dienst\r\n");
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    TKorPinBoard *board = window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"));
    QCOMPARE(ShownLines(board), (QList<int> { 0, 2, 3 }));
    // The caption counts all four file lines, including the empty one, not just the three shown
    // items.
    QCOMPARE(NotesCaption(*window), QStringLiteral("Notizen (4)"));

    // Editing the note after the empty line changes that line and keeps the empty one.
    QTest::mouseClick(board->ItemOfLine(3), Qt::LeftButton);
    // ItemIndex holds the file line number, not the position among items: the third item shown
    // reports 3.
    QCOMPARE(board->ItemIndex(), 3);
    // In edit mode the dialog starts with the note text only, without the color prefix.
    QueueNoteDialog(QStringLiteral("!"), 2, QStringLiteral("Dienst"));
    window->ScrollBoxPinBoardItemDblClick();
    QCOMPARE(ReadBytes(PinPath()),
             QByteArray("clRed#Termin\r\n\r\nohne Raute\r\n$0033FFFF#Dienst!\r\n"));
    QCOMPARE(ShownLines(board), (QList<int> { 0, 2, 3 }));
    QCOMPARE(board->ItemOfLine(3)->Caption(), QStringLiteral("Dienst!"));

    // Enter on a note edits it too; a double-click does the same.
    board->ItemOfLine(2)->setFocus();
    // Editing with an unchanged text still rewrites the line. The line that had no '#' is written
    // back with the clWhite prefix.
    QueueNoteDialog(QString(), 2, QStringLiteral("ohne Raute"));
    QTest::keyClick(board->ItemOfLine(2), Qt::Key_Return);
    QCOMPARE(board->ItemIndex(), 2);
    QCOMPARE(ReadBytes(PinPath()),
             QByteArray("clRed#Termin\r\n\r\nclWhite#ohne Raute\r\n$0033FFFF#Dienst!\r\n"));
    // The double-click path also keeps the existing clRed prefix and appends the typed text.
    QueueNoteDialog(QStringLiteral("?"), 2, QStringLiteral("Termin"));
    QTest::mouseDClick(board->ItemOfLine(0), Qt::LeftButton);
    QCOMPARE(ReadBytes(PinPath()),
             QByteArray("clRed#Termin?\r\n\r\nclWhite#ohne Raute\r\n$0033FFFF#Dienst!\r\n"));
}

void TestQuorviSideBar::noteWithHashKeepsItsText()
{
    PrepareUser(QStringLiteral("Anna"));
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    // The text holds further '#' characters after the one that ends the color prefix.
    QueueNoteDialog(QStringLiteral("Raum #3 # oben"), 1, QString());
    window->popPinBoardNewClick();
    QCOMPARE(ReadBytes(PinPath()), QByteArray("clWhite#Raum #3 # oben\r\n"));
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                 ->Items()
                 .first()
                 ->Caption(),
             QStringLiteral("Raum #3 # oben"));

    // Read again at the next sign-in, the text is whole.
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    // After a reload, everything after the first '#' is still the caption, so later '#' characters
    // do not cut the text.
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                 ->Items()
                 .first()
                 ->Caption(),
             QStringLiteral("Raum #3 # oben"));
    window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->setItemIndex(0);
    // An edit that types nothing writes back the same bytes.
    QueueNoteDialog(QString(), 2, QStringLiteral("Raum #3 # oben"));
    window->ScrollBoxPinBoardItemDblClick();
    QCOMPARE(ReadBytes(PinPath()), QByteArray("clWhite#Raum #3 # oben\r\n"));
}

void TestQuorviSideBar::moveSecondOfThreeUpTwice()
{
    PrepareUser(QStringLiteral("Anna"), "clWhite#A\r\nclWhite#B\r\nclWhite#C\r\n");
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    QTest::mouseClick(
        window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->ItemOfLine(1),
        Qt::LeftButton);
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->ItemIndex(),
             1);

    window->popPinBoardUpClick();
    QCOMPARE(ReadBytes(PinPath()), QByteArray("clWhite#B\r\nclWhite#A\r\nclWhite#C\r\n"));
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->ItemIndex(),
             1);
    // The second move acts on the note now in second place, so it moves back.
    window->popPinBoardUpClick();
    // Because the selection stayed on position 1, the second up swaps A back above B.
    QCOMPARE(ReadBytes(PinPath()), QByteArray("clWhite#A\r\nclWhite#B\r\nclWhite#C\r\n"));
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                 ->ItemOfLine(0)
                 ->Caption(),
             QStringLiteral("A"));
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                 ->ItemOfLine(1)
                 ->Caption(),
             QStringLiteral("B"));
}

void TestQuorviSideBar::moveDown()
{
    PrepareUser(QStringLiteral("Anna"), "clWhite#A\r\nclWhite#B\r\nclWhite#C\r\n");
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    // Selects the first of three notes before moving it down.
    window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->setItemIndex(0);
    window->popPinBoardDownClick();
    QCOMPARE(ReadBytes(PinPath()), QByteArray("clWhite#B\r\nclWhite#A\r\nclWhite#C\r\n"));
    // Selects the last line so the next move down has nowhere to go.
    window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->setItemIndex(2);
    // The last note cannot go further down; nothing is written.
    QVERIFY(QFile::remove(PinPath()));
    window->popPinBoardDownClick();
    QVERIFY(!QFile::exists(PinPath()));
}

void TestQuorviSideBar::commandStates_data()
{
    // Each row gives a count of notes and a chosen index. enabled lists the expected state of the
    // six commands in the order of the existing comment.
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("index");
    // New, edit, up, down, delete, delete all.
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("no notes") << 0 << -1 << QList<bool> { true, false, false, false, false, false };
    QTest::newRow("notes, none chosen")
        << 3 << -1 << QList<bool> { true, false, false, false, false, true };
    QTest::newRow("first") << 3 << 0 << QList<bool> { true, true, false, true, true, true };
    QTest::newRow("middle") << 3 << 1 << QList<bool> { true, true, true, true, true, true };
    QTest::newRow("last") << 3 << 2 << QList<bool> { true, true, true, false, true, true };
    QTest::newRow("only one") << 1 << 0 << QList<bool> { true, true, false, false, true, true };
    // With two notes, index 2 points past the last line. Every command that needs a chosen note is
    // disabled, while delete all stays enabled because notes exist.
    QTest::newRow("index past the end after a delete")
        << 2 << 2 << QList<bool> { true, false, false, false, false, true };
}

void TestQuorviSideBar::commandStates()
{
    QFETCH(int, lines);
    QFETCH(int, index);
    QFETCH(QList<bool>, enabled);
    QByteArray file;
    for (int i = 0; i < lines; ++i)
        file += "clWhite#Notiz " + QByteArray::number(i) + "\r\n";
    PrepareUser(QStringLiteral("Anna"), lines ? file : QByteArray());
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->setItemIndex(index);
    // This call sets the enabled states; the test reads them without showing the menu.
    window->PopMenuPinBoardPopup();
    const QList<QAction *> actions
        = { window->findChild<QAction *>(QStringLiteral("popPinBoardNew")),
            window->findChild<QAction *>(QStringLiteral("popPinBoardEdit")),
            window->findChild<QAction *>(QStringLiteral("popPinBoardUp")),
            window->findChild<QAction *>(QStringLiteral("popPinBoardDown")),
            window->findChild<QAction *>(QStringLiteral("popPinBoardDelete")),
            window->findChild<QAction *>(QStringLiteral("popPinBoardClear")) };
    QList<bool> states;
    for (const QAction *action : actions)
        states << action->isEnabled();
    QCOMPARE(states, enabled);

    // A disabled command does nothing even when called: no dialog, no question, no file.
    const QByteArray before = ReadBytes(PinPath());
    // Only disabled commands are called. An enabled one would open a dialog or a question that
    // nothing here has queued.
    if (!enabled[1])
        window->ScrollBoxPinBoardItemDblClick();
    if (!enabled[2])
        window->popPinBoardUpClick();
    if (!enabled[3])
        window->popPinBoardDownClick();
    if (!enabled[4])
        window->ScrollBoxPinBoardItemKeyDelete();
    if (!enabled[5])
        window->popPinBoardClearClick();
    QCOMPARE(ReadBytes(PinPath()), before);
    QVERIFY(ModalAnswers::shownTexts().isEmpty());

    // The captions keep their '&' mnemonics. The menu shows separators after the first two and
    // after the two move commands.
    const QStringList captions = { QStringLiteral("&Neu..."),
                                   QStringLiteral("&Bearbeiten"),
                                   QStringLiteral("Nach &oben verschieben"),
                                   QStringLiteral("Nach &unten verschieben"),
                                   QStringLiteral("&Entfernen"),
                                   QStringLiteral("&Alle entfernen") };
    QStringList shown;
    for (const QAction *action :
         window->findChild<TKorPopupMenu *>(QStringLiteral("PopMenuPinBoard"))->actions())
        shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(shown,
             (QStringList { captions[0], captions[1], QStringLiteral("-"), captions[2], captions[3],
                            QStringLiteral("-"), captions[4], captions[5] }));
}

void TestQuorviSideBar::deleteAsksFirst_data()
{
    // "yes" is the answer given to the single question; "after" is the expected file content.
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("Ja") << true << QByteArray("clWhite#A\r\nclWhite#C\r\n");
    QTest::newRow("Nein") << false << QByteArray("clWhite#A\r\nclWhite#B\r\nclWhite#C\r\n");
}

void TestQuorviSideBar::deleteAsksFirst()
{
    QFETCH(bool, yes);
    QFETCH(QByteArray, after);
    PrepareUser(QStringLiteral("Anna"), "clWhite#A\r\nclWhite#B\r\nclWhite#C\r\n");
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    TPinItem *note
        = window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->ItemOfLine(1);
    note->setFocus();
    ModalAnswers::queueButton(yes ? ModalAnswers::Button::Yes : ModalAnswers::Button::No);
    QTest::keyClick(note, Qt::Key_Delete);
    QCOMPARE(
        ModalAnswers::shownTexts(),
        QStringList { QStringLiteral("Bestätigung: Soll die gewählte Notiz entfernt werden?") });
    QCOMPARE(ReadBytes(PinPath()), after);
    // The count follows the file: two lines after a delete, three when the answer is No.
    QCOMPARE(NotesCaption(*window),
             yes ? QStringLiteral("Notizen (2)") : QStringLiteral("Notizen (3)"));
}

void TestQuorviSideBar::clearAllAsksTwice_data()
{
    // Answers are stored as ints and converted back to ModalAnswers::Button when queued. Every row
    // with one or more No answers leaves the notes in place.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("cleared");
    const int yes = int(ModalAnswers::Button::Yes);
    const int no = int(ModalAnswers::Button::No);
    QTest::newRow("Ja, then Nein") << QList<int> { yes, no } << false;
    QTest::newRow("Nein") << QList<int> { no } << false;
    QTest::newRow("Ja, Ja") << QList<int> { yes, yes } << true;
}

void TestQuorviSideBar::clearAllAsksTwice()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, cleared);
    const QByteArray notes = "clRed#A\r\n\r\nclWhite#B\r\n";
    PrepareUser(QStringLiteral("Anna"), notes);
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    // The chosen index is set so the test can check whether a cancelled clear leaves it unchanged.
    window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->setItemIndex(2);
    for (int answer : answers)
        ModalAnswers::queueButton(ModalAnswers::Button(answer));
    window->popPinBoardClearClick();

    QStringList asked = { QStringLiteral("Bestätigen: Sollen alle Notizen entfernt werden?"),
                          QStringLiteral("Bestätigung: Sind Sie sicher, dass alle Notizen "
                                         "gelöscht werden sollen?") };
    // One question is shown per queued answer. A first No stops after the first question: {no}
    // yields only the first text.
    QCOMPARE(ModalAnswers::shownTexts(), asked.mid(0, answers.size()));
    if (cleared) {
        // Clearing leaves an empty file in place rather than deleting it. The selection drops to
        // -1 and the count to zero.
        QCOMPARE(ReadBytes(PinPath()), QByteArray());
        QVERIFY(QFile::exists(PinPath()));
        QCOMPARE(
            window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->ItemIndex(),
            -1);
        QCOMPARE(NotesCaption(*window), QStringLiteral("Notizen (0)"));
    } else {
        // When cancelled, file bytes, the two shown items and the chosen index 2 are all
        // unchanged.
        QCOMPARE(ReadBytes(PinPath()), notes);
        QCOMPARE(
            window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->Items().size(),
            2);
        QCOMPARE(
            window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->ItemIndex(), 2);
    }
}

void TestQuorviSideBar::menuButtonAndRightClickOpenTheMenu()
{
    PrepareUser(QStringLiteral("Anna"), "clWhite#A\r\nclWhite#B\r\n");
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    // Waiting for exposure makes the clicks and the popup act on a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QMenu *menu = window->findChild<TKorPopupMenu *>(QStringLiteral("PopMenuPinBoard"));

    QTest::mouseClick(window->findChild<TVistaQuadButton *>(QStringLiteral("VButton_TabMenu")),
                      Qt::LeftButton);
    // Nothing is chosen after sign-in, so edit is disabled. Delete all is enabled because two
    // notes exist.
    QTRY_VERIFY(menu->isVisible());
    // States are set as it opens: nothing chosen yet.
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("popPinBoardEdit"))->isEnabled());
    QVERIFY(window->findChild<QAction *>(QStringLiteral("popPinBoardClear"))->isEnabled());
    menu->hide();

    // A right-click on a note chooses it before the board's menu opens.
    TPinItem *note
        = window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->ItemOfLine(1);
    const QPoint pos(10, 5);
    // The press chooses the note. The context menu event is then sent synchronously to open the
    // board's menu.
    QTest::mousePress(note, Qt::RightButton, {}, pos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, note->mapToGlobal(pos));
    QApplication::sendEvent(note, &event);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->ItemIndex(),
             1);
    // The chosen note is the second of two, so up is enabled and down is not.
    QVERIFY(window->findChild<QAction *>(QStringLiteral("popPinBoardEdit"))->isEnabled());
    QVERIFY(window->findChild<QAction *>(QStringLiteral("popPinBoardUp"))->isEnabled());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("popPinBoardDown"))->isEnabled());
    menu->hide();
}

void TestQuorviSideBar::userSwitchLoadsTheUsersNotes()
{
    PrepareUser(QStringLiteral("Anna"), "clRed#Annas Termin\r\n");
    // Bert gets a user folder but no pinboard file.
    PrepareUser(QStringLiteral("Bert"));
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                 ->Items()
                 .first()
                 ->Caption(),
             QStringLiteral("Annas Termin"));
    QCOMPARE(NotesCaption(*window), QStringLiteral("Notizen (1)"));
    // Anna's choices, note 0 and page 2, are set here so the switch can be seen to reset them.
    window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->setItemIndex(0);
    Child<TMainSideBar>(*window, "VSideBar_Right")->setItemIndex(2);

    m_harness.SignIn(*window, QStringLiteral("Bert"));
    // After switching to Bert, the page is back at notes, the board is empty, nothing is chosen
    // and the count is zero.
    QCOMPARE(Child<TMainSideBar>(*window, "VSideBar_Right")->ItemIndex(), 0);
    QVERIFY(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                ->PinItems()
                .isEmpty());
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->ItemIndex(),
             -1);
    QCOMPARE(NotesCaption(*window), QStringLiteral("Notizen (0)"));
    // Bert's first note goes to his own file only.
    QueueNoteDialog(QStringLiteral("Bert"), 1, QString());
    window->popPinBoardNewClick();
    // PinPath now points at Bert's file. Anna's file is read by its explicit path and must be
    // untouched.
    QCOMPARE(ReadBytes(PinPath()), QByteArray("clWhite#Bert\r\n"));
    QCOMPARE(ReadBytes(VarUnit::DataFolder + QStringLiteral("Anna/pinboard.dat")),
             QByteArray("clRed#Annas Termin\r\n"));
}

void TestQuorviSideBar::encodingOfTheFileIsKept()
{
    // The fixture starts with a UTF-8 byte order mark, which the check just below confirms.
    const QByteArray bom
        = ReadBytes(QStringLiteral(TURVALO_FIXTURES_DIR "/pinboard/pinboard-utf8-bom.dat"));
    QVERIFY(bom.startsWith("\xEF\xBB\xBF"));
    PrepareUser(QStringLiteral("Anna"), bom);
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    // The first note is decoded as UTF-8, non-ASCII letters included.
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                 ->ItemOfLine(0)
                 ->Caption(),
             QStringLiteral("Łódź"));
    QueueNoteDialog(QStringLiteral("x"), 1, QString());
    window->popPinBoardNewClick();
    // Adding a note keeps the original bytes, mark included, and appends the new line after them.
    QCOMPARE(ReadBytes(PinPath()), bom + "clWhite#x\r\n");
}

void TestQuorviSideBar::unreadableFileIsNeverReplaced_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("message");
    // Each row gives the kind of unreadable file to create and a fragment the error text must
    // contain.
    QTest::newRow("a folder in its place") << true << "\"pinboard.dat\"";
    QTest::newRow("far too large") << false
                                   << "Die Datei \"pinboard.dat\" ist zu groß und wurde nicht "
                                      "geladen.";
}

void TestQuorviSideBar::unreadableFileIsNeverReplaced()
{
    QFETCH(bool, folder);
    QFETCH(QString, message);
    PrepareUser(QStringLiteral("Anna"));
    const QString path = VarUnit::DataFolder + QStringLiteral("Anna/pinboard.dat");
    QByteArray large;
    if (folder) {
        // A folder with a subfolder takes the file's place, so the path exists but cannot be read
        // as a file.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/keep")));
    } else {
        // Fifteen-byte lines are added until the file exceeds 1 MiB. The loop stops at 69906
        // lines, 1048590 bytes.
        while (large.size() <= 1024 * 1024)
            large += "clWhite#Notiz\r\n";
        QVERIFY(WriteBytes(path, large));
    }
    auto window = m_harness.NewWindow();
    // The error appears during sign-in, so its OK is queued before the sign-in.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    QVERIFY(ModalAnswers::shownTexts().first().startsWith(QStringLiteral("Fehlermeldung: ")));
    QVERIFY(ModalAnswers::shownTexts().first().contains(message));
    // The unreadable file loads nothing, leaving an empty board.
    QVERIFY(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))
                ->PinItems()
                .isEmpty());

    // The board works, but a note is never written over the file it could not read.
    QueueNoteDialog(QStringLiteral("neu"), 1, QString());
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    // The new note is shown, but saving it raises a second message and leaves the folder or the
    // large file byte for byte as before.
    window->popPinBoardNewClick();
    QCOMPARE(window->findChild<TKorPinBoard *>(QStringLiteral("ScrollBoxPinBoard"))->Items().size(),
             1);
    QCOMPARE(ModalAnswers::shownTexts().size(), 2);
    QVERIFY(ModalAnswers::shownTexts().last().contains(
        QStringLiteral("nicht gespeichert, weil die Datei \"pinboard.dat\" nicht gelesen")));
    if (folder)
        QVERIFY(QFileInfo(path + QStringLiteral("/keep")).isDir());
    else
        QCOMPARE(ReadBytes(path), large);
}

void TestQuorviSideBar::holidayPictureFollowsThePlan()
{
    // Plans for March, November and December 2015 are saved into Anna's folder before sign-in.
    PrepareUser(QStringLiteral("Anna"));
    const QString folder = VarUnit::DataFolder + QStringLiteral("Anna/");
    for (const QString &planId :
         { QStringLiteral("03.2015"), QStringLiteral("11.2015"), QStringLiteral("12.2015") }) {
        TMonthPlan plan;
        QVERIFY(BuildMonthRows(plan, planId, 0));
        QVERIFY(SaveMonthPlan(plan, folder + PlanFileName(planId)).ok());
    }
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, QStringLiteral("Anna"));
    QLabel *picture = window->findChild<QLabel *>(QStringLiteral("ImageHolidays"));
    // March 2015 has no holiday.
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("03.2015"));
    // With no holiday the picture is 170 by 8: the base height with no rows.
    QCOMPARE(picture->pos(), QPoint(0, 0));
    QCOMPARE(picture->size(), QSize(170, 8));
    QCOMPARE(picture->pixmap().size(), QSize(170, 8));

    // Tab 2 is the third saved plan, December, and makes it the current plan.
    Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(2);
    QCOMPARE(VarUnit::CurrentPlan, QStringLiteral("12.2015"));
    QCOMPARE(picture->size(), QSize(170, 84));
    Child<TMainSideBar>(*window, "VSideBar_Right")->setItemIndex(2);
    QVERIFY(picture->isVisible());
    QCOMPARE(window->findChild<QWidget *>(QStringLiteral("PanelHolidays"))
                 ->palette()
                 .color(QPalette::Window),
             QColor(0xE8, 0xEA, 0xEE));

    // November nationwide: Volkstrauertag and Totensonntag. With every region (as after the
    // settings dialog) Allerheiligen and Buß- und Bettag join them.
    Child<TKorTabsControl>(*window, "TabSetPlans")->setTabIndex(1);
    // November with its two nationwide days gives 8 + 2 * 38 = 84.
    QCOMPARE(picture->size(), QSize(170, 84));
    VarUnit::UserSettings.Region = 17;
    // The region is changed directly and the picture is then rebuilt by this call.
    window->UpdateHolidayPicture();
    // Four November rows give 8 + 4 * 38 = 160.
    QCOMPARE(picture->size(), QSize(170, 8 + 4 * 38));
    // Samples x 4, y 8 + 3 * 38 + 2 = 124, two pixels into the fourth row's band.
    QCOMPARE(picture->pixmap().toImage().pixelColor(4, 8 + 3 * 38 + 2), QColor(0xC0, 0xC8, 0xCF));
}

// QTEST_MAIN supplies main and the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestQuorviSideBar)
#include "TestQuorviSideBar.moc"
