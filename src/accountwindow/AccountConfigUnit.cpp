/*
 * Dialog for setting up the working-time account. The constructor lays out the fields and buttons,
 * and FormShow fills them from AccountSettingsStore. OK runs FieldSettings, which parses the
 * fields in screen order and stops at the first bad one. Only valid settings go to
 * AccountSettingsStore::Save, and the dialog closes with accept only when that save succeeds.
 */
#include "accountwindow/AccountConfigUnit.h"

#include "account/AccountSettingsStore.h"
#include "controls/ControlFonts.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "data/Clock.h"
#include "data/GermanFormats.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Places a caption at x 12 and its edit at x 204 on row y; the buddy lets the caption's & shortcut
// focus the edit. Input is capped at 12 characters.
QLineEdit *makeEdit(QWidget *parent, const QString &name, const QString &caption, int y)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(12, y + 3, 190, 16);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(204, y, 90, 21);
    edit->setMaxLength(12);
    label->setBuddy(edit);
    return edit;
}

} // namespace

TFormAccountConfig::TFormAccountConfig(QWidget *parent)
    : TurvaloDialog(parent)
{
    setObjectName(QStringLiteral("FormAccountConfig"));
    setWindowTitle(QStringLiteral("Arbeitszeitkonto einrichten"));
    setFixedSize(420, 236);
    setFont(ControlFonts::Tahoma(8));
    UseDialogColor();

    EditWeekly = makeEdit(this, QStringLiteral("EditWeekly"),
                          QStringLiteral("&Wochenarbeitszeit (Stunden):"), 12);
    auto *daysLabel = new QLabel(QStringLiteral("Arbeitstage:"), this);
    daysLabel->setGeometry(12, 44, 190, 16);
    const QStringList dayNames
        = { QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"), QStringLiteral("Do"),
            QStringLiteral("Fr"), QStringLiteral("Sa"), QStringLiteral("So") };
    // Checkbox i stands for bit i of WorkDays, Monday first, as FormShow and FieldSettings read
    // them.
    for (int i = 0; i < 7; ++i) {
        auto *box = new TVistaQuadCheckBox(this);
        box->setObjectName(QStringLiteral("CheckBoxDay%1").arg(i + 1));
        box->setCaption(dayNames.at(i));
        box->setCheckSymbol(TVistaQuadCheckBox::sCross);
        box->setGeometry(12 + 42 * i, 62, 40, 18);
        CheckBoxDays[size_t(i)] = box;
    }
    EditStart = makeEdit(this, QStringLiteral("EditStart"),
                         QStringLiteral("&Beginn des Kontos (TT.MM.JJJJ):"), 92);
    EditBalance = makeEdit(this, QStringLiteral("EditBalance"),
                           QStringLiteral("&Anfangssaldo (Stunden):"), 120);
    EditVacation = makeEdit(this, QStringLiteral("EditVacation"),
                            QStringLiteral("&Urlaubsanspruch (Tage im Jahr):"), 148);
    EditCarry = makeEdit(this, QStringLiteral("EditCarry"),
                         QStringLiteral("&Resturlaub zu Beginn (Tage):"), 176);
    auto *hint = new QLabel(
        QStringLiteral("Resturlaub aus dem Vorjahr verfällt nach dem 31. März."), this);
    hint->setGeometry(12, 206, 300, 16);

    btnOK = TVistaQuadButton::Create(this, QStringLiteral("btnOK"), QRect(316, 12, 92, 24),
                                     QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = TVistaQuadButton::Create(this, QStringLiteral("btnCancel"), QRect(316, 42, 92, 24),
                                         QStringLiteral("Abbrechen"));
    btnCancel->setCancel(true);
    btnHelp = TVistaQuadButton::Create(this, QStringLiteral("btnHelp"), QRect(316, 72, 92, 24),
                                       QStringLiteral("Hilfe"));
    btnHelp->setToolTip(QStringLiteral("Hilfe"));
    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormAccountConfig::btnOKClick);
    // Cancel only rejects, so nothing is written.
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, [] { ShowHelpTopic(1016); });
}

void TFormAccountConfig::FormShow()
{
    // The fields are filled from the store's settings, not from earlier edits made in the dialog.
    const AccountSettings &settings = AccountSettingsStore::Instance().Settings();
    EditWeekly->setText(HundredthsText(settings.WeeklyHours));
    for (int i = 0; i < 7; ++i)
        CheckBoxDays[size_t(i)]->setChecked((settings.WorkDays >> i) & 1);
    // A new account starts with the current year.
    const QDate start = settings.IsSetUp() ? settings.Start : QDate(Clock::today().year(), 1, 1);
    EditStart->setText(GermanFormats::DateText(start));
    EditBalance->setText(HundredthsText(settings.OpeningBalance));
    // Days use DaysText, so an entitlement of 3000 shows as "30" and 2750 as "27,50";
    // ParseHundredths reads both back.
    EditVacation->setText(DaysText(settings.VacationEntitlement));
    EditCarry->setText(DaysText(settings.OpeningVacation));
    EditWeekly->setFocus();
    EditWeekly->selectAll();
}

std::optional<AccountSettings> TFormAccountConfig::FieldSettings(QString *message,
                                                                 QWidget **field) const
{
    AccountSettings settings;
    // Records the message and the widget to focus. Every early return below goes through this
    // lambda, so field is set whenever nullopt is returned.
    auto fail = [&](QWidget *widget, const QString &text) {
        *message = text;
        *field = widget;
        return std::nullopt;
    };
    const std::optional<int> weekly = ParseHundredths(EditWeekly->text());
    // Unlike LoadAccountSettings, which accepts 0, the dialog requires more than zero weekly
    // hours.
    if (!weekly || *weekly <= 0 || *weekly > MaxWeeklyHours)
        return fail(EditWeekly,
                    QStringLiteral("Bitte geben Sie die Wochenarbeitszeit in Stunden an, eine "
                                   "Zahl über 0 bis 168, z.B. 39,00 oder 19,50."));
    settings.WeeklyHours = *weekly;
    // WorkDays is cleared first, so only checked boxes set bits and the MondayToFriday default
    // does not carry through.
    settings.WorkDays = 0;
    for (int i = 0; i < 7; ++i) {
        if (CheckBoxDays[size_t(i)]->Checked())
            settings.WorkDays |= 1 << i;
    }
    if (settings.WorkDays == 0)
        return fail(CheckBoxDays[0],
                    QStringLiteral("Bitte wählen Sie mindestens einen Arbeitstag."));
    settings.Start = GermanFormats::ParseDate(EditStart->text());
    // The start must be a valid date in or after MinStartYear; no other bound applies.
    if (!settings.Start.isValid() || settings.Start.year() < MinStartYear)
        return fail(EditStart,
                    QStringLiteral("Bitte geben Sie den Beginn des Kontos als Datum in der Form "
                                   "TT.MM.JJJJ an, z.B. 01.01.2025."));
    const std::optional<int> balance = ParseHundredths(EditBalance->text());
    // Beyond what ParseHundredths accepts, the opening balance has no range check; it may go as
    // low as -MaxBalance.
    if (!balance)
        return fail(EditBalance,
                    QStringLiteral("Bitte geben Sie den Anfangssaldo in Stunden an, z.B. 12,50 "
                                   "oder -3,25."));
    settings.OpeningBalance = *balance;
    const std::optional<int> vacation = ParseHundredths(EditVacation->text());
    if (!vacation || *vacation < 0 || *vacation > MaxVacationDays)
        return fail(EditVacation,
                    QStringLiteral("Bitte geben Sie den Urlaubsanspruch in Tagen an, eine Zahl "
                                   "von 0 bis 366."));
    settings.VacationEntitlement = *vacation;
    const std::optional<int> carry = ParseHundredths(EditCarry->text());
    // The carry may be negative, meaning more was taken than there was, within plus or minus
    // MaxVacationDays.
    if (!carry || *carry < -MaxVacationDays || *carry > MaxVacationDays)
        return fail(EditCarry,
                    QStringLiteral("Bitte geben Sie den Resturlaub zu Beginn in Tagen an, z.B. 5 "
                                   "oder 2,5."));
    settings.OpeningVacation = *carry;
    return settings;
}

void TFormAccountConfig::btnOKClick()
{
    QString message;
    QWidget *field = nullptr;
    const std::optional<AccountSettings> settings = FieldSettings(&message, &field);
    if (!settings) {
        ShowMessageBox(message, MessageKind::Error);
        // field is not null here, since fail set it. Only line edits get their text selected, so a
        // checkbox just takes focus.
        field->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
        return;
    }
    // After a failed save, the store keeps its settings and the dialog stays open with the entries
    // intact.
    if (const Status saved = AccountSettingsStore::Instance().Save(*settings); !saved) {
        ShowMessageBox(saved.message(), MessageKind::Error);
        return;
    }
    accept();
}
