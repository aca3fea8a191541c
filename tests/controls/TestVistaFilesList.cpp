/*
 * Tests TVistaFilesList, a list that shows the plain files of one folder as tall entries with an
 * icon, a name, and size and date lines. It opens the selected file through a supplied opener, and
 * it deletes one file or all files after asking for confirmation. Each test gets a fresh temporary
 * folder in init, and ModalAnswers is put into strict mode there, so questions need queued buttons
 * and every shown text can be compared afterwards. The drawing tests grab the viewport and check
 * pixels at positions derived from the 86-pixel entry height. Helpers find the dark text columns,
 * the darkest pixel or an area of one colour.
 */
#include "TestFiles.h"
#include "controls/ControlFonts.h"
#include "controls/VistaFilesList.h"
#include "gui/ModalAnswers.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using TestFiles::WriteBytes;

namespace {

// The list beside an edit, so the focus can be taken away from it.
struct ListWindow
{
    // Stacks the list above the edit with no margins. The opener records each path instead of
    // opening anything, so the tests can compare what would have been opened.
    ListWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        list = new TVistaFilesList;
        other = new QLineEdit;
        layout->addWidget(list);
        layout->addWidget(other);
        // Returns true as if opening succeeded; only the recorded paths are checked.
        list->setFileOpener([this](const QString &path) {
            opened << path;
            return true;
        });
        window.resize(180, 400);
    }
    // Waits first for the window to be exposed and then for it to be active, so key clicks and
    // focus changes reach the list. Returns false if either wait times out, which the callers turn
    // into a failure with QVERIFY.
    bool Show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // The window owns the list and the edit through the layout; opened collects every path handed
    // to the opener, in order.
    QWidget window;
    TVistaFilesList *list;
    QLineEdit *other;
    QStringList opened;
};

// Takes the list by value and sorts the copy, so comparisons do not depend on the order the list
// or QDir reports. The sort is case-sensitive, so ".versteckt" comes before "brief.txt".
QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

// The horizontal extent of the dark (text) pixels within the rows.
QPair<int, int> TextColumns(const QImage &image, int top, int bottom)
{
    // A pixel counts as dark when red + green + blue is below 420, an average below 140. With no
    // dark pixel in the rows the result is (-1, -1). Centred text has equal margins, so first +
    // last + 1 is close to the width: text from 20 to 159 in a 180-wide image gives 20 + 159 + 1 =
    // 180.
    int first = -1;
    int last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < 3 * 140) {
                if (first < 0 || x < first)
                    first = x;
                last = qMax(last, x);
            }
        }
    return { first, last };
}

// The darkest pixel within the rows.
QColor Darkest(const QImage &image, int top, int bottom)
{
    // Starts at white, so rows with nothing darker give white. Scanning row by row, a tie keeps
    // the first pixel found.
    QColor darkest(Qt::white);
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < darkest.red() + darkest.green() + darkest.blue())
                darkest = c;
        }
    return darkest;
}

// A pointer move without buttons, straight to the widget.
void MoveTo(QWidget *widget, const QPoint &pos)
{
    // Both positions come from the same point, so the global one matches the local one. sendEvent
    // delivers the move at once, so Hint() can be read right after the call.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Checks every pixel, the right and bottom edges included, since QRect::right() and bottom() are
// the last pixels inside. Stops at the first mismatch.
bool AllOf(const QImage &image, const QRect &area, const QColor &color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != color)
                return false;
    return true;
}

} // namespace

class TestVistaFilesList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void listsFilesButNoFolders();
    void missingFolderListsNothing();
    void openingNeedsAnExistingSelectedFile();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deleteThatFailsKeepsTheEntry();
    void clearAsksTwice_data();
    void clearAsksTwice();
    void clearThatFailsRelistsAndReports();
    void rightClickSelectsAndOpensTheMenu();
    void hintFollowsThePointer();
    void iconFromTheThemeOrGeneric();
    void entryLook_data();
    void entryLook();
    void longNameIsCut();
    void removedFileDrawsAnEmptyEntry();

private:
    // Joins a name to the current test's temporary folder; init replaces that folder before each
    // test and each data row.
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }
    void MakeFiles(const QStringList &names);

    // Recreated in init, so every test starts in an empty folder. Replacing it destroys the
    // previous QTemporaryDir, which removes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestVistaFilesList::initTestCase()
{
    // Runs once before all tests, ahead of any list drawing.
    ControlFonts::EnsureFontsRegistered();
}

void TestVistaFilesList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Clears the queued answers and recorded texts, then turns on strict mode. Each test must
    // therefore queue an answer for every question it causes.
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
}

void TestVistaFilesList::cleanup()
{
    // Leaves ModalAnswers non-strict and empty once each test ends.
    ModalAnswers::setStrict(false);
    ModalAnswers::reset();
}

void TestVistaFilesList::MakeFiles(const QStringList &names)
{
    // Each file's content is its own name in UTF-8, so no file is empty.
    for (const QString &name : names)
        QVERIFY(WriteBytes(path(name), name.toUtf8()));
}

void TestVistaFilesList::listsFilesButNoFolders()
{
    // A hidden file and a file without an extension must both be listed. The subfolder and the
    // file inside it must not be.
    MakeFiles({ QStringLiteral("brief.txt"), QStringLiteral(".versteckt"),
                QStringLiteral("ohne Endung") });
    QVERIFY(QDir().mkpath(path(QStringLiteral("Unterordner"))));
    QVERIFY(WriteBytes(path(QStringLiteral("Unterordner/innen.txt")), "x"));

    TVistaFilesList list;
    QSignalSpy changes(&list, &TVistaFilesList::OnChange);
    // The folder is given without a separator at its end.
    list.setDirectory(m_dir->path());
    // The stored folder ends in "/" even though none was given.
    QCOMPARE(list.Directory(), m_dir->path() + QLatin1Char('/'));
    QCOMPARE(Sorted(list.Entries()),
             (QStringList { QStringLiteral(".versteckt"), QStringLiteral("brief.txt"),
                            QStringLiteral("ohne Endung") }));
    QCOMPARE(list.count(), 3);
    // One OnChange for one setDirectory call.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(list.ItemIndex(), -1);
    // Each entry is 86 pixels high, the row height the pixel tests below build their coordinates
    // on.
    QCOMPARE(list.visualItemRect(list.item(1)).height(), 86);

    // A new listing replaces the entries.
    QVERIFY(QFile::remove(path(QStringLiteral("brief.txt"))));
    // Passing back the stored value, with its trailing "/", relists the folder, picks up the
    // removal and emits OnChange again.
    list.setDirectory(list.Directory());
    QCOMPARE(list.count(), 2);
    QCOMPARE(changes.count(), 2);
}

void TestVistaFilesList::missingFolderListsNothing()
{
    MakeFiles({ QStringLiteral("a.txt") });
    ListWindow w;
    QVERIFY(w.Show());
    w.list->setDirectory(m_dir->path());
    QCOMPARE(w.list->count(), 1);
    QSignalSpy changes(w.list, &TVistaFilesList::OnChange);
    // A folder that does not exist clears both the stored folder and the entries, and still counts
    // as one change.
    w.list->setDirectory(path(QStringLiteral("fehlt")));
    QCOMPARE(w.list->Directory(), QString());
    QCOMPARE(w.list->count(), 0);
    QCOMPARE(changes.count(), 1);
    // An empty path is a missing folder, never the root folder.
    w.list->setDirectory(QString());
    QCOMPARE(w.list->Directory(), QString());
    QCOMPARE(w.list->count(), 0);

    // Open, delete and clear do nothing (strict answers: any question would end the test).
    w.list->setFocus();
    // Open by key, delete by key and clear-all are all tried with no folder set.
    QTest::keyClick(w.list, Qt::Key_Return);
    QTest::keyClick(w.list, Qt::Key_Delete);
    w.list->FilesClearProc();
    QVERIFY(w.opened.isEmpty());
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

void TestVistaFilesList::openingNeedsAnExistingSelectedFile()
{
    MakeFiles({ QStringLiteral("a.txt"), QStringLiteral("b.pdf") });
    ListWindow w;
    QVERIFY(w.Show());
    w.list->setDirectory(m_dir->path());
    w.list->setFocus();

    // Nothing selected: Enter and Delete do nothing.
    QTest::keyClick(w.list, Qt::Key_Return);
    QTest::keyClick(w.list, Qt::Key_Delete);
    QVERIFY(w.opened.isEmpty());
    QVERIFY(ModalAnswers::shownTexts().isEmpty());

    // Found with indexOf, since the listing order is not assumed.
    const int b = int(w.list->Entries().indexOf(QStringLiteral("b.pdf")));
    w.list->setItemIndex(b);
    QTest::keyClick(w.list, Qt::Key_Return);
    QCOMPARE(w.opened, QStringList { path(QStringLiteral("b.pdf")) });
    // A double click on the entry's centre opens it again, which adds a second path.
    QTest::mouseDClick(w.list->viewport(), Qt::LeftButton, {},
                       w.list->visualItemRect(w.list->item(b)).center());
    QCOMPARE(w.opened.size(), 2);

    // Removed behind the list's back: opening does nothing.
    QVERIFY(QFile::remove(path(QStringLiteral("b.pdf"))));
    // Called directly. With the file gone nothing is opened, and the entry stays listed because
    // the list does not relist on its own.
    w.list->DblClick();
    QCOMPARE(w.opened.size(), 2);
    QCOMPARE(w.list->count(), 2);
}

void TestVistaFilesList::deleteAsksFirst_data()
{
    // Runs the delete test once answering Yes and once answering No.
    QTest::addColumn<bool>("yes");
    QTest::newRow("Ja") << true;
    QTest::newRow("Nein") << false;
}

void TestVistaFilesList::deleteAsksFirst()
{
    QFETCH(bool, yes);
    MakeFiles({ QStringLiteral("a.txt"), QStringLiteral("b.txt") });
    ListWindow w;
    QVERIFY(w.Show());
    w.list->setDirectory(m_dir->path());
    const int a = int(w.list->Entries().indexOf(QStringLiteral("a.txt")));
    w.list->setItemIndex(a);
    w.list->setFocus();
    QSignalSpy changes(w.list, &TVistaFilesList::OnChange);

    // One answer for the one confirmation; a further question would end the test in strict mode.
    ModalAnswers::queueButton(yes ? ModalAnswers::Button::Yes : ModalAnswers::Button::No);
    QTest::keyClick(w.list, Qt::Key_Delete);
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList {
                 QStringLiteral("Bestätigen: Soll die gewählte Datei wirklich gelöscht werden?") });
    // With Yes only a.txt leaves the disk and the list, giving count 1 and one OnChange. With No
    // nothing changes and no OnChange is sent.
    QCOMPARE(QFile::exists(path(QStringLiteral("a.txt"))), !yes);
    QVERIFY(QFile::exists(path(QStringLiteral("b.txt"))));
    QCOMPARE(w.list->Entries().contains(QStringLiteral("a.txt")), !yes);
    QCOMPARE(w.list->count(), yes ? 1 : 2);
    QCOMPARE(changes.count(), yes ? 1 : 0);
}

void TestVistaFilesList::deleteThatFailsKeepsTheEntry()
{
    MakeFiles({ QStringLiteral("a.txt") });
    TVistaFilesList list;
    list.setDirectory(m_dir->path());
    list.setItemIndex(0);
    // A folder has taken the file's place: no plain file deletion removes it, not even as root.
    QVERIFY(QFile::remove(path(QStringLiteral("a.txt"))));
    // The folder has content, so even a removal meant for empty folders fails.
    QVERIFY(QDir().mkpath(path(QStringLiteral("a.txt/inhalt"))));
    QSignalSpy changes(&list, &TVistaFilesList::OnChange);

    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    // Yes answers the confirmation, and Ok answers the error message that follows it.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    list.FileDeleteProc();
    QCOMPARE(ModalAnswers::shownTexts(),
             (QStringList {
                 QStringLiteral("Bestätigen: Soll die gewählte Datei wirklich gelöscht werden?"),
                 QStringLiteral("Fehler: Die Datei konnte nicht gelöscht werden!") }));
    // After the failure the entry is still listed, no OnChange was sent and the folder's content
    // is still there.
    QCOMPARE(list.Entries(), QStringList { QStringLiteral("a.txt") });
    QCOMPARE(changes.count(), 0);
    QVERIFY(QFileInfo::exists(path(QStringLiteral("a.txt/inhalt"))));
}

void TestVistaFilesList::clearAsksTwice_data()
{
    // Each row gives the answers in turn and whether the files should be gone; only Yes followed
    // by Yes deletes.
    QTest::addColumn<QList<ModalAnswers::Button>>("answers");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Nein") << QList<ModalAnswers::Button> { ModalAnswers::Button::No } << false;
    QTest::newRow("Ja, Nein") << QList<ModalAnswers::Button> { ModalAnswers::Button::Yes,
                                                               ModalAnswers::Button::No }
                              << false;
    QTest::newRow("Ja, Ja") << QList<ModalAnswers::Button> { ModalAnswers::Button::Yes,
                                                             ModalAnswers::Button::Yes }
                            << true;
}

void TestVistaFilesList::clearAsksTwice()
{
    QFETCH(QList<ModalAnswers::Button>, answers);
    QFETCH(bool, deleted);
    MakeFiles({ QStringLiteral("a.txt"), QStringLiteral(".b"), QStringLiteral("c.pdf") });
    TVistaFilesList list;
    list.setDirectory(m_dir->path());
    // Not listed, so not deleted.
    MakeFiles({ QStringLiteral("später.txt") });
    QSignalSpy changes(&list, &TVistaFilesList::OnChange);

    for (const ModalAnswers::Button answer : answers)
        ModalAnswers::queueButton(answer);
    list.FilesClearProc();
    const QStringList questions
        = { QStringLiteral("Bestätigen: Sollen alle Dateien entfernt werden?"),
            QStringLiteral("Bestätigen: Sind Sie sicher, dass alle Dateien gelöscht werden "
                           "sollen?") };
    // Only as many questions appear as answers were queued. A first No stops before the second
    // question, so the "Nein" row sees one text and the other rows see two.
    QCOMPARE(ModalAnswers::shownTexts(), questions.mid(0, answers.size()));
    // QDir::Hidden is needed so that ".b" is counted on disk.
    QCOMPARE(Sorted(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden)),
             deleted ? QStringList { QStringLiteral("später.txt") }
                     : (QStringList { QStringLiteral(".b"), QStringLiteral("a.txt"),
                                      QStringLiteral("c.pdf"), QStringLiteral("später.txt") }));
    // A full clear empties the list with one OnChange; a refused one keeps all three entries and
    // sends none.
    QCOMPARE(list.count(), deleted ? 0 : 3);
    QCOMPARE(changes.count(), deleted ? 1 : 0);
}

void TestVistaFilesList::clearThatFailsRelistsAndReports()
{
    MakeFiles({ QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt") });
    TVistaFilesList list;
    list.setDirectory(m_dir->path());
    // b.txt becomes a folder with content, so deleting that name fails while a.txt and c.txt can
    // go.
    QVERIFY(QFile::remove(path(QStringLiteral("b.txt"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("b.txt/inhalt"))));
    // Came after the listing: only a new listing shows it.
    MakeFiles({ QStringLiteral("neu.txt") });
    QSignalSpy changes(&list, &TVistaFilesList::OnChange);

    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    ModalAnswers::queueButton(ModalAnswers::Button::Yes);
    // Two confirmations, then Ok for the error report.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    list.FilesClearProc();
    QCOMPARE(ModalAnswers::shownTexts().last(),
             QStringLiteral("Fehler: Es konnten nicht alle Dateien gelöscht werden!"));
    // The others went even after the failure; the list shows the folder as it is now.
    QVERIFY(!QFile::exists(path(QStringLiteral("a.txt"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("c.txt"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("b.txt/inhalt"))));
    QCOMPARE(list.Entries(), QStringList { QStringLiteral("neu.txt") });
    // The failed clear emits OnChange twice.
    QCOMPARE(changes.count(), 2);
}

void TestVistaFilesList::rightClickSelectsAndOpensTheMenu()
{
    MakeFiles({ QStringLiteral("a.txt"), QStringLiteral("b.txt") });
    ListWindow w;
    QMenu menu;
    // One action, so the menu has something to show when it pops up.
    menu.addAction(QStringLiteral("Öffnen"));
    w.list->setPopupMenu(&menu);
    QVERIFY(w.Show());
    w.list->setDirectory(m_dir->path());
    w.other->setFocus();
    // Focus starts on the edit, so the right click is what moves focus to the list.
    QVERIFY(!w.list->Focused());

    // y = 86 + 40 = 126 lies inside the second 86-pixel entry, which selects index 1.
    QTest::mouseClick(w.list->viewport(), Qt::RightButton, {}, QPoint(50, 86 + 40));
    QCOMPARE(w.list->ItemIndex(), 1);
    QVERIFY(w.list->Focused());
    // The context menu request is sent explicitly at the same point. QTRY_VERIFY keeps processing
    // events until the menu is visible or the timeout passes.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 86 + 40),
                            w.list->viewport()->mapToGlobal(QPoint(50, 86 + 40)));
    QApplication::sendEvent(w.list->viewport(), &event);
    QTRY_VERIFY(menu.isVisible());
    menu.close();

    // Below the last entry the selection goes.
    QTest::mouseClick(w.list->viewport(), Qt::RightButton, {}, QPoint(50, 3 * 86 + 20));
    QCOMPARE(w.list->ItemIndex(), -1);
}

void TestVistaFilesList::hintFollowsThePointer()
{
    MakeFiles({ QStringLiteral("a.txt"), QStringLiteral("b.txt") });
    ListWindow w;
    QVERIFY(w.Show());
    w.list->setDirectory(m_dir->path());
    const QStringList names = w.list->Entries();
    // y = 10 falls in the first entry and y = 96 in the second. The hint is compared by position
    // with Entries(), since the order is not assumed.
    MoveTo(w.list->viewport(), QPoint(40, 10));
    QCOMPARE(w.list->Hint(), names[0]);
    MoveTo(w.list->viewport(), QPoint(40, 86 + 10));
    QCOMPARE(w.list->Hint(), names[1]);
    // y = 258 is below both entries, so there is no hint.
    MoveTo(w.list->viewport(), QPoint(40, 3 * 86));
    QCOMPARE(w.list->Hint(), QString());
    // Each entry carries its name as its tip, shown after a short pause.
    QCOMPARE(w.list->item(1)->toolTip(), names[1]);
    // The tooltip wake-up delay is in milliseconds.
    QCOMPARE(w.list->viewport()->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr,
                                                    w.list->viewport()),
             50);
}

void TestVistaFilesList::iconFromTheThemeOrGeneric()
{
    // A theme of our own with one type icon: a plain red square.
    QTemporaryDir themes;
    QVERIFY(themes.isValid());
    const QString theme = themes.filePath(QStringLiteral("probe"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/32x32/mimetypes")));
    // A minimal freedesktop icon theme index with one fixed 32x32 MimeTypes directory. The PNG is
    // named after the text/plain type, so a .txt file should find the red square.
    QVERIFY(WriteBytes(theme + QStringLiteral("/index.theme"),
                       "[Icon Theme]\nName=probe\nDirectories=32x32/mimetypes\n\n"
                       "[32x32/mimetypes]\nSize=32\nContext=MimeTypes\nType=Fixed\n"));
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    QVERIFY(red.save(theme + QStringLiteral("/32x32/mimetypes/text-plain.png")));
    // The global theme is saved and restored before any QCOMPARE, because a failing QCOMPARE
    // returns early and would leave the probe theme set for later tests.
    const QStringList savedPaths = QIcon::themeSearchPaths();
    const QString savedTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({ themes.path() });
    QIcon::setThemeName(QStringLiteral("probe"));

    MakeFiles({ QStringLiteral("notiz.txt") });
    // An unknown extension with binary content, for which the test expects the generic file icon.
    QVERIFY(WriteBytes(path(QStringLiteral("daten.qqzz")), QByteArray("\x01\x02\x03\x00", 4)));
    const QImage text = TVistaFilesList::LargeIcon(path(QStringLiteral("notiz.txt")));
    const QImage unknown = TVistaFilesList::LargeIcon(path(QStringLiteral("daten.qqzz")));
    QIcon::setThemeName(savedTheme);
    QIcon::setThemeSearchPaths(savedPaths);

    // The themed icon is used as it is: 32x32, red at its centre.
    QCOMPARE(text.size(), QSize(32, 32));
    QCOMPARE(text.pixelColor(16, 16), QColor(255, 0, 0));
    QCOMPARE(unknown.size(), QSize(32, 32));
    // The expected fallback is the style's file icon scaled to fit 32x32, keeping its aspect
    // ratio, and centred on a transparent image. An icon that came out 32x24 would be drawn at (0,
    // 4).
    QImage generic(32, 32, QImage::Format_ARGB32_Premultiplied);
    generic.fill(Qt::transparent);
    {
        QPainter painter(&generic);
        const QImage file = QApplication::style()
                                ->standardIcon(QStyle::SP_FileIcon)
                                .pixmap(QSize(32, 32))
                                .toImage()
                                .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((32 - file.width()) / 2, (32 - file.height()) / 2, file);
    }
    QCOMPARE(unknown, generic);
    QVERIFY(!generic.isNull());
}

void TestVistaFilesList::entryLook_data()
{
    // Three rows: not selected, selected with focus, and selected without focus.
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("focused");
    QTest::newRow("not selected") << false << true;
    QTest::newRow("selected, focused") << true << true;
    QTest::newRow("selected, not focused") << true << false;
}

void TestVistaFilesList::entryLook()
{
    QFETCH(bool, selected);
    QFETCH(bool, focused);
    MakeFiles({ QStringLiteral("Brief.txt") });
    ListWindow w;
    QVERIFY(w.Show());
    w.list->setDirectory(m_dir->path());
    w.list->setItemIndex(selected ? 0 : -1);
    if (focused)
        w.list->setFocus();
    else
        w.other->setFocus();
    // Focus changes arrive through events, so QTRY_COMPARE waits for them.
    QTRY_COMPARE(w.list->Focused(), focused);

    // The entries are laid out by the event loop.
    QApplication::processEvents();
    // Grabbing the viewport rather than the window makes the coordinates relative to the first
    // entry's top-left corner.
    const QImage image = w.list->viewport()->grab().toImage();
    const int width = w.list->viewport()->width();
    const QColor white(Qt::white);
    const QColor outline = TVistaFilesList::OutlineColor();
    // Margin and outline.
    QCOMPARE(image.pixelColor(1, 40), white);
    QCOMPARE(image.pixelColor(2, 40), selected ? outline : white);
    QCOMPARE(image.pixelColor(width - 3, 40), selected ? outline : white);
    QCOMPARE(image.pixelColor(20, 2), selected ? outline : white);
    QCOMPARE(image.pixelColor(20, 83), selected ? outline : white);
    QCOMPARE(image.pixelColor(20, 84), white);
    // The two gradients only while focused: the upper third light, the rest a little darker.
    const QColor upper = image.pixelColor(10, 4);
    const QColor lower = image.pixelColor(10, 80);
    if (selected && focused) {
        QVERIFY2(upper.red() >= 0xF5 && upper.red() <= 0xFE, qPrintable(upper.name()));
        QVERIFY2(lower.red() >= 0xF0 && lower.red() <= 0xF3, qPrintable(lower.name()));
        // The gradients meet at 2 + 86 / 3 = 2 + 28 = 30 with integer division, where the pixel
        // must be exactly F3F3F3.
        QCOMPARE(image.pixelColor(10, 2 + 86 / 3), QColor(0xF3, 0xF3, 0xF3));
    } else {
        QCOMPARE(upper, white);
        QCOMPARE(lower, white);
    }
    // The short name centred in its box, in its colour; size and date lines below it.
    const QColor darkest = Darkest(image, 40, 54);
    if (selected)
        QVERIFY2(darkest.blue() < 60, qPrintable(darkest.name()));
    else
        QVERIFY2(darkest.blue() - darkest.red() > 40, qPrintable(darkest.name()));
    // Centred as derived in TextColumns: first + last + 1 within 3 of the width, and starting
    // after x = 4.
    const auto [first, last] = TextColumns(image, 40, 54);
    QVERIFY(first > 4);
    QVERIFY2(qAbs((first + last + 1) - width) <= 3,
             qPrintable(QStringLiteral("%1..%2 in %3").arg(first).arg(last).arg(width)));
    // Rows 54 to 66 are the size line, which is also centred. Rows 68 to 80 are the date line,
    // which only has to contain some text.
    const auto [sizeFirst, sizeLast] = TextColumns(image, 54, 67);
    QVERIFY(sizeFirst > 0);
    QVERIFY(qAbs((sizeFirst + sizeLast + 1) - width) <= 3);
    const auto [dateFirst, dateLast] = TextColumns(image, 68, 81);
    QVERIFY(dateFirst > 0 && dateLast > dateFirst);
    // The icon sits centred at the top.
    const QImage icon = TVistaFilesList::LargeIcon(path(QStringLiteral("Brief.txt")));
    const QRect iconRect(width / 2 - 16, 4, 32, 32);
    bool drawn = false;
    for (int y = 0; y < 32 && !drawn; ++y)
        for (int x = 0; x < 32 && !drawn; ++x)
            drawn = qAlpha(icon.pixel(x, y)) == 255
                && image.pixelColor(iconRect.left() + x, iconRect.top() + y)
                    == QColor(icon.pixel(x, y));
    QVERIFY(drawn);
}

void TestVistaFilesList::longNameIsCut()
{
    // A name far wider than the box, so it must be cut.
    const QString name = QStringLiteral("Gehaltsabrechnung_Dezember_2015_mit_Nachtrag.pdf");
    MakeFiles({ name });
    ListWindow w;
    QVERIFY(w.Show());
    w.list->setDirectory(m_dir->path());
    // The entries are laid out by the event loop.
    QApplication::processEvents();
    const QImage image = w.list->viewport()->grab().toImage();
    const int width = w.list->viewport()->width();
    // The name line again. For a 170-wide viewport, the last dark column must lie between 158 and
    // 165.
    const auto [first, last] = TextColumns(image, 40, 54);
    // Starts at the box's left edge and fills it to the right edge, never beyond.
    QVERIFY2(first >= 4 && first <= 6, qPrintable(QString::number(first)));
    QVERIFY2(last <= width - 5 && last >= width - 12, qPrintable(QString::number(last)));
}

void TestVistaFilesList::removedFileDrawsAnEmptyEntry()
{
    MakeFiles({ QStringLiteral("a.txt") });
    ListWindow w;
    QVERIFY(w.Show());
    w.list->setDirectory(m_dir->path());
    // Selected but without focus, so the outline is expected and the gradient is not.
    w.list->setItemIndex(0);
    w.other->setFocus();
    // The file goes after the listing. The entry stays (count 1) and is repainted.
    QVERIFY(QFile::remove(path(QStringLiteral("a.txt"))));
    w.list->viewport()->update();
    // The entries are laid out by the event loop.
    QApplication::processEvents();
    const QImage image = w.list->viewport()->grab().toImage();
    QCOMPARE(w.list->count(), 1);
    // Only the outline of the selection is left.
    QCOMPARE(image.pixelColor(2, 40), TVistaFilesList::OutlineColor());
    // From (3, 3), just inside the outline, across width - 6 columns and rows 3 to 82, every pixel
    // must be white: no icon, name, size or date.
    QVERIFY(AllOf(image, QRect(3, 3, w.list->viewport()->width() - 6, 80), QColor(Qt::white)));
}

// QTEST_MAIN creates the QApplication the widget tests need and runs every slot. The .moc include
// supplies the meta-object for the class declared in this file.
QTEST_MAIN(TestVistaFilesList)
#include "TestVistaFilesList.moc"
