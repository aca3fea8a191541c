#pragma once

#include "data/WorkingHoursAct.h"
#include "data/WorkingHoursActSettings.h"

#include <QObject>
#include <QStringList>

class PlanSession;

// Keeps the warnings of the Working Hours Act for the plan that a session holds, unsaved edits
// included. The other months come from the plan files beside it: the whole year and the
// December before for the Sunday count, and the months before and after for rest periods across
// the month's ends. Those files are read again whenever the session shows another plan; a file
// that cannot be read counts as a month without work.
class WorkingHoursActCheck : public QObject
{
    Q_OBJECT

public:
    explicit WorkingHoursActCheck(PlanSession *session, QObject *parent = nullptr);

    const TWorkingHoursActSettings &settings() const { return m_settings; }
    // Checks again when the settings differ; switched off, there are no warnings.
    void setSettings(const TWorkingHoursActSettings &settings);

    // The month's warnings, by day.
    const QList<TWorkingHoursWarning> &warnings() const { return m_warnings; }
    // The texts of one day row of the plan.
    QStringList warningTextsOfRow(int row) const;
    bool rowHasWarning(int row) const { return !warningTextsOfRow(row).isEmpty(); }
    // The plan ids whose files the check reads beside the open plan.
    static QStringList NeighbourPlanIds(const QString &planId);

Q_SIGNALS:
    void warningsChanged();

private:
    void readOtherMonths();
    void check();

    PlanSession *m_session;
    TWorkingHoursActSettings m_settings;
    QList<TWorkShift> m_otherShifts;
    QList<TWorkingHoursWarning> m_warnings;
};
