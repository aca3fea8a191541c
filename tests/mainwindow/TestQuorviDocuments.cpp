/*
 * Drives the documents page of the main window end to end: each test writes files under
 * VarUnit::DocumentsFolder for a user, signs that user in through MainWindowHarness and checks the
 * list, the caption in the right side bar, the popup menu's actions and the files on disk. Dialog
 * answers are queued ahead with ModalAnswers, which also records the prompts shown as title, colon
 * and text, so a test can check both what was asked and what followed. DesktopOpener is pointed at
 * a lambda that only records paths, so open and explore can be checked without launching programs.
 * init and cleanup give every test a fresh harness, temporary folder and window.
 */
#include "MainWindowHarness.h"
#include "TestFiles.h"
#include "WindowChildren.h"
#include "controls/KorPopupMenu.h"
#include "controls/VistaFilesList.h"
#include "controls/VistaQuadButton.h"
#include "data/StorageFolders.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/MainSideBar.h"
#include "mainwindow/QuorviUnit.h"
#include "outputwindows/DesktopOpener.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

namespace {

QString DocumentsOf(const QString &user)
{
    // Builds the user's documents path with a trailing slash, so tests append file names directly
    // and use chopped(1) where the bare folder path is needed.
    return VarUnit::DocumentsFolder + user + QLatin1Char('/');
}

QStringList Sorted(QStringList names)
{
    // Sorts the copy taken by value, so the control's listing order doesn't matter to comparisons
    // and the caller's list stays as it is.
    names.sort();
    return names;
}

// Error text the window shows when copying a document in fails; addFailures compares the last
// prompt against it.
const QString CopyFailed
    = QStringLiteral("Fehler: Beim Kopieren der Datei sind Fehler aufgetreten!\n\n"
                     "Mögliche Ursachen:\n- Fehlende Zugriffsrechte\n- Vorhandener Schreibschutz");

} // namespace

class TestQuorviDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void signInListsTheUsersDocuments();
    void menuItems();
    void menuStates_data();
    void menuStates();
    void menuButtonAndRightClickOpenTheMenu();
    void openAndExploreGoToTheDesktop();
    void addCreatesTheFolder();
    void addOverExistingName_data();
    void addOverExistingName();
    void addFailures();
    void addDialogOffersAllFiles();
    void copyOut_data();
    void copyOut();
    void deleteAndClearUpdateTheCaption();
    void keysOfTheListGoBeforeTheMenu();
    void scanRelistsWhenItSaved();

private:
    // Prepares the user, opens a new main window and signs in; the caller owns the returned window
    // and normally stores it in m_window so cleanup destroys it.
    std::unique_ptr<TFormQuorvi> SignedIn(const QString &user);
    // Looks the list up by object name on each call, so it refers to the current m_window.
    TVistaFilesList *List() const { return Child<TVistaFilesList>(*m_window, "VFilesListDocu"); }
    QString Caption() const
    {
        // The right side bar's second item holds the documents caption with its count, e.g.
        // "Dokumente (3)"; value(1) gives an empty string when there are fewer items, so a missing
        // caption fails the comparison rather than crashing.
        return Child<TMainSideBar>(*m_window, "VSideBar_Right")->Items().value(1);
    }
    void Select(const QString &name)
    {
        // indexOf gives -1 for a name not listed, which the check below catches; a QVERIFY inside
        // a helper only returns from Select, so the calling test goes on after the failure is
        // reported.
        List()->setItemIndex(int(List()->Entries().indexOf(name)));
        QVERIFY(List()->ItemIndex() >= 0);
    }

    MainWindowHarness m_harness;
    std::unique_ptr<TFormQuorvi> m_window;
    // Holds files outside the documents folder, as sources to add and as targets to copy into;
    // made anew for each test.
    std::unique_ptr<QTemporaryDir> m_outside;
    // Paths handed to DesktopOpener, in call order.
    QStringList m_opened;
};

void TestQuorviDocuments::init()
{
    m_harness.Start();
    m_outside = std::make_unique<QTemporaryDir>();
    QVERIFY(m_outside->isValid());
    m_opened.clear();
    // Replaces the desktop opener for the whole test: each path is appended to m_opened and
    // reported as opened, so no external program starts.
    DesktopOpener::SetOpener([this](const QString &path) {
        m_opened << path;
        return true;
    });
}

void TestQuorviDocuments::cleanup()
{
    // Teardown runs in reverse of setup: window, then opener, then temporary folder, then the
    // harness.
    m_window.reset();
    DesktopOpener::SetOpener({});
    m_outside.reset();
    m_harness.Finish();
}

std::unique_ptr<TFormQuorvi> TestQuorviDocuments::SignedIn(const QString &user)
{
    // Keep is used because tests create documents before signing in and expect the listing to
    // include them.
    m_harness.PrepareUser(user, MainWindowHarness::UserFolders::Keep);
    auto window = m_harness.NewWindow();
    m_harness.SignIn(*window, user);
    return window;
}

void TestQuorviDocuments::signInListsTheUsersDocuments()
{
    const QString anna = DocumentsOf(QStringLiteral("Anna"));
    // A subfolder and a hidden file sit next to two plain files; the caption of three shows the
    // subfolder is not counted while .Notiz is.
    QVERIFY(QDir().mkpath(anna + QStringLiteral("Belege")));
    for (const char *name : { "Lohn.pdf", "Brief.txt", ".Notiz" })
        QVERIFY(WriteBytes(anna + QLatin1String(name), name));
    // Bert is prepared without any documents folder for the second sign-in.
    m_harness.PrepareUser(QStringLiteral("Bert"), MainWindowHarness::UserFolders::Keep);

    m_window = SignedIn(QStringLiteral("Anna"));
    QCOMPARE(Caption(), QStringLiteral("Dokumente (3)"));
    QCOMPARE(Sorted(List()->Entries()),
             (QStringList { QStringLiteral(".Notiz"), QStringLiteral("Brief.txt"),
                            QStringLiteral("Lohn.pdf") }));
    QCOMPARE(List()->Directory(), anna);

    // Bert has no documents folder: nothing listed, and nothing made for him.
    m_harness.SignIn(*m_window, QStringLiteral("Bert"));
    QCOMPARE(Caption(), QStringLiteral("Dokumente (0)"));
    QCOMPARE(List()->count(), 0);
    // An empty Directory shows the list points at no folder rather than at a path that doesn't
    // exist.
    QCOMPARE(List()->Directory(), QString());
    QVERIFY(!QFileInfo::exists(DocumentsOf(QStringLiteral("Bert"))));

    // Back to Anna, whose folder gained a file in the meantime.
    QVERIFY(WriteBytes(anna + QStringLiteral("Neu.xls"), "x"));
    // Signing in again rereads the folder, so the file written while Bert was signed in raises the
    // count to four.
    m_harness.SignIn(*m_window, QStringLiteral("Anna"));
    QCOMPARE(Caption(), QStringLiteral("Dokumente (4)"));
}

void TestQuorviDocuments::menuItems()
{
    m_window = SignedIn(QStringLiteral("Anna"));
    QStringList shown;
    // Separators become "-" and other actions text|status tip, so one comparison checks order,
    // labels, access keys and tips; the two removal entries have no tip.
    for (const QAction *action : Child<TKorPopupMenu>(*m_window, "PopMenuDocu")->actions())
        shown << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + QLatin1Char('|') + action->statusTip());
    QCOMPARE(shown,
             (QStringList {
                 QStringLiteral("Dokument &hinzufügen...|Eine vorhandene Datei importieren"),
                 QStringLiteral("Dokument vom &Scanner|Seite einlesen und als Datei speichern"),
                 QStringLiteral("-"),
                 QStringLiteral("Ö&ffnen|Gewähltes Dokument öffnen"),
                 QStringLiteral("&Kopieren nach...|In ein anderes Verzeichnis kopieren"),
                 QStringLiteral("-"),
                 QStringLiteral("&Entfernen|"),
                 QStringLiteral("&Alle entfernen|"),
                 QStringLiteral("-"),
                 QStringLiteral("Akt&ualisieren|Dokumente neu einlesen"),
                 QStringLiteral("-"),
                 QStringLiteral("&Dokumente-Ordner|Verzeichnis der Dokumente öffnen"),
             }));
}

void TestQuorviDocuments::menuStates_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("select");
    // Add, open, copy, delete, delete all, refresh, explore.
    QTest::addColumn<QList<bool>>("enabled");
    // Without a folder only adding is offered; an empty folder adds refresh and explore; files
    // without a choice add delete all; a chosen file enables each of the seven actions.
    QTest::newRow("no folder") << false << 0 << false
                               << QList<bool> { true, false, false, false, false, false, false };
    QTest::newRow("empty folder") << true << 0 << false
                                  << QList<bool> { true, false, false, false, false, true, true };
    QTest::newRow("files, none chosen")
        << true << 2 << false << QList<bool> { true, false, false, false, true, true, true };
    QTest::newRow("file chosen") << true << 2 << true
                                 << QList<bool> { true, true, true, true, true, true, true };
}

void TestQuorviDocuments::menuStates()
{
    QFETCH(bool, folder);
    QFETCH(int, files);
    QFETCH(bool, select);
    QFETCH(QList<bool>, enabled);
    const QString anna = DocumentsOf(QStringLiteral("Anna"));
    // The folder is made only in rows that ask for it, and files are written only in rows that
    // also made it.
    if (folder)
        QVERIFY(QDir().mkpath(anna));
    for (int i = 0; i < files; ++i)
        QVERIFY(WriteBytes(anna + QStringLiteral("Datei %1.txt").arg(i), "x"));
    m_window = SignedIn(QStringLiteral("Anna"));
    // Index 0 is the first entry in list order, whichever file that is.
    if (select)
        List()->setItemIndex(0);
    // The action states are read after the popup handler has run for the current list and
    // selection.
    m_window->PopMenuDocuPopup();
    QList<bool> states;
    // The names follow the order of the enabled column; the scanner action is not among them.
    for (const char *name : { "popDocuFile", "popDocuRun", "popDocuCopy", "popDocuDelete",
                              "popDocuClear", "popDocuRefresh", "popDocuExplore" })
        states << Child<QAction>(*m_window, name)->isEnabled();
    QCOMPARE(states, enabled);

    // What is disabled does nothing when called: no question, no dialog, no program.
    if (!enabled[1])
        m_window->popDocuRunClick();
    if (!enabled[2])
        m_window->popDocuCopyClick();
    if (!enabled[3])
        m_window->popDocuDeleteClick();
    if (!enabled[4])
        m_window->popDocuClearClick();
    if (!enabled[5])
        m_window->popDocuRefreshClick();
    if (!enabled[6])
        m_window->popDocuExploreClick();
    // No prompt was recorded and nothing was opened, so none of the disabled handlers reached a
    // dialog or the opener; the last check shows none of them created the folder.
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(QFileInfo::exists(anna), folder);
}

void TestQuorviDocuments::menuButtonAndRightClickOpenTheMenu()
{
    QVERIFY(QDir().mkpath(DocumentsOf(QStringLiteral("Anna"))));
    QVERIFY(WriteBytes(DocumentsOf(QStringLiteral("Anna")) + QStringLiteral("a.txt"), "a"));
    m_window = SignedIn(QStringLiteral("Anna"));
    // The window is exposed and the side bar switched to the documents page before real clicks are
    // sent to its controls.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    Child<TMainSideBar>(*m_window, "VSideBar_Right")->setItemIndex(TMainSideBar::DocumentsPage);
    QMenu *menu = Child<TKorPopupMenu>(*m_window, "PopMenuDocu");

    QTest::mouseClick(Child<TVistaQuadButton>(*m_window, "VButton_TabMenu"), Qt::LeftButton);
    // QTRY_VERIFY polls, since the menu may appear only after events are processed.
    QTRY_VERIFY(menu->isVisible());
    // Opened from the button with nothing chosen, the open action is disabled.
    QVERIFY(!Child<QAction>(*m_window, "popDocuRun")->isEnabled());
    menu->hide();

    // A right-click chooses the entry under the pointer before the menu opens.
    QWidget *viewport = List()->viewport();
    const QPoint pos(40, 40);
    // QTest's mouse click produces no context-menu event, so the right-click is followed by a
    // QContextMenuEvent sent at the same point; (40, 40) lies over the only entry, which becomes
    // index 0.
    QTest::mouseClick(viewport, Qt::RightButton, {}, pos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &event);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(List()->ItemIndex(), 0);
    QVERIFY(Child<QAction>(*m_window, "popDocuRun")->isEnabled());
    menu->hide();
}

void TestQuorviDocuments::openAndExploreGoToTheDesktop()
{
    const QString anna = DocumentsOf(QStringLiteral("Anna"));
    QVERIFY(QDir().mkpath(anna));
    // The name with a space checks that the full path reaches the opener unchanged.
    QVERIFY(WriteBytes(anna + QStringLiteral("Dienst plan.pdf"), "%PDF"));
    m_window = SignedIn(QStringLiteral("Anna"));
    Select(QStringLiteral("Dienst plan.pdf"));
    m_window->popDocuRunClick();
    m_window->popDocuExploreClick();
    // Run passes the file's full path, explore the folder path with its trailing slash, in that
    // order.
    QCOMPARE(m_opened, (QStringList { anna + QStringLiteral("Dienst plan.pdf"), anna }));
}

void TestQuorviDocuments::addCreatesTheFolder()
{
    m_window = SignedIn(QStringLiteral("Anna"));
    const QString source = m_outside->filePath(QStringLiteral("Urlaub.pdf"));
    // The source lies in the temporary folder, and the user's documents folder doesn't exist yet.
    QVERIFY(WriteBytes(source, "%PDF-1.4 Urlaub"));
    QVERIFY(!QFileInfo::exists(DocumentsOf(QStringLiteral("Anna"))));

    // The queued text answers the file dialog with the chosen path.
    ModalAnswers::queueText(source);
    m_window->popDocuFileClick();
    QCOMPARE(ReadBytes(DocumentsOf(QStringLiteral("Anna")) + QStringLiteral("Urlaub.pdf")),
             QByteArray("%PDF-1.4 Urlaub"));
    // The source is untouched, so adding copies rather than moves.
    QCOMPARE(ReadBytes(source), QByteArray("%PDF-1.4 Urlaub"));
    QCOMPARE(List()->Entries(), QStringList { QStringLiteral("Urlaub.pdf") });
    QCOMPARE(Caption(), QStringLiteral("Dokumente (1)"));
    // The dialog starts in the person's own documents folder.
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { QStringLiteral("Dokument hinzufügen...: ")
                           + GetSpecialFolderPath(CSIDL_PERSONAL) });

    // Cancelled: nothing happens.
    ModalAnswers::queueText(std::nullopt);
    // std::nullopt answers the dialog as cancelled, and the list keeps its one entry.
    m_window->popDocuFileClick();
    QCOMPARE(List()->count(), 1);
}

void TestQuorviDocuments::addOverExistingName_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("fromTheFolderItself");
    QTest::addColumn<QByteArray>("after");
    // Nein keeps the old content, Ja takes the outside file's content; in the third row the chosen
    // file is the document itself, so even after Ja its content stays.
    QTest::newRow("Nein") << false << false << QByteArray("alt");
    QTest::newRow("Ja") << true << false << QByteArray("neu");
    // The chosen file is the one in the documents folder: it stays.
    QTest::newRow("the file itself") << true << true << QByteArray("alt");
}

void TestQuorviDocuments::addOverExistingName()
{
    QFETCH(bool, yes);
    QFETCH(bool, fromTheFolderItself);
    QFETCH(QByteArray, after);
    const QString anna = DocumentsOf(QStringLiteral("Anna"));
    QVERIFY(QDir().mkpath(anna));
    QVERIFY(WriteBytes(anna + QStringLiteral("Brief.txt"), "alt"));
    QVERIFY(WriteBytes(anna + QStringLiteral("Zweiter.txt"), "2"));
    m_window = SignedIn(QStringLiteral("Anna"));
    const QStringList before = List()->Entries();
    // In the third row no outside file is written; the dialog gets the path of the document
    // itself.
    const QString source = fromTheFolderItself ? anna + QStringLiteral("Brief.txt")
                                               : m_outside->filePath(QStringLiteral("Brief.txt"));
    if (!fromTheFolderItself)
        QVERIFY(WriteBytes(source, "neu"));

    ModalAnswers::queueText(source);
    // One button answers the overwrite question, which is asked in each row, the third included.
    ModalAnswers::queueButton(yes ? ModalAnswers::Button::Yes : ModalAnswers::Button::No);
    m_window->popDocuFileClick();
    QCOMPARE(ModalAnswers::shownTexts().last(),
             QStringLiteral("Bestätigen: Die Datei ist bereits im Dokumente-Ordner vorhanden!\n\n"
                            "\"Brief.txt\"\n\nSoll die Datei überschrieben werden?"));
    QCOMPARE(ReadBytes(anna + QStringLiteral("Brief.txt")), after);
    // Overwriting changes no names: the list equals its earlier state, and the folder holds
    // exactly the two files, hidden ones included, so no extra file is left behind.
    QCOMPARE(List()->Entries(), before);
    QCOMPARE(Sorted(QDir(anna).entryList(QDir::Files | QDir::Hidden)),
             (QStringList { QStringLiteral("Brief.txt"), QStringLiteral("Zweiter.txt") }));
}

void TestQuorviDocuments::addFailures()
{
    m_window = SignedIn(QStringLiteral("Anna"));
    // A file stands where the documents folder should be made.
    const QString anna = DocumentsOf(QStringLiteral("Anna"));
    // chopped(1) drops the trailing slash, so a plain file takes the folder's path and creating
    // the folder fails.
    QVERIFY(WriteBytes(anna.chopped(1), "kein Ordner"));
    const QString source = m_outside->filePath(QStringLiteral("a.txt"));
    QVERIFY(WriteBytes(source, "a"));
    ModalAnswers::queueText(source);
    // Ok acknowledges the error message.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    m_window->popDocuFileClick();
    QCOMPARE(ModalAnswers::shownTexts().last(),
             QStringLiteral("Fehler: Verzeichnis für Dokumente konnte nicht angelegt werden!"));
    // The blocking file keeps its content and the caption still counts no documents.
    QCOMPARE(ReadBytes(anna.chopped(1)), QByteArray("kein Ordner"));
    QCOMPARE(Caption(), QStringLiteral("Dokumente (0)"));

    // The chosen file cannot be read: the document of that name stays whole.
    QVERIFY(QFile::remove(anna.chopped(1)));
    QVERIFY(QDir().mkpath(anna));
    QVERIFY(WriteBytes(anna + QStringLiteral("weg.txt"), "bleibt"));
    // reset clears queued answers and recorded texts, so last() below refers only to this second
    // attempt.
    ModalAnswers::reset();
    // weg.txt was never written in the temporary folder, so the chosen source can't be read; Yes
    // answers the overwrite question for the existing document of that name, Ok the error.
    ModalAnswers::queueText(m_outside->filePath(QStringLiteral("weg.txt")));
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    m_window->popDocuFileClick();
    QCOMPARE(ModalAnswers::shownTexts().last(), CopyFailed);
    QCOMPARE(ReadBytes(anna + QStringLiteral("weg.txt")), QByteArray("bleibt"));
    // The folder holds only the original weg.txt.
    QCOMPARE(QDir(anna).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("weg.txt") });
}

void TestQuorviDocuments::addDialogOffersAllFiles()
{
    m_window = SignedIn(QStringLiteral("Anna"));
    // The real dialog this time, looked at and cancelled.
    ModalAnswers::setStrict(false);
    QStringList filters;
    QStringList shownFilters;
    QString selected;
    QString title;
    QString folder;
    // Polls the top-level widgets until a visible QFileDialog appears, rescheduling itself every
    // 20 ms; it captures itself by reference, which holds because popDocuFileClick runs its modal
    // loop while the variable still exists. It records filters, title and start folder, then
    // rejects the dialog so the click returns.
    std::function<void()> lookAtTheDialog = [&] {
        QFileDialog *dialog = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<QFileDialog *>(widget); found && found->isVisible())
                dialog = found;
        if (!dialog) {
            QTimer::singleShot(20, this, lookAtTheDialog);
            return;
        }
        filters = dialog->nameFilters();
        selected = dialog->selectedNameFilter();
        // The combo's item texts are what the person sees, as opposed to the filter strings set on
        // the dialog.
        if (auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < combo->count(); ++i)
                shownFilters << combo->itemText(i);
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        dialog->reject();
    };
    // A zero-delay timer fires once the dialog's modal loop processes events, so the look happens
    // while popDocuFileClick is still blocked.
    QTimer::singleShot(0, this, lookAtTheDialog);
    m_window->popDocuFileClick();
    QCOMPARE(title, QStringLiteral("Dokument hinzufügen..."));
    QCOMPARE(folder, QDir(GetSpecialFolderPath(CSIDL_PERSONAL)).absolutePath());
    // Each description already holds its pattern and the pattern is appended once more, e.g.
    // "Textdatei (*.txt) (*.txt)"; in the image entry the semicolons become spaces in the appended
    // part.
    QCOMPARE(filters,
             (QStringList { QStringLiteral("Textdatei (*.txt) (*.txt)"),
                            QStringLiteral("Richtext-Format (*.rtf) (*.rtf)"),
                            QStringLiteral("Word-Dokument (*.doc) (*.doc)"),
                            QStringLiteral("Excel-Tabelle (*.xls) (*.xls)"),
                            QStringLiteral("Portable Document Format (*.pdf) (*.pdf)"),
                            QStringLiteral("Bilddatei (*.jpg;*.bmp;*.png;*.tif) (*.jpg *.bmp "
                                           "*.png *.tif)"),
                            QStringLiteral("Alle Dateien (*)") }));
    // The selected filter is reported without its pattern.
    QCOMPARE(selected, QStringLiteral("Alle Dateien"));
    // The person sees the descriptions only.
    QCOMPARE(shownFilters.first(), QStringLiteral("Textdatei (*.txt)"));
    QCOMPARE(shownFilters.last(), QStringLiteral("Alle Dateien"));
    // Rejecting the dialog adds nothing.
    QCOMPARE(List()->count(), 0);
}

void TestQuorviDocuments::copyOut_data()
{
    QTest::addColumn<QString>("into"); // "outside", "existing" or "documents"
    QTest::addColumn<QList<ModalAnswers::Button>>("answers");
    QTest::addColumn<QByteArray>("target");
    // One overwrite reply is queued per row that needs it: none for a new file, No or Yes when the
    // target exists, Yes when the chosen folder is the documents folder itself, whose file keeps
    // its content.
    QTest::newRow("new file") << QStringLiteral("outside") << QList<ModalAnswers::Button> {}
                              << QByteArray("Lohn 03");
    QTest::newRow("existing, Nein")
        << QStringLiteral("existing") << QList<ModalAnswers::Button> { ModalAnswers::Button::No }
        << QByteArray("alt");
    QTest::newRow("existing, Ja") << QStringLiteral("existing")
                                  << QList<ModalAnswers::Button> { ModalAnswers::Button::Yes }
                                  << QByteArray("Lohn 03");
    QTest::newRow("onto itself") << QStringLiteral("documents")
                                 << QList<ModalAnswers::Button> { ModalAnswers::Button::Yes }
                                 << QByteArray("Lohn 03");
}

void TestQuorviDocuments::copyOut()
{
    QFETCH(QString, into);
    QFETCH(QList<ModalAnswers::Button>, answers);
    QFETCH(QByteArray, target);
    const QString anna = DocumentsOf(QStringLiteral("Anna"));
    QVERIFY(QDir().mkpath(anna));
    QVERIFY(WriteBytes(anna + QStringLiteral("Lohn.pdf"), "Lohn 03"));
    m_window = SignedIn(QStringLiteral("Anna"));
    Select(QStringLiteral("Lohn.pdf"));
    // Chosen without a separator at the end.
    const QString folder = into == QLatin1String("documents") ? anna.chopped(1) : m_outside->path();
    // Only the "existing" row puts an older file of the same name into the target.
    if (into == QLatin1String("existing"))
        QVERIFY(WriteBytes(m_outside->filePath(QStringLiteral("Lohn.pdf")), "alt"));

    ModalAnswers::queueText(folder);
    for (const ModalAnswers::Button answer : answers)
        ModalAnswers::queueButton(answer);
    m_window->popDocuCopyClick();
    // The first prompt is the folder chooser's title and message; a second, the overwrite
    // question, appears only where an answer was queued.
    QCOMPARE(ModalAnswers::shownTexts().first(),
             QStringLiteral("Dokument kopieren nach... Bitte wählen Sie ein Zielverzeichnis.: "));
    if (!answers.isEmpty())
        QCOMPARE(ModalAnswers::shownTexts().value(1),
                 QStringLiteral("Bestätigen: Die Datei ist bereits im Zielverzeichnis vorhanden!"
                                "\n\n\"Lohn.pdf\"\n\nSoll die Datei überschrieben werden?"));
    // One prompt for the chooser plus one per queued answer, e.g. the new-file row expects exactly
    // 1.
    QCOMPARE(ModalAnswers::shownTexts().size(), 1 + answers.size());
    QCOMPARE(ReadBytes(folder + QStringLiteral("/Lohn.pdf")), target);
    // The document itself keeps its content in every row.
    QCOMPARE(ReadBytes(anna + QStringLiteral("Lohn.pdf")), QByteArray("Lohn 03"));

    // Cancelled chooser: nothing.
    ModalAnswers::reset();
    ModalAnswers::queueText(std::nullopt);
    m_window->popDocuCopyClick();
    // Only the chooser prompt is recorded, so a cancelled choice asks nothing further.
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
}

void TestQuorviDocuments::deleteAndClearUpdateTheCaption()
{
    const QString anna = DocumentsOf(QStringLiteral("Anna"));
    QVERIFY(QDir().mkpath(anna));
    // Each file's content is its own name.
    for (const char *name : { "a.txt", "b.txt", "c.txt" })
        QVERIFY(WriteBytes(anna + QLatin1String(name), name));
    m_window = SignedIn(QStringLiteral("Anna"));
    QCOMPARE(Caption(), QStringLiteral("Dokumente (3)"));

    Select(QStringLiteral("a.txt"));
    // Yes answers the deletion question for the chosen a.txt.
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    m_window->popDocuDeleteClick();
    QVERIFY(!QFile::exists(anna + QStringLiteral("a.txt")));
    QCOMPARE(Caption(), QStringLiteral("Dokumente (2)"));

    // One of them cannot go: the others do, and the list shows what is left.
    QVERIFY(QFile::remove(anna + QStringLiteral("b.txt")));
    // b.txt becomes a non-empty directory, so it can't be removed as a file; d.txt is written
    // after the last listing, and the clear below leaves it in place.
    QVERIFY(QDir().mkpath(anna + QStringLiteral("b.txt/x")));
    QVERIFY(WriteBytes(anna + QStringLiteral("d.txt"), "d"));
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    // Two Yes answers go to the confirmations before the error, and Ok acknowledges the error.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    m_window->popDocuClearClick();
    QCOMPARE(ModalAnswers::shownTexts().last(),
             QStringLiteral("Fehler: Es konnten nicht alle Dateien gelöscht werden!"));
    QVERIFY(!QFile::exists(anna + QStringLiteral("c.txt")));
    // After clearing, the list shows d.txt and leaves out the b.txt directory.
    QCOMPARE(List()->Entries(), QStringList { QStringLiteral("d.txt") });
    QCOMPARE(Caption(), QStringLiteral("Dokumente (1)"));

    // Refresh finds a file that came from elsewhere.
    QVERIFY(WriteBytes(anna + QStringLiteral("e.txt"), "e"));
    m_window->popDocuRefreshClick();
    QCOMPARE(Caption(), QStringLiteral("Dokumente (2)"));
}

void TestQuorviDocuments::keysOfTheListGoBeforeTheMenu()
{
    const QString anna = DocumentsOf(QStringLiteral("Anna"));
    QVERIFY(QDir().mkpath(anna));
    QVERIFY(WriteBytes(anna + QStringLiteral("a.txt"), "a"));
    m_window = SignedIn(QStringLiteral("Anna"));
    // Key clicks need the window active and the list focused on the documents page with an entry
    // chosen.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    Child<TMainSideBar>(*m_window, "VSideBar_Right")->setItemIndex(TMainSideBar::DocumentsPage);
    List()->setFocus();
    List()->setItemIndex(0);
    // The plan's "Löschen" has Delete as its shortcut; on the list the key deletes the document.
    Child<QAction>(*m_window, "mEditDelete")->setEnabled(true);
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    // mEditDelete was enabled above, so its Delete shortcut is live while the key is pressed on
    // the list.
    QTest::keyClick(List(), Qt::Key_Delete);
    // Exactly one prompt is recorded, the document deletion question.
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList {
                 QStringLiteral("Bestätigen: Soll die gewählte Datei wirklich gelöscht werden?") });
    QVERIFY(!QFile::exists(anna + QStringLiteral("a.txt")));
    QCOMPARE(Caption(), QStringLiteral("Dokumente (0)"));
}

void TestQuorviDocuments::scanRelistsWhenItSaved()
{
    const QString anna = DocumentsOf(QStringLiteral("Anna"));
    m_window = SignedIn(QStringLiteral("Anna"));
    // The main window offers its scan dialog; here a stand-in decides whether a file was saved.
    QVERIFY(Child<QAction>(*m_window, "popDocuScan")->isVisible());

    // save is what the command reports; the command writes Scan.jpg on each call either way.
    bool save = false;
    // The lambda is called with a widget it ignores and returns the current value of save.
    Child<TMainSideBar>(*m_window, "VSideBar_Right")->SetScanCommand([&](QWidget *) {
        QDir().mkpath(anna);
        WriteBytes(anna + QStringLiteral("Scan.jpg"), "jpg");
        return save;
    });
    QVERIFY(Child<QAction>(*m_window, "popDocuScan")->isVisible());
    m_window->popDocuScanClick();
    // Scan.jpg is on disk now, but the command reported false, so the list wasn't reread and the
    // caption stays at zero.
    QCOMPARE(Caption(), QStringLiteral("Dokumente (0)"));
    save = true;
    m_window->popDocuScanClick();
    // Reporting true makes the window reread the folder and find the one scanned file.
    QCOMPARE(Caption(), QStringLiteral("Dokumente (1)"));
}

QTEST_MAIN(TestQuorviDocuments)
#include "TestQuorviDocuments.moc"
