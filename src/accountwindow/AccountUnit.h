#pragma once

#include "account/WorkAccount.h"
#include "gui/TurvaloDialog.h"

class PlanSession;
class QLabel;
class TKorListView;
class TKorTabsControl;
class TVistaQuadButton;

// The working-time account: a tab per year, the twelve months with Soll, Ist, Saldo, running
// balance, vacation and sick days, the year's totals and the vacation of the year. The open
// plan counts with its unsaved edits.
class TFormAccount : public TurvaloDialog
{
    Q_OBJECT

public:
    TFormAccount(const PlanSession &session, QWidget *parent = nullptr);

    static QStringList ColumnTitles();

    TKorTabsControl *TabSetYears;
    TKorListView *ListAccount;
    QLabel *LabelVacation;
    QLabel *LabelSettings;
    TVistaQuadButton *btnConfig;
    TVistaQuadButton *btnHelp;
    TVistaQuadButton *btnClose;

    const QList<AccountYear> &Years() const { return FYears; }
    // Reads the plans again and shows the year of the tab chosen before, or the open plan's.
    void Calculate();

protected:
    void FormShow() override;

private:
    void TabSetYearsChange();
    void btnConfigClick();
    void ShowYear(const AccountYear &year);

    const PlanSession &FSession;
    QList<AccountYear> FYears;
};

// Shows the account window for the signed-in user.
void ShowAccountWindow(const PlanSession &session, QWidget *parent);
