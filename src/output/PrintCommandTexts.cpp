/*
 * Derives print titles and proposed file names from a plan id "MM.yyyy", taking the first two
 * characters as the month and everything from index 3 on as the year.
 */
#include "output/PrintCommandTexts.h"

#include "output/PrintRequest.h"

namespace {

QString MonthOf(const QString &planId)
{
    return planId.left(2);
}

QString YearOf(const QString &planId)
{
    // Index 3 skips the dot: "03.2015" gives "03" and "2015".
    return planId.mid(3);
}

} // namespace

QString PrintTitleFor(int printIndex, const QString &planId, const QString &planCaption)
{
    switch (printIndex) {
    case PrintRequest::HoursProof:
        return MonthOf(planId) + u'/' + YearOf(planId);
    case PrintRequest::YearOverview:
        return YearOf(planId);
    // Any other index, the plan page among them, uses the caption unchanged.
    default:
        return planCaption;
    }
}

QString PrintNameFor(int printIndex, const QString &planId)
{
    switch (printIndex) {
    case PrintRequest::HoursProof:
        return QStringLiteral("Stundennachweis ") + MonthOf(planId) + u'-' + YearOf(planId);
    case PrintRequest::YearOverview:
        return QStringLiteral("Jahresübersicht ") + YearOf(planId);
    default:
        return QStringLiteral("Dienstplan ") + MonthOf(planId) + u'-' + YearOf(planId);
    }
}
