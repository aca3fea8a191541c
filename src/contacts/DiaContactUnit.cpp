/*
 * Dialog that asks for a contact's name, first name and function. The caller sets ConDiaMode and,
 * when editing, the three ConDia texts. FormShow either fills the edits from those texts or clears
 * them, and then starts a timer that keeps OK enabled only while the name is accepted. OK checks
 * the name once more and copies the edits back into the ConDia fields before accepting, so the
 * caller reads its results there after an accepted run.
 */
#include "contacts/DiaContactUnit.h"

#include "controls/ControlFonts.h"
#include "controls/KorDsgCtrls.h"
#include "controls/KorFrameBox.h"
#include "controls/VistaQuadButton.h"
#include "data/ContactStore.h"
#include "gui/WindowPlacement.h"

#include <QLabel>
#include <QTimer>

TFormDiaContact::TFormDiaContact(QWidget *parent)
    : TurvaloDialog(parent)
{
    setObjectName(QStringLiteral("FormDiaContact"));
    setFont(ControlFonts::Tahoma(8));
    UseDialogColor();
    setFixedSize(330, 214);

    FrameBox1 = new TKorFrameBox(this);
    FrameBox1->setObjectName(QStringLiteral("FrameBox1"));
    FrameBox1->setGeometry(8, 8, 314, 160);

    auto addEdit = [this](const char *name, const QString &label, int top) {
        auto *edit = new TKorDsgLabeledEdit(FrameBox1);
        edit->setObjectName(QString::fromLatin1(name));
        // Input is capped at the record's MaxTextLength, so no field can be longer than the record
        // allows.
        edit->setMaxLength(TContactRecord::MaxTextLength);
        edit->setGeometry(12, top, 290, 21);
        edit->EditLabel()->setText(label);
        return edit;
    };
    Edit1 = addEdit("Edit1", QStringLiteral("Name:"), 26);
    Edit2 = addEdit("Edit2", QStringLiteral("Vorname:"), 76);
    Edit3 = addEdit("Edit3", QStringLiteral("Funktion:"), 126);

    btnOK = new TVistaQuadButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setCaption(QStringLiteral("OK"));
    btnOK->setStyle(TVistaQuadButton::sSILVER);
    btnOK->setDefault(true);
    btnOK->setGeometry(126, 178, 95, 25);
    btnCancel = new TVistaQuadButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setCaption(QStringLiteral("Abbrechen"));
    btnCancel->setStyle(TVistaQuadButton::sSILVER);
    btnCancel->setCancel(true);
    btnCancel->setGeometry(227, 178, 95, 25);

    Timer1 = new QTimer(this);
    // Every 300 ms the name is checked again and OK is enabled or disabled to match.
    Timer1->setInterval(300);

    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormDiaContact::btnOKClick);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormDiaContact::btnCancelClick);
    connect(Timer1, &QTimer::timeout, this, &TFormDiaContact::Timer1Timer);

    CenterOnScreen(*this);
}

bool TFormDiaContact::NameAccepted(const QString &name)
{
    // The name is checked in its stored form, so a name whose stored text counts as blank is
    // refused even if the edit is not empty.
    return !TContactRecord::isBlank(TContactRecord::storedText(name));
}

void TFormDiaContact::FormShow()
{
    if (ConDiaMode == ModeEdit) {
        setWindowTitle(QStringLiteral("Kontakt bearbeiten..."));
        Edit1->setText(ConDiaLastName);
        Edit2->setText(ConDiaFirstName);
        Edit3->setText(ConDiaTitle);
    } else {
        setWindowTitle(QStringLiteral("Kontakt hinzufügen..."));
        Edit1->clear();
        Edit2->clear();
        Edit3->clear();
    }
    Edit1->setFocus();
    // One check right away gives OK its correct state before the first tick; in add mode the
    // cleared name starts with OK disabled.
    Timer1Timer();
    Timer1->start();
}

void TFormDiaContact::Timer1Timer()
{
    btnOK->setEnabled(NameAccepted(Edit1->text()));
}

void TFormDiaContact::btnOKClick()
{
    // The timer may not have run since the last keystroke, up to 300 ms ago, so the name is
    // checked again here.
    if (!NameAccepted(Edit1->text()))
        return;
    // The ConDia fields are overwritten only on acceptance; after Cancel they still hold what the
    // caller set.
    ConDiaLastName = Edit1->text();
    ConDiaFirstName = Edit2->text();
    ConDiaTitle = Edit3->text();
    accept();
}

void TFormDiaContact::btnCancelClick()
{
    reject();
}

void TFormDiaContact::FormClose()
{
    // Stops the polling once the dialog closes; FormShow starts it again the next time the dialog
    // is shown.
    Timer1->stop();
}
