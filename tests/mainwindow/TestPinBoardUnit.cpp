/*
 * Tests the note editor TFormPinBoard, which edits one stored line made of a colour, a '#' and the
 * note text. PinBoardMode 1 opens an empty new note, and mode 2 edits the line in PinBoardString.
 * A test either drives the dialog after open() with direct input, or uses ExecDialog with a queued
 * handler that acts inside the modal loop and ends it; the written PinBoardString is then
 * compared. Typing, pasting and the memo frame's caption check the limit of 200 counted
 * characters, and colour choice goes through the swatch box or a colour dialog answered from
 * ModalAnswers.
 */
#include "TestPaths.h"
#include "controls/KorColorsBox.h"
#include "controls/KorFrameBox.h"
#include "controls/KorLinkLabel.h"
#include "controls/VistaQuadButton.h"
#include "data/VarUnit.h"
#include "gui/DialogExec.h"
#include "gui/HelpWindow.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/PinBoardUnit.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

class TestPinBoardUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsTheNoteOfTheLine_data();
    void showsTheNoteOfTheLine();
    void twoLinesAreStoredAsOne();
    void charactersLeft_data();
    void charactersLeft();
    void pasteIsCutAtTheLimit_data();
    void pasteIsCutAtTheLimit();
    void longerNoteFromTheFileStaysWhole();
    void colours_data();
    void colours();
    void okOnlyWithText();
    void cancelKeepsTheLine_data();
    void cancelKeepsTheLine();
    void helpOpensTheNoteTopic();
};

namespace {

// The memo shows the chosen background as its Base palette colour.
QColor MemoColor(const TFormPinBoard &form)
{
    return form.MemoPin->palette().color(QPalette::Base);
}

// Types text as a person would; line breaks with Enter.
void Type(QWidget *widget, const QString &text)
{
    // Each character becomes one key press, so the editor's limit checks see input the way a
    // person would type it, one character at a time.
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::keyClick(widget, ch.toLatin1());
    }
}

} // namespace

void TestPinBoardUnit::init()
{
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
}

void TestPinBoardUnit::cleanup()
{
    // Every queued button and colour must have been taken by a dialog; one left over means a
    // message box or colour dialog the test expected did not open.
    QVERIFY2(ModalAnswers::takeButton() == std::nullopt, "an answer was left unused");
    QVERIFY(ModalAnswers::takeColor() == std::nullopt);
}

void TestPinBoardUnit::showsTheNoteOfTheLine_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("new note") << 1 << ""
                              << "Neue Notiz..." << QColor(Qt::white) << "";
    // Colours are stored either as names such as clRed or as '$' followed by hex digits; each row
    // pairs the stored form with the colour the memo shows.
    QTest::newRow("named colour") << 2 << "clRed#Termin"
                                  << "Notiz bearbeiten" << QColor(0xFF, 0, 0) << "Termin";
    // Only the first '#' separates colour from text, so "Raum #3" survives whole.
    QTest::newRow("further # belong to the text")
        << 2 << "$0033FFFF#Raum #3"
        << "Notiz bearbeiten" << QColor(0xFF, 0xFF, 0x33) << "Raum #3";
    QTest::newRow("no #: white, whole line")
        << 2 << "ohne Raute"
        << "Notiz bearbeiten" << QColor(Qt::white) << "ohne Raute";
    // A colour that cannot be read keeps the whole line as text, '#' included, on white, so
    // nothing the user wrote is hidden.
    QTest::newRow("unreadable colour: nothing hidden")
        << 2 << "$00ZZ#kaputt"
        << "Notiz bearbeiten" << QColor(Qt::white) << "$00ZZ#kaputt";
}

void TestPinBoardUnit::showsTheNoteOfTheLine()
{
    QFETCH(int, mode);
    QFETCH(QString, line);
    QFETCH(QString, title);
    QFETCH(QColor, color);
    QFETCH(QString, text);
    TFormPinBoard form;
    form.PinBoardMode = mode;
    form.PinBoardString = line;
    QCOMPARE(form.size(), QSize(330, 210));
    QCOMPARE(form.PinColorsBox->Items().size(), 15);
    QCOMPARE(form.PinColorsBox->Caption(), QStringLiteral("Hintergrund"));
    QCOMPARE(form.KorLinkLabel_Color->text(), QStringLiteral("Andere Farbe..."));
    QCOMPARE(form.btnHelp->toolTip(), QStringLiteral("Hilfe"));
    form.open();
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(MemoColor(form), color);
    QCOMPARE(form.MemoPin->toPlainText(), text);
    QCOMPARE(form.FrameBoxMemo->Caption(), QStringLiteral("Notiz"));
    // Timer1 runs only while the dialog is shown: it starts on open and reject stops it.
    QVERIFY(form.Timer1->isActive());
    form.reject();
    QVERIFY(!form.Timer1->isActive());
}

void TestPinBoardUnit::twoLinesAreStoredAsOne()
{
    TFormPinBoard form;
    form.PinBoardMode = 1;
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &shown = static_cast<TFormPinBoard &>(dialog);
        Type(shown.MemoPin, QStringLiteral("a\nb"));
        QCOMPARE(shown.MemoPin->toPlainText(), QStringLiteral("a\nb"));
        // Runs the timer's step at once instead of waiting for Timer1 to fire, before OK is
        // clicked.
        shown.Timer1Timer();
        QTest::mouseClick(shown.btnOK, Qt::LeftButton);
    });
    QCOMPARE(ExecDialog(form), int(QDialog::Accepted));
    // The line break is stored as a space so the note stays one line, and the white of a new note
    // is written by name.
    QCOMPARE(form.PinBoardString, QStringLiteral("clWhite#a b"));
}

void TestPinBoardUnit::charactersLeft_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("kept");
    // Up to 189 counted characters the caption stays "Notiz"; from 190 on it shows what is left of
    // 200, and any input beyond 200 is dropped.
    QTest::newRow("189 characters") << QString(189, QLatin1Char('x')) << "Notiz" << 189;
    QTest::newRow("the 190th") << QString(190, QLatin1Char('x')) << "Noch 10 Zeichen übrig!" << 190;
    QTest::newRow("200") << QString(200, QLatin1Char('x')) << "Noch 0 Zeichen übrig!" << 200;
    QTest::newRow("no more after 200")
        << QString(205, QLatin1Char('x')) << "Noch 0 Zeichen übrig!" << 200;
    // The row holds 94 + 1 + 94 = 189 characters, but the break counts two, so 190 are counted and
    // 10 remain.
    QTest::newRow("a line break counts two")
        << QString(94, QLatin1Char('x')) + QLatin1Char('\n') + QString(94, QLatin1Char('y'))
        << "Noch 10 Zeichen übrig!" << 189;
    // After 199 characters a break would bring the count to 201, so it is refused and 1 remains.
    QTest::newRow("no line break in the last place")
        << QString(199, QLatin1Char('x')) + QLatin1Char('\n') << "Noch 1 Zeichen übrig!" << 199;
}

void TestPinBoardUnit::charactersLeft()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(int, kept);
    TFormPinBoard form;
    form.open();
    Type(form.MemoPin, typed);
    QCOMPARE(form.FrameBoxMemo->Caption(), caption);
    QCOMPARE(form.MemoPin->toPlainText().size(), kept);
    QCOMPARE(form.MemoPin->toPlainText(), typed.left(kept));
    form.reject();
}

void TestPinBoardUnit::pasteIsCutAtTheLimit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    // Pasted text is cut so that the counted total is exactly 200. In the second row that is 150 +
    // 50. In the third it is 150, plus five characters holding two breaks that count 7, plus 43.
    const QString x150(150, QLatin1Char('x'));
    QTest::newRow("into an empty field")
        << "" << QString(250, QLatin1Char('p')) << QString(200, QLatin1Char('p'));
    QTest::newRow("after 150 characters")
        << x150 << QString(80, QLatin1Char('p')) << x150 + QString(50, QLatin1Char('p'));
    QTest::newRow("line breaks count two")
        << x150 << QStringLiteral("a\nb\nc") + QString(50, QLatin1Char('p'))
        << x150 + QStringLiteral("a\nb\nc") + QString(43, QLatin1Char('p'));
}

void TestPinBoardUnit::pasteIsCutAtTheLimit()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    TFormPinBoard form;
    form.PinBoardMode = 2;
    form.PinBoardString = QStringLiteral("clWhite#") + before;
    form.open();
    QGuiApplication::clipboard()->setText(pasted);
    form.MemoPin->paste();
    QCOMPARE(form.MemoPin->toPlainText(), result);
    // CharCount is the count the limit uses, so in every row the pasted result lands exactly on
    // 200.
    QCOMPARE(TFormPinBoard::CharCount(form.MemoPin->toPlainText()), 200);
    form.reject();
}

void TestPinBoardUnit::longerNoteFromTheFileStaysWhole()
{
    // A hand-edited line may hold more than 200 characters: it is shown whole, grows no further,
    // and OK keeps every character.
    const QString text(230, QLatin1Char('z'));
    TFormPinBoard form;
    form.PinBoardMode = 2;
    form.PinBoardString = QStringLiteral("clLime#") + text;
    ModalAnswers::queueDialogHandler([&text](QDialog &dialog) {
        auto &shown = static_cast<TFormPinBoard &>(dialog);
        QCOMPARE(shown.MemoPin->toPlainText(), text);
        QCOMPARE(shown.FrameBoxMemo->Caption(), QStringLiteral("Noch 0 Zeichen übrig!"));
        QTest::keyClick(shown.MemoPin, Qt::Key_A);
        QCOMPARE(shown.MemoPin->toPlainText(), text);
        // Backspace still works over the limit and takes 230 down to 229; OK then stores exactly
        // those 229 characters.
        QTest::keyClick(shown.MemoPin, Qt::Key_Backspace);
        QCOMPARE(shown.MemoPin->toPlainText().size(), 229);
        shown.Timer1Timer();
        shown.btnOK->Click();
    });
    QCOMPARE(ExecDialog(form), int(QDialog::Accepted));
    QCOMPARE(form.PinBoardString, QStringLiteral("clLime#") + text.left(229));
}

void TestPinBoardUnit::colours_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("shown");
    // Each row pairs how the colour is chosen with the stored line and the memo colour. The hex
    // digits after "$00" appear in the reverse byte order of the memo colour, for example
    // $00C8FFB4 for (0xB4, 0xFF, 0xC8). White and red are stored by name.
    QTest::newRow("first swatch") << "swatch 0"
                                  << "$00C8FFB4#Notiz" << QColor(0xB4, 0xFF, 0xC8);
    QTest::newRow("sixth swatch") << "swatch 5"
                                  << "$0033FFFF#Notiz" << QColor(0xFF, 0xFF, 0x33);
    QTest::newRow("last swatch, white") << "swatch 14"
                                        << "clWhite#Notiz" << QColor(Qt::white);
    QTest::newRow("other colour") << "dialog"
                                  << "$00563412#Notiz" << QColor(0x12, 0x34, 0x56);
    QTest::newRow("other colour, a named one") << "dialog red"
                                               << "clRed#Notiz" << QColor(0xFF, 0, 0);
    // A cancelled colour dialog keeps the starting yellow.
    QTest::newRow("colour dialog cancelled") << "cancel"
                                             << "clYellow#Notiz" << QColor(0xFF, 0xFF, 0);
}

void TestPinBoardUnit::colours()
{
    QFETCH(QString, how);
    QFETCH(QString, line);
    QFETCH(QColor, shown);
    const QColor expected = shown;
    TFormPinBoard form;
    form.PinBoardMode = 2;
    form.PinBoardString = QStringLiteral("clYellow#Notiz");
    // how is taken by reference because the QFETCH local outlives ExecDialog, where the handler
    // runs.
    ModalAnswers::queueDialogHandler([&how, expected](QDialog &dialog) {
        auto &open = static_cast<TFormPinBoard &>(dialog);
        if (how.startsWith(QLatin1String("swatch"))) {
            // "swatch N" carries the index after its seven-character prefix "swatch ".
            const int index = how.mid(7).toInt();
            QTest::mouseClick(open.PinColorsBox->Items().at(index), Qt::LeftButton);
        } else {
            // The colour dialog's answer is queued before the link is clicked; std::nullopt acts
            // as a cancel, which leaves the yellow in place.
            if (how == QLatin1String("dialog"))
                ModalAnswers::queueColor(QColor(0x12, 0x34, 0x56));
            else if (how == QLatin1String("dialog red"))
                ModalAnswers::queueColor(QColor(0xFF, 0, 0));
            else
                ModalAnswers::queueColor(std::nullopt);
            QTest::mouseClick(open.KorLinkLabel_Color, Qt::LeftButton);
            // The colour dialog opens on the current colour, yellow, which ModalAnswers records as
            // a shown text.
            QVERIFY(ModalAnswers::shownTexts().contains(QStringLiteral("Farbe: #ffff00")));
        }
        QCOMPARE(MemoColor(open), expected);
        open.Timer1Timer();
        open.btnOK->Click();
    });
    QCOMPARE(ExecDialog(form), int(QDialog::Accepted));
    QCOMPARE(form.PinBoardString, line);
}

void TestPinBoardUnit::okOnlyWithText()
{
    TFormPinBoard form;
    form.open();
    // OK starts disabled on an empty memo, and clicking it does nothing.
    QVERIFY(!form.btnOK->isEnabled());
    form.btnOK->Click();
    QVERIFY(form.isVisible());
    QTest::keyClick(form.MemoPin, Qt::Key_X);
    // The OK state may follow the text only later, not on the key press itself, so these checks
    // retry.
    QTRY_VERIFY(form.btnOK->isEnabled());
    QTest::keyClick(form.MemoPin, Qt::Key_Backspace);
    QTRY_VERIFY(!form.btnOK->isEnabled());
    // The handler itself also refuses an empty note: the dialog stays open and PinBoardString
    // stays empty.
    form.btnOKClick();
    QVERIFY(form.isVisible());
    QCOMPARE(form.PinBoardString, QString());
    form.reject();
}

void TestPinBoardUnit::cancelKeepsTheLine_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Abbrechen") << false;
    QTest::newRow("Esc") << true;
}

void TestPinBoardUnit::cancelKeepsTheLine()
{
    QFETCH(bool, escape);
    TFormPinBoard form;
    form.PinBoardMode = 2;
    form.PinBoardString = QStringLiteral("clRed#Termin");
    ModalAnswers::queueDialogHandler([escape](QDialog &dialog) {
        auto &shown = static_cast<TFormPinBoard &>(dialog);
        // Both a swatch click and new text change the note, yet cancel and Escape must leave the
        // line as it was and stop the timer.
        QTest::mouseClick(shown.PinColorsBox->Items().at(0), Qt::LeftButton);
        Type(shown.MemoPin, QStringLiteral(" neu"));
        if (escape)
            QTest::keyClick(shown.MemoPin, Qt::Key_Escape);
        else
            QTest::mouseClick(shown.btnCancel, Qt::LeftButton);
    });
    QCOMPARE(ExecDialog(form), int(QDialog::Rejected));
    QCOMPARE(form.PinBoardString, QStringLiteral("clRed#Termin"));
    QVERIFY(!form.Timer1->isActive());
}

void TestPinBoardUnit::helpOpensTheNoteTopic()
{
    // The help file from the source tree gives the help window a page to open; because it is
    // found, no message is shown, as checked at the end.
    VarUnit::HelpFile = QStringLiteral(TURVALO_SOURCE_DIR "/help/Quorvi.html");
    TFormPinBoard form;
    form.open();
    QTest::mouseClick(form.btnHelp, Qt::LeftButton);
    HelpWindow *help = form.findChild<HelpWindow *>();
    QVERIFY(help);
    // The note dialog opens its help at anchor "1015".
    QCOMPARE(help->currentAnchor(), QStringLiteral("1015"));
    help->close();
    form.reject();
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

QTEST_MAIN(TestPinBoardUnit)
#include "TestPinBoardUnit.moc"
