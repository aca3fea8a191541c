/*
 * Drives the shift input dialog TFormModulInputShift through its widgets and checks what it shows
 * and what it leaves in VarUnit::ShiftRecordBuffer, the shared record the dialog shows in edit
 * mode and fills on OK. Before each test, init seeds that buffer with a night-shift record whose
 * stored hours (8,00) differ from the computed ones (7,50), so a test can tell shown values from
 * recomputed ones. Most tests call Timer1Timer directly to refresh the OK button's state at once;
 * only timerKeepsOkCurrent waits for the running timer. Message boxes are answered through
 * ModalAnswers, which records each text shown.
 */
#include "controls/KorMaskEdit.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "modules/ModulInputShiftUnit.h"

#include <QComboBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Types digits into a masked edit, starting at its first position, and lets the mask supply the
// separators: "22000600" fills the work-time field as "22:00 - 06:00 Uhr". Focus and cursor are
// set first because QTest::keyClicks types at the cursor as it stands, and a cursor left elsewhere
// would shift the digits.
void typeInto(TKorMaskEdit *edit, const QString &digits)
{
    edit->setFocus();
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, digits);
}

} // namespace

class TestModulInputShift : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void addModeStartsBlank();
    void automaticHours_data();
    void automaticHours();
    void typedHoursStayWhenAutomaticIsOff();
    void okNeedsNameAndWorkTime();
    void okRefusesAnInvalidWorkTime_data();
    void okRefusesAnInvalidWorkTime();
    void okFillsTheBuffer();
    void cancelLeavesTheBuffer();
    void editModeShowsTheBufferUnchanged();
    void timerKeepsOkCurrent();
};

// Runs before every test. It clears ModalAnswers, switches on strict mode and reseeds the shared
// buffer, because tests such as okFillsTheBuffer overwrite it.
void TestModulInputShift::init()
{
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
    VarUnit::ShiftRecordBuffer
        = TShiftRecord::fromTexts(QStringLiteral("N"), QStringLiteral("22:00 - 06:00 Uhr"),
                                  QStringLiteral("00:30"), QStringLiteral("8,00"));
}

void TestModulInputShift::addModeStartsBlank()
{
    TFormModulInputShift form;
    // Mode is set before show, and the seeded buffer must not leak into the add form.
    form.Mode = TFormModulInputShift::ModeAdd;
    // The box is unchecked here only to show that opening the form ticks it again.
    form.VCheckBoxAutoHours->setChecked(false);
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Hinzufügen..."));
    QVERIFY(form.ComboShift->currentText().isEmpty());
    QCOMPARE(form.EditWorkTime->EditText(), QStringLiteral("  :   -   :   Uhr"));
    QCOMPARE(form.EditBreak->EditText(), QStringLiteral("  :  "));
    QCOMPARE(form.EditHours->EditText(), QStringLiteral("  ,  "));
    QVERIFY(form.VCheckBoxAutoHours->Checked());
    QVERIFY(!form.btnOK->isEnabled());
    // The name combo offers the fixed suggestions 1 to 5, in this order.
    QStringList suggestions;
    for (int i = 0; i < form.ComboShift->count(); ++i)
        suggestions << form.ComboShift->itemText(i);
    QCOMPARE(suggestions, (QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s }));
}

// Each row types a working time and a break and expects the automatic hours, end minus start minus
// break, right-aligned in the "  ,  " mask. 22:00 to 06:00 crosses midnight, and 8 h minus 0:30
// gives " 7,50". 08:00 to 16:30 minus 0:30 gives " 8,00". With no break typed, 06:00 to 18:00
// gives "12,00". An hour of 25 leaves the hours mask blank.
void TestModulInputShift::automaticHours_data()
{
    QTest::addColumn<QString>("workTime");
    QTest::addColumn<QString>("breakTime");
    QTest::addColumn<QString>("hours");
    QTest::newRow("night shift") << "22000600"
                                 << "0030"
                                 << " 7,50";
    QTest::newRow("day shift") << "08001630"
                               << "0030"
                               << " 8,00";
    QTest::newRow("long shift") << "06001800"
                                << ""
                                << "12,00";
    QTest::newRow("invalid start") << "25001600"
                                   << "0030"
                                   << "  ,  ";
}

void TestModulInputShift::automaticHours()
{
    QFETCH(QString, workTime);
    QFETCH(QString, breakTime);
    QFETCH(QString, hours);
    TFormModulInputShift form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    typeInto(form.EditWorkTime, workTime);
    // An empty break is not typed at all, so the break mask stays blank and counts as no break.
    if (!breakTime.isEmpty())
        typeInto(form.EditBreak, breakTime);
    QCOMPARE(form.EditHours->EditText(), hours);
}

void TestModulInputShift::typedHoursStayWhenAutomaticIsOff()
{
    TFormModulInputShift form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    typeInto(form.EditWorkTime, QStringLiteral("22000600"));
    typeInto(form.EditBreak, QStringLiteral("0030"));
    QCOMPARE(form.EditHours->EditText(), QStringLiteral(" 7,50"));

    // With the automatic box off, typed hours win, and a later break change leaves them alone.
    form.VCheckBoxAutoHours->Toggle();
    QVERIFY(!form.VCheckBoxAutoHours->Checked());
    // Typed digits keep their leading zero: "0800" becomes "08,00", unlike the computed " 7,50".
    typeInto(form.EditHours, QStringLiteral("0800"));
    QCOMPARE(form.EditHours->EditText(), QStringLiteral("08,00"));
    typeInto(form.EditBreak, QStringLiteral("0100"));
    QCOMPARE(form.EditHours->EditText(), QStringLiteral("08,00"));

    // Switching it on again computes at once.
    form.VCheckBoxAutoHours->Toggle();
    // 22:00 to 06:00 is 8 h. Less the 1:00 break typed while automatic was off, that gives 7,00.
    QCOMPARE(form.EditHours->EditText(), QStringLiteral(" 7,00"));
}

// OK needs both a shift name and a working time, and dropping either one disables it again on the
// next refresh.
void TestModulInputShift::okNeedsNameAndWorkTime()
{
    TFormModulInputShift form;
    form.show();
    form.ComboShift->setEditText(QStringLiteral("Früh"));
    form.Timer1Timer();
    QVERIFY(!form.btnOK->isEnabled());
    form.EditWorkTime->setEditText(QStringLiteral("06:00 - 14:00 Uhr"));
    form.Timer1Timer();
    QVERIFY(form.btnOK->isEnabled());
    form.ComboShift->setEditText(QString());
    form.Timer1Timer();
    QVERIFY(!form.btnOK->isEnabled());
    // Even when the handler is called directly, past the disabled button, the dialog stays open
    // while the name is empty.
    form.btnOKClick();
    QVERIFY(form.isVisible());
}

// Working times that fill the mask but are not valid clock times: an hour above 23, an end left
// blank, and minutes of 60.
void TestModulInputShift::okRefusesAnInvalidWorkTime_data()
{
    QTest::addColumn<QString>("workTime");
    QTest::newRow("start 25:00") << "25:00 - 16:00 Uhr";
    QTest::newRow("end missing") << "08:00 -   :   Uhr";
    QTest::newRow("minutes 60") << "08:60 - 16:00 Uhr";
}

void TestModulInputShift::okRefusesAnInvalidWorkTime()
{
    QFETCH(QString, workTime);
    // The copy is taken before the form exists, so the final comparison catches any write to the
    // buffer.
    const TShiftRecord before = VarUnit::ShiftRecordBuffer;
    TFormModulInputShift form;
    form.show();
    form.ComboShift->setEditText(QStringLiteral("Früh"));
    form.EditWorkTime->setEditText(workTime);
    form.Timer1Timer();
    // A single Ok is queued for the single error box. The recorded text must match exactly,
    // including the CR LF between its two sentences.
    ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    form.btnOK->Click();
    QCOMPARE(ModalAnswers::shownTexts(),
             QStringList { QStringLiteral("Fehlermeldung: Falsche Zeitangabe bei der "
                                          "\"Dienstzeit\"!\r\nBitte korrigieren Sie Ihre "
                                          "Eingabe.") });
    // A refused OK keeps the dialog open and leaves the buffer untouched.
    QVERIFY(form.isVisible());
    QCOMPARE(VarUnit::ShiftRecordBuffer, before);
}

void TestModulInputShift::okFillsTheBuffer()
{
    TFormModulInputShift form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ComboShift->setFocus();
    // 23 characters are typed, and the buffer gets only the first 20, as the Shift comparison
    // below checks.
    QTest::keyClicks(form.ComboShift, QStringLiteral("Nachtschicht-Station-4B"));
    typeInto(form.EditWorkTime, QStringLiteral("22000600"));
    typeInto(form.EditBreak, QStringLiteral("0030"));
    // Refreshes the OK state without waiting for the timer.
    form.Timer1Timer();
    form.btnOK->Click();
    QVERIFY(!form.isVisible());
    // OK must both hide the dialog and set the Accepted result.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const TShiftRecord &buffer = VarUnit::ShiftRecordBuffer;
    QCOMPARE(buffer.Shift, QStringLiteral("Nachtschicht-Station")); // 20 characters
    QCOMPARE(buffer.WorkTime, QStringLiteral("22:00 - 06:00 Uhr"));
    QCOMPARE(buffer.BreakTime, QStringLiteral("00:30"));
    // The break typed as digits is stored formatted, and the hours are the computed value with its
    // leading blank.
    QCOMPARE(buffer.Hours, QStringLiteral(" 7,50"));
}

void TestModulInputShift::cancelLeavesTheBuffer()
{
    const TShiftRecord before = VarUnit::ShiftRecordBuffer;
    TFormModulInputShift form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ComboShift->setEditText(QStringLiteral("Spät"));
    form.EditWorkTime->setEditText(QStringLiteral("14:00 - 22:00 Uhr"));
    // Escape rejects the dialog even with a name and a valid working time entered, and nothing
    // reaches the buffer.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(VarUnit::ShiftRecordBuffer, before);
}

void TestModulInputShift::editModeShowsTheBufferUnchanged()
{
    TFormModulInputShift form;
    form.Mode = TFormModulInputShift::ModeEdit;
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Bearbeiten..."));
    QCOMPARE(form.ComboShift->currentText(), QStringLiteral("N"));
    QCOMPARE(form.EditWorkTime->EditText(), QStringLiteral("22:00 - 06:00 Uhr"));
    QCOMPARE(form.EditBreak->EditText(), QStringLiteral("00:30"));
    // The stored hours stay until the user changes a time.
    QCOMPARE(form.EditHours->EditText(), QStringLiteral(" 8,00"));
    QVERIFY(form.VCheckBoxAutoHours->Checked());
    // With automatic on and no time changed, OK still writes the stored 8,00, not the 7,50
    // computed for 22:00 to 06:00 with a 0:30 break.
    form.Timer1Timer();
    form.btnOK->Click();
    QCOMPARE(VarUnit::ShiftRecordBuffer.Hours, QStringLiteral(" 8,00"));
}

void TestModulInputShift::timerKeepsOkCurrent()
{
    TFormModulInputShift form;
    form.show();
    // The 300 ms timer starts with show and stops when the dialog closes.
    QVERIFY(form.Timer1->isActive());
    QCOMPARE(form.Timer1->interval(), 300);
    form.ComboShift->setEditText(QStringLiteral("1"));
    form.EditWorkTime->setEditText(QStringLiteral("06:00 - 14:00 Uhr"));
    // QTRY_VERIFY polls until the timer itself has enabled OK, with no direct Timer1Timer call.
    QTRY_VERIFY(form.btnOK->isEnabled());
    form.btnCancel->Click();
    QVERIFY(!form.Timer1->isActive());
}

QTEST_MAIN(TestModulInputShift)
#include "TestModulInputShift.moc"
