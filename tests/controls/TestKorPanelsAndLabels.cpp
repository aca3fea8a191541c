/*
 * Exercises the link labels, the frame box, the group box and the flat edit and combo box through
 * their visible effects: tooltips, cursors, fonts, emitted signals and the colours of single
 * pixels in grabbed images. initTestCase sends https, http and mailto URLs through
 * QDesktopServices to a UrlCatcher, which writes "open <url>" into FLog. A click test can then
 * compare one log that holds both its own "click" entry and any opened address, in the order they
 * happened. cleanupTestCase removes the handlers again. FLog is shared by every test function, so
 * each test clears it before the action it checks.
 */
#include "controls/KorDsgCtrls.h"
#include "controls/KorFrameBox.h"
#include "controls/KorLinkLabel.h"
#include "controls/KorMailLabel.h"
#include "controls/KorUrlLabel.h"
#include "controls/VistaGroupBox.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

// Takes the addresses that the labels ask the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Set by initTestCase before any handler is registered. open appends through it without a
    // check, so it must point at a live list whenever a label can open a URL.
    QStringList *log = nullptr;

public Q_SLOTS:
    void open(const QUrl &url) { log->append(QStringLiteral("open ") + url.toString()); }
};

// QTest runs the private slots in declaration order. Each slot ending in _data supplies the rows
// for the slot of the same name without that suffix.
class TestKorPanelsAndLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void linkLabels_data();
    void linkLabels();
    void disabledLinkDoesNothing();
    void linkLook();
    void frameBoxLines_data();
    void frameBoxLines();
    void groupBox();
    void flatEdit();
    void flatComboBox();

private:
    // Shared record of clicks and opened URLs, in the order they arrive. Each test clears it
    // before acting.
    QStringList FLog;
    // Target object of the URL handlers. It lives as long as the test object, so it is still alive
    // when cleanupTestCase unregisters the handlers.
    UrlCatcher FCatcher;
};

void TestKorPanelsAndLabels::initTestCase()
{
    // Must happen before the handlers are registered, because the first URL opened would otherwise
    // append through a null pointer.
    FCatcher.log = &FLog;
    // Registering all three schemes keeps a label click from starting a real browser or mail
    // program, and turns each opened address into a log line.
    for (const char *scheme : { "https", "http", "mailto" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &FCatcher, "open");
}

void TestKorPanelsAndLabels::cleanupTestCase()
{
    // Unregisters the same three schemes, so no handler still points at FCatcher after the test
    // object is gone.
    for (const char *scheme : { "https", "http", "mailto" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// kind picks the label class. opened is the log entry expected after "click", or empty when
// nothing should open. hint is the expected tooltip.
void TestKorPanelsAndLabels::linkLabels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("hint");
    QTest::newRow("url") << "url"
                         << "https://www.example.org/turvalo"
                         << "open https://www.example.org/turvalo"
                         << "Nordavik-Online...";
    QTest::newRow("mail") << "mail"
                          << "mailto:post@example.org"
                          << "open mailto:post@example.org"
                          << "Nachricht an Nordavik...";
    // A mail address without a scheme is expected to be opened with "mailto:" in front, so both
    // mail rows log the same URL.
    QTest::newRow("bare mail address") << "mail"
                                       << "post@example.org"
                                       << "open mailto:post@example.org"
                                       << "Nachricht an Nordavik...";
    // A plain link has no address and no tooltip, so only the click is expected in the log.
    QTest::newRow("plain link") << "link" << QString() << QString() << QString();
}

void TestKorPanelsAndLabels::linkLabels()
{
    QFETCH(QString, kind);
    QFETCH(QString, address);
    QFETCH(QString, opened);
    QFETCH(QString, hint);

    QWidget window;
    // Held as the base type, so the shared checks below work for all three kinds.
    TKorLinkLabel *label = nullptr;
    if (kind == QLatin1String("url")) {
        auto *url = new TKorUrlLabel(&window);
        url->setUrl(address);
        label = url;
    } else if (kind == QLatin1String("mail")) {
        auto *mail = new TKorMailLabel(&window);
        mail->setMailAdress(address);
        label = mail;
    } else {
        label = new TKorLinkLabel(QStringLiteral("Verweis"), &window);
    }
    // The caption is set for every kind after the address, so adjustSize gives a label wider than
    // the click point at (3, 3).
    label->setText(QStringLiteral("Verweis"));
    label->adjustSize();
    window.show();
    // The mouse click below needs a mapped window to reach the label.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->toolTip(), hint);
    // Every kind is expected to show the pointing-hand cursor.
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

    FLog.clear();
    // Connected after the log is cleared. The expected list puts "click" before "open ...", so
    // OnClick must be emitted before the address is opened.
    connect(label, &TKorLinkLabel::OnClick, this, [this] { FLog << QStringLiteral("click"); });
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    QStringList expected { QStringLiteral("click") };
    if (!opened.isEmpty())
        expected << opened;
    QCOMPARE(FLog, expected);
}

// A disabled label receives the click but must neither emit OnClick nor open anything.
void TestKorPanelsAndLabels::disabledLinkDoesNothing()
{
    // Has no parent, so show makes it a top-level window of its own.
    TKorUrlLabel label;
    label.setEnabled(false);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    FLog.clear();
    QSignalSpy spy(&label, &TKorLinkLabel::OnClick);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(spy.count(), 0);
    QVERIFY(FLog.isEmpty());

    // An empty address opens nothing.
    label.setEnabled(true);
    label.setUrl(QString());
    // Calling Click directly bypasses the mouse. The spy counts the signal, and the empty URL
    // leaves the log empty.
    label.Click();
    QCOMPARE(spy.count(), 1);
    QVERIFY(FLog.isEmpty());
}

void TestKorPanelsAndLabels::linkLook()
{
    QWidget window;
    auto *label = new TKorLinkLabel(QStringLiteral("Verweis"), &window);
    label->move(10, 10);
    window.resize(100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Expected default look: pure blue text on a transparent background, not underlined.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    QVERIFY(!label->autoFillBackground());
    QVERIFY(!label->font().underline());
    // Takes the local, window and global positions. The window position is the local one shifted
    // by the label's (10, 10) offset.
    QEnterEvent enter(QPointF(2, 2), QPointF(12, 12), label->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(label, &enter);
    QVERIFY(label->font().underline());
    // A plain Leave event must remove the underline again.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    QVERIFY(!label->font().underline());
}

// Each row switches the four sides on or off independently. The bottom side goes through
// setButtomLine, spelled as in the class.
void TestKorPanelsAndLabels::frameBoxLines_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("all") << true << true << true << true;
    QTest::newRow("none") << false << false << false << false;
    QTest::newRow("top and bottom") << false << false << true << true;
    QTest::newRow("left and right") << true << true << false << false;
}

void TestKorPanelsAndLabels::frameBoxLines()
{
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(bool, top);
    QFETCH(bool, bottom);
    // The box is never shown; grab renders it off-screen at 60 by 30.
    TKorFrameBox box;
    box.resize(60, 30);
    const QColor back(0xF4, 0xF6, 0xF8);
    const QColor frame(0x12, 0x34, 0x56);
    box.setBackColor(back);
    box.setFrameColor(frame);
    box.setLeftLine(left);
    box.setRightLine(right);
    box.setTopLine(top);
    box.setButtomLine(bottom);
    const QImage image = box.grab().toImage();
    // Samples the middle of each edge: x 0 and 59 at y 15, and y 0 and 29 at x 30. The pixel must
    // equal the frame colour exactly when that side is switched on.
    QCOMPARE(image.pixelColor(0, 15) == frame, left);
    QCOMPARE(image.pixelColor(59, 15) == frame, right);
    QCOMPARE(image.pixelColor(30, 0) == frame, top);
    QCOMPARE(image.pixelColor(30, 29) == frame, bottom);
    // The centre shows the back colour in every row, with or without lines.
    QCOMPARE(image.pixelColor(30, 15), back);
}

void TestKorPanelsAndLabels::groupBox()
{
    QWidget window;
    auto *group = new TVistaGroupBox(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 120);
    group->setCaption(QStringLiteral("Scanner"));
    window.resize(200, 160);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus goes to the line edit first, so the group box starts unfocused and draws its normal
    // frame.
    other->setFocus();

    QImage image = group->grab().toImage();
    // The frame 6 pixels inside on the left, and no frame line in the caption's gap.
    QCOMPARE(image.pixelColor(6, 50), group->FrameColor());
    // One pixel further out, at x 5, is expected to be the fill colour, so the frame line is one
    // pixel wide.
    QCOMPARE(image.pixelColor(5, 50), group->Color());
    // The bottom line sits 6 pixels up from the lower edge. For example, a height of 100 puts it
    // at y 93.
    QCOMPARE(image.pixelColor(100, group->height() - 7), group->FrameColor());
    // On the top line's row, x 15 falls inside the caption's gap, where no line is drawn.
    QCOMPARE(image.pixelColor(15, 6), group->Color());
    // Right of the caption, the top line is drawn again.
    QCOMPARE(image.pixelColor(group->width() - 20, 6), group->FrameColor());

    QSignalSpy focused(group, &TVistaGroupBox::OnFocused);
    // A click inside takes the focus, emits OnFocused once and switches the current frame colour
    // to FocusColor, which the repaint then shows.
    QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(group->hasFocus());
    QCOMPARE(focused.count(), 1);
    QCOMPARE(group->CurrentFrameColor(), group->FocusColor());
    image = group->grab().toImage();
    QCOMPARE(image.pixelColor(6, 50), group->FocusColor());

    other->setFocus();
    // A disabled box ignores the click. Focus and the signal count stay unchanged, and the frame
    // is drawn in DisableColor.
    group->setEnabled(false);
    QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(!group->hasFocus());
    QCOMPARE(focused.count(), 1);
    QCOMPARE(group->grab().toImage().pixelColor(6, 50), group->DisableColor());
}

void TestKorPanelsAndLabels::flatEdit()
{
    QWidget window;
    auto *edit = new TKorDsgLabeledEdit(&window);
    auto *other = new QLineEdit(&window);
    edit->move(10, 40);
    other->move(10, 80);
    // EditLabel is the separate caption label that the edit places above itself.
    edit->EditLabel()->setText(QStringLiteral("Kopien:"));
    window.resize(200, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The caption stands just above the edit.
    QLabel *label = edit->EditLabel();
    QVERIFY(label->isVisible());
    QCOMPARE(label->x(), 10);
    // geometry().bottom() is y + height - 1. With the edit at y 40, bottom 36 leaves a 3-pixel gap
    // above the edit.
    QCOMPARE(label->geometry().bottom(), 40 - 3 - 1);
    // Moving the edit must move its caption along with it.
    edit->move(20, 60);
    QCOMPARE(label->x(), 20);

    other->setFocus();
    // Without focus the background is white. The left edge pixel shows the border colour, and a
    // pixel 3 from the right edge shows the background.
    QCOMPARE(edit->BackgroundColor(), QColor(Qt::white));
    QImage image = edit->grab().toImage();
    QCOMPARE(image.pixelColor(0, edit->height() / 2), QColor(0x9F, 0xAE, 0xC2));
    QCOMPARE(image.pixelColor(edit->width() - 3, edit->height() / 2), QColor(Qt::white));

    edit->setFocus();
    // With focus the background switches to the focus colour.
    QCOMPARE(edit->BackgroundColor(), QColor(0xEC, 0xF5, 0xFC));
    image = edit->grab().toImage();
    QCOMPARE(image.pixelColor(edit->width() - 3, edit->height() / 2), QColor(0xEC, 0xF5, 0xFC));
    // Turning the focus colour off takes effect at once, while the edit still has focus.
    edit->setShowFocusColor(false);
    QCOMPARE(edit->BackgroundColor(), QColor(Qt::white));

    // The class's own alignment enum is mapped onto Qt alignment. The qualified call reads the
    // QLineEdit value directly.
    edit->setAlignment(TKorDsgLabeledEdit::daRight);
    QVERIFY(edit->QLineEdit::alignment() & Qt::AlignRight);
    edit->setAlignment(TKorDsgLabeledEdit::daCenter);
    QVERIFY(edit->QLineEdit::alignment() & Qt::AlignHCenter);

    // Hiding the edit also hides its caption.
    edit->hide();
    QVERIFY(!label->isVisible());
    delete edit;
    // Deleting the edit must remove the caption label from the window too. The other child is a
    // QLineEdit, so it does not count here.
    QVERIFY(window.findChildren<QLabel *>().isEmpty());
}

void TestKorPanelsAndLabels::flatComboBox()
{
    QWidget window;
    auto *combo = new TKorDsgComboBox(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    // Two items, so the box has text to show.
    combo->addItems({ QStringLiteral("PDF-Drucker"), QStringLiteral("Büro") });
    window.resize(200, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QImage image = combo->grab().toImage();
    // The border colour is sampled on the left edge and on the top edge.
    QCOMPARE(image.pixelColor(0, combo->height() / 2), QColor(0x9F, 0xAE, 0xC2));
    QCOMPARE(image.pixelColor(combo->width() / 2, 0), QColor(0x9F, 0xAE, 0xC2));
    // Sampled 20 pixels from the right, where the background fill shows: white without focus, the
    // focus colour with it.
    QCOMPARE(image.pixelColor(combo->width() - 20, combo->height() / 2), QColor(Qt::white));
    combo->setFocus();
    image = combo->grab().toImage();
    QCOMPARE(image.pixelColor(combo->width() - 20, combo->height() / 2), QColor(0xEC, 0xF5, 0xFC));
}

// QTEST_MAIN supplies main and runs this object. The .moc include is needed because the Q_OBJECT
// classes are declared in this .cpp.
QTEST_MAIN(TestKorPanelsAndLabels)
#include "TestKorPanelsAndLabels.moc"
