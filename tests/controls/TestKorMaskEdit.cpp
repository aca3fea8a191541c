/*
 * Tests TKorMaskEdit, a line edit driven by masks in a classic notation. It checks how such a mask
 * becomes a Qt input mask, the blank text it shows, how text set from code is right-aligned, and
 * what happens when focus leaves a half-filled field. ModalAnswers supplies the answers to message
 * boxes and records the texts that were shown. Tests queue the button to press before the box
 * appears and afterwards read shownTexts.
 */
#include "controls/KorMaskEdit.h"
#include "gui/ModalAnswers.h"

#include <QTest>

class TestKorMaskEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void qtMask_data();
    void qtMask();
    void blankForms_data();
    void blankForms();
    void textSetFromCodeIsAligned_data();
    void textSetFromCodeIsAligned();
    void typedTextKeepsItsBlanks();
    void leavingAField_data();
    void leavingAField();
    void showErrorReportsTheClearing();
};

void TestKorMaskEdit::init()
{
    // Qt Test runs init before each test function and each data row, so queued answers and
    // recorded texts never carry over from one case to the next.
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
}

void TestKorMaskEdit::qtMask_data()
{
    QTest::addColumn<QString>("classic");
    QTest::addColumn<QString>("qt");
    // Qt's "9" is a required digit and "0" an optional one; "h" is a command there.
    QTest::newRow("working time") << "##:## - ##:## Uhr"
                                  << "##:## - ##:## U\\hr; ";
    // The leading '!' is dropped and each classic 9 and 0 trade places, so "!90:00" becomes
    // "09:99".
    QTest::newRow("break") << "!90:00"
                           << "09:99; ";
    QTest::newRow("hours") << "!90,00"
                           << "09,99; ";
    // Only the digit characters change; '#' and ',' stay as they are.
    QTest::newRow("grid hours") << "##,0#"
                                << "##,9#; ";
    // An escaped character stays escaped and is not translated: "\!" survives although a bare '!'
    // is dropped, and "\0" keeps its 0.
    QTest::newRow("escaped alignment flag") << "\\!0"
                                            << "\\!9; ";
    QTest::newRow("escaped digit") << "\\0 0"
                                   << "\\0 9; ";
    // The trailing ';'-separated fields of the classic mask are discarded and replaced by the
    // fixed "; " blank part.
    QTest::newRow("mask fields dropped") << "00:00;1;_"
                                         << "99:99; ";
    // An empty mask stays empty, without the "; " suffix.
    QTest::newRow("empty") << ""
                           << "";
}

void TestKorMaskEdit::qtMask()
{
    QFETCH(QString, classic);
    QFETCH(QString, qt);
    QCOMPARE(TKorMaskEdit::ToQtInputMask(classic), qt);
}

void TestKorMaskEdit::blankForms_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("blank");
    // The blank form keeps every literal and shows a space at each input position, for example two
    // spaces for each "##".
    QTest::newRow("working time") << "##:## - ##:## Uhr"
                                  << "  :   -   :   Uhr";
    // The '!' takes no position of its own, so "!90:00" gives a five-character blank.
    QTest::newRow("break") << "!90:00"
                           << "  :  ";
    QTest::newRow("hours") << "!90,00"
                           << "  ,  ";
}

void TestKorMaskEdit::blankForms()
{
    QFETCH(QString, mask);
    QFETCH(QString, blank);
    TKorMaskEdit edit;
    edit.setEditMask(mask);
    QCOMPARE(edit.BlankText(), blank);
    QCOMPARE(edit.EditText(), blank);
    QVERIFY(edit.IsBlank());
}

void TestKorMaskEdit::textSetFromCodeIsAligned_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // With '!', a value shorter than the mask is padded on the left: "7,50" becomes " 7,50".
    QTest::newRow("short hours") << "!90,00"
                                 << "7,50"
                                 << " 7,50";
    QTest::newRow("long hours") << "!90,00"
                                << "17,25"
                                << "17,25";
    QTest::newRow("blank hours") << "!90,00"
                                 << "  ,  "
                                 << "  ,  ";
    // Text that does not fit the mask is not kept, and the field falls back to its blank form.
    QTest::newRow("not a number") << "!90,00"
                                  << "abc"
                                  << "  ,  ";
    QTest::newRow("break") << "!90:00"
                           << "00:30"
                           << "00:30";
    QTest::newRow("working time") << "##:## - ##:## Uhr"
                                  << "22:00 - 06:00 Uhr"
                                  << "22:00 - 06:00 Uhr";
    // Without '!' in the mask, text set from code is still aligned the same way.
    QTest::newRow("short working time") << "##:## - ##:## Uhr"
                                        << "8:00 - 16:00 Uhr"
                                        << " 8:00 - 16:00 Uhr";
}

void TestKorMaskEdit::textSetFromCodeIsAligned()
{
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    TKorMaskEdit edit;
    edit.setEditMask(mask);
    edit.setEditText(text);
    QCOMPARE(edit.EditText(), shown);
    // Setting text from code does not mark the edit as modified.
    QVERIFY(!edit.isModified());
}

void TestKorMaskEdit::typedTextKeepsItsBlanks()
{
    TKorMaskEdit edit;
    edit.setEditMask(QStringLiteral("##:## - ##:## Uhr"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("0800"));
    // Typing from position 0 steps over the ':' literal and fills only the first time; the
    // remaining positions stay blank.
    QCOMPARE(edit.EditText(), QStringLiteral("08:00 -   :   Uhr"));
    QVERIFY(edit.isModified());
}

void TestKorMaskEdit::leavingAField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("focusBack");
    // Mask "!90:00" becomes Qt's "09:99": the first position is optional and the other three are
    // required.
    QTest::newRow("complete") << "0030"
                              << "00:30" << false;
    // A space typed in the optional first position is accepted, so the value stays as " 0:30".
    QTest::newRow("first hour digit left blank") << " 030"
                                                 << " 0:30" << false;
    // A required digit left empty makes leaving the field clear it back to blank and return focus
    // to it.
    QTest::newRow("minute digit missing") << "003"
                                          << "  :  " << true;
    QTest::newRow("second hour digit missing") << "0"
                                               << "  :  " << true;
    // An untouched blank field may be left freely.
    QTest::newRow("nothing typed") << ""
                                   << "  :  " << false;
}

void TestKorMaskEdit::leavingAField()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, focusBack);

    QWidget window;
    auto *edit = new TKorMaskEdit(&window);
    edit->setEditMask(QStringLiteral("!90:00"));
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    edit->setCursorPosition(0);
    for (const QChar ch : typed)
        QTest::keyClick(edit, ch.toLatin1());

    // Leaving the field is simulated by a tab-reason focus change to another widget, and the check
    // runs on that focus loss.
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit->EditText(), after);
    QCOMPARE(edit->hasFocus(), focusBack);
    // Whether the value is kept or cleared, leaving resets the modified flag.
    QVERIFY(!edit->isModified());
    // Leaving again after the clearing lets the user go.
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(other->hasFocus());
    // ShowError is not set in this test, so no message box appears in any row.
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

void TestKorMaskEdit::showErrorReportsTheClearing()
{
    QWidget window;
    auto *edit = new TKorMaskEdit(&window);
    edit->setEditMask(QStringLiteral("!90,00"));
    // With ShowError on, a failed check on leaving also shows an error message.
    edit->setShowError(true);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    edit->setCursorPosition(0);
    // A single digit leaves required positions of "!90,00" unfilled.
    QTest::keyClicks(edit, QStringLiteral("8"));

    // The answer must be queued before the focus change, because the message box appears during
    // it.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit->EditText(), QStringLiteral("  ,  "));
    QVERIFY(edit->hasFocus());
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { QStringLiteral("Fehler: Falsche Eingabe!") });
}

QTEST_MAIN(TestKorMaskEdit)
#include "TestKorMaskEdit.moc"
