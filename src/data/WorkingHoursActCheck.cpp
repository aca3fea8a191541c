/*
 * Holds the shifts of the other months read from disk and rebuilds the month's warnings from them
 * plus the open plan's current rows. A new plan rereads the other files and checks again; a cell
 * edit only checks, since the other months are unchanged. warningsChanged is emitted only when the
 * list differs.
 */
#include "data/WorkingHoursActCheck.h"

#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"

#include <QFileInfo>

WorkingHoursActCheck::WorkingHoursActCheck(PlanSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    connect(m_session, &PlanSession::planReplaced, this, [this] {
        readOtherMonths();
        check();
    });
    connect(m_session, &PlanSession::cellChanged, this, &WorkingHoursActCheck::check);
    readOtherMonths();
    check();
}

void WorkingHoursActCheck::setSettings(const TWorkingHoursActSettings &settings)
{
    // Equal settings return early, so no check runs and no signal fires.
    if (settings == m_settings)
        return;
    m_settings = settings;
    check();
}

QStringList WorkingHoursActCheck::NeighbourPlanIds(const QString &planId)
{
    const QDate first = PlanFirstDay(planId);
    if (!first.isValid())
        return {};
    // The December before also counts for the year's first Sunday, should a night shift of
    // New Year's Eve reach into it.
    QStringList ids { PlanId(first.year() - 1, 12) };
    for (int month = 1; month <= 12; ++month) {
        if (month != first.month())
            ids.append(PlanId(first.year(), month));
    }
    const QDate after = first.addMonths(1);
    if (after.year() != first.year())
        ids.append(PlanId(after.year(), after.month()));
    return ids;
}

void WorkingHoursActCheck::readOtherMonths()
{
    m_otherShifts.clear();
    const QString &folder = m_session->folder();
    // A session without a folder has nothing beside it, so only the open plan is checked.
    if (folder.isEmpty())
        return;
    for (const QString &planId : NeighbourPlanIds(m_session->planId())) {
        const QString path = folder + PlanFileName(planId);
        // Missing files are skipped quietly, and a file that fails to load adds no shifts.
        if (!QFileInfo(path).isFile())
            continue;
        TMonthPlan plan;
        if (LoadMonthPlan(plan, path).loaded())
            m_otherShifts.append(WorkShiftsOf(plan, planId));
    }
}

void WorkingHoursActCheck::check()
{
    QList<TWorkingHoursWarning> warnings;
    const QString &planId = m_session->planId();
    const QDate first = PlanFirstDay(planId);
    if (m_settings.Enabled && first.isValid()) {
        const QList<TWorkShift> shifts = m_otherShifts + WorkShiftsOf(m_session->plan(), planId);
        // The range is the plan's month, from its first to its last day.
        warnings = CheckWorkingHoursAct(shifts, first, first.addMonths(1).addDays(-1),
                                        m_settings.MinimumRestHours);
    }
    if (warnings == m_warnings)
        return;
    m_warnings = warnings;
    Q_EMIT warningsChanged();
}

QStringList WorkingHoursActCheck::warningTextsOfRow(int row) const
{
    const QDate day = PlanRowDate(m_session->plan(), row, m_session->planId());
    QStringList texts;
    if (!day.isValid())
        return texts;
    for (const TWorkingHoursWarning &warning : m_warnings) {
        if (warning.day == day)
            texts.append(warning.text);
    }
    return texts;
}
