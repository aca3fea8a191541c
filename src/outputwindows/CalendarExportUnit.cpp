/*
 * Builds the fixed-size dialog in which the user picks between exporting the open plan's month and
 * its whole year. The month option starts checked. The three buttons are wired to accept, reject
 * and a help topic, and the caller reads the choice through WholeYear once the dialog was
 * accepted. The planId gives both the month caption and the year shown in the year option.
 */
#include "outputwindows/CalendarExportUnit.h"

#include "controls/ControlFonts.h"
#include "controls/VistaInfoCap.h"
#include "controls/VistaQuadButton.h"
#include "data/MonthPlan.h"
#include "gui/HelpWindow.h"
#include "gui/ProgramIcons.h"

#include <QRadioButton>

TFormCalendarExport::TFormCalendarExport(const QString &planId, QWidget *parent)
    : TurvaloDialog(parent)
{
    setObjectName(QStringLiteral("FormCalendarExport"));
    setWindowTitle(QStringLiteral("Kalender exportieren"));
    setFont(ControlFonts::Tahoma(8));
    setFixedSize(377, 195);

    VistaInfoCap1 = new TVistaInfoCap(this);
    VistaInfoCap1->setObjectName(QStringLiteral("VistaInfoCap1"));
    VistaInfoCap1->setTitle(QStringLiteral("Dienstplan als Kalender exportieren"));
    VistaInfoCap1->setText(QStringLiteral(
        "Bestimmen Sie, ob der gezeigte Monat oder das ganze Jahr exportiert werden soll."));
    VistaInfoCap1->setButtomLine(true);
    VistaInfoCap1->setGeometry(0, 0, 377, 60);

    // The year comes from the plan's first day, so it belongs to the same plan as the month named
    // in the first option.
    const QDate first = PlanFirstDay(planId);
    // The & before M and J makes those letters the options' keyboard shortcuts.
    RadioMonth = new QRadioButton(QStringLiteral("Nur der &Monat ") + PlanCaption(planId), this);
    RadioMonth->setObjectName(QStringLiteral("RadioMonth"));
    RadioMonth->setGeometry(24, 78, 330, 22);
    // With the month preselected, a dialog confirmed at once exports only the month.
    RadioMonth->setChecked(true);
    RadioYear = new QRadioButton(QStringLiteral("Das ganze &Jahr ") + QString::number(first.year()),
                                 this);
    RadioYear->setObjectName(QStringLiteral("RadioYear"));
    RadioYear->setGeometry(24, 106, 330, 22);

    btnHelp = TVistaQuadButton::Create(this, QStringLiteral("btnHelp"), { 12, 158, 36, 27 });
    btnHelp->setPicIdle(ProgramPixmap(IconId::Help, 20).toImage());
    btnHelp->setToolTip(QStringLiteral("Hilfe"));
    btnOK = TVistaQuadButton::Create(this, QStringLiteral("btnOK"), { 188, 160, 85, 25 },
                                     QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = TVistaQuadButton::Create(this, QStringLiteral("btnCancel"), { 280, 160, 85, 25 },
                                         QStringLiteral("Abbrechen"));
    btnCancel->setCancel(true);

    // Tab runs from the options through OK and Cancel to Help, although Help sits leftmost.
    setTabOrder(RadioMonth, RadioYear);
    setTabOrder(RadioYear, btnOK);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, btnHelp);

    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormCalendarExport::btnOKClick);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormCalendarExport::btnCancelClick);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormCalendarExport::btnHelpClick);
}

TFormCalendarExport::~TFormCalendarExport() = default;

bool TFormCalendarExport::WholeYear() const
{
    // Both radio buttons share one parent and are therefore exclusive, so false means that the
    // month option is checked.
    return RadioYear->isChecked();
}

void TFormCalendarExport::btnOKClick()
{
    accept();
}

void TFormCalendarExport::btnCancelClick()
{
    reject();
}

void TFormCalendarExport::btnHelpClick()
{
    ShowHelpTopic(1019);
}
