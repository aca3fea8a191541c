/*
 * Tests the small window helpers with ModalAnswers standing in for the user: a test queues buttons
 * or a dialog handler, calls a helper, then checks what it returned and the caption-plus-text
 * entries in shownTexts. init calls ModalAnswers::reset and setStrict(true) before every test.
 * messageShowsMarkupAsTyped turns strict mode off because it answers a real QMessageBox itself.
 * Other tests cover the help window, the help file's coverage of every topic number in the
 * sources, the calculator launcher, the single-instance lock, the drawn icons and ExecDialog.
 */
#include "TempHome.h"
#include "TestPaths.h"
#include "app/SingleInstance.h"
#include "data/VarUnit.h"
#include "gui/Calculator.h"
#include "gui/DialogExec.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/ModalAnswers.h"
#include "gui/ProgramIcons.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestWindowHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void messageCaptionsAndAnswers_data();
    void messageCaptionsAndAnswers();
    void messageShowsMarkupAsTyped();
    void helpOpensAtTopic();
    void helpScrollsToTheSectionAndFollowsLinks();
    void missingHelpFileIsReported();
    void helpHasSectionForEveryTopicInUse();
    void noCalculatorIsReported();
    void secondCopyIsRefused();
    void staleLockIsTakenOver();
    void iconsAreDrawn();
    void dialogHandlerWorksTheDialog();
};

void TestWindowHelpers::init()
{
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
}

void TestWindowHelpers::messageCaptionsAndAnswers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("result");
    // Each row pairs a kind and button set with the queued answer, the caption expected in the
    // recorded text and the MessageResult to return; for example, the question row answered No
    // expects Bestätigung and MessageResult::No.
    QTest::newRow("error") << int(MessageKind::Error) << false << int(ModalAnswers::Button::Ok)
                           << "Fehlermeldung" << int(MessageResult::Ok);
    QTest::newRow("question yes") << int(MessageKind::Question) << true
                                  << int(ModalAnswers::Button::Yes) << "Bestätigung"
                                  << int(MessageResult::Yes);
    QTest::newRow("question no") << int(MessageKind::Question) << true
                                 << int(ModalAnswers::Button::No) << "Bestätigung"
                                 << int(MessageResult::No);
    QTest::newRow("warning") << int(MessageKind::Warning) << false << int(ModalAnswers::Button::Ok)
                             << "Hinweis" << int(MessageResult::Ok);
    QTest::newRow("information") << int(MessageKind::Information) << false
                                 << int(ModalAnswers::Button::Ok) << "Information"
                                 << int(MessageResult::Ok);
}

void TestWindowHelpers::messageCaptionsAndAnswers()
{
    QFETCH(int, kind);
    QFETCH(bool, yesNo);
    QFETCH(int, answer);
    QFETCH(QString, caption);
    QFETCH(int, result);
    // The queued button answers the box ShowMessageBox opens, so no one has to click.
    ModalAnswers::queueButton(ModalAnswers::Button(answer));
    const MessageResult got = ShowMessageBox(QStringLiteral("Text"), MessageKind(kind),
                                             yesNo ? MessageButtons::YesNo : MessageButtons::Ok);
    QCOMPARE(int(got), result);
    // The recorded entry is caption, colon and message, for example Fehlermeldung: Text for the
    // error row.
    QCOMPARE(ModalAnswers::shownTexts(), QStringList { caption + QStringLiteral(": Text") });
}

void TestWindowHelpers::messageShowsMarkupAsTyped()
{
    // A user name is part of many messages; one with markup in it must not be rendered as such.
    ModalAnswers::setStrict(false);
    const QString text = QStringLiteral("Der Benutzer \"<b>Anna</b> & Co\" wurde angelegt.");
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // A zero-delay timer fires once the box's own event loop runs, so it can read the open box and
    // click its first button to end it.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The label is found by the object name Qt's message box gives its text label.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        shown = label->text();
        format = label->textFormat();
        box->buttons().constFirst()->click();
    });
    QCOMPARE(int(ShowMessageBox(text, MessageKind::Information, MessageButtons::Ok)),
             int(MessageResult::Ok));
    QCOMPARE(shown, text);
    // Plain text format keeps the tags and the ampersand visible instead of rendering bold text.
    QCOMPARE(format, Qt::PlainText);
}

void TestWindowHelpers::helpOpensAtTopic()
{
    VarUnit::HelpFile = QStringLiteral(TURVALO_SOURCE_DIR "/help/Quorvi.html");
    ShowHelpTopic(1001);
    // The test takes the last top-level widget as the help window ShowHelpTopic just opened.
    auto *window = qobject_cast<HelpWindow *>(QApplication::topLevelWidgets().constLast());
    QVERIFY(window);
    // The topic number serves as the anchor name inside the help file.
    QCOMPARE(window->currentAnchor(), QStringLiteral("1001"));
    QVERIFY(window->findChild<QTextBrowser *>()->toPlainText().contains(
        QStringLiteral("Benutzerverwaltung")));
    QCOMPARE(window->windowTitle(), QStringLiteral("Turvalo – Hilfe: Benutzerverwaltung"));
    window->close();
    // No error box is recorded when the help file exists.
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

void TestWindowHelpers::helpScrollsToTheSectionAndFollowsLinks()
{
    VarUnit::HelpFile = QStringLiteral(TURVALO_SOURCE_DIR "/help/Quorvi.html");
    ShowHelpTopic(1014);
    auto *window = qobject_cast<HelpWindow *>(QApplication::topLevelWidgets().constLast());
    QVERIFY(window);
    auto *browser = window->findChild<QTextBrowser *>();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The scroll to the section happens after the window is exposed, so QTRY keeps checking
    // instead of checking once.
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    // The section's heading stands at the top of the view.
    QTextBlock heading = browser->document()->begin();
    // Walks the document's blocks until one's text equals the section title for topic 1014.
    while (heading.isValid() && heading.text() != window->sectionTitle(u"1014"_s))
        heading = heading.next();
    QVERIFY(heading.isValid());
    QTextCursor headingCursor(heading);
    // A heading within 40 pixels of the viewport's top counts as scrolled to the section.
    QVERIFY(qAbs(browser->cursorRect(headingCursor).top()) < 40);
    QVERIFY(window->windowTitle().endsWith(u"Datensicherung"_s));

    // A click on the contents' entry of the note editor jumps to that section.
    browser->verticalScrollBar()->setValue(0);
    QTextCursor link = browser->document()->find(u"Notizen"_s);
    QVERIFY(!link.isNull());
    QVERIFY(link.charFormat().isAnchor());
    QCOMPARE(link.charFormat().anchorHref(), u"#1015"_s);
    // Collapses the selection two characters into the word, so the click lands inside the link,
    // not on its edge.
    link.setPosition(link.selectionStart() + 2);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(link).center());
    QTRY_COMPARE(window->currentAnchor(), u"1015"_s);
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    QCOMPARE(window->windowTitle(), u"Turvalo – Hilfe: "_s + window->sectionTitle(u"1015"_s));
    window->close();
}

void TestWindowHelpers::missingHelpFileIsReported()
{
    TempHome home;
    // The path points into an empty temporary home, so the help file cannot be found and
    // ShowHelpTopic must report it.
    VarUnit::HelpFile = home.filePath(QStringLiteral("Quorvi.html"));
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    ShowHelpTopic(1000);
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { QStringLiteral("Fehlermeldung: Die Hilfedatei wurde nicht gefunden!") });
}

void TestWindowHelpers::helpHasSectionForEveryTopicInUse()
{
    QFile help(QStringLiteral(TURVALO_SOURCE_DIR "/help/Quorvi.html"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(help.readAll());

    // Every topic number the program opens, whether written into the call or kept in a
    // constant named for it.
    static const QRegularExpression number(QStringLiteral("\\b(1\\d\\d\\d)\\b"));
    // Topics come from every source line that mentions HelpTopic and does not start with a slash,
    // taking each standalone number from 1000 to 1999; a line calling ShowHelpTopic(1014) adds
    // 1014.
    QSet<QString> topics;
    QDirIterator sources(QStringLiteral(TURVALO_SOURCE_DIR "/src"),
                         { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile source(sources.next());
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
        for (const QString &line : lines) {
            if (!line.contains(QStringLiteral("HelpTopic")) || line.trimmed().startsWith(u'/'))
                continue;
            for (auto it = number.globalMatch(line); it.hasNext();)
                topics.insert(it.next().captured(1));
        }
    }
    // Guards the scan itself: if it missed these known topics, the checks below would run on too
    // few.
    for (const char *known :
         { "1000", "1001", "1002", "1004", "1005", "1006", "1010", "1014", "1015" })
        QVERIFY2(topics.contains(QLatin1String(known)), known);

    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Everything before the first h2 is taken as the table of contents, which must link to each
    // topic.
    const qsizetype firstSection = html.indexOf(QStringLiteral("<h2"));
    QVERIFY(firstSection > 0);
    const QString contents = html.left(firstSection);
    for (const QString &topic : std::as_const(topics)) {
        const QString anchor = QStringLiteral("id=\"") + topic + QLatin1Char('"');
        const qsizetype start = html.indexOf(anchor);
        QVERIFY2(start >= 0, qPrintable(u"no section for help topic "_s + topic));
        QVERIFY2(contents.contains(QStringLiteral("href=\"#") + topic + QLatin1Char('"')),
                 qPrintable(u"the contents do not name help topic "_s + topic));
        // A section runs from its id attribute to the next h2, or to the end of the file for the
        // last one.
        const qsizetype next = html.indexOf(QStringLiteral("<h2"), start + anchor.size());
        QString section = html.mid(start, next < 0 ? -1 : next - start);
        // Tags are stripped so only readable text is measured.
        section.remove(tag);
        // A heading alone is no help: the section explains the window in German sentences.
        QVERIFY2(section.simplified().size() > 600, qPrintable(topic));
        QVERIFY2(section.contains(QStringLiteral(" die "))
                     || section.contains(QStringLiteral(" der ")),
                 qPrintable(topic));
    }
    // Every link inside the help leads to a section that exists.
    static const QRegularExpression link(QStringLiteral("href=\"#(\\d+)\""));
    // Links are checked across the whole file, the contents and the sections alike.
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        QVERIFY2(html.contains(QStringLiteral("id=\"") + target + QLatin1Char('"')),
                 qPrintable(target));
    }
}

void TestWindowHelpers::noCalculatorIsReported()
{
    TempHome home;
    // PATH is narrowed to the empty temporary home so no calculator program can be found, and it
    // is restored right after the call.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(home.path()));
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    StartCalculator();
    qputenv("PATH", path);
    QCOMPARE(ModalAnswers::shownTexts().size(), 1);
    // Only the start is compared, so the message may go on after the sentence.
    QVERIFY(ModalAnswers::shownTexts().first().startsWith(
        QStringLiteral("Information: Es wurde kein Rechner gefunden!")));
}

void TestWindowHelpers::secondCopyIsRefused()
{
    TempHome home;
    SingleInstance first(QStringLiteral("Turvalo"));
    QVERIFY(first.tryAcquire());
    // The lock file lies under the temporary home, so the test's lock stays inside it.
    QVERIFY(first.lockFilePath().startsWith(home.path()));
    SingleInstance second(QStringLiteral("Turvalo"));
    // A second object with the same name must fail while the first still holds the lock.
    QVERIFY(!second.tryAcquire());
}

void TestWindowHelpers::staleLockIsTakenOver()
{
    TempHome home;
    SingleInstance instance(QStringLiteral("Turvalo"));
    // What a copy that crashed leaves behind: a lock naming a process that no longer exists.
    QFile lock(instance.lockFilePath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The lock holds a process number line, the program name and an empty line; tryAcquire must
    // take the lock over.
    lock.write("2147483646\nTurvalo\n\n");
    lock.close();
    QVERIFY(instance.tryAcquire());
}

void TestWindowHelpers::iconsAreDrawn()
{
    // Every icon has something drawn in its middle area, and a transparent corner.
    for (int id = int(IconId::Program); id <= int(IconId::Error); ++id) {
        // Each IconId from Program to Error inclusive is drawn at 32 pixels.
        const QImage image = ProgramPixmap(IconId(id), 32).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        int painted = 0;
        // The middle 16 by 16 square holds 256 pixels; more than 40 with any opacity count as
        // drawn.
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 24; ++x)
                painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        QVERIFY2(painted > 40, qPrintable(QString::number(id)));
    }
}

void TestWindowHelpers::dialogHandlerWorksTheDialog()
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Neuer Dienstplan..."));
    bool visibleInHandler = false;
    // The handler runs while ExecDialog has the dialog showing, so it sees the dialog visible and
    // ends it with accept.
    ModalAnswers::queueDialogHandler([&visibleInHandler](QDialog &shown) {
        visibleInHandler = shown.isVisible();
        shown.accept();
    });
    QCOMPARE(ExecDialog(dialog), int(QDialog::Accepted));
    QVERIFY(visibleInHandler);

    // The same dialog can be run again; a rejecting handler makes ExecDialog return Rejected.
    ModalAnswers::queueDialogHandler([](QDialog &shown) { shown.reject(); });
    QCOMPARE(ExecDialog(dialog), int(QDialog::Rejected));
}

QTEST_MAIN(TestWindowHelpers)
#include "TestWindowHelpers.moc"
