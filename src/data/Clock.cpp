/*
 * Gives the current moment and date, or the moment last given to setFixed while that moment is
 * valid, until reset clears it.
 */
#include "data/Clock.h"

namespace Clock {

namespace {
QDateTime fixedMoment;
}

QDateTime now()
{
    return fixedMoment.isValid() ? fixedMoment : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setFixed(const QDateTime &moment)
{
    fixedMoment = moment;
}

void reset()
{
    fixedMoment = QDateTime();
}

} // namespace Clock
