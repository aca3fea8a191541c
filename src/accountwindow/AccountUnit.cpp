/*
 * Builds and fills the working-time account dialog. The constructor lays out a year tab strip, an
 * eight-column month list, two text labels and three buttons. Calculate does the work each time
 * the dialog is shown and after the settings dialog is accepted. It reads every plan of the user
 * folder, computes one AccountYear per year up to LastYear into FYears, rebuilds the tabs from
 * FYears in the same order and picks one. TabSetYearsChange then shows the year at the chosen
 * tab's position. ShowAccountWindow checks for a signed-in user and reloads the settings before
 * the dialog opens.
 */
#include "accountwindow/AccountUnit.h"

#include "account/AccountSettingsStore.h"
#include "accountwindow/AccountConfigUnit.h"
#include "controls/ControlFonts.h"
#include "controls/KorListView.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaQuadButton.h"
#include "data/Clock.h"
#include "data/GermanFormats.h"
#include "data/Holidays.h"
#include "data/MonthPlan.h"
#include "data/PlanSession.h"
#include "data/VarUnit.h"
#include "gui/DialogExec.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString dash()
{
    return QStringLiteral("-");
}

// Uses the singular " Tag" only when the value is exactly 100, one day counted in hundredths. Any
// other value, 0 and 50 included, takes " Tage" after DaysText's text.
QString daysWord(int hundredths)
{
    return DaysText(hundredths)
        + (hundredths == 100 ? QStringLiteral(" Tag") : QStringLiteral(" Tage"));
}

// The last year the account window offers: this year, the open plan's or the last plan's.
// A plan far in the future is a typing error, not a reason for decades of empty years.
int LastYear(const PlanSession &session)
{
    const int thisYear = Clock::today().year();
    int last = thisYear;
    const QDate open = PlanFirstDay(session.planId());
    // The open plan's year counts without the ten-year cap below, so an open plan far ahead still
    // gets its tab.
    if (open.isValid())
        last = std::max(last, open.year());
    // A year name that is not a number gives toInt() 0, which never beats thisYear and so is
    // ignored. With this year Y, a plan for Y+10 still counts, but one for Y+11 does not.
    for (const QString &text : PlanSession::Years(VarUnit::UserDataFolder, QString())) {
        const int year = text.toInt();
        if (year <= thisYear + 10)
            last = std::max(last, year);
    }
    return last;
}

} // namespace

// Eight titles, in step with the eight widths set in the constructor and the eight texts of every
// row ShowYear adds.
QStringList TFormAccount::ColumnTitles()
{
    return { QStringLiteral("Monat"),
             QStringLiteral("Soll"),
             QStringLiteral("Ist"),
             QStringLiteral("Saldo"),
             QStringLiteral("laufender Saldo"),
             QStringLiteral("Urlaub genommen"),
             QStringLiteral("Resturlaub"),
             QStringLiteral("Krankentage") };
}

// The session is kept by reference, so it must outlive the dialog. ShowAccountWindow runs the
// dialog on its own stack while the caller's session is alive.
TFormAccount::TFormAccount(const PlanSession &session, QWidget *parent)
    : TurvaloDialog(parent)
    , FSession(session)
{
    setObjectName(QStringLiteral("FormAccount"));
    setWindowTitle(QStringLiteral("Arbeitszeitkonto"));
    setFixedSize(720, 446);
    setFont(ControlFonts::Tahoma(8));
    UseDialogColor();

    TabSetYears = new TKorTabsControl(this);
    TabSetYears->setObjectName(QStringLiteral("TabSetYears"));
    TabSetYears->setColor(DialogColor());
    TabSetYears->setTabStyle(sTopToBottom);
    TabSetYears->setActiveBold(true);
    // Each change of the chosen tab refills the list through TabSetYearsChange, which reads FYears
    // by tab position.
    connect(TabSetYears, &TKorTabsControl::OnChange, this, &TFormAccount::TabSetYearsChange);

    ListAccount = new TKorListView(this);
    ListAccount->setObjectName(QStringLiteral("ListAccount"));
    ListAccount->setHeaderLabels(ColumnTitles());
    ListAccount->setRootIsDecorated(false);
    ListAccount->setSortingEnabled(false);
    // One width per column of ColumnTitles, in the same order.
    const int widths[] = { 100, 76, 72, 72, 96, 110, 76, 76 };
    for (int col = 0; col < 8; ++col)
        ListAccount->setColumnWidth(col, widths[col]);

    LabelVacation = new QLabel(this);
    LabelVacation->setObjectName(QStringLiteral("LabelVacation"));
    LabelVacation->setWordWrap(true);
    LabelSettings = new QLabel(this);
    LabelSettings->setObjectName(QStringLiteral("LabelSettings"));
    LabelSettings->setWordWrap(true);

    btnConfig = TVistaQuadButton::Create(this, QStringLiteral("btnConfig"), QRect(),
                                         QStringLiteral("Einstellungen"));
    btnConfig->setToolTip(QStringLiteral("Arbeitszeitkonto einrichten"));
    btnHelp = TVistaQuadButton::Create(this, QStringLiteral("btnHelp"), QRect(),
                                       QStringLiteral("Hilfe"));
    btnHelp->setToolTip(QStringLiteral("Hilfe"));
    btnClose = TVistaQuadButton::Create(this, QStringLiteral("btnClose"), QRect(),
                                        QStringLiteral("Schließen"));
    btnClose->setDefault(true);
    btnClose->setCancel(true);
    for (TVistaQuadButton *button : { btnConfig, btnHelp, btnClose })
        button->setFixedSize(100, 24);
    connect(btnConfig, &TVistaQuadButton::OnClick, this, &TFormAccount::btnConfigClick);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, [] { ShowHelpTopic(1016); });
    connect(btnClose, &TVistaQuadButton::OnClick, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);
    layout->addWidget(TabSetYears);
    layout->addWidget(ListAccount, 1);
    layout->addSpacing(8);
    layout->addWidget(LabelVacation);
    layout->addSpacing(4);
    layout->addWidget(LabelSettings);
    layout->addSpacing(8);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(btnConfig);
    buttons->addStretch(1);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
}

// Recomputes on every showing, so plans saved or edited since the last showing are read afresh.
void TFormAccount::FormShow()
{
    Calculate();
}

void TFormAccount::Calculate()
{
    // The caption of the tab chosen before this call. QList::value gives an empty string when the
    // index is out of range, as before any tabs are set, and the open plan's year is then wanted
    // instead.
    const QString chosen = TabSetYears->TabItems().value(TabSetYears->TabIndex()).trimmed();
    const AccountSettings &settings = AccountSettingsStore::Instance().Settings();
    // The open plan counts as it is on screen, when it is the user's own.
    const bool own = FSession.isWritable() && FSession.folder() == VarUnit::UserDataFolder;
    const AccountPlanReader reader = own
        ? FolderPlanReader(VarUnit::UserDataFolder, FSession.planId(), FSession.plan())
        : FolderPlanReader(VarUnit::UserDataFolder);
    // FYears is replaced as a whole. The tabs are rebuilt from it in the same order, which keeps a
    // tab's index and its year's index the same for TabSetYearsChange.
    FYears
        = ComputeAccountYears(settings, VarUnit::UserSettings.Region, reader, LastYear(FSession));

    QStringList tabs;
    for (const AccountYear &year : FYears)
        tabs.append(u' ' + QString::number(year.Year) + u' ');
    TabSetYears->setTabItems(tabs);
    // With no years computed, the tab strip is hidden rather than shown empty.
    TabSetYears->setVisible(!tabs.isEmpty());

    // When the account is not set up, the tabs are still rebuilt, but the list is emptied and no
    // tab is chosen. No read problems are reported either.
    if (!settings.IsSetUp()) {
        ListAccount->clear();
        LabelVacation->setText(QStringLiteral(
            "Das Arbeitszeitkonto ist noch nicht eingerichtet. Legen Sie unter \"Einstellungen\" "
            "Ihre Wochenarbeitszeit, die Arbeitstage und den Beginn des Kontos fest."));
        LabelSettings->clear();
        return;
    }

    // The hours per work day are rounded half up in integer arithmetic: (W*2 + n) / (2n). For
    // example, WeeklyHours 4000 over 6 days gives (8000 + 6) / 12 = 667, where the exact value is
    // 666.67. Region 0 is shown as "keines".
    LabelSettings->setText(
        QStringLiteral("%1 Stunden pro Woche an %2 (%3 Stunden je Arbeitstag), Konto seit %4 mit "
                       "einem Anfangssaldo von %5 Stunden. Bundesland: %6.")
            .arg(HundredthsText(settings.WeeklyHours),
                 WorkDaysText(settings.WorkDays).replace(u',', QStringLiteral(", ")),
                 HundredthsText((settings.WeeklyHours * 2 + settings.WorkDayCount())
                                / (2 * settings.WorkDayCount())),
                 GermanFormats::DateText(settings.Start),
                 SignedHundredthsText(settings.OpeningBalance),
                 VarUnit::UserSettings.Region == 0 ? QStringLiteral("keines")
                                                   : RegionName(VarUnit::UserSettings.Region)));

    // Problems from all years are gathered into one list, so a single message box reports them
    // all.
    QStringList problems;
    for (const AccountYear &year : FYears)
        problems.append(year.Problems);

    // Falls back to the last tab, the latest year, when the wanted year has no tab. It stays -1
    // when there are no tabs.
    int index = int(tabs.size()) - 1;
    // The wanted year is the tab chosen before, else the open plan's year, else this year.
    const QString wanted = chosen.isEmpty()
        ? QString::number(PlanFirstDay(FSession.planId()).isValid()
                              ? PlanFirstDay(FSession.planId()).year()
                              : Clock::today().year())
        : chosen;
    for (int i = 0; i < tabs.size(); ++i) {
        if (tabs.at(i).trimmed() == wanted)
            index = i;
    }
    // May pass -1 when there are no tabs. TabSetYearsChange ignores any index outside FYears.
    TabSetYears->setTabIndex(index);

    // The error comes after a tab is chosen. It appears on every Calculate, so it repeats each
    // time the dialog is shown while a plan stays unreadable.
    if (!problems.isEmpty()) {
        ShowMessageBox(QStringLiteral("Diese Dienstpläne konnten nicht gelesen werden und zählen "
                                      "nicht zum Arbeitszeitkonto:\n\n")
                           + problems.join(u'\n'),
                       MessageKind::Error);
    }
}

void TFormAccount::TabSetYearsChange()
{
    const int index = TabSetYears->TabIndex();
    // The range check covers -1 and any index left over from tabs that no longer match FYears.
    if (index >= 0 && index < FYears.size())
        ShowYear(FYears.at(index));
}

void TFormAccount::ShowYear(const AccountYear &year)
{
    // Thirteen rows follow: January to December, then the year's sum.
    ListAccount->clear();
    auto addRow = [this](const QStringList &texts) {
        new QTreeWidgetItem(ListAccount, texts);
    };
    for (int month = 1; month <= 12; ++month) {
        // Months and the per-month arrays are indexed 0 to 11, so month m uses index m-1.
        const AccountMonth &figures = year.Months[size_t(month - 1)];
        const QString name = GermanFormats::LongMonthName(month);
        switch (figures.state) {
        // A month before the account's start shows only "vor Beginn". None of its figures are
        // shown.
        case AccountMonth::BeforeStart:
            addRow({ name, QStringLiteral("vor Beginn"), dash(), dash(), dash(), dash(), dash(),
                     dash() });
            continue;
        // A month without a plan, or with an unreadable one, still shows the running balance and
        // the vacation left that the year keeps for that month.
        case AccountMonth::NotRecorded:
        case AccountMonth::Unreadable: {
            const size_t i = size_t(month - 1);
            addRow({ name,
                     figures.state == AccountMonth::NotRecorded ? QStringLiteral("nicht erfasst")
                                                                : QStringLiteral("fehlerhaft"),
                     dash(), dash(), SignedHundredthsText(year.RunningBalance[i]), dash(),
                     DaysText(year.VacationLeft[i]), dash() });
            continue;
        }
        case AccountMonth::Recorded:
            break;
        }
        const size_t i = size_t(month - 1);
        addRow({ name, HundredthsText(figures.Target), HundredthsText(figures.Actual),
                 SignedHundredthsText(figures.Balance),
                 SignedHundredthsText(year.RunningBalance[i]), DaysText(figures.VacationTaken),
                 DaysText(year.VacationLeft[i]), QString::number(figures.SickDays) });
    }
    // The sum row takes December's running balance, index 11, as the balance at the year's end.
    // Vacation left comes from the separate VacationLeftAtEnd.
    addRow({ QStringLiteral("Summe ") + QString::number(year.Year), HundredthsText(year.Target),
             HundredthsText(year.Actual), SignedHundredthsText(year.Balance),
             SignedHundredthsText(year.RunningBalance[11]), DaysText(year.VacationTaken),
             DaysText(year.VacationLeftAtEnd), QString::number(year.SickDays) });

    QString vacation = QStringLiteral("Urlaub %1: Anspruch %2, Übertrag aus dem Vorjahr %3")
                           .arg(QString::number(year.Year), daysWord(year.Entitlement),
                                daysWord(year.CarryOver));
    // The lapsed part of the carry-over is mentioned only when it is above zero.
    if (year.CarryLapsed > 0)
        vacation
            += QStringLiteral(", davon am 1. April verfallen: %1").arg(daysWord(year.CarryLapsed));
    vacation += QStringLiteral(", genommen %1, Resturlaub am Jahresende %2.")
                    .arg(daysWord(year.VacationTaken), daysWord(year.VacationLeftAtEnd));
    LabelVacation->setText(vacation);
}

// Recomputes only after the settings are accepted. The chosen year's tab is kept, because
// Calculate reads it before rebuilding the tabs.
void TFormAccount::btnConfigClick()
{
    TFormAccountConfig dialog(this);
    if (ExecDialog(dialog) == QDialog::Accepted)
        Calculate();
}

void ShowAccountWindow(const PlanSession &session, QWidget *parent)
{
    // Without a signed-in user there is no folder to read plans from, so no dialog opens.
    if (VarUnit::UserDataFolder.isEmpty()) {
        ShowMessageBox(QStringLiteral("Es ist kein Benutzer angemeldet."),
                       MessageKind::Information);
        return;
    }
    // The section is read again, so that a hand-edited file shows what is wrong with it.
    if (const Status loaded = AccountSettingsStore::Instance().Load(); !loaded)
        ShowMessageBox(loaded.message(), MessageKind::Error);
    TFormAccount form(session, parent);
    ExecDialog(form);
}
