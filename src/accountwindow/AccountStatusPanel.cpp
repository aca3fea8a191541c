/*
 * Shows the running balance through the end of the open plan's month. Refresh walks the saved plan
 * files up to the month before and caches that sum in FBalanceBefore. RefreshOpenMonth runs after
 * it and on every cell change, adding only the open month, which comes from the session's unsaved
 * plan when that plan is the user's own. Changes to the settings or a replaced plan trigger
 * Refresh.
 */
#include "accountwindow/AccountStatusPanel.h"

#include "account/AccountSettingsStore.h"
#include "account/WorkAccount.h"
#include "controls/ControlFonts.h"
#include "data/MonthPlan.h"
#include "data/PlanSession.h"
#include "data/UserSettingsStore.h"
#include "data/VarUnit.h"

TAccountStatusPanel::TAccountStatusPanel(PlanSession *session, QWidget *parent)
    : TVistaGradPanel(parent)
    , FSession(session)
{
    setObjectName(QStringLiteral("StatusCapAccount"));
    setGradStyle(TVistaGradPanel::gsSILVER);
    setFont(ControlFonts::Tahoma(8));
    setAutoSize(true);
    setLeftLine(true);
    setTopLine(true);
    setFixedHeight(20);
    // The caption reads "Saldo: -" until a Refresh has a balance.
    setCaption(BalanceCaption(std::nullopt));

    connect(session, &PlanSession::planReplaced, this, &TAccountStatusPanel::Refresh);
    connect(session, &PlanSession::cellChanged, this, &TAccountStatusPanel::RefreshOpenMonth);
    connect(&AccountSettingsStore::Instance(), &AccountSettingsStore::changed, this,
            &TAccountStatusPanel::Refresh);
    // A sign-in reads the user's settings; the account's come from the same file. The region
    // may have changed as well.
    connect(&UserSettingsStore::Instance(), &UserSettingsStore::changed, this, [] {
        // A damaged section is reported when the account window opens.
        (void)AccountSettingsStore::Instance().Load();
    });
}

QString TAccountStatusPanel::BalanceCaption(std::optional<int> balance)
{
    if (!balance)
        return QStringLiteral("Saldo: -");
    return QStringLiteral("Saldo: ") + SignedHundredthsText(*balance);
}

void TAccountStatusPanel::Refresh()
{
    FBalanceBefore.reset();
    const AccountSettings &settings = AccountSettingsStore::Instance().Settings();
    const QDate first = PlanFirstDay(FSession->planId());
    // FBalanceBefore stays empty, and the caption shows "-", when the account is not set up, the
    // plan id gives no date, or the whole month lies before Start.
    if (settings.IsSetUp() && first.isValid() && first.addMonths(1) > settings.Start) {
        const QDate before = first.addMonths(-1);
        // Saved files only: the open month is added separately, so its unsaved edits do not
        // require this whole walk again.
        FBalanceBefore = RunningBalanceUpTo(settings, VarUnit::UserSettings.Region,
                                            FolderPlanReader(VarUnit::UserDataFolder),
                                            before.year(), before.month());
    }
    RefreshOpenMonth();
}

void TAccountStatusPanel::RefreshOpenMonth()
{
    if (!FBalanceBefore) {
        setCaption(BalanceCaption(std::nullopt));
        setToolTip(QStringLiteral("Arbeitszeitkonto (F9)"));
        return;
    }
    const AccountSettings &settings = AccountSettingsStore::Instance().Settings();
    const QDate first = PlanFirstDay(FSession->planId());
    // A plan on screen that is not the user's file (none yet, or one that could not be read)
    // counts as its file does.
    const bool own = FSession->isWritable() && FSession->folder() == VarUnit::UserDataFolder;
    const AccountPlanReader reader = own
        ? FolderPlanReader(VarUnit::UserDataFolder, FSession->planId(), FSession->plan())
        : FolderPlanReader(VarUnit::UserDataFolder);
    // A missing or unreadable plan for the open month leaves just the balance of the months
    // before.
    const AccountPlan found = reader(first.year(), first.month());
    int balance = *FBalanceBefore;
    if (found.state == AccountPlan::Loaded) {
        balance += ComputeAccountMonth(settings, VarUnit::UserSettings.Region, first.year(),
                                       first.month(), found.plan)
                       .Balance;
    }
    setCaption(BalanceCaption(balance));
    setToolTip(QStringLiteral("Laufender Saldo des Arbeitszeitkontos bis Ende ")
               + PlanCaption(FSession->planId()));
}
