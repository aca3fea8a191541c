/*
 * Dialog for adding or editing one shift module with four fields: shift name, working time, break
 * and hours. FormShow fills the fields from VarUnit::ShiftRecordBuffer in edit mode or blanks them
 * in add mode, turns automatic hours on and starts a 300 ms timer that enables OK only while a
 * shift name and a working time are entered. While automatic hours is on, every change of working
 * time or break recomputes the hours through CalcWorkHours. OK checks the working time, writes the
 * four texts into the buffer and accepts; Cancel rejects and leaves the buffer as it was.
 */
#include "modules/ModulInputShiftUnit.h"

#include "controls/ControlFonts.h"
#include "controls/KorMaskEdit.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "data/Hours.h"
#include "data/TShiftRecord.h"
#include "data/VarUnit.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/ProgramIcons.h"
#include "gui/WindowPlacement.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

const QString TFormModulInputShift::WorkTimeMask = QStringLiteral("##:## - ##:## Uhr");
const QString TFormModulInputShift::BreakMask = QStringLiteral("!90:00");
const QString TFormModulInputShift::HoursMask = QStringLiteral("!90,00");
const QString TFormModulInputShift::WorkTimeMessage
    = QStringLiteral("Falsche Zeitangabe bei der \"Dienstzeit\"!\r\nBitte korrigieren Sie Ihre "
                     "Eingabe.");

namespace {

// Every masked field of the dialog is made the same way and differs only in name, mask and
// position.
TKorMaskEdit *makeMaskEdit(QWidget *parent, const QString &name, const QString &mask,
                           const QRect &geometry)
{
    auto *edit = new TKorMaskEdit(parent);
    edit->setObjectName(name);
    edit->setEditMask(mask);
    edit->setShowError(false);
    edit->setGeometry(geometry);
    return edit;
}

// The caption goes 17 px above its field, with the field's width and 15 px high; setBuddy ties it
// to that field.
void addLabel(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(buddy->x(), buddy->y() - 17, buddy->width(), 15);
    label->setBuddy(buddy);
}

} // namespace

TFormModulInputShift::TFormModulInputShift(QWidget *parent)
    : TurvaloDialog(parent)
{
    setObjectName(QStringLiteral("FormModulInputShift"));
    setWindowTitle(QStringLiteral("Hinzufügen..."));
    setFixedSize(376, 130);
    setFont(ControlFonts::Tahoma(8));

    ComboShift = new QComboBox(this);
    ComboShift->setObjectName(QStringLiteral("ComboShift"));
    // Editable so any name can be typed; NoInsert keeps typed names out of the drop-down list,
    // which offers only the five fixed suggestions.
    ComboShift->setEditable(true);
    ComboShift->setInsertPolicy(QComboBox::NoInsert);
    ComboShift->addItems({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5") });
    // Limits the name to the length of the record's shift field, so whatever is typed fits into
    // TShiftRecord.
    ComboShift->lineEdit()->setMaxLength(int(TShiftRecord::ShiftSize));
    ComboShift->setGeometry(12, 28, 80, 21);
    addLabel(this, QStringLiteral("Schicht"), ComboShift);

    EditWorkTime
        = makeMaskEdit(this, QStringLiteral("EditWorkTime"), WorkTimeMask, QRect(100, 28, 120, 21));
    addLabel(this, QStringLiteral("Dienstzeit"), EditWorkTime);
    EditBreak = makeMaskEdit(this, QStringLiteral("EditBreak"), BreakMask, QRect(228, 28, 60, 21));
    addLabel(this, QStringLiteral("Pausen"), EditBreak);
    EditHours = makeMaskEdit(this, QStringLiteral("EditHours"), HoursMask, QRect(296, 28, 68, 21));
    addLabel(this, QStringLiteral("Stunden"), EditHours);

    VCheckBoxAutoHours = new TVistaQuadCheckBox(this);
    VCheckBoxAutoHours->setObjectName(QStringLiteral("VCheckBoxAutoHours"));
    VCheckBoxAutoHours->setCaption(QStringLiteral("Arbeitsstunden automatisch berechnen"));
    VCheckBoxAutoHours->setCheckSymbol(TVistaQuadCheckBox::sCross);
    VCheckBoxAutoHours->move(12, 60);

    btnHelp = TVistaQuadButton::Create(this, QStringLiteral("btnHelp"), QRect(12, 94, 26, 24),
                                       QString());
    btnHelp->setToolTip(QStringLiteral("Hilfe"));
    btnHelp->setPicIdle(ProgramPixmap(IconId::Help, 16).toImage());
    btnOK = TVistaQuadButton::Create(this, QStringLiteral("btnOK"), QRect(204, 94, 76, 24),
                                     QStringLiteral("OK"));
    btnCancel = TVistaQuadButton::Create(this, QStringLiteral("btnCancel"), QRect(288, 94, 76, 24),
                                         QStringLiteral("Abbrechen"));
    btnCancel->setCancel(true);

    Timer1 = new QTimer(this);
    // Only configured here; FormShow starts the timer and FormClose stops it.
    Timer1->setInterval(300);

    connect(EditWorkTime, &QLineEdit::textChanged, this, &TFormModulInputShift::EditWorkTimeChange);
    connect(EditBreak, &QLineEdit::textChanged, this, &TFormModulInputShift::EditBreakChange);
    connect(VCheckBoxAutoHours, &TVistaQuadCheckBox::OnClick, this,
            &TFormModulInputShift::VCheckBoxAutoHoursClick);
    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormModulInputShift::btnOKClick);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormModulInputShift::btnCancelClick);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormModulInputShift::btnHelpClick);
    connect(Timer1, &QTimer::timeout, this, &TFormModulInputShift::Timer1Timer);

    CenterOnScreen(*this);
}

void TFormModulInputShift::FormShow()
{
    // Setting the working time and the break below fires textChanged, which reaches CalcHours;
    // CalcHours returns at once while this flag is set.
    FLoading = true;
    if (Mode == ModeEdit) {
        const TShiftRecord &buffer = VarUnit::ShiftRecordBuffer;
        setWindowTitle(QStringLiteral("Bearbeiten..."));
        ComboShift->setEditText(buffer.Shift);
        EditWorkTime->setEditText(buffer.WorkTime);
        EditBreak->setEditText(buffer.BreakTime);
        EditHours->setEditText(buffer.Hours);
    } else {
        setWindowTitle(QStringLiteral("Hinzufügen..."));
        ComboShift->setEditText(QString());
        EditWorkTime->setEditText(QString());
        EditBreak->setEditText(QString());
        EditHours->setEditText(QString());
    }
    // Automatic hours starts on in both modes; its state is not part of the buffer.
    VCheckBoxAutoHours->setChecked(true);
    FLoading = false;
    ComboShift->setFocus(Qt::OtherFocusReason);
    // One immediate run sets the OK state before the first timer tick, 300 ms later.
    Timer1Timer();
    Timer1->start();
}

void TFormModulInputShift::Timer1Timer()
{
    // Break and hours may stay empty; only the shift name and the working time are required.
    btnOK->setEnabled(!ComboShift->currentText().isEmpty() && !EditWorkTime->IsBlank());
}

void TFormModulInputShift::CalcHours()
{
    // With automatic hours off, hours typed by the user are left as they are.
    if (FLoading || !VCheckBoxAutoHours->Checked())
        return;
    const QString hours = CalcWorkHours(EditWorkTime->EditText(), EditBreak->EditText());
    // When the working time and break give no result, CalcWorkHours returns InvalidHoursText and
    // the hours field is emptied instead of showing that text.
    EditHours->setEditText(hours == InvalidHoursText ? QString() : hours);
}

void TFormModulInputShift::EditWorkTimeChange()
{
    CalcHours();
}

void TFormModulInputShift::EditBreakChange()
{
    CalcHours();
}

void TFormModulInputShift::VCheckBoxAutoHoursClick()
{
    CalcHours();
}

void TFormModulInputShift::btnOKClick()
{
    // The timer may not have caught up with the last key yet.
    Timer1Timer();
    // With a required field empty the click does nothing and shows no message.
    if (!btnOK->isEnabled())
        return;
    // A filled mask is not enough; IsValidWorkTime checks the entered time, and on failure the
    // dialog stays open and the buffer is left unchanged.
    if (!IsValidWorkTime(EditWorkTime->EditText())) {
        ShowMessageBox(WorkTimeMessage, MessageKind::Error);
        return;
    }
    // The buffer is overwritten only on this path, so a caller reads it only after Accepted.
    VarUnit::ShiftRecordBuffer
        = TShiftRecord::fromTexts(ComboShift->currentText(), EditWorkTime->EditText(),
                                  EditBreak->EditText(), EditHours->EditText());
    accept();
}

void TFormModulInputShift::btnCancelClick()
{
    reject();
}

void TFormModulInputShift::btnHelpClick()
{
    ShowHelpTopic(1004);
}

void TFormModulInputShift::FormClose()
{
    // Stops the OK updates once the dialog closes; the next FormShow starts the timer again.
    Timer1->stop();
}
