/*
 * Builds the new-plan dialog in code: a month list, a read-only year field moved by two arrow
 * buttons, and OK, Cancel and Help buttons. FormShow presets month and year from Clock::today, the
 * arrows step the year inside MinYear..MaxYear, and btnOKClick checks the choice, refuses a month
 * for which PlanExists reports a plan, and only then stores "MM" and "yyyy" in FNewMon and
 * FNewYear before accept(). Cancel rejects and leaves those two fields as they were.
 */
#include "mainwindow/NewUnit.h"

#include "controls/ControlFonts.h"
#include "controls/VistaInfoCap.h"
#include "controls/VistaQuadButton.h"
#include "data/Clock.h"
#include "data/MonthPlan.h"
#include "gui/DialogLabel.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/NotifySound.h"
#include "gui/ProgramIcons.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace {

// Makes a button that shows only an icon of the given pixel size; its tooltip is its only text.
TVistaQuadButton *makePictureButton(QWidget *parent, const QString &name, IconId icon, int iconSize,
                                    const QString &hint, const QRect &geometry)
{
    TVistaQuadButton *button = TVistaQuadButton::Create(parent, name, geometry);
    button->setPicIdle(ProgramPixmap(icon, iconSize).toImage());
    button->setToolTip(hint);
    return button;
}

} // namespace

TFormNew::TFormNew(QWidget *parent)
    : TurvaloDialog(parent)
{
    setObjectName(QStringLiteral("FormNew"));
    setWindowTitle(QStringLiteral("Neuer Dienstplan..."));
    setFont(ControlFonts::Tahoma(8));
    // The size is fixed, and every child below is placed at hard-coded coordinates inside 377 ×
    // 195.
    setFixedSize(377, 195);

    VistaInfoCap1 = new TVistaInfoCap(this);
    VistaInfoCap1->setObjectName(QStringLiteral("VistaInfoCap1"));
    VistaInfoCap1->setTitle(QStringLiteral("Neuen Dienstplan erstellen"));
    VistaInfoCap1->setText(
        QStringLiteral("Bestimmen Sie hier den Monat und das Jahr für den neuen Dienstplan."));
    VistaInfoCap1->setButtomLine(true);
    VistaInfoCap1->setGeometry(0, 0, 377, 60);

    Label1 = CreateDialogLabel(this, QStringLiteral("Label1"), QStringLiteral("Monat:"),
                               { 24, 80, 150, 16 });
    ComboBoxMon = new QComboBox(this);
    ComboBoxMon->setObjectName(QStringLiteral("ComboBoxMon"));
    // The list index is the month minus one (index 0 is January), which FormShow and btnOKClick
    // rely on, so these twelve items must stay in calendar order.
    ComboBoxMon->addItems(
        { QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März"),
          QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
          QStringLiteral("Juli"), QStringLiteral("August"), QStringLiteral("September"),
          QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember") });
    // All twelve months show at once, without a scroll bar.
    ComboBoxMon->setMaxVisibleItems(12);
    ComboBoxMon->setGeometry(24, 98, 150, 22);
    Label1->setBuddy(ComboBoxMon);

    Label2 = CreateDialogLabel(this, QStringLiteral("Label2"), QStringLiteral("Jahr:"),
                               { 196, 80, 80, 16 });
    EditYear = new QLineEdit(this);
    EditYear->setObjectName(QStringLiteral("EditYear"));
    // The year cannot be typed; in this file its text is set only by FormShow and StepYear, both
    // through QString::number.
    EditYear->setReadOnly(true);
    EditYear->setMaxLength(4);
    // Click focus keeps the field out of the Tab chain, and the tab order below skips it too.
    EditYear->setFocusPolicy(Qt::ClickFocus);
    EditYear->setGeometry(196, 98, 70, 22);

    // btnUp steps one year back (−1) and btnDown one year forward (+1), as their hints say.
    btnUp = makePictureButton(this, QStringLiteral("btnUp"), IconId::ArrowUp, 14,
                              QStringLiteral("1 Jahr zurück"), { 270, 98, 24, 22 });
    btnDown = makePictureButton(this, QStringLiteral("btnDown"), IconId::ArrowDown, 14,
                                QStringLiteral("1 Jahr vor"), { 298, 98, 24, 22 });

    btnHelp = makePictureButton(this, QStringLiteral("btnHelp"), IconId::Help, 20,
                                QStringLiteral("Hilfe"), { 12, 158, 36, 27 });
    btnOK = TVistaQuadButton::Create(this, QStringLiteral("btnOK"), { 188, 160, 85, 25 });
    btnOK->setCaption(QStringLiteral("OK"));
    btnCancel = TVistaQuadButton::Create(this, QStringLiteral("btnCancel"), { 280, 160, 85, 25 });
    btnCancel->setCaption(QStringLiteral("Abbrechen"));
    btnCancel->setCancel(true);

    setTabOrder(ComboBoxMon, btnUp);
    setTabOrder(btnUp, btnDown);
    setTabOrder(btnDown, btnOK);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, btnHelp);

    connect(btnUp, &TVistaQuadButton::OnClick, this, &TFormNew::btnUpClick);
    connect(btnDown, &TVistaQuadButton::OnClick, this, &TFormNew::btnDownClick);
    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormNew::btnOKClick);
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormNew::btnCancelClick);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormNew::btnHelpClick);
}

TFormNew::~TFormNew() = default;

void TFormNew::FormShow()
{
    // The year is clamped so the clock can never preset a year the OK check would refuse; on
    // 15.03.2025 the field shows "2025" and the list index 2 (März).
    const QDate today = Clock::today();
    EditYear->setText(QString::number(qBound(MinYear, today.year(), MaxYear)));
    ComboBoxMon->setCurrentIndex(today.month() - 1);
    ComboBoxMon->setFocus(Qt::OtherFocusReason);
}

void TFormNew::StepYear(int delta)
{
    bool ok = false;
    // Text that is not a number, such as the empty field before FormShow, leaves the year
    // unchanged.
    const int year = EditYear->text().toInt(&ok);
    if (!ok)
        return;
    // Stepping stays inside the range: at 9999 another step forward keeps 9999.
    EditYear->setText(QString::number(qBound(MinYear, year + delta, MaxYear)));
}

void TFormNew::btnUpClick()
{
    StepYear(-1);
}

void TFormNew::btnDownClick()
{
    StepYear(+1);
}

void TFormNew::btnOKClick()
{
    // An empty list gives currentIndex −1 and so month 0, which fails the range check below.
    const int month = ComboBoxMon->currentIndex() + 1;
    const QString year = EditYear->text();
    // The month is padded to two digits: 3 becomes "03".
    const QString mon = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    bool numeric = false;
    const int yearValue = year.toInt(&numeric);
    // The year must be exactly four digits, inside the range, and "01.MM.yyyy" must parse as a
    // date; month 3 with year "2025" gives "01.03.2025", which is valid.
    const bool valid = month >= 1 && month <= 12 && numeric && year.size() == 4
        && yearValue >= MinYear && yearValue <= MaxYear
        && QDate::fromString(QStringLiteral("01.") + mon + u'.' + year,
                             QStringLiteral("dd.MM.yyyy"))
               .isValid();
    if (!valid) {
        ShowMessageBox(QStringLiteral("Die Eingaben sind nicht korrekt!"), MessageKind::Error);
        return;
    }
    // A month that already has a plan is refused with a beep and a message, and the dialog stays
    // open for another choice.
    if (PlanExists(mon, year)) {
        SystemBeep();
        ShowStandardMessage(PlanExistsMessage(mon, year), StandardMessage::Error);
        return;
    }
    // The result is stored only on this path, so NewMon and NewYear are meaningful only after
    // Accepted.
    FNewMon = mon;
    FNewYear = year;
    accept();
}

void TFormNew::btnCancelClick()
{
    reject();
}

void TFormNew::btnHelpClick()
{
    ShowHelpTopic(1002);
}
