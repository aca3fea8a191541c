#pragma once

#include <QByteArray>
#include <QString>

namespace TestPlans {

// The bytes of a new plan of the month as the program writes it, with the "Schicht" text of
// one day set (none when day is 0); empty for a plan id that names no month.
QByteArray PlanFileBytes(const QString &planId, int day = 0, const QString &shift = QString());

} // namespace TestPlans
