#pragma once

#include "controls/VistaGradPanel.h"

class PlanSession;

// The status bar field with the running balance of the working-time account up to the end of
// the open month. It follows every edit of the open plan, before it is saved.
class TAccountStatusPanel : public TVistaGradPanel
{
    Q_OBJECT

public:
    TAccountStatusPanel(PlanSession *session, QWidget *parent);

    // The caption for a balance; "Saldo: -" while the account does not reach the month.
    static QString BalanceCaption(std::optional<int> balance);

    // Reads the months before the open one again and shows the balance.
    void Refresh();
    // Only the open month changed.
    void RefreshOpenMonth();

private:
    PlanSession *FSession;
    // Running balance at the end of the month before the open plan's; none when the account is
    // not set up or the open month lies before its start.
    std::optional<int> FBalanceBefore;
};
